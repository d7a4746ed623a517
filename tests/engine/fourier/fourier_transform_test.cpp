/*
 * Checks the one- and two-dimensional Fourier transforms, window weighting and the periodogram
 * against hand-worked values, random round trips and refused arguments. Each operation runs in
 * place on a pair of NumericArray real and imaginary parts and returns whether it accepted its
 * arguments. Results are compared element by element with ExpectNear, or bit for bit with
 * EXPECT_EQ where no rounding may enter. Refusal cases need the call to return false and to leave
 * both arrays equal to the copies they started from. Expected transform values carry the error of
 * the transform's own quarter-turn constants, so tolerances are measured against those values and
 * not against exact cosines.
 */
#include "engine/fourier/fourier_transform.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/bounds.hpp"

namespace {

// Wraps a list of doubles as a one-dimensional NumericArray, so test tables can be written as
// brace lists.
NumericArray V(std::vector<double> values) { return NumericArray::Vector(std::move(values)); }

void ExpectNear(const NumericArray &actual, const std::vector<double> &expected, double tolerance,
                const char *what) {
  // Stops the case on a size mismatch before the loop reads actual[i] for every expected index.
  ASSERT_EQ(actual.Size(), expected.size()) << what;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(actual[i], expected[i], tolerance) << what << " element " << i;
  }
}

// Draws count values uniformly in [-100, 100) from the caller's generator; a fixed seed makes
// every run see the same samples.
std::vector<double> RandomValues(std::mt19937 &random, std::size_t count) {
  std::uniform_real_distribution<double> value(-100.0, 100.0);
  std::vector<double> values(count);
  for (double &v : values) v = value(random);
  return values;
}

// cos and sin of 6.2831852 / 4, the quarter turn of the transform's own circle.
constexpr double kQuarterCos = 2.6794896585028633e-08;
constexpr double kQuarterSin = 0.9999999999999997;

TEST(FourierTransform, ForwardAndInverse) {
  struct Case {
    const char *name;
    bool inverse;
    std::vector<double> re, im, expectedRe, expectedIm;
  };
  // With one sample both directions leave the value unchanged, so the inverse's 1/n scaling is
  // invisible at n = 1. The last case feeds the forward output of 1, 2, 3, 4 straight back to
  // check that the inverse recovers the integers.
  const std::vector<Case> cases = {
      {"one sample, forward", false, {5}, {3}, {5}, {3}},
      {"one sample, inverse", true, {5}, {3}, {5}, {3}},
      {"impulse", false, {1, 0, 0, 0}, {0, 0, 0, 0}, {1, 1, 1, 1}, {0, 0, 0, 0}},
      {"shifted impulse",
       false,
       {0, 1, 0, 0},
       {0, 0, 0, 0},
       {1, kQuarterCos, -1, -kQuarterCos},
       {0, -kQuarterSin, 0, kQuarterSin}},
      {"1, 2, 3, 4",
       false,
       {1, 2, 3, 4},
       {0, 0, 0, 0},
       {10, -2.000000053589793, -2, -1.9999999464102067},
       {0, 1.9999999999999993, 0, -1.9999999999999993}},
      {"back to 1, 2, 3, 4",
       true,
       {10, -2.000000053589793, -2, -1.9999999464102067},
       {0, 1.9999999999999993, 0, -1.9999999999999993},
       {1, 2, 3, 4},
       {0, 0, 0, 0}},
  };
  for (const Case &c : cases) {
    NumericArray re = V(c.re), im = V(c.im);
    // n is the full length of the case, so every element takes part.
    const int n = static_cast<int>(c.re.size());
    ASSERT_TRUE(c.inverse ? FourierTransform::InverseTransform(re, im, n)
                          : FourierTransform::Transform(re, im, n))
        << c.name;
    // 1e-15 covers rounding only; the expected values already hold the twiddle error, e.g.
    // -2.000000053589793 where exact arithmetic gives -2.
    ExpectNear(re, c.expectedRe, 1e-15, c.name);
    ExpectNear(im, c.expectedIm, 1e-15, c.name);
  }

  // The impulse comes out exactly.
  NumericArray re = V({1, 0, 0, 0}), im = V({0, 0, 0, 0});
  // EXPECT_EQ compares whole arrays, so sizes must match too and no rounding at all is allowed.
  ASSERT_TRUE(FourierTransform::Transform(re, im, 4));
  EXPECT_EQ(re, V({1, 1, 1, 1}));
  EXPECT_EQ(im, V({0, 0, 0, 0}));
}

