#include "windows/integral_figure.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/bounds.hpp"
#include "engine/expr/expression_parse.hpp"
#include "services/number_text.hpp"

namespace {

// Characters of the expression a title shows; the rest is left out with "…".
constexpr std::size_t kTitleExpressionLength = 40;

// The expression is drawn this share of the distance between the limits beyond each of
// them, so that the area visibly ends at the limits.
constexpr long double kMargin = 0.1L;

double ClampedToDoubles(long double value) {
  constexpr long double largest = std::numeric_limits<double>::max();
  return static_cast<double>(std::clamp(value, -largest, largest));
}

}  // namespace

std::optional<Figure> IntegralFigure(const IntegralRequest &request) {
  ExpressionParse parser;
  if (!parser.CheckSyntax(request.expression) || !std::isfinite(request.upper) ||
      !std::isfinite(request.lower)) {
    return std::nullopt;
  }
  parser.ToPostfix();

  const double lo = std::min(request.lower, request.upper);
  const double hi = std::max(request.lower, request.upper);
  long double margin = (static_cast<long double>(hi) - lo) * kMargin;
  // Equal limits: the area is nothing, but the expression around them still shows.
  if (margin == 0) margin = std::max(1.0L, std::fabs(static_cast<long double>(lo)) * kMargin);
  const std::vector<double> xs =
      MergedSamples(RoundSamples(ClampedToDoubles(lo - margin), ClampedToDoubles(hi + margin),
                                 bounds::kPlotSamples),
                    {lo, hi});

  const std::string name = "y = " + Abbreviated(request.expression, kTitleExpressionLength);
  Curve curve{name, CurveStyle::kLine, {}};
  for (double x : xs) {
    const bool evaluated = parser.EvaluatePostfix(x) == ExpressionParse::kEvaluated;
    curve.points.push_back({x, evaluated ? parser.Value() : std::nan("")});
  }

  Chart chart;
  chart.title = name + "，从 " + NumberToText(request.lower) + " 到 " +
                NumberToText(request.upper) + " 的积分" +
                (request.integrated ? " = " + NumberToText(request.result) : "：解析失败");
  chart.xTitle = "自变量 x";
  chart.yTitle = "函数值 y";
  if (request.integrated) {
    const auto first = std::find_if(curve.points.begin(), curve.points.end(),
                                    [lo](const PlotPoint &p) { return p.x >= lo; });
    const auto last =
        std::find_if(first, curve.points.end(), [hi](const PlotPoint &p) { return p.x > hi; });
    const std::span<const PlotPoint> between(first, last);
    const Curve areas[] = {{"x轴上方的面积", CurveStyle::kAreaAbove, AreaAbove(between)},
                           {"x轴下方的面积", CurveStyle::kAreaBelow, AreaBelow(between)}};
    // A tone with no area at all would only add a legend entry for nothing.
    for (const Curve &area : areas) {
      if (std::any_of(area.points.begin(), area.points.end(),
                      [](const PlotPoint &p) { return std::isfinite(p.y) && p.y != 0; })) {
        chart.curves.push_back(area);
      }
    }
  }
  chart.curves.push_back(std::move(curve));
  return Figure{"积分图形", {std::move(chart)}};
}
