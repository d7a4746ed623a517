// Conversions between bases: the fast methods (halving, pairwise joins, division by cached
// powers) against Horner's rule one digit at a time, and round trips through every base.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/bignum/radix.hpp"
#include "tests/engine/bignum/unl_num_testing.hpp"

namespace {

using natural::Natural;
using radix::Digits;

Digits RandomDigits(std::mt19937_64 &rng, std::size_t count, int base) {
  Digits digits(count);
  for (auto &d : digits) d = static_cast<radix::Digit>(rng() % static_cast<unsigned>(base));
  if (count > 0 && digits[0] == 0) digits[0] = 1;
  return digits;
}

// Horner's rule one digit at a time on the natural layer's single-limb operations.
Natural SlowValueOf(const Digits &digits, int base) {
  Natural n;
  for (const radix::Digit d : digits) {
    natural::MultiplySmall(n, static_cast<natural::Limb>(base));
    n = natural::Add(n, natural::FromInteger(d));
  }
  return n;
}

TEST(Radix, FastMethodsMatchOneDigitAtATime) {
  std::mt19937_64 rng(21);
  const ScopedThresholds tiny(kTinyThresholds);
  for (int base = radix::kSmallestBase; base <= radix::kLargestBase; ++base) {
    for (const std::size_t length : {1, 2, 7, 8, 9, 10, 17, 40, 95, 200, 700}) {
      SCOPED_TRACE("base " + std::to_string(base) + ", " + std::to_string(length) + " digits");
      Digits digits = RandomDigits(rng, length, base);
      if (length > 20) std::fill(digits.begin() + 5, digits.begin() + 15, 0);  // a zero run
      const Natural value = SlowValueOf(digits, base);
      ASSERT_EQ(radix::ValueOf(digits, base), value);
      ASSERT_EQ(radix::DigitsOf(value, base), digits);
      // The largest number of that many digits: every chunk at its largest.
      const Digits largest(length, static_cast<radix::Digit>(base - 1));
      ASSERT_EQ(radix::DigitsOf(SlowValueOf(largest, base), base), largest);
      ASSERT_EQ(radix::ValueOf(largest, base), SlowValueOf(largest, base));
    }
  }
}

TEST(Radix, ZeroAndLeadingZeros) {
  EXPECT_TRUE(radix::ValueOf({}, 16).empty());
  EXPECT_TRUE(radix::ValueOf(Digits{0, 0, 0}, 7).empty());
  EXPECT_EQ(radix::DigitsOf(Natural{}, 3), Digits{0});
  EXPECT_EQ(radix::Converted(Digits{0, 0, 1, 15}, 16, 2), (Digits{1, 1, 1, 1, 1}));
  EXPECT_EQ(radix::Converted(Digits{}, 8, 10), Digits{0});
  EXPECT_EQ(radix::Converted(Digits{0, 0}, 2, 32), Digits{0});
  EXPECT_EQ(radix::Converted(Digits{0, 4, 2}, 10, 10), (Digits{4, 2}));
}

// Every pair of bases, the direct regrouping of bits among the powers of two included,
// agrees with the way through the value.
TEST(Radix, ConversionsBetweenAnyBasesRoundTrip) {
  std::mt19937_64 rng(22);
  const ScopedThresholds tiny(kTinyThresholds);
  for (int from = radix::kSmallestBase; from <= radix::kLargestBase; ++from) {
    for (int to = radix::kSmallestBase; to <= radix::kLargestBase; ++to) {
      const Digits digits = RandomDigits(rng, 1 + rng() % 60, from);
      SCOPED_TRACE(std::to_string(from) + " to " + std::to_string(to));
      const Digits converted = radix::Converted(digits, from, to);
      ASSERT_EQ(converted, radix::DigitsOf(radix::ValueOf(digits, from), to));
      ASSERT_EQ(radix::Converted(converted, to, from), digits);
    }
  }
}

TEST(Radix, NumbersComeAndGoAsValues) {
  const Digits ff = {15, 15};
  EXPECT_EQ(radix::NumberOf(ff, 16).ToText(), "255");
  EXPECT_EQ(radix::NumberOf(Digits{}, 16).ToText(), "0");
  EXPECT_EQ(radix::NumberOf(Digits{0}, 2).FractionGroupCount(), 0u);
  EXPECT_EQ(radix::DigitsOf(Num("-255.75"), 16), ff);
  EXPECT_EQ(radix::DigitsOf(Num("0.5"), 2), Digits{0});
  EXPECT_EQ(radix::DigitsOf(Num("1000000000"), 10), (Digits{1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

}  // namespace
