/*
 * Holds the history as two parallel vectors, entries_ and inFile_, which every method grows, trims
 * and clears together, plus a flag that Clear sets and MarkSaved resets. A save runs Merge on the
 * file's current text, writes FileText, then calls MarkSaved. Merge depends on the flags MarkSaved
 * left to tell this window's saved entries from other windows' ones. FromFileText reads a file
 * back, and HistoryCaption shortens an entry for a menu.
 */
#include "calculator/result_history.hpp"

#include <algorithm>
#include <charconv>

#include "calculator/pasted_number.hpp"

namespace {

constexpr std::size_t kCaptionLength = 40;

// The only bases a file line may name; any other base makes FromFileText skip the line.
bool KnownBase(int base) { return base == 16 || base == 10 || base == 8 || base == 2; }

}  // namespace

void ResultHistory::Add(int base, std::string text) {
  Entry entry{base, std::move(text)};
  // Only the newest entry is compared, so a result equal to an older entry still goes on top;
  // duplicates are only ever kept apart.
  if (!entries_.empty() && entries_.front() == entry) return;
  entries_.insert(entries_.begin(), std::move(entry));
  // The new entry is not in the file until MarkSaved, and inFile_ must stay index-aligned with
  // entries_.
  inFile_.insert(inFile_.begin(), false);
  if (entries_.size() > bounds::kHistoryEntries) {
    entries_.resize(bounds::kHistoryEntries);
    inFile_.resize(bounds::kHistoryEntries);
  }
}

void ResultHistory::Clear() {
  entries_.clear();
  inFile_.clear();
  cleared_ = true;
}

void ResultHistory::Merge(std::string_view fileText) {
  std::vector<Entry> file = cleared_ ? std::vector<Entry>() : FromFileText(fileText).entries_;
  // ownPart counts from the top down to the oldest unsaved entry. With inFile_ = [false, true,
  // false, true, true] it is 3; with no false flag, or no entries, it is 0.
  const auto unsaved = std::find(inFile_.rbegin(), inFile_.rend(), false);
  const std::size_t ownPart = static_cast<std::size_t>(inFile_.rend() - unsaved);

  // The own part's saved entries were put on top of the file by this window's last save;
  // other windows have saved above and below them since, in the same order.
  auto from = file.begin();
  // Each saved entry of the own part is erased once, searching only after the last match, so an
  // equal entry another window put above it stays.
  for (std::size_t i = 0; i < ownPart; ++i) {
    if (!inFile_[i]) continue;
    const auto found = std::find(from, file.end(), entries_[i]);
    if (found != file.end()) from = file.erase(found);
  }

  std::vector<Entry> entries(entries_.begin(), entries_.begin() + ownPart);
  std::vector<bool> inFile(inFile_.begin(), inFile_.begin() + ownPart);
  for (Entry &entry : file) {
    entries.push_back(std::move(entry));
    inFile.push_back(true);
  }
  entries_.clear();
  inFile_.clear();
  // Joining can make equal neighbours at the seam; they are dropped here, and past the bound the
  // oldest go.
  for (std::size_t i = 0; i < entries.size() && entries_.size() < bounds::kHistoryEntries; ++i) {
    if (!entries_.empty() && entries_.back() == entries[i]) continue;
    entries_.push_back(std::move(entries[i]));
    inFile_.push_back(inFile[i]);
  }
}

std::string ResultHistory::FileText() const {
  std::string text;
  for (const Entry &entry : entries_) {
    // Overlong entries stay in memory; MarkSaved applies the same length test, so they stay marked
    // as not in the file.
    if (entry.text.size() > bounds::kHistoryKeptLength) continue;
    text += std::to_string(entry.base) + '\t' + entry.text + '\n';
  }
  return text;
}

void ResultHistory::MarkSaved() {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    inFile_[i] = entries_[i].text.size() <= bounds::kHistoryKeptLength;
  }
  cleared_ = false;
}

ResultHistory ResultHistory::FromFileText(std::string_view text) {
  ResultHistory history;
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // an editor's byte order mark
  while (!text.empty() && history.entries_.size() < bounds::kHistoryEntries) {
    // A last line without a newline runs to the end: find gives npos, which min turns into the
    // text's size.
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos) continue;
    int base = 0;
    // The whole field before the tab must be the number, so "16x" or an empty field skips the
    // line.
    const auto [end_of_base, error] = std::from_chars(line.data(), line.data() + tab, base);
    const std::string_view number = line.substr(tab + 1);
    if (error != std::errc() || end_of_base != line.data() + tab || !KnownBase(base) ||
        number.size() > bounds::kHistoryKeptLength) {
      continue;
    }
    // Only a text that reads back unchanged is kept: "007" or "1,000" would read as "7" or "1000"
    // and are skipped.
    const Result<std::string> read = ReadPastedNumber(number, base);
    if (!read || *read != number) continue;
    history.entries_.push_back({base, std::string(number)});
    history.inFile_.push_back(true);
  }
  return history;
}

std::string HistoryCaption(const ResultHistory::Entry &entry) {
  // The texts are ASCII: characters and bytes are the same count.
  if (entry.text.size() <= kCaptionLength) return entry.text;
  // Every character but the sign and the point is a digit.
  const auto digits = std::count_if(entry.text.begin(), entry.text.end(),
                                    [](char c) { return c != '-' && c != '.'; });
  return entry.text.substr(0, kCaptionLength) + "…（" + std::to_string(digits) + "位）";
}
