// History files of any content: at most fifty entries come back, and writing them and
// reading the file again gives the same entries. A window's history merged with any file
// (as before every save, when other windows share the file) keeps its own new entries on
// top, never grows past fifty, and writes what it shows.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "calculator/result_history.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char *>(data), size);
  const ResultHistory history = ResultHistory::FromFileText(input);
  if (history.Entries().size() > bounds::kHistoryEntries) std::abort();
  if (ResultHistory::FromFileText(history.FileText()).Entries() != history.Entries()) std::abort();

  // The first half stands for what this window read at start-up, the second for what
  // the file holds when it saves.
  ResultHistory window = ResultHistory::FromFileText(input.substr(0, size / 2));
  const ResultHistory::Entry recorded{10, "1"};
  const ResultHistory::Entry sessionOnly{16, std::string(bounds::kHistoryKeptLength + 1, 'F')};
  // A result equal to the newest entry is no new entry.
  const bool recordedIsNew = window.Entries().empty() || window.Entries().front() != recorded;
  window.Add(recorded.base, recorded.text);
  window.Add(sessionOnly.base, sessionOnly.text);
  window.Merge(input.substr(size / 2));
  const auto &entries = window.Entries();
  if (entries.size() > bounds::kHistoryEntries || entries.empty()) std::abort();
  if (entries[0] != sessionOnly) std::abort();
  if (recordedIsNew && (entries.size() < 2 || entries[1] != recorded)) std::abort();
  std::vector<ResultHistory::Entry> written;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (i > 0 && entries[i] == entries[i - 1]) std::abort();
    if (entries[i].text.size() <= bounds::kHistoryKeptLength) written.push_back(entries[i]);
  }
  if (ResultHistory::FromFileText(window.FileText()).Entries() != written) std::abort();
  return 0;
}
