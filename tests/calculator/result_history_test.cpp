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

}  // namespace
