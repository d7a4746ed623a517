// The fast methods of the natural layer against the plain ones, on lengths that straddle
// every change of method and every transform length (2^k and 3 * 2^k), with operands
// whose groups are all at their largest (the convolution's worst case) as well as random.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "engine/bignum/binary.hpp"
#include "engine/bignum/natural.hpp"
#include "engine/bignum/transform.hpp"
#include "engine/bignum/wide.hpp"
#include "tests/engine/bignum/unl_num_testing.hpp"

namespace {

using natural::Natural;

enum class Fill { Random, Largest };

Natural Groups(std::mt19937_64 &rng, std::size_t count, Fill fill) {
  Natural n(count);
  for (auto &g : n) g = fill == Fill::Largest ? 999'999'999 : rng() % natural::kBase;
  if (count > 0 && n.back() == 0) n.back() = 1;
  return n;
}

Natural Plain(const Natural &a, const Natural &b) {
  const ScopedThresholds plain(kPlainThresholds);
  return natural::Multiply(a, b);
}

// Lengths around the transform lengths 2, 3, 4, 6, 8, 12, 16, 24, ... (in coefficients of
// two groups each) and the thresholds.
const std::size_t kLengths[] = {1,  2,  3,   4,   5,   6,   7,   8,   9,  12, 13,
                                16, 17, 23,  24,  25,  47,  48,  49,  63, 64, 65,
                                96, 97, 191, 192, 193, 255, 256, 257, 385};

// Every instruction set this processor has: the portable one and the vector ones.
std::vector<instructions::Set> InstructionSets() {
  std::vector<instructions::Set> kernels;
  for (const auto kernel :
       {instructions::Set::Portable, instructions::Set::Avx2, instructions::Set::Avx512}) {
    if (instructions::Has(kernel)) kernels.push_back(kernel);
  }
  return kernels;
}

Natural Product(const Natural &a, const Natural &b, instructions::Set kernel) {
  Natural product = transform::MultiplyDecimal(a.data(), a.size(), b.data(), b.size(), kernel);
  natural::Trim(product);
  return product;
}

TEST(Transform, ProductsAndSquaresOfEveryLengthAreExact) {
  std::mt19937_64 rng(3);
  for (const instructions::Set kernel : InstructionSets()) {
    for (const Fill fill : {Fill::Random, Fill::Largest}) {
      for (const std::size_t na : kLengths) {
        for (const std::size_t nb :
             {std::size_t{1}, std::size_t{2}, std::size_t{7}, na / 2 + 1, na}) {
          const Natural a = Groups(rng, na, fill), b = Groups(rng, nb, fill);
          SCOPED_TRACE(std::string(instructions::Name(kernel)) + " " + std::to_string(na) +
                       " x " + std::to_string(nb));
          ASSERT_EQ(Product(a, b, kernel), Plain(a, b));
          ASSERT_EQ(Product(a, a, kernel), Plain(a, a));
        }
      }
    }
  }
}

// Lengths whose levels are too long for the root tables and for the cache blocks, where
// the vector kernels make their roots as they go: every kernel gives the portable one's
// products (which the test above holds to the schoolbook method).
TEST(Transform, LongProductsAgreeAcrossKernels) {
  std::mt19937_64 rng(9);
  for (const std::size_t na : {1000, 4097, 9000, 17000, 40000}) {
    for (const Fill fill : {Fill::Random, Fill::Largest}) {
      const Natural a = Groups(rng, na, fill), b = Groups(rng, na - na / 3, fill);
      const Natural product = Product(a, b, instructions::Set::Portable);
      const Natural square = Product(a, a, instructions::Set::Portable);
      for (const instructions::Set kernel : InstructionSets()) {
        SCOPED_TRACE(std::string(instructions::Name(kernel)) + " " + std::to_string(na));
        ASSERT_EQ(Product(a, b, kernel), product);
        ASSERT_EQ(Product(a, a, kernel), square);
      }
    }
  }
}

// A reference for binary products: one word at a time with the portable wide product.
binary::Words PlainBinary(const binary::Words &a, const binary::Words &b) {
  binary::Words product(a.size() + b.size(), 0);
  for (std::size_t i = 0; i < a.size(); ++i) {
    std::uint64_t carry = 0;
    for (std::size_t j = 0; j < b.size(); ++j) {
      const wide::U128 p = wide::MultiplyPortable(a[i], b[j]);
      const std::uint64_t low = p.low + carry;
      std::uint64_t high = p.high + (low < carry ? 1 : 0);
      product[i + j] += low;
      high += product[i + j] < low ? 1 : 0;
      carry = high;
    }
    product[i + b.size()] = carry;
  }
  while (!product.empty() && product.back() == 0) product.pop_back();
  return product;
}

TEST(Transform, BinaryProductsAreExactUpToTheLargestWords) {
  std::mt19937_64 rng(4);
  const auto product = [](const binary::Words &a, const binary::Words &b, instructions::Set k) {
    binary::Words p = transform::MultiplyBinary(a.data(), a.size(), b.data(), b.size(), k);
    natural::Trim(p);
    return p;
  };
  for (const instructions::Set kernel : InstructionSets()) {
    for (const Fill fill : {Fill::Random, Fill::Largest}) {
      for (const std::size_t na : kLengths) {
        for (const std::size_t nb : {std::size_t{1}, std::size_t{3}, na}) {
          binary::Words a(na), b(nb);
          for (auto &w : a) w = fill == Fill::Largest ? ~std::uint64_t{0} : rng();
          for (auto &w : b) w = fill == Fill::Largest ? ~std::uint64_t{0} : rng() | 1;
          a.back() |= 1;
          SCOPED_TRACE(std::string(instructions::Name(kernel)) + " " + std::to_string(na) +
                       " x " + std::to_string(nb));
          ASSERT_EQ(product(a, b, kernel), PlainBinary(a, b));
          ASSERT_EQ(product(a, a, kernel), PlainBinary(a, a));
        }
      }
    }
  }
}

// Every length is 2^k or 3 2^k with k <= 40, the longest power of two that divides every
// prime minus one: above 2^40 only 3 2^40 is left, the longest product there is.
TEST(Transform, LengthsAreTheSmallestThatHold) {
  constexpr std::size_t k40 = std::size_t{1} << 40;
  const std::pair<std::size_t, std::size_t> cases[] = {
      {1, 1},           {2, 2},           {3, 3},          {4, 4},           {5, 6},
      {7, 8},           {9, 12},          {13, 16},        {100, 128},       {129, 192},
      {k40, k40},       {k40 + 1, 3 * k40 / 2}, {3 * k40 / 2 + 1, 3 * k40}, {2 * k40, 3 * k40},
      {3 * k40, 3 * k40}};
  for (const auto &[length, expected] : cases) EXPECT_EQ(transform::LengthFor(length), expected);
  EXPECT_EQ(transform::kMaxLength, 3 * k40);
}

TEST(Wide, PortableProductsAndDivisionsAgreeWithTheDirectOnes) {
  std::mt19937_64 rng(5);
  std::vector<std::uint64_t> values = {
      0, 1, 2, ~std::uint64_t{0}, std::uint64_t{1} << 63, 0xFFFFFFFF, 0x100000000};
  for (int i = 0; i < 200; ++i) values.push_back(rng() >> (rng() % 64));
  for (const std::uint64_t a : values) {
    for (const std::uint64_t b : values) {
      const wide::U128 p = wide::MultiplyPortable(a, b);
      const wide::U128 q = wide::Multiply(a, b);
      ASSERT_EQ(p.low, q.low);
      ASSERT_EQ(p.high, q.high);
      // p = a b, so (p.high, p.low) / a is b with remainder 0 whenever p.high < a.
      if (a > 0 && p.high < a) {
        std::uint64_t remainder = 1;
        ASSERT_EQ(wide::Divisor(a).Divide(p.high, p.low, remainder), b) << a << " " << b;
        ASSERT_EQ(remainder, 0u);
        if (p.low < ~std::uint64_t{0} && a > 1) {
          ASSERT_EQ(wide::Divisor(a).Divide(p.high, p.low + 1, remainder), b);
          ASSERT_EQ(remainder, 1u);
        }
      }
    }
  }
}

// Long division in every instruction set, checked by what defines a quotient:
// q b <= a < (q + 1) b, with products and differences only. Divisors of two limbs up to
// long ones, quotients from one limb to longer than the divisor, dividends just below and
// at multiples of the divisor, divisors with a small or a largest top limb.
TEST(NaturalDivision, LongDivisionGivesTheQuotientInEveryInstructionSet) {
  std::mt19937_64 rng(10);
  for (const instructions::Set set : InstructionSets()) {
    for (const std::size_t divisor : {2, 3, 4, 7, 8, 9, 17, 40, 113}) {
      for (const std::size_t quotient : {1, 2, 5, 8, 9, 16, 17, 60, 130}) {
        for (int round = 0; round < 6; ++round) {
          const Fill fill = round % 2 == 0 ? Fill::Largest : Fill::Random;
          Natural b = Groups(rng, divisor, fill);
          if (round == 3) b.back() = 1;
          const Natural q = Groups(rng, quotient, round == 4 ? Fill::Largest : Fill::Random);
          Natural a = natural::Multiply(q, b);
          if (round == 1) a = natural::Subtract(a, Natural{1});
          if (round >= 4) a = natural::Add(a, natural::Subtract(b, Natural{1}));
          if (round == 5) a = natural::Add(a, Groups(rng, divisor / 2 + 1, Fill::Random));
          SCOPED_TRACE(std::string(instructions::Name(set)) + " " + std::to_string(a.size()) +
                       " / " + std::to_string(divisor) + " round " + std::to_string(round));
          const Natural found = natural::DivideLong(a, b, set);
          const Natural below = natural::Multiply(found, b);
          ASSERT_LE(natural::Compare(below, a), 0);
          ASSERT_GT(natural::Compare(natural::Add(below, b), a), 0);
        }
      }
    }
  }
}

TEST(NaturalDivision, NewtonsReciprocalMatchesLongDivision) {
  std::mt19937_64 rng(6);
  struct Shape {
    std::size_t dividend, divisor;
  };
  // Quotients longer, as long as and much shorter than the divisor.
  const Shape shapes[] = {{10, 5},  {20, 9},  {33, 16}, {40, 39},   {64, 20},
                          {90, 30}, {97, 48}, {120, 7}, {200, 100}, {300, 17}};
  for (const Shape &shape : shapes) {
    for (int round = 0; round < 20; ++round) {
      const Fill fill = round % 4 == 0 ? Fill::Largest : Fill::Random;
      Natural b = Groups(rng, shape.divisor, fill);
      if (round % 5 == 1) {  // 1 followed by zeros: the reciprocal is a power of the base
        b.assign(shape.divisor, 0);
        b.back() = 1;
      }
      // Dividends just below and at multiples of b, and random ones.
      Natural a = Groups(rng, shape.dividend, Fill::Random);
      if (round % 3 == 1) {
        a = natural::Subtract(
            natural::Multiply(Groups(rng, shape.dividend - shape.divisor, fill), b), Natural{1});
      } else if (round % 3 == 2) {
        a = natural::Multiply(Groups(rng, shape.dividend - shape.divisor, fill), b);
      }
      SCOPED_TRACE(std::to_string(shape.dividend) + " / " + std::to_string(shape.divisor) +
                   " round " + std::to_string(round));
      const ScopedThresholds tiny(kTinyThresholds);
      ASSERT_EQ(natural::DivideByReciprocal(a, b), natural::DivideLong(a, b));
    }
  }
}

TEST(BinaryConversion, HalvingMatchesHornersRule) {
  std::mt19937_64 rng(7);
  for (std::size_t groups = 1; groups < 140; groups += groups < 20 ? 1 : 7) {
    for (const Fill fill : {Fill::Random, Fill::Largest}) {
      Natural n = Groups(rng, groups, fill);
      if (groups > 3) n[groups / 2] = 0;  // zero groups inside
      binary::Words expected;
      {
        const ScopedThresholds plain(kPlainThresholds);
        expected = binary::FromDecimal(n);
      }
      const ScopedThresholds tiny(kTinyThresholds);
      ASSERT_EQ(binary::FromDecimal(n), expected) << groups;
    }
  }
  EXPECT_TRUE(binary::FromDecimal({}).empty());
  EXPECT_EQ(binary::FromDecimal({0, 0, 1}), (binary::Words{0xDE0B6B3A7640000}));  // 10^18
}

// Thresholds that would make a method recurse for ever (Karatsuba on one limb splits off
// nothing; a Horner run of no groups splits one group into one) are raised to the least
// that ends, and the results stay exact.
TEST(Thresholds, ValuesThatWouldNeverEndAreRaised) {
  const ScopedThresholds degenerate({0, 3, 0, 0, 0});
  EXPECT_EQ(natural::CurrentThresholds().karatsuba, 2u);
  EXPECT_EQ(natural::CurrentThresholds().horner, 1u);
  std::mt19937_64 rng(8);
  for (const std::size_t length : {1, 2, 3, 5, 9}) {
    const Natural a = Groups(rng, length, Fill::Random), b = Groups(rng, length + 1, Fill::Random);
    EXPECT_EQ(natural::Multiply(a, b), Plain(a, b)) << length;
    EXPECT_EQ(natural::Multiply(a, a), Plain(a, a)) << length;
    binary::Words expected;
    {
      const ScopedThresholds plain(kPlainThresholds);
      expected = binary::FromDecimal(a);
    }
    EXPECT_EQ(binary::FromDecimal(a), expected) << length;
  }
}

// The invariants are checked where they break, in every build that runs the tests.
TEST(InvariantsDeathTest, ABrokenInvariantStopsWithItsCondition) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(natural::Subtract({1}, {2}), "Compare\\(a, b\\) >= 0");
  EXPECT_DEATH(natural::Add({1, 0}, {1}), "IsNormal");
  EXPECT_DEATH(natural::Divide({1}, {}), "!b.empty\\(\\)");
  // A zero divisor of the 128-bit division stops instead of searching for a top bit.
  EXPECT_DEATH(wide::Divisor(0), "d != 0");
}

}  // namespace