TEST(FourierTransform, WorksOnTheFirstNElementsOnly) {
  // Both arrays are longer than n and of different lengths, so only the first four elements of
  // each may change.
  NumericArray re = V({1, 2, 3, 4, 7, 8}), im = V({0, 0, 0, 0, 9, 9, 9});
  ASSERT_TRUE(FourierTransform::Transform(re, im, 4));
  // re[0] is the plain sum 1 + 2 + 3 + 4 = 10; indices from 4 on must keep their values.
  EXPECT_EQ(re[0], 10);
  EXPECT_EQ(re[4], 7);
  EXPECT_EQ(re[5], 8);
  EXPECT_EQ(im[4], 9);
  EXPECT_EQ(im[6], 9);
}

TEST(FourierTransform, RefusedArgumentsLeaveTheArraysUntouched) {
  const NumericArray four = V({1, 2, 3, 4});
  const NumericArray six = V({1, 2, 3, 4, 5, 6});
  // 16384 elements, so the array is long enough and only n itself can cause the refusal.
  const NumericArray big = V(std::vector<double>(16384, 1.0));
  struct Case {
    const char *name;
    NumericArray re, im;
    int n;
    int type;  // for ApplyWindow
  };
  // Each case breaks one rule while the rest hold: n a power of two from 1 to 8192, both arrays at
  // least n long, re one-dimensional.
  const std::vector<Case> cases = {
      {"n not a power of two", six, six, 6, 2},
      {"n = 0", four, four, 0, 2},
      {"n negative", four, four, -4, 2},
      {"n above 8192", big, big, 16384, 2},
      {"im shorter than n", four, V({0, 0, 0}), 4, 2},
      {"re two-dimensional", NumericArray::Matrix(2, 2, {1, 2, 3, 4}), four, 4, 2},
  };
  for (const Case &c : cases) {
    // Fresh copies per case, so a call that wrote before refusing would show in the EXPECT_EQ
    // checks below.
    NumericArray re = c.re, im = c.im;
    EXPECT_FALSE(FourierTransform::Transform(re, im, c.n)) << c.name;
    EXPECT_FALSE(FourierTransform::InverseTransform(re, im, c.n)) << c.name;
    // Type 2 is not one of the refused types -1 and 6 tested below, so here ApplyWindow is refused
    // by n or the arrays alone.
    EXPECT_FALSE(FourierTransform::ApplyWindow(re, im, c.n, c.type)) << c.name;
    EXPECT_EQ(re, c.re) << c.name;
    EXPECT_EQ(im, c.im) << c.name;
  }
  // Window types just outside the six named ones are refused even with otherwise valid arguments.
  for (int type : {-1, 6}) {
    NumericArray re = four, im = four;
    EXPECT_FALSE(FourierTransform::ApplyWindow(re, im, 4, type)) << "type " << type;
    EXPECT_EQ(re, four);
  }
}

TEST(FourierTransform, InverseUndoesForward) {
  std::mt19937 random(77);
  // n doubles from 1 up to the bound, so every accepted length is tried once.
  for (int n = 1; n <= bounds::kFourierSamples; n *= 2) {
    const std::vector<double> re0 = RandomValues(random, static_cast<std::size_t>(n));
    const std::vector<double> im0 = RandomValues(random, static_cast<std::size_t>(n));
    NumericArray re = V(re0), im = V(im0);
    ASSERT_TRUE(FourierTransform::Transform(re, im, n));
    // The inverse must apply the 1/n scaling itself, since the round trip is compared with the
    // original values.
    ASSERT_TRUE(FourierTransform::InverseTransform(re, im, n));
    ExpectNear(re, re0, 1e-10, "real parts");
    ExpectNear(im, im0, 1e-10, "imaginary parts");
  }
}

