// ConvertRadix on arbitrary texts and bases; whatever converts must convert back to the
// same digits (without leading zeros).
#include <cstdint>
#include <cstdlib>
#include <string>

#include "calculator/convert_radix.hpp"
#include "engine/bignum/natural.hpp"

// The fast methods of the long numbers from a few groups on, so that short inputs reach
// the halving conversion to binary, the transform and Newton's division.
extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  natural::SetThresholds({2, 4, 2, 1, 1});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  if (size < 2) return 0;
  const int from = data[0] % 40;
  const int to = data[1] % 40;
  const std::string text(reinterpret_cast<const char *>(data + 2), size - 2);
  const Result<std::string> converted = ConvertRadix(text, from, to);
  if (!converted || from == to) return 0;
  const Result<std::string> back = ConvertRadix(*converted, to, from);
  if (!back) std::abort();
  const Result<std::string> again = ConvertRadix(*back, from, to);
  if (!again || *again != *converted) std::abort();
  // The plain methods (schoolbook, long division) give the same digits.
  natural::SetThresholds({SIZE_MAX, SIZE_MAX, SIZE_MAX, SIZE_MAX, SIZE_MAX});
  const Result<std::string> plain = ConvertRadix(text, from, to);
  natural::SetThresholds({2, 4, 2, 1, 1});
  if (!plain || *plain != *converted) std::abort();
  return 0;
}
