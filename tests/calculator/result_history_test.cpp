#include "calculator/result_history.hpp"

#include <gtest/gtest.h>

#include "engine/bounds.hpp"

namespace {

using Entry = ResultHistory::Entry;

TEST(ResultHistory, KeepsResultsNewestFirstAndARepeatOnce) {
  struct Case {
    const char *what;
    std::vector<Entry> added;
    std::vector<Entry> kept;
  } cases[] = {
      {"nothing", {}, {}},
      {"newest first", {{10, "1"}, {10, "2"}}, {{10, "2"}, {10, "1"}}},
      {"a repeat in a row once", {{10, "3"}, {10, "3"}}, {{10, "3"}}},
      {"a repeat later again", {{10, "3"}, {10, "4"}, {10, "3"}}, {{10, "3"}, {10, "4"}, {10, "3"}}},
      {"the same digits in two bases twice", {{16, "10"}, {10, "10"}}, {{10, "10"}, {16, "10"}}},
  };
  for (const Case &c : cases) {
    ResultHistory history;
    for (const Entry &entry : c.added) history.Add(entry.base, entry.text);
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
  struct Case {
    Entry entry;
    std::string caption;
  } cases[] = {
      {{10, "3.25"}, "3.25"},
      {{16, std::string(40, 'F')}, std::string(40, 'F')},
      {{10, digits61}, digits61.substr(0, 40) + "…（61位）"},
      {{10, "-" + digits61 + ".5"}, ("-" + digits61).substr(0, 40) + "…（62位）"},
  };
  for (const Case &c : cases) EXPECT_EQ(HistoryCaption(c.entry), c.caption) << c.entry.text;
}

}  // namespace