TEST(FourierTransform, ApplyWindow) {
  struct Case {
    int type;
    std::vector<double> weights;  // for n = 4
  };
  const std::vector<Case> cases = {
      {FourierTransform::kRectangle, {1, 1, 1, 1}},
      {FourierTransform::kParzen, {-0.5, 0.5, 0.5, -0.5}},  // denominator 0.5n - 1
      {FourierTransform::kHanning, {0, 0.75, 0.75, 0}},
      {FourierTransform::kWelch, {0.64, 0.96, 0.96, 0.64}},
      {FourierTransform::kHamming, {0.08, 0.77, 0.77, 0.08}},
      {FourierTransform::kExactBlackman, {0, 0.63, 0.63, 0}},
  };
  for (const Case &c : cases) {
    // re has a fifth element and im only four, so the call touches indices 0 to 3, and the weights
    // are read off a constant 1 in re and 2 in im.
    NumericArray re = V({1, 1, 1, 1, 5}), im = V({2, 2, 2, 2});
    ASSERT_TRUE(FourierTransform::ApplyWindow(re, im, 4, c.type)) << "type " << c.type;
    std::vector<double> expectedRe = c.weights, expectedIm;
    expectedRe.push_back(5);  // beyond n: kept
    // Both parts take the same weight, so im expects twice each weight.
    for (double w : c.weights) expectedIm.push_back(2 * w);
    ExpectNear(re, expectedRe, 1e-15, "real parts");
    ExpectNear(im, expectedIm, 1e-15, "imaginary parts");
  }
}

TEST(FourierTransform, Periodogram) {
  struct Case {
    const char *name;
    std::vector<double> re, im;
    double dt;
    std::vector<double> expectedRe, expectedIm;
  };
  // For 1, 2, 3, 4 the transform is 10, -2+2i, -2, -2-2i; re[0] = 100 / 16 = 6.25, re[1] = (8 + 8)
  // / 16 = 1 folding X[1] and X[3], re[2] = 4 / 16 = 0.25; im[k] = k / (n * dt), so 0.25 and 0.5
  // at dt = 1.
  const std::vector<Case> cases = {
      // The fourth places keep the transform value X[3].
      {"1, 2, 3, 4",
       {1, 2, 3, 4},
       {0, 0, 0, 0},
       1,
       {6.25, 1, 0.25, -1.9999999464102067},
       {0, 0.25, 0.5, -1.9999999999999993}},
      {"half the interval, twice the frequencies",
       {1, 2, 3, 4},
       {0, 0, 0, 0},
       0.5,
       {6.25, 1, 0.25, -1.9999999464102067},
       {0, 0.5, 1, -1.9999999999999993}},
      {"one sample", {3}, {4}, 1, {25}, {0}},
      {"two samples", {1, 3}, {0, 0}, 2, {4, 1}, {0, 0.25}},
  };
  for (const Case &c : cases) {
    NumericArray re = V(c.re), im = V(c.im);
    // Two samples 1, 3 give X = 4, -2, so re = 16 / 4 and 4 / 4, and im[1] = 1 / (2 * 2) = 0.25;
    // one sample 3+4i gives 25 / 1.
    ASSERT_TRUE(FourierTransform::Periodogram(re, im, c.dt)) << c.name;
    ExpectNear(re, c.expectedRe, 1e-14, c.name);
    ExpectNear(im, c.expectedIm, 1e-14, c.name);
  }
}

// With no time interval the first frequency is 0 / 0, which the Fourier window shows as
// the indefinite value (x86's NaN with the sign bit set), and the others are infinite.
TEST(FourierTransform, PeriodogramWithoutTimeInterval) {
  NumericArray re = V({1, 2, 3, 4}), im = V({0, 0, 0, 0});
  // dt = 0 is accepted, and each frequency k / (n * dt) then divides by zero.
  ASSERT_TRUE(FourierTransform::Periodogram(re, im, 0));
  EXPECT_TRUE(std::isnan(im[0]));
#if defined(__x86_64__)
  EXPECT_TRUE(std::signbit(im[0]));
#endif
  EXPECT_EQ(im[1], INFINITY);
  EXPECT_EQ(im[2], INFINITY);
}

TEST(FourierTransform, PeriodogramRefusals) {
  struct Case {
    const char *name;
    NumericArray re, im;
  };
  // Periodogram takes n from the arrays, so it needs equal sizes, a power-of-two count, at least
  // one element and one dimension.
  const std::vector<Case> cases = {
      {"different counts", V({1, 2, 3, 4}), V({0, 0})},
      {"not a power of two", V({1, 2, 3}), V({0, 0, 0})},
      {"empty", NumericArray(), NumericArray()},
      {"two-dimensional", NumericArray::Matrix(1, 2, {1, 2}), NumericArray::Matrix(1, 2)},
  };
  for (const Case &c : cases) {
    NumericArray re = c.re, im = c.im;
    // dt = 1 is valid, so each refusal comes from the arrays alone.
    EXPECT_FALSE(FourierTransform::Periodogram(re, im, 1)) << c.name;
    EXPECT_EQ(re, c.re) << c.name;
    EXPECT_EQ(im, c.im) << c.name;
  }
}

