#pragma once

// Whole numbers written in bases 2 to 36, and the numbers they write. A number written in
// a base is its digits, most significant first, each a value below the base (which
// characters show them is the caller's business). The conversions work on the numbers
// themselves, so a keypad operand typed in hex reaches the arithmetic as a number and
// the result comes back as digits, with no decimal text in between.
//
// Exact for any length. Like the natural layer, the conversions of naturals throw
// std::bad_alloc (or std::length_error) when memory runs out, so that the caller can say
// so instead of showing a wrong number.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/bignum/natural.hpp"
#include "engine/bignum/unl_num.hpp"

namespace radix {

using Digit = std::uint8_t;
using Digits = std::vector<Digit>;

inline constexpr int kSmallestBase = 2;
inline constexpr int kLargestBase = 36;

// The value of the digits in the base; no digits is 0. Every digit is below the base.
natural::Natural ValueOf(std::span<const Digit> digits, int base);

// The digits of n in the base, without leading zeros; 0 is the single digit 0.
Digits DigitsOf(const natural::Natural &n, int base);

// The same number written in base `to` instead of `from`, without leading zeros. Between
// bases that are both powers of two the bits are only regrouped.
Digits Converted(std::span<const Digit> digits, int from, int to);

// The whole number the digits write, as a value with no fraction groups.
UnlNum NumberOf(std::span<const Digit> digits, int base);

// The digits of the integer part of |x| in the base.
Digits DigitsOf(const UnlNum &x, int base);

}  // namespace radix
