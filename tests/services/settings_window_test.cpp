/*
 * These tests open the settings window through the main window's "数据配置按钮", type into its two boxes
 * and press a button. Each test then checks the messages shown, where the focus went, whether the
 * window closed, the application's state and the bytes of the settings file. Edit collects all of
 * this in an Outcome. Every test starts from a running application whose settings file gives
 * precision 3 and 5 decimal places. The file is checked as GBK with CRLF line ends under a "[配置]"
 * section.
 */
#include "services/settings_window.hpp"

#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>

#include "platform/files.hpp"
#include "platform/gbk.hpp"
#include "tests/support/app_fixture.hpp"
#include "tests/support/ui_driver.hpp"

namespace {

class SettingsWindowTest : public AppFixture {
 protected:
  // The base SetUp must run first, so that the fixture exists before the application is started.
  void SetUp() override {
    AppFixture::SetUp();
    Start();
  }

  // Everything one Edit observed, read before the window goes away.
  struct Outcome {
    std::vector<ShownMessage> messages;
    QString focus;        // objectName of the control with the focus afterwards
    bool closed = false;  // the window closed itself
    QString shownPrecision, shownDecimalPlaces;  // what the boxes showed on opening
  };

  // Opens the settings window from the main window, types the two texts over the boxes
  // and presses the given button.
  Outcome Edit(const QString &precision, const QString &decimalPlaces,
               const char *button = "确定按钮") {
    Outcome outcome;
    // The first callback opens the window, and the second works on the window it is given.
    WithDialog([&] { Click(&window(), "数据配置按钮"); },
               [&](QWidget *dialog) {
                 auto *p = Find<QLineEdit>(dialog, "计算精度编辑框");
                 auto *q = Find<QLineEdit>(dialog, "小数保留位数编辑框");
                 // The boxes are read before they are overwritten, so that they show what the file
                 // held.
                 outcome.shownPrecision = p->text();
                 outcome.shownDecimalPlaces = q->text();
                 p->setText(precision);
                 q->setText(decimalPlaces);
                 // Every message box the press raises is recorded and answered, so no box is left
                 // waiting.
                 outcome.messages = AnswerMessages([&] { Click(dialog, button); });
                 outcome.closed = !dialog->isVisible();
                 // Focus may belong to no control, and then focus stays empty.
                 if (QWidget *focused = dialog->focusWidget())
                   outcome.focus = focused->objectName();
               });
    return outcome;
  }

