#pragma once

// Non-negative integers in base 2^64 ("words", least significant first, no zero words on
// top; 0 is the empty vector), the form in which a decimal number is written in bases 2,
// 8 and 16: once a number is binary, its digits in those bases are groups of its bits.

#include <cstdint>
#include <vector>

#include "engine/bignum/natural.hpp"

namespace binary {

using Word = std::uint64_t;
using Words = std::vector<Word>;

Words Multiply(const Words &a, const Words &b);

// The binary form of a natural, by halves: the value of 2^k decimal groups on top of
// 2^k below them is high * 10^(9 2^k) + low, where 10^(9 2^k) = 5^(9 2^k) 2^(9 2^k) is a
// product by a cached power of five and a shift. With the transform multiplication this
// takes O(M(n) log n).
Words FromDecimal(const natural::Natural &n);

}  // namespace binary
