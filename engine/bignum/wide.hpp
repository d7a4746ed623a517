#pragma once

// 64 x 64 -> 128-bit products and 128 / 64-bit division by a fixed divisor, the two wide
// operations the transform multiplication needs. Compilers with a 128-bit integer type
// (GCC, Clang, MinGW) use it; every other compiler takes the portable path below, which
// the tests check against the fast one, and which the small-bounds test build
// (ZORVIK_PORTABLE_WIDE) runs through every test of the engine.

#include <bit>
#include <cstdint>

#include "engine/assertions.hpp"

namespace wide {

struct U128 {
  std::uint64_t low;
  std::uint64_t high;
};

// The product from 32-bit halves: four partial products and their carries.
constexpr U128 MultiplyPortable(std::uint64_t a, std::uint64_t b) {
  const std::uint64_t aLow = a & 0xFFFFFFFFu, aHigh = a >> 32;
  const std::uint64_t bLow = b & 0xFFFFFFFFu, bHigh = b >> 32;
  const std::uint64_t ll = aLow * bLow, lh = aLow * bHigh, hl = aHigh * bLow, hh = aHigh * bHigh;
  const std::uint64_t middle = (ll >> 32) + (lh & 0xFFFFFFFFu) + (hl & 0xFFFFFFFFu);
  return {(middle << 32) | (ll & 0xFFFFFFFFu), hh + (lh >> 32) + (hl >> 32) + (middle >> 32)};
}

#if defined(__SIZEOF_INT128__) && !defined(ZORVIK_PORTABLE_WIDE)
__extension__ using Native128 = unsigned __int128;
constexpr U128 Multiply(std::uint64_t a, std::uint64_t b) {
  const Native128 p = Native128{a} * b;
  return {static_cast<std::uint64_t>(p), static_cast<std::uint64_t>(p >> 64)};
}
#else
constexpr U128 Multiply(std::uint64_t a, std::uint64_t b) { return MultiplyPortable(a, b); }
#endif

constexpr std::uint64_t MultiplyHigh(std::uint64_t a, std::uint64_t b) {
  return Multiply(a, b).high;
}

// Division of two-word numbers by a fixed divisor d without a division instruction: the
// divisor is shifted until its top bit is set and its reciprocal is computed once; each
// division then costs two products and two corrections (Moller and Granlund, "Improved
// division by invariant integers"). The divisor must not be 0 (an assertion); should a 0
// reach a build without assertions, the set-up still ends and the quotients are
// meaningless, as any quotient by 0 is.
class Divisor {
 public:
  constexpr explicit Divisor(std::uint64_t d)
      : shift_(d == 0 ? 0 : std::countl_zero(d)), d_(d << shift_) {
    ZORVIK_ASSERT(d != 0);
    // v = floor((2^128 - 1) / d) - 2^64, by restoring binary long division of
    // (2^64 - 1 - d) * 2^64 + (2^64 - 1).
    std::uint64_t remainder = ~d_;
    std::uint64_t quotient = 0;
    for (int bit = 63; bit >= 0; --bit) {
      const bool overflow = (remainder >> 63) != 0;
      remainder = (remainder << 1) | 1;
      quotient <<= 1;
      if (overflow || remainder >= d_) {
        remainder -= d_;
        quotient |= 1;
      }
    }
    reciprocal_ = quotient;
  }

  // (high * 2^64 + low) / d for high < d; the remainder goes to `remainder`.
  constexpr std::uint64_t Divide(std::uint64_t high, std::uint64_t low,
                                 std::uint64_t &remainder) const {
    ZORVIK_ASSERT(high < (d_ >> shift_));
    const std::uint64_t u1 = shift_ == 0 ? high : (high << shift_) | (low >> (64 - shift_));
    const std::uint64_t u0 = low << shift_;
    const U128 p = Multiply(reciprocal_, u1);
    std::uint64_t q0 = p.low + u0;
    std::uint64_t q1 = p.high + u1 + (q0 < u0 ? 1 : 0) + 1;
    std::uint64_t r = u0 - q1 * d_;
    if (r > q0) {
      --q1;
      r += d_;
    }
    if (r >= d_) {
      ++q1;
      r -= d_;
    }
    remainder = r >> shift_;
    return q1;
  }

 private:
  int shift_;
  std::uint64_t d_;
  std::uint64_t reciprocal_ = 0;
};

}  // namespace wide
