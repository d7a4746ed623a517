#include "windows/curve_fit_figure.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/bounds.hpp"
#include "tests/plots/named_curve.hpp"
#include "windows/curve_fit_texts.hpp"

namespace {

// The curve's value at x, which must be one of its points.
double ValueAt(const Curve &curve, double x) {
  const auto p = std::find_if(curve.points.begin(), curve.points.end(),
                              [x](const PlotPoint &point) { return point.x == x; });
  EXPECT_NE(p, curve.points.end()) << "no point at " << x;
  return p == curve.points.end() ? std::nan("") : p->y;
}

FitRequest Request(FitMode mode, std::vector<double> x, std::vector<double> y, double point = 0) {
  return {mode, NumericArray::Vector(std::move(x)), NumericArray::Vector(std::move(y)), point};
}

TEST(CurveFitFigureTest, LeastSquaresDrawsThePointsAndThePolynomialOfTheResult) {
  const FitRequest request = Request(FitMode::kLeastSquares, {1, 2, 4, 8}, {3, 17, 5, 11});
  const std::optional<Figure> figure = CurveFitFigure(request);
  ASSERT_TRUE(figure);
  ASSERT_EQ(figure->charts.size(), 1u);
  const Chart &chart = figure->charts[0];
  EXPECT_EQ(chart.title, "最小二乘拟合：2次多项式");
  EXPECT_EQ(chart.xTitle, "x值");

  const Curve *points = Named(chart, "数据点");
  ASSERT_TRUE(points);
  EXPECT_EQ(points->style, CurveStyle::kMarkers);
  ASSERT_EQ(points->points.size(), 4u);
  EXPECT_EQ(points->points[1].x, 2);
  EXPECT_EQ(points->points[1].y, 17);

  // Through the data's range, densely, and at each x exactly the fitted value the result
  // lists.
  const Curve *curve = Named(chart, "拟合曲线");
  ASSERT_TRUE(curve);
  EXPECT_GE(curve->points.size(), bounds::kPlotSamples);
  EXPECT_EQ(curve->points.front().x, 1);
  EXPECT_EQ(curve->points.back().x, 8);
  EXPECT_TRUE(std::is_sorted(curve->points.begin(), curve->points.end(),
                             [](auto &a, auto &b) { return a.x < b.x; }));
  const std::optional<LeastSquaresFit> fit = FitLeastSquares(request.x, request.y);
  ASSERT_TRUE(fit);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(ValueAt(*curve, request.x[i]), fit->fitted[i]) << i;
  }
  // Between the points it is the quadratic c0 + c1 x + c2 x^2.
  const auto &c = fit->coefficients;
  for (const PlotPoint &p : curve->points) {
    ASSERT_NEAR(p.y, c[0] + c[1] * p.x + c[2] * p.x * p.x, 1e-9) << p.x;
  }
}

TEST(CurveFitFigureTest, LeastSquaresSaysWhenTheFitIsUnreliable) {
  // Equal x values leave the normal equations singular.
  const std::optional<Figure> figure =
      CurveFitFigure(Request(FitMode::kLeastSquares, {2, 2, 2}, {1, 5, 9}));
  ASSERT_TRUE(figure);
  EXPECT_EQ(figure->charts[0].title, "最小二乘拟合：1次多项式（正规方程接近奇异，结果不可靠）");
}

TEST(CurveFitFigureTest, NothingToDrawWhereTheResultIsAnError) {
  const FitRequest requests[] = {
      Request(FitMode::kLeastSquares, {}, {}),
      Request(FitMode::kLeastSquares, {1}, {5}),  // a single point leaves no coefficient
      Request(FitMode::kSplineValue, {0, 1, 2}, {}),
      Request(FitMode::kSplineValue, {0, 1, 2}, {0, 1, 0}, 2.5),  // beyond the points
      Request(FitMode::kSplineValue, {0, 2, 1}, {0, 1, 0}, 0.5),  // not increasing
      Request(FitMode::kSplineTable, {}, {1}),
  };
  for (const FitRequest &request : requests) {
    EXPECT_FALSE(CurveFitFigure(request)) << request.x.Size() << " " << request.point;
    // The same requests give "运算错误" in the result box.
  }
}

