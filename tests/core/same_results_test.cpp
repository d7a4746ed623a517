// The places where a Windows build could compute differently from a Linux one, checked in
// the program's own terms. The same test program runs natively and, cross-compiled with
// MinGW-w64, under Wine; both must pass with the same expectations.

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

#include "engine/complex/complex_calc.hpp"
#include "platform/floating_point.hpp"
#include "services/number_text.hpp"

namespace {

// 1 + 2^-63 differs from 1 only when long double keeps a 64-bit mantissa at run time,
// which needs both the 80-bit type and the x87 unit set to its full precision (Windows
// programs built by some compilers start with 53 bits).
bool ExtendedPrecisionAtRunTime() {
  volatile long double one = 1.0L;
  volatile long double tiny = std::ldexp(1.0L, -63);
  const long double sum = one + tiny;
  return sum != one;
}

// A complex product whose real part survives only in extended precision:
// (1 + 2^-30)^2 - (1 + 2^-29) is 2^-60, while in doubles the 2^-60 of the square is lost.
double ExtendedRealPart() {
  const double x = 1.0 + std::ldexp(1.0, -30);
  return ComplexCalc::Multiply(ComplexCalc(x, 1.0), ComplexCalc(x, 1.0 + std::ldexp(1.0, -29)))
      .GetReal();
}

}  // namespace

TEST(SameResults, LongDoubleIsTheX87ExtendedType) {
  static_assert(std::numeric_limits<long double>::digits == 64);
  static_assert(sizeof(long long) == 8 && sizeof(int) == 4);
  EXPECT_TRUE(ExtendedPrecisionAtRunTime());
  EXPECT_EQ(ExtendedRealPart(), std::ldexp(1.0, -60));
  // The program's start-up set-up keeps it so.
  ResetFloatingPoint();
  EXPECT_TRUE(ExtendedPrecisionAtRunTime());
  EXPECT_EQ(ExtendedRealPart(), std::ldexp(1.0, -60));
}

TEST(SameResults, TextsAreUtf8WhateverTheSystemCodePage) {
  // Chinese texts in the sources are UTF-8 bytes in the program on both systems (a Chinese
  // Windows would use GBK for its narrow texts; the program converts only at its files).
  EXPECT_EQ(std::string("信息："), "\xE4\xBF\xA1\xE6\x81\xAF\xEF\xBC\x9A");
  EXPECT_EQ(ReplaceFullWidthForms("－１２．５ｅ３　"), "-12.5e3 ");
  EXPECT_EQ(TextToNumber(ReplaceFullWidthForms("－１２．５ｅ３")), -12500.0);
}

TEST(SameResults, NumberTextsIgnoreTheUsersLocale) {
  // A desktop program runs under the user's locale, which may write the point as ",".
  const std::string saved = std::setlocale(LC_ALL, nullptr);
  std::setlocale(LC_ALL, "");
  const std::string written = NumberToText(-1234.5);
  const double read = TextToNumber("0.25e2");
  std::setlocale(LC_ALL, saved.c_str());
  EXPECT_EQ(written, "-1234.5");
  EXPECT_EQ(read, 25.0);
  // Exponents have three digits on every system, as the Windows runtime writes them.
  EXPECT_EQ(NumberToText(1e15), "1e+015");
  EXPECT_EQ(NumberToText(1.0 / 3.0), "0.3333333333333");
}
