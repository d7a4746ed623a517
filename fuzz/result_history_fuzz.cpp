// History files of any content: at most fifty entries come back, and writing them and
// reading the file again gives the same entries.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "calculator/result_history.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const ResultHistory history =
      ResultHistory::FromFileText(std::string_view(reinterpret_cast<const char *>(data), size));
  if (history.Entries().size() > bounds::kHistoryEntries) std::abort();
  if (ResultHistory::FromFileText(history.FileText()).Entries() != history.Entries()) std::abort();
  return 0;
}
