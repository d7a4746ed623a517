/*
 * Checks IntegralFigure, which turns an expression, its two limits and the integral's outcome into
 * a one-chart figure. The chart plots the expression somewhat past both limits, and shades the
 * area between the limits in one tone above the x axis and another below it. When the integral
 * failed, the chart shows only the curve, and it breaks into gaps where the expression has no
 * value. Infinite or NaN limits give no figure at all, while equal or extreme limits still give a
 * range to draw.
 */
#include "windows/integral_figure.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/bounds.hpp"
#include "tests/plots/named_curve.hpp"

namespace {

TEST(IntegralFigureTest, DrawsTheExpressionBeyondTheLimitsAndTheAreaBetweenThem) {
  // The fields are the expression, the upper limit, the lower limit, whether the integral
  // succeeded, and its value; the title below shows this order.
  const std::optional<Figure> figure = IntegralFigure({"x*x-1", 3, 0, true, 6});
  ASSERT_TRUE(figure);
  ASSERT_EQ(figure->charts.size(), 1u);
  const Chart &chart = figure->charts[0];
  EXPECT_EQ(chart.title, "y = x*x-1，从 0 到 3 的积分 = 6");
  EXPECT_EQ(chart.xTitle, "自变量 x");
  const Curve *curve = Named(chart, "y = x*x-1");
  ASSERT_TRUE(curve);
  EXPECT_GE(curve->points.size(), bounds::kPlotSamples);
  // With limits 0 and 3, the curve runs a tenth of the span past each one: from -0.3 to 3.3.
  EXPECT_DOUBLE_EQ(curve->points.front().x, -0.3);
  EXPECT_DOUBLE_EQ(curve->points.back().x, 3.3);
  for (double limit : {0.0, 3.0}) {
    EXPECT_TRUE(std::any_of(curve->points.begin(), curve->points.end(),
                            [limit](const PlotPoint &p) { return p.x == limit; }))
        << limit;
  }
  // Exact equality holds because each sample is evaluated from the same expression at that x.
  for (const PlotPoint &p : curve->points) ASSERT_EQ(p.y, p.x * p.x - 1) << p.x;

  // Below the axis from 0 to 1, above it from 1 to 3, nothing outside the limits.
  const Curve *above = Named(chart, "x轴上方的面积");
  const Curve *below = Named(chart, "x轴下方的面积");
  ASSERT_TRUE(above && below);
  EXPECT_EQ(above->style, CurveStyle::kAreaAbove);
  for (const Curve *area : {above, below}) {
    EXPECT_EQ(area->points.front().x, 0);
    EXPECT_EQ(area->points.back().x, 3);
  }
  // (Each tone is 0 elsewhere, and at the crossing near x = 1 that the tones share.)
  for (const PlotPoint &p : above->points) {
    // Any nonzero sample of the above tone must lie past the root at 1 and match the curve there.
    if (p.y != 0) {
      ASSERT_TRUE(p.x > 1 && p.y == p.x * p.x - 1) << p.x;
    }
  }
  for (const PlotPoint &p : below->points) {
    if (p.y != 0) {
      ASSERT_TRUE(p.x < 1 && p.y == p.x * p.x - 1) << p.x;
    }
  }
  // More than 200 positive samples show that the shaded area is sampled densely, not only at its
  // ends.
  EXPECT_GT(std::count_if(above->points.begin(), above->points.end(),
                          [](const PlotPoint &p) { return p.y > 0; }),
            200);
}

TEST(IntegralFigureTest, OneToneWhenTheCurveStaysOnOneSide) {
  // exp(x) stays positive on [-1, 1], so only the above tone appears.
  const std::optional<Figure> figure = IntegralFigure({"exp(x)", 1, -1, true, 2.35});
  ASSERT_TRUE(figure);
  EXPECT_TRUE(Named(figure->charts[0], "x轴上方的面积"));
  EXPECT_FALSE(Named(figure->charts[0], "x轴下方的面积"));
}

TEST(IntegralFigureTest, AFailedIntegralShowsWhereTheExpressionCannotBeEvaluated) {
  const std::optional<Figure> figure = IntegralFigure({"1/x", 1, 0, false, 0});
  ASSERT_TRUE(figure);
  const Chart &chart = figure->charts[0];
  EXPECT_EQ(chart.title, "y = 1/x，从 0 到 1 的积分：解析失败");
  ASSERT_EQ(chart.curves.size(), 1u);  // no area
  for (const PlotPoint &p : chart.curves[0].points) {
    // The sample at x = 0 is a NaN gap, and every other sample is finite.
    if (p.x == 0) {
      EXPECT_TRUE(std::isnan(p.y));
    } else {
      ASSERT_EQ(p.y, 1 / p.x) << p.x;
    }
  }
  // Nowhere defined: the curve is all gaps, the axes still finite.
  const std::optional<Figure> nowhere = IntegralFigure({"ln(x)", -1, -2, false, 0});
  ASSERT_TRUE(nowhere);
  EXPECT_TRUE(FiniteRuns(nowhere->charts[0].curves[0].points).empty());
  EXPECT_TRUE(std::isfinite(ScalesOf(nowhere->charts[0]).y.lo));
}

TEST(IntegralFigureTest, NothingToDrawWithoutAnExpressionOrFiniteLimits) {
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_FALSE(IntegralFigure({"x^2", 1, 0, false, 0}));
  // An infinite upper limit or a NaN lower limit leaves no figure.
  EXPECT_FALSE(IntegralFigure({"x", inf, 0, false, 0}));
  EXPECT_FALSE(IntegralFigure({"x", 1, std::nan(""), false, 0}));
}

TEST(IntegralFigureTest, EqualAndHugeLimitsGiveARangeToDraw) {
  // Equal limits at 2 still get a range, one unit on each side: from 1 to 3.
  std::optional<Figure> figure = IntegralFigure({"x", 2, 2, true, 0});
  ASSERT_TRUE(figure);
  const Curve &around = figure->charts[0].curves.back();
  EXPECT_EQ(around.points.front().x, 1);
  EXPECT_EQ(around.points.back().x, 3);

  const double largest = std::numeric_limits<double>::max();
  // Limits of ±max give an x scale of exactly ±max, and the whole line stays one finite run.
  figure = IntegralFigure({"x", largest, -largest, true, 0});
  ASSERT_TRUE(figure);
  const Curve *line = Named(figure->charts[0], "y = x");
  ASSERT_TRUE(line);
  EXPECT_EQ(FiniteRuns(line->points).size(), 1u);
  EXPECT_EQ(FiniteRuns(line->points)[0].size(), line->points.size());
  const ChartScales scales = ScalesOf(figure->charts[0]);
  EXPECT_EQ(scales.x.lo, -largest);
  EXPECT_EQ(scales.x.hi, largest);
}

TEST(IntegralFigureTest, ALongExpressionIsCutInTheTitle) {
  const std::string longSum = [] {
    std::string text = "x";
    for (int i = 0; i < 30; ++i) text += "+x";
    return text;
  }();
  const std::optional<Figure> figure = IntegralFigure({longSum, 1, 0, true, 15.5});
  ASSERT_TRUE(figure);
  // The title keeps the first 40 characters of the expression and marks the cut with an ellipsis.
  EXPECT_EQ(figure->charts[0].title.rfind("y = " + longSum.substr(0, 40) + "…，从 0 到 1", 0), 0u)
      << figure->charts[0].title;
}

}  // namespace
