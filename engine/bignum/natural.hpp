#pragma once

// The inner layer of UnlNum: non-negative integers as base-10^9 digits ("limbs"),
// least significant first, without most significant zero limbs; 0 is the empty vector.
// UnlNum writes a value v with f fraction groups as the natural |v| * 10^(9 f) and does
// all of its arithmetic here.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/bignum/instructions.hpp"

namespace natural {

using Limb = std::uint32_t;
using Natural = std::vector<Limb>;

inline constexpr std::uint64_t kBase = 1'000'000'000;

// Where the methods change, in limbs. Measured with bench/threshold_sweep (see
// README.md), which prints the line for kMeasuredThresholds. The program has them as
// constants; the builds of the tests, the fuzz targets and the sweep
// (ZORVIK_TUNABLE_THRESHOLDS) can move them, so that every method runs, and meets the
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
inline constexpr Thresholds kMeasuredThresholds = {96, 192, 1536, 32, 96};

#if defined(ZORVIK_TUNABLE_THRESHOLDS)
const Thresholds &CurrentThresholds();
// Values that would make a method recurse for ever are raised to the least that ends:
// Karatsuba needs 2 limbs (it splits off half of the shorter operand) and a Horner run
// at least 1 group.
void SetThresholds(const Thresholds &thresholds);
#else
constexpr const Thresholds &CurrentThresholds() { return kMeasuredThresholds; }
#endif

// The length of a run of limbs (or binary words) without its zero limbs on top.
template <typename T>
std::size_t TrimmedSize(const T *data, std::size_t size) {
  while (size > 0 && data[size - 1] == 0) --size;
  return size;
}

// Drops most significant zero limbs (or binary words).
template <typename Limbs>
void Trim(Limbs &n) {
  n.resize(TrimmedSize(n.data(), n.size()));
}

// Whether n is a natural as every operation leaves it: each limb below the base and no
// zero limb on top. The operations assert it of their operands (engine/assertions.hpp).
bool IsNormal(const Natural &n);

// -1, 0 or 1.
int Compare(const Natural &a, const Natural &b);

Natural Add(const Natural &a, const Natural &b);
// a - b for a >= b.
Natural Subtract(const Natural &a, const Natural &b);
// a * b; equal operands are squared, with one transform where two differ need two.
Natural Multiply(const Natural &a, const Natural &b);
// a * b for runs of limbs (least significant first, zero limbs on top allowed), such as
// the top limbs of a longer number, without copying them; the same run twice is squared.
Natural Multiply(std::span<const Limb> a, std::span<const Limb> b);
// floor(a / b) for b > 0.
Natural Divide(const Natural &a, const Natural &b);

// The two division methods Divide chooses between, for the tests that compare them. Long
// division runs its rows with the given instructions (the processor must have them).
Natural DivideLong(const Natural &a, const Natural &b,
                   instructions::Set set = instructions::Best());
Natural DivideByReciprocal(const Natural &a, const Natural &b);

// n * m + add and floor(n / d) (returning n mod d) for single limbs, in place.
void MultiplySmall(Natural &n, Limb m, Limb add = 0);
Limb DivideSmall(Natural &n, Limb d);

// Decimal digits of n written without leading zeros (0 for n = 0).
std::int64_t DigitCount(const Natural &n);
// n * kBase^k and floor(n / kBase^k), k >= 0.
Natural ShiftLeftLimbs(Natural n, std::size_t k);
Natural ShiftRightLimbs(Natural n, std::size_t k);
// n * 10^k and floor(n / 10^k), k >= 0.
Natural ShiftLeftDigits(Natural n, std::int64_t k);
Natural ShiftRightDigits(Natural n, std::int64_t k);

// The natural of a machine integer.
Natural FromInteger(std::uint64_t value);

}  // namespace natural