TEST(FourierTransform, Transform2DTransformsEveryRowAndNoColumn) {
  // Row 0 holds an impulse at column 0 and row 1 one at column 1; a column pass would mix the two
  // rows.
  NumericArray re = NumericArray::Matrix(2, 4, {1, 0, 0, 0, 0, 1, 0, 0});
  NumericArray im = NumericArray::Matrix(2, 4);
  ASSERT_TRUE(FourierTransform::Transform2D(re, im, false));
  // Each row exactly as the one-dimensional transform gives it.
  NumericArray rowRe = V({0, 1, 0, 0}), rowIm = V({0, 0, 0, 0});
  ASSERT_TRUE(FourierTransform::Transform(rowRe, rowIm, 4));
  // Row 1 must match the one-dimensional result bit for bit, twiddle error included.
  EXPECT_EQ(re, NumericArray::Matrix(2, 4, {1, 1, 1, 1, rowRe[0], rowRe[1], rowRe[2], rowRe[3]}));
  EXPECT_EQ(im, NumericArray::Matrix(2, 4, {0, 0, 0, 0, rowIm[0], rowIm[1], rowIm[2], rowIm[3]}));

  // Each row {1, 0} transforms to {1, 1}; a column pass would turn a column of four 1s into {4, 0,
  // 0, 0}.
  NumericArray tallRe = NumericArray::Matrix(4, 2, {1, 0, 1, 0, 1, 0, 1, 0});
  NumericArray tallIm = NumericArray::Matrix(4, 2);
  ASSERT_TRUE(FourierTransform::Transform2D(tallRe, tallIm, false));
  EXPECT_EQ(tallRe, NumericArray::Matrix(4, 2, {1, 1, 1, 1, 1, 1, 1, 1}));

  // A 1 by 1 grid is unchanged in both directions, as with one sample above.
  for (bool inverse : {false, true}) {
    NumericArray oneRe = NumericArray::Matrix(1, 1, {3}), oneIm = NumericArray::Matrix(1, 1, {4});
    ASSERT_TRUE(FourierTransform::Transform2D(oneRe, oneIm, inverse));
    EXPECT_EQ(oneRe, NumericArray::Matrix(1, 1, {3}));
    EXPECT_EQ(oneIm, NumericArray::Matrix(1, 1, {4}));
  }
}

TEST(FourierTransform, Transform2DInverseUndoesForward) {
  std::mt19937 random(5);
  // A 4 by 8 grid, so mixing up row and column counts would show.
  const std::vector<double> re0 = RandomValues(random, 4 * 8);
  const std::vector<double> im0 = RandomValues(random, 4 * 8);
  NumericArray re = NumericArray::Matrix(4, 8, re0), im = NumericArray::Matrix(4, 8, im0);
  ASSERT_TRUE(FourierTransform::Transform2D(re, im, false));
  ASSERT_TRUE(FourierTransform::Transform2D(re, im, true));
  ExpectNear(re, re0, 1e-10, "real grid");
  ExpectNear(im, im0, 1e-10, "imaginary grid");
}

TEST(FourierTransform, Transform2DRefusals) {
  struct Case {
    const char *name;
    NumericArray re, im;
  };
  // re and im must have the same shape, two dimensions, a power-of-two column count and at least
  // one row; the 2x4 and 4x2 pair has equal sizes, so only the shape comparison can refuse it.
  const std::vector<Case> cases = {
      {"shapes 2x4 and 4x2", NumericArray::Matrix(2, 4, {1, 0, 0, 0, 1, 0, 0, 0}),
       NumericArray::Matrix(4, 2)},
      {"one-dimensional re", V({1, 0}), NumericArray::Matrix(1, 2)},
      {"three columns", NumericArray::Matrix(2, 3, {1, 0, 0, 1, 0, 0}), NumericArray::Matrix(2, 3)},
      {"no rows", NumericArray::Matrix(0, 4), NumericArray::Matrix(0, 4)},
  };
  for (const Case &c : cases) {
    NumericArray re = c.re, im = c.im;
    EXPECT_FALSE(FourierTransform::Transform2D(re, im, false)) << c.name;
    EXPECT_EQ(re, c.re) << c.name;
    EXPECT_EQ(im, c.im) << c.name;
  }
}

}  // namespace
