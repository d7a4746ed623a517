/*
 * Checks what the program does at start-up with its settings file: it writes the defaults where
 * the file or a key is missing, uses the keys present and leaves their lines alone, starts the
 * calculator in base ten showing zero, and can start again in one process. The second fixture
 * makes writes into the run directory fail, so the settings must go to the user's configuration
 * directory unless a file already lies beside the program.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QRadioButton>
#include <QStandardPaths>

#include "platform/files.hpp"
#include "platform/gbk.hpp"
#include "platform/multi_line_box.hpp"
#include "platform/super_btn.hpp"
#include "tests/support/app_fixture.hpp"
#include "tests/support/ui_driver.hpp"

namespace {

using Startup = AppFixture;

TEST_F(Startup, FirstStartCreatesTheSettingsFileWithTheDefaults) {
  Start();
  EXPECT_EQ(ReadFileBytes(SettingsFile()), EncodeGbk("[配置]\r\n计算精度=3\r\n小数保留位数=5\r\n"));
  EXPECT_EQ(state().precisionText, "3");
  EXPECT_EQ(state().decimalPlacesText, "5");
}

TEST_F(Startup, ExistingSettingsAreUsedAndLeftAlone) {
  // Values are kept as text, so "007" stays as typed and spaces around "=" are accepted; the
  // file's bytes, comment line and key order included, must come back unchanged.
  const QByteArray file = EncodeGbk("; mine\r\n[配置]\r\n小数保留位数 = 007\r\n计算精度=20\r\n");
  ASSERT_TRUE(WriteFileAtomically(SettingsFile(), file));
  Start();
  EXPECT_EQ(state().precisionText, "20");
  EXPECT_EQ(state().decimalPlacesText, "007");
  EXPECT_EQ(ReadFileBytes(SettingsFile()), file);
}

TEST_F(Startup, SettingsTheFileLacksGetTheirDefaults) {
  // Every other line stays as it was, the present key included.
  const QByteArray file = EncodeGbk("; mine\r\n[配置]\r\n小数保留位数 = 007\r\n");
  ASSERT_TRUE(WriteFileAtomically(SettingsFile(), file));
  Start();
  EXPECT_EQ(state().precisionText, "3");
  EXPECT_EQ(state().decimalPlacesText, "007");
  // The missing key is appended after the existing lines, with CRLF, rather than the file being
  // rewritten.
  EXPECT_EQ(ReadFileBytes(SettingsFile()), file + EncodeGbk("计算精度=3\r\n"));
}

TEST_F(Startup, TheCalculatorStartsInBaseTenShowingZero) {
  Start();
  EXPECT_EQ(state().currentBase, 10);
  EXPECT_EQ(state().firstOperand, "0");
  EXPECT_FALSE(state().entryFlag);
  EXPECT_EQ(state().PendingName(), "");
  EXPECT_FALSE(state().degreesShown);
  auto *display = Find<MultiLineBox>(&window(), "显示编辑框");
  EXPECT_EQ(display->Text(), "0");
  // The cursor stands after the single "0", at position 1.
  EXPECT_EQ(display->textCursor().position(), 1);
  EXPECT_TRUE(Find<QRadioButton>(&window(), "十进制单选框")->isChecked());
  // In base ten the keys A to F are disabled while 9 stays enabled.
  for (const char *letter : {"A", "B", "C", "D", "E", "F"}) {
    EXPECT_FALSE(Find<SuperBtn>(&window(), QString("数字%1按钮").arg(letter))->isEnabled());
  }
  EXPECT_TRUE(Find<SuperBtn>(&window(), "数字9按钮")->isEnabled());
}

TEST_F(Startup, TheProgramCanStartAgainInTheSameProcess) {
  Start();
  Click(&window(), "数字7按钮");
  Start();
  EXPECT_EQ(Find<MultiLineBox>(&window(), "显示编辑框")->Text(), "0");
}

}  // namespace

namespace {

// An installed program cannot write its own directory: the settings go to the user's
// configuration directory, unless a settings file already lies beside the program.
class InstalledStartup : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    // The file is removed before and after each test, so that one left by an earlier run cannot
    // count as already there.
    QStandardPaths::setTestModeEnabled(true);
    // The application name picks the AppConfigLocation directory, so it is set before configFile_
    // is computed.
    QCoreApplication::setApplicationName("zorvik");  // as the program names itself
    configFile_ = QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
                      .filePath("配置.ini");
    QFile::remove(configFile_);
    const QString runDirectory = RunDirectory();
    // The hook reports a failure for each write under the run directory, standing for an install
    // directory the user cannot write; the hook it replaces is kept for TearDown to put back.
    previous_ = SetFileWriteFailureHook([runDirectory](const QString &path, FileWriteStep) {
      return path.startsWith(runDirectory);
    });
  }
  void TearDown() override {
    SetFileWriteFailureHook(previous_);
    QFile::remove(configFile_);
    QStandardPaths::setTestModeEnabled(false);
  }
  QString configFile_;
  FileWriteFailureHook previous_;
};

TEST_F(InstalledStartup, KeepsTheSettingsInTheUsersConfigurationDirectory) {
  Start();
  EXPECT_EQ(app().globals().settingsPath, configFile_);
  EXPECT_EQ(ReadFileBytes(configFile_), EncodeGbk("[配置]\r\n计算精度=3\r\n小数保留位数=5\r\n"));
  EXPECT_EQ(state().decimalPlacesText, "5");
  EXPECT_FALSE(FileExists(SettingsFile()));
}

TEST_F(InstalledStartup, ASettingsFileBesideTheProgramWins) {
  // The previous hook is put back so the test can place the file beside the program; the failing
  // hook returns before Start.
  SetFileWriteFailureHook(previous_);
  ASSERT_TRUE(WriteFileAtomically(SettingsFile(), EncodeGbk("[配置]\r\n小数保留位数=9\r\n")));
  const QString runDirectory = RunDirectory();
  SetFileWriteFailureHook(
      [runDirectory](const QString &path, FileWriteStep) { return path.startsWith(runDirectory); });
  Start();
  EXPECT_EQ(app().globals().settingsPath, SettingsFile());
  EXPECT_EQ(state().decimalPlacesText, "9");
  EXPECT_FALSE(FileExists(configFile_));
}

}  // namespace
