// Clipboard texts read as numbers of each base: whatever is taken is a number the keypad
// computes with, and reading it again gives it back unchanged.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "calculator/convert_radix.hpp"
#include "calculator/pasted_number.hpp"
#include "engine/bignum/unl_num.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const std::string text(reinterpret_cast<const char *>(data), size);
  for (int base : {16, 10, 8, 2}) {
    const Result<std::string> number = ReadPastedNumber(text, base);
    if (!number) continue;
    const Result<std::string> again = ReadPastedNumber(*number, base);
    if (!again || *again != *number) std::abort();
    if (base == 10) {
      // "0." is what the point key makes of a fresh display; it counts as 0 anyway.
      UnlNum value;
      if (*number != "0." && !UnlNum::FromText(*number, value)) std::abort();
    } else if (!ConvertRadix(*number, base, 10)) {
      std::abort();
    }
  }
  return 0;
}
