/*
 * Checks the bound on how much of the result history file is read: a file of exactly
 * kHistoryFileBytes yields every entry, bytes past the bound are ignored, and an entry cut by the
 * bound is dropped rather than read as a shorter number.
 */
#include "calculator/result_history_file.hpp"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "engine/bounds.hpp"
#include "platform/files.hpp"

namespace {

class ResultHistoryFile : public testing::Test {
 protected:
  // The file sits in a fresh temporary directory per test, so no test sees another's history.
  QString Path() const { return QDir(dir_.path()).filePath("历史记录.txt"); }
  QTemporaryDir dir_;
};

TEST_F(ResultHistoryFile, AFullFileOfTheLongestEntriesIsReadWhole) {
  const std::string longest(bounds::kHistoryKeptLength, '9');
  QByteArray file("\xEF\xBB\xBF");
  for (std::size_t i = 0; i < bounds::kHistoryEntries; ++i) {
    file += "16\t" + QByteArray::fromStdString(longest) + "\r\n";
  }
  // The BOM plus kHistoryEntries lines of "16\t", the longest kept value and "\r\n" fill the bound
  // exactly; the "10\t1\n" written after it lies past the bound and must not be loaded.
  ASSERT_EQ(file.size(), bounds::kHistoryFileBytes);
  ASSERT_TRUE(WriteFileAtomically(Path(), file + "10\t1\n"));
  const ResultHistory history = LoadHistoryFile(Path());
  ASSERT_EQ(history.Entries().size(), bounds::kHistoryEntries);
  EXPECT_EQ(history.Entries().back(), (ResultHistory::Entry{16, longest}));
}

TEST_F(ResultHistoryFile, TheEntryTheReadingBoundCutsIsNoEntry) {
  // "10\t1234" lies within the bound and would read as a number of its own.
  const QByteArray junk(bounds::kHistoryFileBytes - 8, 'x');
  // Trace: the junk ends 8 bytes before the bound and the newline takes one of them, leaving
  // exactly the 7 bytes "10\t1234" inside it.
  ASSERT_TRUE(WriteFileAtomically(Path(), junk + "\n10\t12345678901234567890\n"));
  EXPECT_TRUE(LoadHistoryFile(Path()).Entries().empty());
  // The next save replaces the damaged file by the history.
  ResultHistory history;
  history.Add(10, "5");
  ASSERT_TRUE(SaveHistoryFile(Path(), history));
  // The saved file holds just the one entry, with no BOM and a plain "\n" ending.
  EXPECT_EQ(ReadFileBytes(Path()), "10\t5\n");
}

}  // namespace
