#include "calculator/result_history.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

// The history file two windows share, and their saves to it as the program makes them:
// merge with what the file holds, write, and mark the history saved.
struct SharedFile {
  std::string text;
  bool full = false;  // writes fail, as on a full disk

  void Save(ResultHistory &history) {
    history.Merge(text);
    if (full) return;
    text = history.FileText();
    history.MarkSaved();
  }
};

std::string Numbers(const ResultHistory &history) {
  std::string numbers;
  for (const ResultHistory::Entry &entry : history.Entries()) {
    numbers += (numbers.empty() ? "" : " ") + entry.text;
  }
  return numbers;
}

void Record(SharedFile &file, ResultHistory &history, const std::string &number) {
  history.Add(10, number);
  file.Save(history);
}

TEST(ResultHistory, TwoWindowsKeepEachOthersEntriesNewestFirst) {
  SharedFile file{"10\t1\n"};
  ResultHistory a = ResultHistory::FromFileText(file.text);
  ResultHistory b = ResultHistory::FromFileText(file.text);
  Record(file, a, "2");
  Record(file, b, "3");
  Record(file, a, "4");
  EXPECT_EQ(file.text, "10\t4\n10\t3\n10\t2\n10\t1\n");
  EXPECT_EQ(Numbers(a), "4 3 2 1");
  EXPECT_EQ(Numbers(b), "3 2 1");  // b has not saved since
  Record(file, b, "4");            // the same result as the file's newest: kept once
  EXPECT_EQ(Numbers(b), "4 3 2 1");
  EXPECT_EQ(file.text, "10\t4\n10\t3\n10\t2\n10\t1\n");
}

TEST(ResultHistory, ASessionOnlyResultKeepsItsPlaceAmongTheWindowsOwn) {
  const std::string longResult(bounds::kHistoryKeptLength + 1, '7');
  SharedFile file;
  ResultHistory a, b;
  Record(file, a, "1");
  Record(file, a, longResult);
  Record(file, a, "2");
  Record(file, b, "3");
  Record(file, a, "4");
  EXPECT_EQ(Numbers(a), "4 2 " + longResult + " 3 1");
  EXPECT_EQ(file.text, "10\t4\n10\t2\n10\t3\n10\t1\n");
}

TEST(ResultHistory, AFailedSaveKeepsTheEntriesForTheNextSave) {
  SharedFile file{"10\t1\n"};
  ResultHistory a = ResultHistory::FromFileText(file.text);
  file.full = true;
  Record(file, a, "2");
  Record(file, a, "3");
  EXPECT_EQ(Numbers(a), "3 2 1");
  EXPECT_EQ(file.text, "10\t1\n");
  file.full = false;
  Record(file, a, "4");
  EXPECT_EQ(file.text, "10\t4\n10\t3\n10\t2\n10\t1\n");
}

TEST(ResultHistory, ClearingEmptiesTheFileWhateverOtherWindowsSaved) {
  SharedFile file;
  ResultHistory a, b;
  Record(file, a, "1");
  Record(file, b, "2");
  a.Clear();
  file.full = true;  // the clearing save fails: the next one still clears
  file.Save(a);
  file.full = false;
  Record(file, a, "3");
  EXPECT_EQ(file.text, "10\t3\n");
  Record(file, b, "4");  // b's older entries went with the clearing
  EXPECT_EQ(Numbers(b), "4 3");
}

TEST(ResultHistory, AMergeKeepsTheNewestFifty) {
  const std::size_t kept = bounds::kHistoryEntries;
  SharedFile file;
  ResultHistory a, b;
  for (std::size_t i = 1; i <= kept; ++i) Record(file, a, std::to_string(i));
  Record(file, b, "0");
  ASSERT_EQ(b.Entries().size(), kept);
  EXPECT_EQ(b.Entries().front().text, "0");
  EXPECT_EQ(b.Entries().back().text, "2");
  EXPECT_EQ(ResultHistory::FromFileText(file.text).Entries(), b.Entries());
}

TEST(ResultHistory, KeepsResultsNewestFirstAndARepeatOnce) {
  struct Case {
    const char *what;
    std::vector<ResultHistory::Entry> added;
    std::vector<ResultHistory::Entry> kept;
  } cases[] = {
      {"nothing", {}, {}},
      {"newest first", {{10, "1"}, {10, "2"}}, {{10, "2"}, {10, "1"}}},
      {"a repeat in a row once", {{10, "3"}, {10, "3"}}, {{10, "3"}}},
      {"a repeat later again", {{10, "3"}, {10, "4"}, {10, "3"}}, {{10, "3"}, {10, "4"}, {10, "3"}}},
      {"the same digits in two bases twice", {{16, "10"}, {10, "10"}}, {{10, "10"}, {16, "10"}}},
  };
  for (const Case &c : cases) {
    ResultHistory history;
    for (const ResultHistory::Entry &entry : c.added) history.Add(entry.base, entry.text);
    EXPECT_EQ(history.Entries(), c.kept) << c.what;
  }

  ResultHistory full;
  const auto kept = static_cast<int>(bounds::kHistoryEntries);
  for (int i = 1; i <= kept + 3; ++i) full.Add(10, std::to_string(i));
  ASSERT_EQ(full.Entries().size(), bounds::kHistoryEntries);
  EXPECT_EQ(full.Entries().front().text, std::to_string(kept + 3));
  EXPECT_EQ(full.Entries().back().text, "4");
  full.Clear();
  EXPECT_TRUE(full.Entries().empty());
}

TEST(ResultHistory, CaptionsShortenLongResults) {
  const std::string digits61 = "1" + std::string(60, '0');
  // One call per case rather than a braced table of entries: MinGW's g++ 12 warns, wrongly,
  // that the strings of such a table may be used uninitialized.
  const auto expect = [](int base, const std::string &text, const std::string &caption) {
    EXPECT_EQ(HistoryCaption(ResultHistory::Entry{base, text}), caption) << text;
  };
  expect(10, "3.25", "3.25");
  expect(16, std::string(40, 'F'), std::string(40, 'F'));
  expect(10, digits61, digits61.substr(0, 40) + "…（61位）");
  expect(10, "-" + digits61 + ".5", ("-" + digits61).substr(0, 40) + "…（62位）");
}

}  // namespace
