/*
 * Tests the result history shown under "历史结果" in the display's context menu and kept in "历史记录.txt"
 * in the run directory. ResultHistoryTest starts the program through AppFixture, finds the
 * display, and drives it with Click and Type. HistoryMenu opens the context menu and reads the
 * text and enabled state of each entry, and ChooseFromHistory triggers one. The file tests write
 * or read the raw bytes of the history file and call StartProgram again, so the program reads the
 * file at start. An entry holds the number, a tab and the base name; an entry from a base other
 * than the current one is disabled.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "calculator/display_box.hpp"
#include "engine/bounds.hpp"
#include "platform/files.hpp"
#include "tests/support/app_fixture.hpp"
#include "tests/support/ui_driver.hpp"

namespace {

class ResultHistoryTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    StartProgram();
  }
  // The write-failure hook set by the unreadable-file test is reset here, so it cannot make later
  // tests lose their history file.
  void TearDown() override { SetFileWriteFailureHook({}); }
  void StartProgram() {
    Start();
    // The display is looked up again after each Start, because a restart may create a new window.
    display = Find<DisplayBox>(&window(), "显示编辑框");
  }
  QString HistoryFile() const { return QDir(RunDirectory()).filePath("历史记录.txt"); }
  QByteArray HistoryFileBytes() const {
    QFile file(HistoryFile());
    // A file that cannot be opened reads as "(no file)", so a missing file never compares equal to
    // an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
  }
  void WriteHistoryFile(const QByteArray &bytes) {
    QFile file(HistoryFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  void Keys(std::initializer_list<const char *> names) {
    for (const char *name : names) Click(&window(), name);
  }
  // Types a number and presses a function key that shows it unchanged.
  void ShowResult(const QString &number) {
    Keys({"删除按钮"});
    Type(display, number);
    // Taking the absolute value shows the number unchanged, yet it counts as a shown result, so
    // each call adds exactly one entry.
    Keys({"取绝对值按钮"});
  }
  struct Item {
    QString text;
    bool enabled;
    bool operator==(const Item &) const = default;
  };
  // The entries of the "历史结果" menu, top to bottom; empty when it is disabled.
  std::vector<Item> HistoryMenu() {
    std::vector<Item> items;
    WithContextMenu(display, [&](QMenu *menu) {
      QAction *results = FindAction(menu, "历史结果");
      // A missing or disabled "历史结果" entry leaves the list empty, which is how an empty history
      // shows.
      if (!results || !results->isEnabled()) return;
      for (QAction *action : results->menu()->actions()) {
        items.push_back({action->text(), action->isEnabled()});
      }
    });
    return items;
  }
  void ChooseFromHistory(int row) {
    WithContextMenu(display, [&](QMenu *menu) {
      FindAction(menu, "历史结果")->menu()->actions().at(row)->trigger();
    });
  }
  DisplayBox *display = nullptr;
};

TEST_F(ResultHistoryTest, ShownResultsAreListedNewestFirstWithoutRepeats) {
  EXPECT_TRUE(HistoryMenu().empty());
  // The entries made here, in order: 3; nothing for the repeated "="; 3 again, not added twice; 9;
  // 0 from the typed line; nothing for the refused power; then -2. Newest first, that gives -2, 0,
  // 9, 3.
  Keys({"数字1按钮", "加按钮", "数字2按钮", "等号按钮"});  // 3
  Keys({"等号按钮"});                                      // nothing computed
  Keys({"取绝对值按钮"});                                  // 3 again: kept once
  Keys({"平方按钮"});                                      // 9
  Type(display, "*0=");                                    // a result, typed: 0
  Keys({"数字2按钮", "N次方按钮", "数字0按钮", "小数点按钮", "数字5按钮"});
  AnswerMessages([&] { Keys({"等号按钮"}); });  // refused: no result
  Keys({"数字5按钮", "减按钮", "数字7按钮", "等号按钮"});
  EXPECT_EQ(display->Text(), "-2");
  EXPECT_EQ(
      HistoryMenu(),
      (std::vector<Item>{
          {"-2\t十进制", true}, {"0\t十进制", true}, {"9\t十进制", true}, {"3\t十进制", true}}));

  // Base 16: its own results count; "Error" does not; other bases' entries are disabled.
  Keys({"删除按钮", "十六进制单选框", "数字A按钮", "乘按钮", "数字B按钮", "等号按钮"});
  Keys({"删除按钮", "数字3按钮", "减按钮", "数字5按钮", "等号按钮"});
  // 3 - 5 in hex shows "Error", which is not kept, so the menu holds 6E and the four decimal
  // entries.
  EXPECT_EQ(display->Text(), "Error");
  std::vector<Item> items = HistoryMenu();
  ASSERT_EQ(items.size(), 5u);
  EXPECT_EQ(items[0], (Item{"6E\t十六进制", true}));
  EXPECT_EQ(items[1], (Item{"-2\t十进制", false}));

  // Choosing an entry puts it in the display as a paste does.
  Keys({"删除按钮", "数字7按钮", "加按钮"});
  ChooseFromHistory(0);
  EXPECT_EQ(display->Text(), "6E");
  EXPECT_TRUE(state().entryFlag);
  EXPECT_EQ(state().PendingName(), "加");
  Keys({"等号按钮"});
  // With "加" pending, 7 + 6E in hex is 7 + 110 = 117, which is 75 in hex.
  EXPECT_EQ(display->Text(), "75");
}

TEST_F(ResultHistoryTest, KeepsFiftyAndShortensLongEntries) {
  const int kept = static_cast<int>(bounds::kHistoryEntries);
  // kept + 5 results are shown, so the five oldest, 1 to 5, drop out and the oldest left is 6.
  for (int i = 1; i <= kept + 5; ++i) ShowResult(QString::number(i));
  std::vector<Item> items = HistoryMenu();
  ASSERT_EQ(items.size(), bounds::kHistoryEntries);
  EXPECT_EQ(items.front().text, QString::number(kept + 5) + "\t十进制");
  EXPECT_EQ(items.back().text, "6\t十进制");

  // 2^200 has floor(200 × 0.30103) + 1 = 61 digits; the entry shows the first 40 of them and then
  // the length.
  Keys({"删除按钮", "数字2按钮", "N次方按钮", "数字2按钮", "数字0按钮", "数字0按钮", "等号按钮"});
  ASSERT_EQ(display->Text().size(), 61);
  EXPECT_EQ(HistoryMenu().front().text, display->Text().left(40) + "…（61位）\t十进制");
}

// Fifty entries used to spill into screen-wide columns; results too long for the file
// used to look as lasting as the others.
TEST_F(ResultHistoryTest, TheMenuIsOneScrollingColumnAndSaysWhatARestartForgets) {
  for (int i = 1; i <= static_cast<int>(bounds::kHistoryEntries); ++i) {
    ShowResult(QString::number(i));
  }
  // 2^40000 has floor(40000 × 0.30103) + 1 = 12042 digits, which is more than kHistoryKeptLength.
  Keys({"删除按钮", "数字2按钮", "N次方按钮", "数字4按钮", "数字0按钮", "数字0按钮", "数字0按钮",
        "数字0按钮", "等号按钮"});
  ASSERT_GT(static_cast<std::size_t>(display->Text().size()), bounds::kHistoryKeptLength);
  WithContextMenu(display, [&](QMenu *menu) {
    QMenu *results = FindAction(menu, "历史结果")->menu();
    const QList<QAction *> entries = results->actions();
    ASSERT_EQ(entries.size(), static_cast<qsizetype>(bounds::kHistoryEntries));
    for (QAction *entry : entries) {
      // All entries share the left edge of the first, so the menu is a single column.
      EXPECT_EQ(results->actionGeometry(entry).left(), results->actionGeometry(entries[0]).left())
          << entry->text().toStdString();
    }
    EXPECT_TRUE(entries[0]->text().endsWith("（过长，下次启动时不再保留）\t十进制"));
    EXPECT_EQ(entries[1]->text(), QString::number(bounds::kHistoryEntries) + "\t十进制");
  });
}

TEST_F(ResultHistoryTest, SurvivesARestartInItsFile) {
  Keys({"数字1按钮", "加按钮", "数字2按钮", "等号按钮", "平方按钮"});
  // A result of more than 10,000 digits stays for this session only.
  Keys({"删除按钮", "数字2按钮", "N次方按钮", "数字4按钮", "数字0按钮", "数字0按钮", "数字0按钮",
        "数字0按钮", "等号按钮"});
  ASSERT_EQ(display->Text().size(), 12042);
  EXPECT_EQ(HistoryMenu().size(), 3u);
  // The file lists the base, a tab and the number, newest first, one per line. The 12042-digit
  // result is in the menu but not in the file.
  EXPECT_EQ(HistoryFileBytes(), "10\t9\n10\t3\n");

  StartProgram();
  EXPECT_EQ(HistoryMenu(), (std::vector<Item>{{"9\t十进制", true}, {"3\t十进制", true}}));
  WithContextMenu(display, [](QMenu *menu) { FindAction(menu, "清除历史")->trigger(); });
  EXPECT_TRUE(HistoryMenu().empty());
  // Clearing writes an empty file rather than removing it; a missing file would read as "(no
  // file)".
  EXPECT_EQ(HistoryFileBytes(), "");
  WithContextMenu(display,
                  [](QMenu *menu) { EXPECT_FALSE(FindAction(menu, "清除历史")->isEnabled()); });
  StartProgram();
  EXPECT_TRUE(HistoryMenu().empty());
}

TEST_F(ResultHistoryTest, MalformedLinesOfTheFileAreSkipped) {
  // Lines read: the BOM is skipped, 123.5 in base 10, FF with a CRLF ending, and a final 101 with
  // no newline. Lines dropped: text without a tab, base 7, digits outside their base, a lone "-",
  // an empty line and a line of stray bytes. File order is kept as menu order.
  WriteHistoryFile(
      "\xEF\xBB\xBF"
      "10\t123.5\n"
      "garbage\n"
      "16\tFF\r\n"
      "7\t12\n"
      "10\tabc\n"
      "10\t-\n"
      "\n"
      "2\t102\n"
      "\xFF\xFE\t\x01\n"
      "2\t101");
  StartProgram();
  EXPECT_EQ(HistoryMenu(),
            (std::vector<Item>{
                {"123.5\t十进制", true}, {"FF\t十六进制", false}, {"101\t二进制", false}}));
}

TEST_F(ResultHistoryTest, AFileThatCannotBeReadOrWrittenIsNoObstacle) {
  // A directory where the file should be: nothing can be read or written there.
  ASSERT_TRUE(QDir(RunDirectory()).mkdir("历史记录.txt"));
  StartProgram();
  EXPECT_TRUE(HistoryMenu().empty());
  // The failed write shows no message box, and the entry is still kept in memory for this session.
  const auto shown = AnswerMessages([&] { ShowResult("5"); });
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(HistoryMenu(), (std::vector<Item>{{"5\t十进制", true}}));
  ASSERT_TRUE(QDir(RunDirectory()).rmdir("历史记录.txt"));

  // A disk that refuses the write.
  SetFileWriteFailureHook(
      [](const QString &path, FileWriteStep) { return path.endsWith("历史记录.txt"); });
  ShowResult("6");
  EXPECT_EQ(HistoryMenu().size(), 2u);
  EXPECT_FALSE(QFile::exists(HistoryFile()));
}

}  // namespace
