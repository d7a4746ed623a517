#include "services/help.hpp"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>

#include "platform/files.hpp"
#include "services/help_texts.hpp"
#include "services/help_window.hpp"
#include "tests/support/app_fixture.hpp"
#include "tests/support/help_check.hpp"
#include "tests/support/recorded_starts.hpp"
#include "tests/support/ui_driver.hpp"

namespace {

// Sets an environment variable for the life of the object.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char *name, const QByteArray &value)
      : name_(name), old_(qgetenv(name)), had_(qEnvironmentVariableIsSet(name)) {
    qputenv(name, value);
  }
  ~ScopedEnvironment() {
    if (had_) {
      qputenv(name_, old_);
    } else {
      qunsetenv(name_);
    }
  }

 private:
  const char *name_;
  QByteArray old_;
  bool had_;
};

// The program's own help windows that are open, by title.
QMap<QString, QString> OwnHelpWindows() {
  QMap<QString, QString> shown;
  for (QWidget *window : QApplication::topLevelWidgets()) {
    if (auto *help = qobject_cast<HelpWindow *>(window); help && help->isVisible()) {
      shown[help->windowTitle()] = help->帮助文本编辑框->toPlainText();
    }
  }
  return shown;
}

void CloseOwnHelpWindows() {
  for (QWidget *window : QApplication::topLevelWidgets()) {
    if (qobject_cast<HelpWindow *>(window)) window->close();
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString WithoutCrs(QString text) { return text.remove('\r'); }

// What names the temporary directory: Windows takes TMP first.
#ifdef Q_OS_WIN
constexpr char kTemporaryDirectoryVariable[] = "TMP";
#else
constexpr char kTemporaryDirectoryVariable[] = "TMPDIR";
#endif

class HelpTest : public AppFixture {
 protected:
  void TearDown() override {
    CloseOwnHelpWindows();
    SetFileWriteFailureHook({});
  }
  RecordedStarts starts;
  QStringList &opened = starts.opened;
};

TEST_F(HelpTest, TheMainWindowTextNamesTheProgramAndAnswersFirstQuestions) {
  const QString text = MainWindowHelpText();
  const QStringList lines = text.split("\r\n");
  ASSERT_GT(lines.size(), 8);
  EXPECT_EQ(lines[0], "Zorvik超级计算器是一款非常实用的科学计算器软件。");
  EXPECT_EQ(lines[6], "矩阵运算，傅立叶变换等常用计算器所没有的功能。");
  EXPECT_EQ(lines[7], "");
  EXPECT_FALSE(text.contains("Tavrin"));
  // Every key the keyboard reaches, copying, pasting, the history, the angles of the
  // trigonometric keys and the two settings are explained.
  for (const char *topic :
       {"+ - * /", "\\ 为整除", "% 为求余", "^ 为 N 次方", "Enter 或 =", "Backspace", "Esc",
        "Delete", "F9", "Ctrl+C", "Ctrl+V", "Shift+Insert", "鼠标中键", "历史结果", "角度",
        "整数部分", "计算精度：", "小数保留位数："}) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(topic))) << topic;
  }
  EXPECT_EQ(text.count('\n'), text.count("\r\n"));
}

TEST_F(HelpTest, EveryPressRewritesTheOneFileOfItsText) {
  Start();
  Click(&window(), "帮助按钮");
  Click(&window(), "帮助按钮");
  ASSERT_EQ(opened.size(), 2);
  EXPECT_EQ(opened[0], opened[1]);
  const QFileInfo file(opened[0]);
  EXPECT_EQ(file.fileName(), "Zorvik超级计算器帮助.txt");
  EXPECT_TRUE(file.absoluteFilePath().startsWith(QDir(QDir::tempPath()).absolutePath() + "/"));
  // The lines and their CRLF ends are those of the text, in the editor's encoding.
  EXPECT_EQ(ReadFileBytes(opened[0]), AsTheTextEditorReadsIt(MainWindowHelpText()));
#ifdef Q_OS_WIN
  EXPECT_EQ(starts.programs, QStringList({"notepad.exe", "notepad.exe"}));
#else
  EXPECT_EQ(starts.programs, QStringList({"", ""}));
#endif
#ifndef Q_OS_WIN
  // Inside a directory no other user can enter, so nobody can put a link in its place.
  const QFileInfo directory(file.absolutePath());
  EXPECT_EQ(directory.permissions() & (QFileDevice::ReadOther | QFileDevice::WriteOther |
                                       QFileDevice::ReadGroup | QFileDevice::WriteGroup),
            QFileDevice::Permissions());
#endif
  EXPECT_TRUE(OwnHelpWindows().isEmpty());
}

