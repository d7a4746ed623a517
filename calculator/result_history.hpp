#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/bounds.hpp"

// The results the keypad has shown, newest first, each with the base it is written in.
// Kept across restarts in a text file of one entry per line, "<base><TAB><text>", which
// every window of the program started from the same directory shares.
class ResultHistory {
 public:
  // At most bounds::kHistoryEntries entries; results longer than
  // bounds::kHistoryKeptLength stay for the session only.

  struct Entry {
    int base;
    std::string text;
    bool operator==(const Entry &) const = default;
  };

  const std::vector<Entry> &Entries() const { return entries_; }

  // Puts a result at the top; the same result twice in a row is kept once, and the
  // oldest entry goes when there are more than bounds::kHistoryEntries.
  void Add(int base, std::string text);
  // Empties the history; the next save empties the file too, whatever other windows put
  // there.
  void Clear();

  // Before saving: joins the history with what the file holds now (`fileText`), so that
  // no window drops the entries another one saved. This window's own part stays on top:
  // every entry down to the oldest one the file does not hold yet (results added since
  // the last save, or too long for the file). Below it come the file's entries, less those
  // of the own part that an earlier save put there. Equal neighbours are kept once, and
  // the oldest go beyond bounds::kHistoryEntries.
  void Merge(std::string_view fileText);

  // The file's text: the entries no longer than bounds::kHistoryKeptLength, UTF-8,
  // newest first.
  std::string FileText() const;
  // The file now holds FileText().
  void MarkSaved();

  // Reads a file's text; lines that are not an entry (an unknown base, a text that is not
  // a number of its base, an overlong text) are skipped.
  static ResultHistory FromFileText(std::string_view text);

 private:
  std::vector<Entry> entries_;
  std::vector<bool> inFile_;  // for each entry: the file holds it
  bool cleared_ = false;      // emptied since the last save
};

// How a menu lists an entry: the text itself, or its first 40 characters, "…" and its
// digit count when it is longer.
std::string HistoryCaption(const ResultHistory::Entry &entry);
