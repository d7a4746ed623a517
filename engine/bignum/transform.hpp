#pragma once

// Exact multiplication of long numbers by number-theoretic transforms: the digits of both
// operands are the coefficients of two polynomials, whose product (a convolution) is
// computed modulo three primes near 2^62 by fast transforms of length 2^k or 3 * 2^k, put
// together by the Chinese remainder theorem and carried into digits.
//
// Exactness: every coefficient of the convolution is a sum of at most min(ca, cb)
// products of two coefficients below the coefficient base C, so it is below
// min(ca, cb) * C^2. The three primes multiply to more than 2^185, so the result is exact
// while min(ca, cb) * C^2 < 2^185: for C = 10^18 (two decimal groups per coefficient)
// that holds for every length the transform reaches, for C = 2^64 up to 2^57 coefficients.
// The transform lengths themselves reach 3 * 2^40 coefficients (the largest power of two
// dividing every prime minus one is 2^40). A longer product is refused with
// std::length_error, as one that exhausts memory would be, so it is never silently wrong.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/bignum/instructions.hpp"

namespace transform {

// The longest convolution (in coefficients) one transform computes.
inline constexpr std::size_t kMaxLength = std::size_t{3} << 40;

// Two kernels compute the transforms and give the same products: the portable one on
// 64-bit integers modulo three 62-bit primes, which every processor can (the reference),
// and the vector one on doubles modulo three 49-bit primes with fused multiply-add, four
// (AVX2) or eight (AVX-512) at a time (transform_fma.cpp).
using Kernel = instructions::Set;

// a * b for base-10^9 groups (least significant first, a and b non-empty); the result has
// na + nb groups, possibly with zeros on top. a == b (same pointer and length) squares
// with one forward transform. The processor must have the kernel's instructions.
std::vector<std::uint32_t> MultiplyDecimal(const std::uint32_t *a, std::size_t na,
                                           const std::uint32_t *b, std::size_t nb,
                                           Kernel kernel = instructions::Best());

// a * b for base-2^64 words, likewise.
std::vector<std::uint64_t> MultiplyBinary(const std::uint64_t *a, std::size_t na,
                                          const std::uint64_t *b, std::size_t nb,
                                          Kernel kernel = instructions::Best());

// The transform length used for a convolution of `length` coefficients: the smallest
// 2^k or 3 * 2^k that holds it.
std::size_t LengthFor(std::size_t length);

}  // namespace transform