// A help button never does nothing: when no editor can show the file, the program shows
// the text itself, and it never writes into the directory it runs in.
TEST_F(HelpTest, WithoutATemporaryFileOrAnEditorTheProgramShowsTheHelpItself) {
  QTemporaryDir scratch;
  ASSERT_TRUE(scratch.isValid());
  const QString notADirectory = scratch.filePath("file");
  ASSERT_TRUE(WriteFileAtomically(notADirectory, "x"));
  const QString current = QDir::currentPath();
  const QString workingDirectory = scratch.filePath("cwd");
  ASSERT_TRUE(QDir().mkdir(workingDirectory));
  QDir::setCurrent(workingDirectory);
  Start();
  const struct {
    const char *why;
    QByteArray temporaryDirectory;  // empty: the usual one
    bool writeFails, editorFails;
  } cases[] = {
      {"the temporary directory is a file", notADirectory.toUtf8(), false, false},
      {"the temporary directory does not exist", scratch.filePath("gone/deeper").toUtf8(), false,
       false},
      {"the file cannot be written", "", true, false},
      {"no editor can be started", "", false, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.why);
    std::optional<ScopedEnvironment> temporary;
    if (!c.temporaryDirectory.isEmpty()) {
      temporary.emplace(kTemporaryDirectoryVariable, c.temporaryDirectory);
    }
    SetFileWriteFailureHook([&](const QString &, FileWriteStep) { return c.writeFails; });
    starts.fail = c.editorFails;
    Click(&window(), "帮助按钮");
    const QMap<QString, QString> shown = OwnHelpWindows();
    ASSERT_EQ(shown.keys(), QStringList{"Zorvik超级计算器帮助"});
    EXPECT_EQ(shown.first(), WithoutCrs(MainWindowHelpText()));
    // A second press brings the same window forward.
    Click(&window(), "帮助按钮");
    EXPECT_EQ(OwnHelpWindows().size(), 1);
    CloseOwnHelpWindows();
  }
  EXPECT_TRUE(QDir(workingDirectory).isEmpty());
  QDir::setCurrent(current);
}

TEST_F(HelpTest, TheMatrixDocumentLiesBesideTheProgramAndShowsItselfWhenNoProgramOpensIt) {
  Start();
  ASSERT_TRUE(QDir(RunDirectory()).mkdir("帮助"));
  const QString document = QDir(RunDirectory()).filePath("帮助/矩阵运算.txt");
  ASSERT_TRUE(WriteFileAtomically(document, "矩阵的说明\r\n"));
  OpenMatrixHelpDocument(&window(), RunDirectory());
  EXPECT_EQ(opened, QStringList{document});
  EXPECT_TRUE(OwnHelpWindows().isEmpty());

  starts.fail = true;
  OpenMatrixHelpDocument(&window(), RunDirectory());
  EXPECT_EQ(OwnHelpWindows(), (QMap<QString, QString>{{"矩阵运算.txt", "矩阵的说明\n"}}));
  CloseOwnHelpWindows();
  QFile::remove(document);
  OpenMatrixHelpDocument(&window(), RunDirectory());
  EXPECT_TRUE(OwnHelpWindows().isEmpty());
}

#ifndef Q_OS_WIN
// Lets events run until the condition holds or a few seconds have passed.
bool WaitFor(const std::function<bool()> &condition) {
  QElapsedTimer waiting;
  waiting.start();
  while (!condition() && waiting.elapsed() < 10000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return condition();
}

// The desktop's opener, xdg-open, may be missing (many Debian machines have none) or find
// no program for text files; how it ends decides whether the program shows the help
// itself.
TEST(SystemOpener, AnOpenerThatIsMissingOrFailsLeavesTheHelpToTheProgram) {
  QTemporaryDir bin, run;
  ASSERT_TRUE(bin.isValid() && run.isValid());
  const struct {
    const char *opener;  // the script installed as xdg-open, or nullptr for none
    bool ownWindow;
  } cases[] = {
      {nullptr, true},
      {"#!/bin/sh\nexit 3\n", true},
      {"#!/bin/sh\nexit 0\n", false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.opener ? c.opener : "no xdg-open");
    const QString script = bin.filePath("xdg-open");
    QFile::remove(script);
    if (c.opener) {
      ASSERT_TRUE(WriteFileAtomically(script, c.opener));
      QFile::setPermissions(script, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    ScopedEnvironment path("PATH", bin.path().toUtf8());
    Application app(run.path());
    Click(&app.mainWindow(), "帮助按钮");
    // The opener has ended once the program has let go of it.
    EXPECT_TRUE(WaitFor([] { return qApp->findChildren<QProcess *>().isEmpty(); }));
    EXPECT_EQ(OwnHelpWindows().contains("Zorvik超级计算器帮助"), c.ownWindow);
    CloseOwnHelpWindows();
  }
  QFile::remove(HelpFilePath("Zorvik超级计算器"));
}
#endif

}  // namespace
