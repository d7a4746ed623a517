/*
 * Unit tests for the figure model's plain-number functions, with no window involved. They cover
 * splitting points into finite runs, the sample grids that curves are evaluated on, the two area
 * tones split at the x axis, the axis ranges, tick intervals and label formats chosen for value
 * ranges and whole charts, and text abbreviation. Most tests are tables of cases. Each case
 * streams a size or a bound, so a failure names the case it came from.
 */
#include "plots/figure.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// Non-finite inputs and the largest double are used to probe gaps and overflow at the ends of the
// double range.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kLargest = std::numeric_limits<double>::max();

// Reduces the runs to their lengths, so each case can state the expected split as a short list.
std::vector<std::size_t> RunSizes(const std::vector<PlotPoint> &points) {
  std::vector<std::size_t> sizes;
  for (auto run : FiniteRuns(points)) sizes.push_back(run.size());
  return sizes;
}

TEST(FiniteRunsTest, ValuesThatAreNotFiniteLeaveGaps) {
  const struct {
    std::vector<PlotPoint> points;
    std::vector<std::size_t> runs;
  } cases[] = {
      {{}, {}},
      {{{0, 1}, {1, 2}, {2, 3}}, {3}},
      {{{0, 1}, {1, kNaN}, {2, 3}, {3, kInf}, {4, -kInf}, {5, 1}, {6, 2}}, {1, 1, 2}},
      {{{kNaN, 1}, {1, 2}, {kInf, 3}}, {1}},  // an x that is not finite is a gap too
      {{{0, kNaN}, {1, kNaN}}, {}},
  };
  for (const auto &c : cases) EXPECT_EQ(RunSizes(c.points), c.runs) << c.points.size();
}

TEST(EvenSamplesTest, EndsExactlyAndStaysFiniteOverTheWidestRange) {
  const std::vector<double> tenths = EvenSamples(0, 1, 11);
  ASSERT_EQ(tenths.size(), 11u);
  EXPECT_EQ(tenths.front(), 0);
  EXPECT_EQ(tenths.back(), 1);
  // The ends are compared exactly, but the inner value is compared with EXPECT_DOUBLE_EQ because
  // the stepping arithmetic need not land exactly on 0.3.
  EXPECT_DOUBLE_EQ(tenths[3], 0.3);

  // The span from -max to max is 2·max, which overflows a double. This case requires the samples
  // to stay finite and strictly increasing all the same.
  const std::vector<double> widest = EvenSamples(-kLargest, kLargest, 512);
  EXPECT_EQ(widest.front(), -kLargest);
  EXPECT_EQ(widest.back(), kLargest);
  for (std::size_t i = 1; i < widest.size(); ++i) {
    ASSERT_TRUE(std::isfinite(widest[i])) << i;
    ASSERT_LT(widest[i - 1], widest[i]) << i;
  }
  // A single requested sample yields only the start of the range.
  EXPECT_EQ(EvenSamples(2, 5, 1), std::vector<double>{2});
}

TEST(RoundSamplesTest, RoundValuesAmongThemWhereTheDoublesAllowIt) {
  // The size is at least the number asked for, because round values such as -1, 0, 0.5 and 1 are
  // included besides the evenly spaced points.
  const std::vector<double> around = RoundSamples(-1.2, 1.2, 512);
  EXPECT_GE(around.size(), 512u);
  EXPECT_EQ(around.front(), -1.2);
  EXPECT_EQ(around.back(), 1.2);
  EXPECT_TRUE(std::is_sorted(around.begin(), around.end()));
  for (double round : {-1.0, 0.0, 0.5, 1.0}) {
    EXPECT_NE(std::find(around.begin(), around.end(), round), around.end()) << round;
  }
  // Near 1e16 the doubles are 2 apart: even points, as many as asked for.
  EXPECT_EQ(RoundSamples(1e16, 1e16 + 100, 512).size(), 512u);
  // The widest range checks that adding round values over the whole double range still produces
  // only finite samples.
  const std::vector<double> widest = RoundSamples(-kLargest, kLargest, 512);
  EXPECT_GE(widest.size(), 512u);
  for (double x : widest) ASSERT_TRUE(std::isfinite(x));
  // An empty range collapses to its single value, whatever count is asked for.
  EXPECT_EQ(RoundSamples(3, 3, 512), std::vector<double>{3});
}

TEST(MergedSamplesTest, SortedAndEachValueOnce) {
  // The duplicate 1 that appears in both inputs is kept once, and -1 from the second list sorts to
  // the front.
  EXPECT_EQ(MergedSamples({0, 0.5, 1}, {1, 0.25, -1}), (std::vector<double>{-1, 0, 0.25, 0.5, 1}));
}

