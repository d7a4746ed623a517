#pragma once

// What transform.cpp shares with the vector kernels of transform_fma.cpp: the operands of
// a convolution and the form of its result.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/bignum/transform.hpp"

namespace transform::fma {

// One operand of a product: base-10^9 groups, two to a coefficient below 10^18, or
// base-2^64 words, one to a coefficient.
struct Operand {
  const void *data;
  std::size_t size;  // groups or words
  bool decimal;

  std::size_t Coefficients() const { return decimal ? (size + 1) / 2 : size; }
  // Coefficient i (zero beyond the operand).
  std::uint64_t Coefficient(std::size_t i) const {
    if (!decimal) return i < size ? static_cast<const std::uint64_t *>(data)[i] : 0;
    const auto *groups = static_cast<const std::uint32_t *>(data);
    const std::uint64_t low = 2 * i < size ? groups[2 * i] : 0;
    const std::uint64_t high = 2 * i + 1 < size ? groups[2 * i + 1] : 0;
    return low + high * 1'000'000'000u;
  }
};

// Three primes c 3 2^33 + 1 below 2^49: their multiplicative groups hold every transform
// length up to 3 2^33, and values up to 2^52 (four times a prime) are exact doubles.
inline constexpr std::array<std::uint64_t, 3> kPrimes = {0x1fffe00000001, 0x1ff9200000001,
                                                         0x1ff8c00000001};

// The product of the primes exceeds 2^146.99, so a convolution is exact while
// min(ca, cb) C^2 is below it: for C = 10^18 up to 2^27 coefficients in the shorter
// operand, for C = 2^64 up to 2^18. Longer products go to the portable kernel.
inline constexpr std::size_t kLongestDecimal = std::size_t{1} << 27;
inline constexpr std::size_t kLongestBinary = std::size_t{1} << 18;

// The first `count` coefficients of the convolution of a and b (a squared when both are
// the same operand), each as its mixed-radix digits d0 + d1 p0 + d2 p0 p1 (exact integers
// below the primes): digits[k][i] is d_k of coefficient i.
using Convolution = std::array<std::unique_ptr<double[]>, 3>;
Convolution Convolve(Kernel kernel, const Operand &a, const Operand &b, std::size_t count);

}  // namespace transform::fma