TEST(CurveFitFigureTest, SplineValueDrawsTheSplineThroughThePointsAndItsValue) {
  const std::optional<Figure> figure =
      CurveFitFigure(Request(FitMode::kSplineValue, {0, 1, 2}, {0, 1, 0}, 0.5));
  ASSERT_TRUE(figure);
  const Chart &chart = figure->charts[0];
  EXPECT_EQ(chart.title, "三次样条插值：x = 0.5 处 y = 0.6875");
  const Curve *spline = Named(chart, "样条曲线");
  ASSERT_TRUE(spline);
  // The natural spline through (0, 0), (1, 1), (2, 0): 1.5 t - 0.5 t^3 on the first
  // interval, symmetric on the second; through every knot.
  const struct { double x, y; } table[] = {{0, 0}, {0.5, 0.6875}, {1, 1}, {1.5, 0.6875}, {2, 0}};
  for (const auto &row : table) EXPECT_DOUBLE_EQ(ValueAt(*spline, row.x), row.y) << row.x;
  for (const PlotPoint &p : spline->points) {
    const double t = std::min(p.x, 2 - p.x);
    ASSERT_NEAR(p.y, 1.5 * t - 0.5 * t * t * t, 1e-12) << p.x;
  }
  const Curve *picked = Named(chart, "插值点");
  ASSERT_TRUE(picked);
  ASSERT_EQ(picked->points.size(), 1u);
  EXPECT_EQ(picked->points[0].x, 0.5);
  EXPECT_EQ(picked->points[0].y, 0.6875);
}

TEST(CurveFitFigureTest, SplineTableDrawsMissingYAsZeroAndNoCurveThroughDisorderedKnots) {
  std::optional<Figure> figure = CurveFitFigure(Request(FitMode::kSplineTable, {0, 1, 5}, {2}));
  ASSERT_TRUE(figure);
  const Curve *points = Named(figure->charts[0], "数据点");
  ASSERT_TRUE(points);
  ASSERT_EQ(points->points.size(), 3u);
  EXPECT_EQ(points->points[2].y, 0);
  // The short interval from 0 to 1 still gets several points of its own.
  const Curve *spline = Named(figure->charts[0], "样条曲线");
  ASSERT_TRUE(spline);
  EXPECT_GE(std::count_if(spline->points.begin(), spline->points.end(),
                          [](const PlotPoint &p) { return p.x > 0 && p.x < 1; }),
            8);

  figure = CurveFitFigure(Request(FitMode::kSplineTable, {0, 2, 1}, {0, 1, 0}));
  ASSERT_TRUE(figure);
  EXPECT_EQ(figure->charts[0].title, "三次多项式方程：x值不是从小到大排列，画不出样条曲线");
  EXPECT_TRUE(Named(figure->charts[0], "数据点"));
  EXPECT_FALSE(Named(figure->charts[0], "样条曲线"));
}

TEST(CurveFitFigureTest, HugeDataGiveGapsAndFiniteAxes) {
  // Powers of 1e200 overflow: the fit's values are not finite anywhere.
  const std::optional<Figure> figure =
      CurveFitFigure(Request(FitMode::kLeastSquares, {-1e200, 0, 1e200}, {1, 2, 3}));
  ASSERT_TRUE(figure);
  const ChartScales scales = ScalesOf(figure->charts[0]);
  for (const AxisScale &axis : {scales.x, scales.y}) {
    EXPECT_TRUE(std::isfinite(axis.lo) && std::isfinite(axis.hi) && axis.lo < axis.hi);
    EXPECT_TRUE(std::isfinite(axis.tickInterval) && axis.tickInterval > 0);
  }
  EXPECT_LE(scales.x.lo, -1e200);
  EXPECT_GE(scales.x.hi, 1e200);
}

}  // namespace
