#include "windows/curve_fit_figure.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/bounds.hpp"
#include "engine/fit/curve_fit.hpp"
#include "services/number_text.hpp"
#include "windows/curve_fit_texts.hpp"

namespace {

// Between two close knots a spline still bends: each interval gets at least this many
// points, as long as the knots are few enough for it to matter.
constexpr std::size_t kSplineIntervalSamples = 8;

constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();

Chart FitChart(std::string title) {
  Chart chart;
  chart.title = std::move(title);
  chart.xTitle = "x值";
  chart.yTitle = "y值";
  return chart;
}

Curve DataPoints(const NumericArray &x, const NumericArray &y) {
  Curve points{"数据点", CurveStyle::kMarkers, {}};
  for (std::size_t i = 0; i < x.Size() && i < y.Size(); ++i) points.points.push_back({x[i], y[i]});
  return points;
}

// The finite x values from the smallest to the largest, evenly, with the values themselves.
std::vector<double> OverTheData(const NumericArray &x) {
  std::vector<double> finite;
  for (double v : x.Values()) {
    if (std::isfinite(v)) finite.push_back(v);
  }
  if (finite.empty()) return finite;
  const auto [lo, hi] = std::minmax_element(finite.begin(), finite.end());
  return MergedSamples(RoundSamples(*lo, *hi, bounds::kPlotSamples), finite);
}

// Points from the first knot to the last (x strictly increasing): over the whole span,
// each knot, and a few in every interval.
std::vector<double> OverTheSpline(const NumericArray &x) {
  const std::size_t n = x.Size();
  std::vector<double> samples = RoundSamples(x[0], x[n - 1], bounds::kPlotSamples);
  if (n - 1 > bounds::kPlotSamples) {
    return MergedSamples(std::move(samples), {x.Values().begin(), x.Values().end()});
  }
  for (std::size_t k = 0; k + 1 < n; ++k) {
    samples =
        MergedSamples(std::move(samples), EvenSamples(x[k], x[k + 1], kSplineIntervalSamples + 1));
  }
  return samples;
}

Curve SplineCurve(const NumericArray &x, const NumericArray &table) {
  Curve curve{"样条曲线", CurveStyle::kLine, {}};
  for (double s : OverTheSpline(x)) {
    double y = kNotANumber;
    if (!CurveFit::SplineValue(x, table, s, y)) y = kNotANumber;
    curve.points.push_back({s, y});
  }
  return curve;
}

std::optional<Figure> LeastSquaresFigure(const NumericArray &x, const NumericArray &y) {
  const std::optional<LeastSquaresFit> fit = FitLeastSquares(x, y);
  if (!fit) return std::nullopt;
  std::string title = "最小二乘拟合：" + std::to_string(x.Size() - 2) + "次多项式";
  if (fit->singular) title += "（正规方程接近奇异，结果不可靠）";
  Chart chart = FitChart(std::move(title));
  chart.curves.push_back(DataPoints(x, y));
  Curve curve{"拟合曲线", CurveStyle::kLine, {}};
  for (double s : OverTheData(x)) {
    curve.points.push_back({s, CurveFit::PolynomialValue(fit->coefficients, s)});
  }
  chart.curves.push_back(std::move(curve));
  return Figure{"曲线拟合图形", {std::move(chart)}};
}

std::optional<Figure> SplineValueFigure(const NumericArray &x, const NumericArray &y,
                                        double point) {
  if (y.Empty() || !StrictlyIncreasing(x)) return std::nullopt;
  const std::optional<NumericArray> table = SplineTable(x, y);
  double value = 0;
  if (!table || !CurveFit::SplineValue(x, *table, point, value)) return std::nullopt;
  Chart chart =
      FitChart("三次样条插值：x = " + NumberToText(point) + " 处 y = " + NumberToText(value));
  chart.curves.push_back(DataPoints(x, YForEachX(x, y)));
  chart.curves.push_back(SplineCurve(x, *table));
  chart.curves.push_back({"插值点", CurveStyle::kMarkers, {{point, value}}});
  return Figure{"曲线拟合图形", {std::move(chart)}};
}

std::optional<Figure> SplineTableFigure(const NumericArray &x, const NumericArray &y) {
  const std::optional<NumericArray> table = SplineTable(x, y);
  if (!table) return std::nullopt;
  const bool oneCurve = StrictlyIncreasing(x);
  // Knots out of order make pieces that overlap or run backwards: no single curve joins
  // them, so only the points are drawn.
  Chart chart = FitChart(oneCurve ? "三次多项式方程：通过各点的自然三次样条"
                                  : "三次多项式方程：x值不是从小到大排列，画不出样条曲线");
  chart.curves.push_back(DataPoints(x, YForEachX(x, y)));
  if (oneCurve) chart.curves.push_back(SplineCurve(x, *table));
  return Figure{"曲线拟合图形", {std::move(chart)}};
}

}  // namespace

std::optional<Figure> CurveFitFigure(const FitRequest &request) {
  switch (request.mode) {
    case FitMode::kLeastSquares:
      return LeastSquaresFigure(request.x, request.y);
    case FitMode::kSplineValue:
      return SplineValueFigure(request.x, request.y, request.point);
    case FitMode::kSplineTable:
      return SplineTableFigure(request.x, request.y);
  }
  return std::nullopt;
}
