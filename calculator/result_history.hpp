#pragma once

#include <string>
#include <string_view>
#include <vector>

// The results the keypad has shown, newest first, each with the base it is written in.
// Kept across restarts in a text file of one entry per line, "<base><TAB><text>".
class ResultHistory {
 public:
  static constexpr std::size_t kLargestCount = 50;
  // Longer results stay for the session only: the file stays small and quick to write.
  static constexpr std::size_t kLargestKeptLength = 10'000;

  struct Entry {
    int base;
    std::string text;
    bool operator==(const Entry &) const = default;
  };

  const std::vector<Entry> &Entries() const { return entries_; }

  // Puts a result at the top; the same result twice in a row is kept once, and the
  // oldest entry goes when there are more than kLargestCount.
  void Add(int base, std::string text);
  void Clear() { entries_.clear(); }

  // The file's text: the entries no longer than kLargestKeptLength, UTF-8, newest first.
  std::string FileText() const;
  // Reads a file's text; lines that are not an entry (an unknown base, a text that is not
  // a number of its base, an overlong text) are skipped.
  static ResultHistory FromFileText(std::string_view text);

 private:
  std::vector<Entry> entries_;
};

// How a menu lists an entry: the text itself, or its first 40 characters, "…" and its
// digit count when it is longer.
std::string HistoryCaption(const ResultHistory::Entry &entry);

// The base as the base radio buttons name it: "十六进制", "十进制", "八进制", "二进制".
std::string BaseName(int base);
