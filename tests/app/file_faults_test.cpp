// What the program does with the files it reads at start-up and writes while it runs
// when the disk is full, a file is hostile (a FIFO, a directory, a link to a device, a
// sparse gigabyte, random bytes, an unreadable file, bytes of another encoding), two
// windows share a directory, or a save is killed between its steps. Each row prepares
// the run directory, lets a user start the program and work in it, and says what the user
// sees and what each file holds afterwards.
//
// The user's session runs in a child process (RunInChild), so that what a row does to
// the process (a file-size limit standing for a full disk, lower privileges, a kill) ends
// with it.
#include <QtGlobal>

#ifdef Q_OS_UNIX  // FIFOs, file-size limits, users and kills as POSIX has them

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <memory>
#include <random>
#include <vector>

#include "app/application.hpp"
#include "calculator/display_box.hpp"
#include "calculator/main_window.hpp"
#include "platform/files.hpp"
#include "platform/gbk.hpp"
#include "tests/support/child_process.hpp"
#include "tests/support/ui_driver.hpp"

namespace {

const QString kSettings = "配置.ini";
const QString kHistory = "历史记录.txt";
const QByteArray kDefaults = EncodeGbk("[配置]\r\n计算精度=3\r\n小数保留位数=5\r\n");
const QByteArray kSomeHistory = "10\t42\n16\tFF\n";

// ---- What the user does and sees ----------------------------------------------------

// Windows of the program started one after another in the run directory, all open at once.
class Session {
 public:
  explicit Session(QString directory) : directory_(std::move(directory)) {}

  MainWindow &Start() {
    apps_.push_back(std::make_unique<Application>(directory_));
    return apps_.back()->mainWindow();
  }

  // Clears the display, types the keys (ending in "=") and reads the display.
  static QString Compute(MainWindow &window, const QString &keys) {
    Click(&window, "删除按钮");
    auto *display = Find<DisplayBox>(&window, "显示编辑框");
    Type(display, keys);
    return display->Text();
  }

  // What the settings window shows on opening; closed again without saving.
  static QString SettingsShown(MainWindow &window) {
    QString shown;
    WithDialog([&] { Click(&window, "数据配置按钮"); },
               [&](QWidget *dialog) {
                 shown = Find<QLineEdit>(dialog, "计算精度编辑框")->text() + " " +
                         Find<QLineEdit>(dialog, "小数保留位数编辑框")->text();
                 Click(dialog, "取消按钮");
               });
    return shown;
  }

  // Types the two settings into the settings window and presses OK: the messages shown.
  static QString SaveSettings(MainWindow &window, const QString &precision,
                              const QString &decimalPlaces) {
    QStringList messages;
    WithDialog(
        [&] { Click(&window, "数据配置按钮"); },
        [&](QWidget *dialog) {
          Find<QLineEdit>(dialog, "计算精度编辑框")->setText(precision);
          Find<QLineEdit>(dialog, "小数保留位数编辑框")->setText(decimalPlaces);
          for (const ShownMessage &shown : AnswerMessages([&] { Click(dialog, "确定按钮"); }))
            messages << shown.text;
        });
    return messages.join(" ");
  }

  // The numbers of the "历史结果" menu, newest first.
  static QString History(MainWindow &window) {
    QStringList numbers;
    WithContextMenu(Find<DisplayBox>(&window, "显示编辑框"), [&](QMenu *menu) {
      for (QAction *action : FindAction(menu, "历史结果")->menu()->actions())
        numbers << action->text().section('\t', 0, 0);
    });
    return numbers.join(" ");
  }

  // What every row's user does: starts the program, divides 1 by 3, looks into the
  // settings window and the history menu.
  QString StartAndLook() {
    MainWindow &window = Start();
    const QString quotient = Compute(window, "1/3=");
    return quotient + " | " + SettingsShown(window) + " | " + History(window);
  }

  MainWindow &window(int i) { return apps_.at(i)->mainWindow(); }