  // A missing file compares as an empty array.
  QByteArray FileBytes() const { return ReadFileBytes(SettingsFile()).value_or(""); }
};

TEST_F(SettingsWindowTest, ShowsTheFileAndSavesValidSettings) {
  // "007" is saved and kept as typed, not rewritten as 7.
  const Outcome outcome = Edit("50", "007");
  EXPECT_EQ(outcome.shownPrecision, "3");
  EXPECT_EQ(outcome.shownDecimalPlaces, "5");
  ASSERT_EQ(outcome.messages.size(), 1u);
  EXPECT_EQ(outcome.messages[0].text, "更新数据成功");
  EXPECT_EQ(outcome.messages[0].icon, QMessageBox::NoIcon);
  EXPECT_TRUE(outcome.closed);
  EXPECT_EQ(state().precisionText, "50");
  EXPECT_EQ(state().decimalPlacesText, "007");
  EXPECT_EQ(FileBytes(), EncodeGbk("[配置]\r\n计算精度=50\r\n小数保留位数=007\r\n"));
}

TEST_F(SettingsWindowTest, FullWidthDigitsAndSurroundingBlanksAreAWholeNumber) {
  // Full-width digits are stored as typed, while the space and tab around the 7 are trimmed.
  const Outcome outcome = Edit("１０", " 7\t");
  ASSERT_EQ(outcome.messages.size(), 1u);
  EXPECT_EQ(outcome.messages[0].text, "更新数据成功");
  EXPECT_EQ(state().precisionText, "１０");
  EXPECT_EQ(state().decimalPlacesText, "7");
  EXPECT_EQ(FileBytes(), EncodeGbk("[配置]\r\n计算精度=１０\r\n小数保留位数=7\r\n"));
}

TEST_F(SettingsWindowTest, RefusesWithTheFirstFailingCheck) {
  // The order of the cases shows the order of the checks: both boxes for emptiness, then precision
  // before decimal places, and for each value negative, then fraction, then more than 50. So
  // "51"/"60" names only the precision. Focus is checked only for the empty boxes.
  struct Case {
    const char *precision, *decimalPlaces, *message, *focus;
  } cases[] = {
      {"", "5", "数据不能为空", "计算精度编辑框"},
      {"3", "", "数据不能为空", "小数保留位数编辑框"},
      {"-1", "-1", "计算精度不能为负数", nullptr},
      {"1.5", "-1", "计算精度不能为小数", nullptr},
      {"3", "-2", "小数保留位数不能为负数", nullptr},
      {"3", "2.5", "小数保留位数不能为小数", nullptr},
      {"60", "5", "计算精度不能大于50", nullptr},
      {"51", "60", "计算精度不能大于50", nullptr},
      {"5", "60", "小数保留位数不能大于50", nullptr},
  };
  // Taken once, to show that none of the refused edits wrote anything.
  const QByteArray before = FileBytes();
  for (const auto &c : cases) {
    const Outcome outcome = Edit(c.precision, c.decimalPlaces);
    ASSERT_EQ(outcome.messages.size(), 1u) << c.precision << "/" << c.decimalPlaces;
    EXPECT_EQ(outcome.messages[0].text, c.message) << c.precision << "/" << c.decimalPlaces;
    EXPECT_FALSE(outcome.closed);
    if (c.focus) {
      EXPECT_EQ(outcome.focus, c.focus);
    }
  }
  EXPECT_EQ(FileBytes(), before);
  EXPECT_EQ(state().precisionText, "3");
}

TEST_F(SettingsWindowTest, CancelAndCloseSaveNothing) {
  for (const char *button : {"取消按钮", "关闭按钮"}) {
    // Both buttons close the window without a message.
    const Outcome outcome = Edit("9", "9", button);
    EXPECT_TRUE(outcome.messages.empty());
    EXPECT_TRUE(outcome.closed) << button;
  }
  EXPECT_EQ(state().precisionText, "3");
  // The window reopens at the saved 3, not at the 9 typed before cancelling.
  EXPECT_EQ(Edit("", "", "取消按钮").shownPrecision, "3");
}

TEST_F(SettingsWindowTest, NeverCreatesAMissingFile) {
  ASSERT_TRUE(QFile::remove(SettingsFile()));
  const Outcome outcome = Edit("4", "4");
  // The window shows the value in use even though the file is gone.
  EXPECT_EQ(outcome.shownPrecision, "3");  // what the calculator goes on with
  ASSERT_EQ(outcome.messages.size(), 1u);
  EXPECT_EQ(outcome.messages[0].text, "没有找到配置文件，请确认文件存在");
  // Saving reports the missing file instead of creating it.
  EXPECT_FALSE(FileExists(SettingsFile()));
}

TEST_F(SettingsWindowTest, SettingsTheFileLacksShowAsTheDefaults) {
  ASSERT_TRUE(WriteFileAtomically(SettingsFile(), EncodeGbk("[配置]\r\n小数保留位数=8\r\n")));
  const Outcome outcome = Edit("", "", "取消按钮");
  // The file has no 计算精度 key, so its box shows the default 3, while the 8 that is present shows as
  // it is.
  EXPECT_EQ(outcome.shownPrecision, "3");
  EXPECT_EQ(outcome.shownDecimalPlaces, "8");
}

TEST_F(SettingsWindowTest, AFailedWriteChangesNeitherTheFileNorTheSettings) {
  // Both values go in one write: when it fails, neither is saved.
  const QByteArray before = FileBytes();
  // Only the commit step fails, so the new contents are prepared but never take the file's place.
  const auto previous = SetFileWriteFailureHook(
      [](const QString &, FileWriteStep step) { return step == FileWriteStep::Commit; });
  const Outcome outcome = Edit("8", "9");
  // The previous hook is put back before any assertion, so a failed ASSERT cannot leave writes
  // failing for later tests.
  SetFileWriteFailureHook(previous);
  ASSERT_EQ(outcome.messages.size(), 1u);
  EXPECT_EQ(outcome.messages[0].text, "更新数据失败");
  EXPECT_FALSE(outcome.closed);
  EXPECT_EQ(state().precisionText, "3");
  EXPECT_EQ(state().decimalPlacesText, "5");
  EXPECT_EQ(FileBytes(), before);
}

}  // namespace
