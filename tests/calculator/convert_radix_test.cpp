/*
 * Tests ConvertRadix and the digit helpers under it: the value of single characters in each base,
 * the error texts for bad digits and bases, and exact round trips of random decimals up to a
 * million digits. Converted folds the Result into one string, so a conversion and its refusal are
 * compared the same way in the tables. The round trips leave base 10 and come back, once with the
 * default thresholds and once under ScopedThresholds(kTinyThresholds) so short inputs reach every
 * step. The last checks compare against known powers: 10^n against its hex digit count and
 * trailing zeros, and 16^100000 against repeated UnlNum squaring.
 */
#include "calculator/convert_radix.hpp"

#include <gtest/gtest.h>

#include <random>

#include "tests/engine/bignum/unl_num_testing.hpp"

namespace {

// The converted text, or the text of the error that stands for it.
std::string Converted(std::string_view text, int from, int to) {
  const Result<std::string> converted = ConvertRadix(text, from, to);
  // A refused conversion becomes its ErrorText, so the expected column can hold either a converted
  // number or the exact error sentence.
  return converted ? *converted : ErrorText(converted.error());
}

TEST(ConvertRadix, DigitsOfEveryBase) {
  struct Case {
    char32_t c;
    int base, value;
  } cases[] = {
      {'0', 2, 0},  {'1', 2, 1},   {'2', 2, -1},  {'7', 8, 7},    {'8', 8, -1},
      {'9', 10, 9}, {'a', 10, -1}, {'a', 16, 10}, {'F', 16, 15},  {'g', 16, -1},
      {'z', 36, 35}, {'Z', 36, 35}, {'.', 10, -1}, {0xFF11, 10, -1},  // a full-width 1
  };
  for (const Case &c : cases) {
    // DigitValue gives -1 for anything that is not a digit of the base: a digit past the base, a
    // letter in base 10, a point, or the full-width 1. The character is printed as an int because
    // it is a char32_t.
    EXPECT_EQ(DigitValue(c.c, c.base), c.value) << static_cast<int>(c.c) << " " << c.base;
  }
  // Both letter cases read as the same base-36 digit and TextOfDigits writes them uppercase; a
  // digit outside the base makes DigitsOfText return a result that tests false.
  EXPECT_EQ(TextOfDigits(*DigitsOfText("09azAZ", 36)), "09AZAZ");
  EXPECT_FALSE(DigitsOfText("12", 2));
}

TEST(ConvertRadix, ConvertsAndNamesWhatItCannot) {
  struct RadixCase {
    const char *text;
    int from, to;
    const char *result;
  } cases[] = {
      {"255", 10, 16, "FF"},
      {"ff", 16, 10, "255"},
      {"ＦＦ", 16, 2, "11111111"},
      {"007", 8, 10, "7"},
      {"0", 10, 2, "0"},
      {"", 10, 16, "0"},
      {"", 10, 10, ""},
      {"z", 36, 10, "35"},
      {"35", 10, 36, "Z"},
      {"1000000000", 10, 16, "3B9ACA00"},
      {"3B9ACA00", 16, 10, "1000000000"},
      {"18446744073709551616", 10, 16, "10000000000000000"},
      {"2.5", 10, 16, "参数错误-2.5不是一个有效的一十进制数！"},
      {"Error", 16, 10, "参数错误-ERROR不是一个有效的一十六进制数！"},
      {"12", 2, 10, "参数错误-12不是一个有效的二进制数！"},
      {"9", 8, 10, "参数错误-9不是一个有效的八进制数！"},
      {"1", 1, 10, "参数错误-进制只能在2-36之间"},
      {"1", 10, 37, "参数错误-进制只能在2-36之间"},
  };
  // The empty text gives "0" between different bases but stays "" when both bases are equal. The
  // full-width "ＦＦ" reads as FF. 18446744073709551616 is 2^64, one more than the largest 64-bit
  // unsigned value, so it needs seventeen hex digits, a 1 and sixteen zeros.
  for (const auto &c : cases) {
    EXPECT_EQ(Converted(c.text, c.from, c.to), c.result)
        << c.text << " " << c.from << "->" << c.to;
  }
}

std::string RandomDecimal(std::mt19937 &random, std::size_t length) {
  // The first digit is 1 to 9, because a leading zero is dropped on the way back ("007" gives "7")
  // and the round trip would no longer match.
  std::string digits(1, char('1' + random() % 9));
  while (digits.size() < length) digits += char('0' + random() % 10);
  return digits;
}

TEST(ConvertRadix, RoundTripsLongNumbersExactly) {
  // A fixed seed gives the same numbers on every run, so a failing length and base can be
  // reproduced.
  std::mt19937 random(20261211);
  for (int length : {1, 9, 10, 100, 1000, 10000}) {
    const std::string digits = RandomDecimal(random, length);
    for (int base : {2, 8, 16, 36}) {
      const std::string converted = Converted(digits, 10, base);
      EXPECT_EQ(Converted(converted, base, 10), digits) << length << " " << base;
    }
  }
  {
    // Every halving step of the conversion, on short numbers.
    const ScopedThresholds tiny(kTinyThresholds);
    for (int length : {2, 10, 19, 50, 200, 1000}) {
      const std::string digits = RandomDecimal(random, length);
      for (int base : {2, 3, 8, 16, 36}) {
        const std::string converted = Converted(digits, 10, base);
        EXPECT_EQ(Converted(converted, base, 10), digits) << length << " " << base;
      }
    }
  }
  // Powers of the target base are where block boundaries go wrong.
  EXPECT_EQ(Converted("1" + std::string(4096, '0'), 16, 2), "1" + std::string(16384, '0'));
  // 4096 hex F's are 16^4096 - 1; each F is four binary ones, so 4096 × 4 = 16384 ones.
  EXPECT_EQ(Converted(std::string(4096, 'F'), 16, 2), std::string(16384, '1'));
}

TEST(ConvertRadix, MillionDigitNumbersConvertBothWays) {
  std::mt19937 random(5);
  const std::string million = RandomDecimal(random, 1'000'000);
  EXPECT_EQ(Converted(Converted(million, 10, 16), 16, 10), million);
  const std::string shorter = RandomDecimal(random, 200'000);
  // Binary to octal checks a conversion between two bases other than 10 before the return to
  // decimal.
  EXPECT_EQ(Converted(Converted(Converted(shorter, 10, 2), 2, 8), 8, 10), shorter);

  // 10^n = 2^n 5^n: n log16(10) hex digits, the last n / 4 of them zeros.
  const std::size_t n = 300'001;
  const std::string hex = Converted("1" + std::string(n, '0'), 10, 16);
  // log16(10) is about 0.830482, so 300001 × 0.830482 ≈ 249145.4, and the number has 249145 + 1 =
  // 249146 hex digits.
  EXPECT_EQ(hex.size(), 249146u);
  // 300001 / 4 = 75000 full hex zeros come from the factor 2^300001, so the last non-zero digit
  // sits 75000 places before the end.
  EXPECT_EQ(hex.find_last_not_of('0'), hex.size() - 1 - n / 4);
  // 16^100000 from the conversion and from squarings.
  UnlNum power = Num("1"), square = Num("16");
  // Square-and-multiply on the bits of 100000: power takes the current square when the bit is 1.
  // The result is 16^100000, which in hex is a 1 and 100000 zeros.
  for (int n = 100'000; n > 0; n /= 2) {
    if (n % 2 == 1) power = UnlNum::Multiply(power, square);
    square = UnlNum::Multiply(square, square);
  }
  EXPECT_EQ(Converted("1" + std::string(100'000, '0'), 16, 10), power.ToText());
}

}  // namespace