TEST(AreaTest, EachToneEndsOnTheAxisWhereTheCurveCrossesIt) {
  const std::vector<PlotPoint> curve = {{0, -1}, {1, 3}, {2, 1}, {3, kNaN}, {4, -2}};
  // Both tones keep the curve's indices, plus the crossing point inserted once. The NaN at x=3
  // stays at the same position in both, so each tone breaks there. Negative y becomes 0 in the
  // upper tone and positive y becomes 0 in the lower tone, e.g. (4,-2) gives (4,0) above and stays
  // (4,-2) below.
  const std::vector<PlotPoint> above = AreaAbove(curve);
  const std::vector<PlotPoint> below = AreaBelow(curve);
  // The crossing between (0, -1) and (1, 3) is at x = 0.25.
  const std::vector<std::pair<double, double>> expectAbove = {{0, 0}, {0.25, 0}, {1, 3},
                                                              {2, 1}, {3, kNaN}, {4, 0}};
  const std::vector<std::pair<double, double>> expectBelow = {{0, -1}, {0.25, 0}, {1, 0},
                                                              {2, 0},  {3, kNaN}, {4, -2}};
  ASSERT_EQ(above.size(), expectAbove.size());
  ASSERT_EQ(below.size(), expectBelow.size());
  for (std::size_t i = 0; i < above.size(); ++i) {
    EXPECT_EQ(above[i].x, expectAbove[i].first) << i;
    EXPECT_EQ(below[i].x, expectBelow[i].first) << i;
    // A NaN never compares equal, so gap positions are checked with isnan on both tones instead.
    if (std::isnan(expectAbove[i].second)) {
      EXPECT_TRUE(std::isnan(above[i].y) && std::isnan(below[i].y)) << i;
    } else {
      EXPECT_EQ(above[i].y, expectAbove[i].second) << i;
      EXPECT_EQ(below[i].y, expectBelow[i].second) << i;
    }
  }
}

TEST(AxisScaleTest, RoundTicksAndDigitsToTellThemApart) {
  const struct {
    double lo, hi;
    double interval;
    const char *format;
  } cases[] = {
      {0, 1, 0.2, "%.1f"},
      {0, 32767, 5000, "%.0f"},
      {0.001, 0.002, 0.0002, "%.4f"},
      {-3.3, 3.3, 1, "%.0f"},
      {-1e300, 1e300, 5e299, "%.2g"},
      {1e-9, 3e-9, 5e-10, "%.2g"},
      // Ticks no closer than the doubles near 1e16 can tell apart (2 there).
      {1e16, 1e16 + 10, 50, "%.16g"},
      {-kLargest, kLargest, 5e307, "%.2g"},
  };
  for (const auto &c : cases) {
    const AxisScale scale = ScaleForRange(c.lo, c.hi);
    EXPECT_EQ(scale.lo, c.lo);
    EXPECT_EQ(scale.hi, c.hi);
    // EXPECT_DOUBLE_EQ allows rounding in the computed interval. The range ends are required to
    // pass through unchanged.
    EXPECT_DOUBLE_EQ(scale.tickInterval, c.interval) << c.lo << " " << c.hi;
    EXPECT_EQ(scale.labelFormat, c.format) << c.lo << " " << c.hi;
  }
}

TEST(AxisScaleTest, ShowsEveryFiniteValueWithAMargin) {
  const struct {
    std::vector<double> values;
    double lo, hi;
  } cases[] = {
      {{1, 3, 2}, 0.9, 3.1},
      {{5}, 4.5, 5.5},
      {{0}, -1, 1},
      {{}, -1, 1},
      {{kNaN, kInf, -kInf}, -1, 1},
      {{kNaN, 2, kInf, 4}, 1.9, 4.1},
      {{-kLargest, kLargest}, -kLargest, kLargest},
  };
  for (const auto &c : cases) {
    const AxisScale scale = ScaleForValues(c.values);
    EXPECT_DOUBLE_EQ(scale.lo, c.lo) << c.values.size();
    EXPECT_DOUBLE_EQ(scale.hi, c.hi) << c.values.size();
    // Whatever the values, the tick interval must be positive and finite, so an axis can always be
    // ticked.
    EXPECT_TRUE(std::isfinite(scale.tickInterval) && scale.tickInterval > 0);
  }
}

TEST(AxisScaleTest, AChartWithAnAreaShowsTheAxisItIsFilledTo) {
  Chart chart;
  chart.curves.push_back({"y", CurveStyle::kLine, {{0, 10}, {1, 12}, {2, kNaN}}});
  // With the line alone, y spans 10..12, so the low end stays near 10 (9.9 with the twentieth
  // margin). The NaN point at x=2 contributes nothing.
  EXPECT_GT(ScalesOf(chart).y.lo, 9);
  chart.curves.push_back({"面积", CurveStyle::kAreaAbove, {{0, 10}, {1, 12}}});
  const ChartScales scales = ScalesOf(chart);
  // The area is filled down to y=0, so adding it pulls the y range below zero.
  EXPECT_LT(scales.y.lo, 0);
  // Only x 0..1 counts, because the point (2, NaN) is left out of the range. A span of 1 with a
  // margin of 0.05 gives -0.05..1.05.
  EXPECT_DOUBLE_EQ(scales.x.lo, -0.05);
  EXPECT_DOUBLE_EQ(scales.x.hi, 1.05);
}

TEST(AbbreviatedTest, CutsLongTextsByCharacters) {
  EXPECT_EQ(Abbreviated("sin(x)", 6), "sin(x)");
  EXPECT_EQ(Abbreviated("sin(x)+1", 6), "sin(x)…");
  // The limit counts characters, not UTF-8 bytes, so two CJK characters are kept whole and the
  // ellipsis is appended.
  EXPECT_EQ(Abbreviated("积分图形", 2), "积分…");
  EXPECT_EQ(Abbreviated("", 0), "");
}

}  // namespace
