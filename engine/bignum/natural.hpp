#pragma once

// The inner layer of UnlNum: non-negative integers as base-10^9 digits ("limbs"),
// least significant first, without most significant zero limbs; 0 is the empty vector.
// UnlNum writes a value v with f fraction groups as the natural |v| * 10^(9 f) and does
// all of its arithmetic here.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace natural {

using Limb = std::uint32_t;
using Natural = std::vector<Limb>;

inline constexpr std::uint64_t kBase = 1'000'000'000;

// Where the methods change, in limbs. Measured with the benchmarks (see README.md); the
// tests and the fuzz targets set tiny values so that every method runs, and meets the
// others, on short operands.
struct Thresholds {
  // Multiply: schoolbook below this many limbs in the shorter operand, then Karatsuba.
  std::size_t karatsuba;
  // Multiply: Karatsuba below this many limbs in the shorter operand, then the
  // number-theoretic transform.
  std::size_t transform;
  // Divide: Knuth's long division while the divisor or the quotient is shorter than
  // this many limbs (its cost, divisor x quotient, is then small), else Newton's
  // reciprocal, whose own recursion ends in long division below this many limbs.
  std::size_t newton;
  // Radix conversion: Horner's rule below this many groups, then halving (decimal groups
  // into binary words, binary.hpp) or pairwise joins of runs of this many (rounded down
  // to a power of two) chunks of another base into decimal groups (radix.hpp).
  std::size_t horner;
  // Binary products by the schoolbook method below this many 64-bit words in the shorter
  // operand, then the transform.
  std::size_t binaryTransform;
};
inline constexpr Thresholds kMeasuredThresholds = {64, 256, 128, 32, 160};

const Thresholds &CurrentThresholds();
// For tests and fuzzing only: the program always runs with kMeasuredThresholds.
void SetThresholds(const Thresholds &thresholds);

// Drops most significant zero limbs (or binary words).
template <typename Limbs>
void Trim(Limbs &n) {
  while (!n.empty() && n.back() == 0) n.pop_back();
}

// -1, 0 or 1.
int Compare(const Natural &a, const Natural &b);

Natural Add(const Natural &a, const Natural &b);
// a - b for a >= b.
Natural Subtract(const Natural &a, const Natural &b);
// a * b; equal operands are squared, with one transform where two differ need two.
Natural Multiply(const Natural &a, const Natural &b);
// floor(a / b) for b > 0.
Natural Divide(const Natural &a, const Natural &b);

// The two division methods Divide chooses between, for the tests that compare them.
Natural DivideLong(const Natural &a, const Natural &b);
Natural DivideByReciprocal(const Natural &a, const Natural &b);

// n * m and floor(n / d) (returning n mod d) for a single limb, in place.
void MultiplySmall(Natural &n, Limb m);
Limb DivideSmall(Natural &n, Limb d);

// Decimal digits of n written without leading zeros (0 for n = 0).
std::int64_t DigitCount(const Natural &n);
// n * kBase^k and floor(n / kBase^k), k >= 0.
Natural ShiftLeftLimbs(Natural n, std::size_t k);
Natural ShiftRightLimbs(const Natural &n, std::size_t k);
// n * 10^k and floor(n / 10^k), k >= 0.
Natural ShiftLeftDigits(Natural n, std::int64_t k);
Natural ShiftRightDigits(Natural n, std::int64_t k);

// The natural of a machine integer.
Natural FromInteger(std::uint64_t value);

}  // namespace natural