 private:
  QString directory_;
  std::vector<std::unique_ptr<Application>> apps_;
};

// A full disk: no file of the session's process grows past a few bytes.
void FillDisk() { LimitFileSize(8); }

void KillWhileCommitting(const QString &fileName) {
  SetFileWriteFailureHook([fileName](const QString &path, FileWriteStep step) {
    if (step == FileWriteStep::Commit && path.endsWith(fileName)) raise(SIGKILL);
    return false;
  });
}

// ---- What the files hold -------------------------------------------------------------

// The file's bytes, or what stands in its place.
QByteArray Describe(const QString &path) {
  const QFileInfo info(path);
  if (info.isSymLink()) return "(link to " + info.symLinkTarget().toUtf8() + ")";
  struct stat status;
  if (lstat(QFile::encodeName(path).constData(), &status) != 0) return "(nothing)";
  if (S_ISDIR(status.st_mode)) return "(directory)";
  if (S_ISFIFO(status.st_mode)) return "(FIFO)";
  if (status.st_size > 65536) return "(" + QByteArray::number(qint64(status.st_size)) + " bytes)";
  const bool unreadable = (status.st_mode & 0444) == 0;
  if (unreadable) chmod(QFile::encodeName(path).constData(), 0600);
  const QByteArray bytes = ReadFileBytes(path).value_or("(cannot be read)");
  if (unreadable) chmod(QFile::encodeName(path).constData(), status.st_mode & 07777);
  return unreadable ? "(unreadable) " + bytes : bytes;
}

// ---- Hostile files ---------------------------------------------------------------------

void Write(const QDir &dir, const QString &name, const QByteArray &bytes) {
  QFile file(dir.filePath(name));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

void MakeFifo(const QDir &dir, const QString &name) {
  ASSERT_EQ(mkfifo(QFile::encodeName(dir.filePath(name)).constData(), 0644), 0);
}

void MakeDirectory(const QDir &dir, const QString &name) { ASSERT_TRUE(dir.mkdir(name)); }

void LinkToZero(const QDir &dir, const QString &name) {
  ASSERT_TRUE(QFile::link("/dev/zero", dir.filePath(name)));
}

// A gigabyte of zero bytes that takes no room on the disk.
void MakeSparseGigabyte(const QDir &dir, const QString &name) {
  QFile file(dir.filePath(name));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_TRUE(file.resize(qint64(1) << 30));
}

void MakeUnreadable(const QDir &dir, const QString &name, const QByteArray &bytes) {
  Write(dir, name, bytes);
  ASSERT_TRUE(QFile::setPermissions(dir.filePath(name), {}));
  // The session may run as "nobody" (RunAsNobodyWhenRoot), who must be able to work here.
  ASSERT_EQ(chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);
}

QByteArray RandomBytes() {
  std::mt19937 generator(20);
  QByteArray bytes(4096, '\0');
  for (char &c : bytes) c = static_cast<char>(generator());
  bytes.back() = 'x';  // no line break at the end: the program adds one before its lines
  return bytes;
}

const QByteArray kUtf8WithStrayByte = "; 备注 \xFF\r\n[配置]\r\n计算精度=12\r\n小数保留位数=4\r\n";
const QByteArray kGbkWithStrayBytes =
    "; \xFF\xFE\r\n" + EncodeGbk("[配置]\r\n计算精度=12\r\n小数保留位数=4\r\n");

// ---- The table ---------------------------------------------------------------------------

struct Row {
  const char *name;
  std::function<void(const QDir &)> prepare;
  std::function<QString(Session &)> use;
  QString seen;  // 1/3 = | the settings window's boxes | the history menu [| more]
  QByteArray settingsAfter;
  QByteArray historyAfter;
  std::vector<std::pair<QString, QByteArray>> othersAfter = {};
};

void Nothing(const QDir &) {}

QString StartAndLook(Session &session) { return session.StartAndLook(); }

// Looks, then saves the settings 8 and 9.
QString StartLookAndSave(Session &session) {
  const QString seen = session.StartAndLook();
  return seen + " | " + Session::SaveSettings(session.window(0), "8", "9");
}

const Row kRows[] = {
    {"FirstStart", Nothing, StartAndLook, "0.33333 | 3 5 | 0.33333", kDefaults, "10\t0.33333\n"},

    // A full disk: nothing is replaced, the user keeps the defaults and the session's
    // history, and a failed save says so.
    {"FullDiskAtFirstStart", Nothing,
     [](Session &session) {
       FillDisk();
       return StartAndLook(session);
     },
     "0.33333 | 3 5 | 0.33333", "(nothing)", "(nothing)"},
    {"FullDiskWhileRecordingAndSaving",
     [](const QDir &dir) {
       Write(dir, kSettings, kDefaults);
       Write(dir, kHistory, kSomeHistory);
     },
     [](Session &session) {
       FillDisk();
       const QString seen = StartLookAndSave(session);
       return seen + " | " + Session::Compute(session.window(0), "2/3=");
     },
     "0.33333 | 3 5 | 0.33333 42 FF | 更新数据失败 | 0.66666", kDefaults, kSomeHistory},

    // Settings files a full disk or an editor left incomplete get the defaults written.
    {"EmptySettings", [](const QDir &dir) { Write(dir, kSettings, ""); }, StartAndLook,
     "0.33333 | 3 5 | 0.33333", kDefaults, "10\t0.33333\n"},
    {"SettingsMissingAKey",
     [](const QDir &dir) { Write(dir, kSettings, EncodeGbk("[配置]\r\n小数保留位数=2\r\n")); },
     StartAndLook, "0.33 | 3 2 | 0.33", EncodeGbk("[配置]\r\n小数保留位数=2\r\n计算精度=3\r\n"),
     "10\t0.33\n"},
    {"SettingsOfRandomBytes", [](const QDir &dir) { Write(dir, kSettings, RandomBytes()); },
     StartAndLook, "0.33333 | 3 5 | 0.33333", RandomBytes() + "\r\n" + kDefaults, "10\t0.33333\n"},

    // What is no regular file, or cannot be read whole, is never read nor replaced.
    {"SettingsAreADirectory", [](const QDir &dir) { MakeDirectory(dir, kSettings); },
     StartLookAndSave, "0.33333 | 3 5 | 0.33333 | 没有找到配置文件，请确认文件存在", "(directory)",
     "10\t0.33333\n"},
    {"SettingsAreAFifo", [](const QDir &dir) { MakeFifo(dir, kSettings); }, StartLookAndSave,
     "0.33333 | 3 5 | 0.33333 | 没有找到配置文件，请确认文件存在", "(FIFO)", "10\t0.33333\n"},
    {"SettingsLinkToDevZero", [](const QDir &dir) { LinkToZero(dir, kSettings); }, StartLookAndSave,
     "0.33333 | 3 5 | 0.33333 | 没有找到配置文件，请确认文件存在", "(link to /dev/zero)",
     "10\t0.33333\n"},
    {"SettingsOfAGigabyte", [](const QDir &dir) { MakeSparseGigabyte(dir, kSettings); },
     StartLookAndSave, "0.33333 | 3 5 | 0.33333 | 更新数据失败", "(1073741824 bytes)",
     "10\t0.33333\n"},
    {"UnreadableSettings",
     [](const QDir &dir) {
       MakeUnreadable(dir, kSettings, EncodeGbk("[配置]\r\n计算精度=20\r\n小数保留位数=9\r\n"));
     },
     [](Session &session) {
       RunAsNobodyWhenRoot();
       return StartLookAndSave(session);
     },
     "0.33333 | 3 5 | 0.33333 | 更新数据失败",
     "(unreadable) " + EncodeGbk("[配置]\r\n计算精度=20\r\n小数保留位数=9\r\n"), "10\t0.33333\n"},

    // Lines of other encodings come back byte for byte.
    {"Utf8SettingsWithAStrayByte",
     [](const QDir &dir) { Write(dir, kSettings, kUtf8WithStrayByte); }, StartLookAndSave,
     "0.3333 | 12 4 | 0.3333 | 更新数据成功",
     "; 备注 \xFF\r\n[配置]\r\n计算精度=8\r\n小数保留位数=9\r\n", "10\t0.3333\n"},
    {"GbkSettingsWithStrayBytes",
     [](const QDir &dir) { Write(dir, kSettings, kGbkWithStrayBytes); }, StartLookAndSave,
     "0.3333 | 12 4 | 0.3333 | 更新数据成功",
     "; \xFF\xFE\r\n" + EncodeGbk("[配置]\r\n计算精度=8\r\n小数保留位数=9\r\n"), "10\t0.3333\n"},

    // History files: what is not a regular file stays as it is and the history lasts for
    // the session; a regular file is replaced by the history at the next result.
    {"HistoryIsAFifo", [](const QDir &dir) { MakeFifo(dir, kHistory); }, StartAndLook,
     "0.33333 | 3 5 | 0.33333", kDefaults, "(FIFO)"},
    {"HistoryIsADirectory", [](const QDir &dir) { MakeDirectory(dir, kHistory); }, StartAndLook,
     "0.33333 | 3 5 | 0.33333", kDefaults, "(directory)"},
    {"HistoryLinksToDevZero", [](const QDir &dir) { LinkToZero(dir, kHistory); }, StartAndLook,
     "0.33333 | 3 5 | 0.33333", kDefaults, "(link to /dev/zero)"},
    {"HistoryOfAGigabyte", [](const QDir &dir) { MakeSparseGigabyte(dir, kHistory); }, StartAndLook,
     "0.33333 | 3 5 | 0.33333", kDefaults, "10\t0.33333\n"},
    {"HistoryOfRandomBytes", [](const QDir &dir) { Write(dir, kHistory, RandomBytes()); },
     StartAndLook, "0.33333 | 3 5 | 0.33333", kDefaults, "10\t0.33333\n"},
    {"UnreadableHistory", [](const QDir &dir) { MakeUnreadable(dir, kHistory, kSomeHistory); },
     [](Session &session) {
       RunAsNobodyWhenRoot();
       return StartAndLook(session);
     },
     "0.33333 | 3 5 | 0.33333", kDefaults, "(unreadable) " + kSomeHistory},

    // A save killed between writing the new file and putting it in place leaves the old
    // file whole; what the kill left beside it goes at the next start.
    {"KilledWhileSavingSettings", [](const QDir &dir) { Write(dir, kSettings, kDefaults); },
     [](Session &session) {
       KillWhileCommitting(kSettings);
       return StartLookAndSave(session);
     },
     "(killed)", kDefaults, "10\t0.33333\n"},
    {"KilledWhileSavingHistory", [](const QDir &dir) { Write(dir, kHistory, kSomeHistory); },
     [](Session &session) {
       KillWhileCommitting(kHistory);
       return StartAndLook(session);
     },
     "(killed)", kDefaults, kSomeHistory},
    {"LeftoversOfAKilledSave",
     [](const QDir &dir) {
       Write(dir, kSettings, kDefaults);
       Write(dir, kSettings + ".AbCdEf", "[配置]\r\n");
       Write(dir, kHistory + ".QwErTy", "10\t1");
       Write(dir, kSettings + ".backup", "mine");
     },
     StartAndLook,
     "0.33333 | 3 5 | 0.33333",
     kDefaults,
     "10\t0.33333\n",
     {{kSettings + ".AbCdEf", "(nothing)"},
      {kHistory + ".QwErTy", "(nothing)"},
      {kSettings + ".backup", "mine"}}},

    // Two windows in one directory: each save keeps what the other saved, newest first;
    // of two settings saves the last wins, whole.
    {"TwoWindowsInOneDirectory", Nothing,
     [](Session &session) {
       MainWindow &a = session.Start();
       MainWindow &b = session.Start();
       Session::Compute(a, "1+1=");
       Session::Compute(b, "2+2=");
       Session::Compute(a, "3+3=");
       const QString seenBefore = Session::History(a) + " / " + Session::History(b);
       Session::Compute(b, "4+4=");
       const QString seenAfter = Session::History(b);
       const QString savedA = Session::SaveSettings(a, "10", "20");
       const QString savedB = Session::SaveSettings(b, "30", "40");
       const QString quotientA = Session::Compute(a, "1/3=");
       const QString quotientB = Session::Compute(b, "1/4=");
       return seenBefore + " | " + seenAfter + " | " + savedA + " " + savedB + " | " + quotientA +
              " " + quotientB;
     },
     "6 4 2 / 4 2 | 8 6 4 2 | 更新数据成功 更新数据成功 | 0.33333333333333333333 0.25",
     EncodeGbk("[配置]\r\n计算精度=30\r\n小数保留位数=40\r\n"),
     "10\t0.25\n10\t0.33333333333333333333\n10\t8\n10\t6\n10\t4\n10\t2\n"},
};

void PrintTo(const Row &row, std::ostream *out) { *out << row.name; }

class FileFaults : public testing::TestWithParam<Row> {};

TEST_P(FileFaults, UserSeesAndFilesHold) {
  const Row &row = GetParam();
  QTemporaryDir temporary;
  ASSERT_TRUE(temporary.isValid());
  const QDir dir(temporary.path());
  row.prepare(dir);
  const QString seen = RunInChild([&] {
    Session session(dir.path());
    return row.use(session);
  });
  EXPECT_EQ(seen.toStdString(), row.seen.toStdString());
  EXPECT_EQ(Describe(dir.filePath(kSettings)).toStdString(), row.settingsAfter.toStdString());
  EXPECT_EQ(Describe(dir.filePath(kHistory)).toStdString(), row.historyAfter.toStdString());
  for (const auto &[name, holds] : row.othersAfter) {
    EXPECT_EQ(Describe(dir.filePath(name)).toStdString(), holds.toStdString())
        << name.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Table, FileFaults, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Row> &info) { return info.param.name; });

}  // namespace

#endif  // Q_OS_UNIX
