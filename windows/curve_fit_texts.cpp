/*
 * Computes the curve fits without widgets and turns them into result texts whose lines end in
 * \r\n. FitLeastSquares and SplineTable size the output arrays, call CurveFit, and return nothing
 * on failure. The text functions then return an empty string. SplineValueText checks the ordering
 * of x before building any table.
 */
#include "windows/curve_fit_texts.hpp"

#include <span>
#include <vector>

#include "engine/fit/curve_fit.hpp"
#include "services/number_text.hpp"

namespace {

void AppendValues(std::string &text, std::span<const double> values) {
  // Each value goes on its own line ending in \r\n, including the last one.
  for (double value : values) text += NumberToText(value) + "\r\n";
}

NumericArray Zeros(std::size_t count) { return NumericArray::Vector(std::vector<double>(count)); }

}  // namespace

NumericArray YForEachX(const NumericArray &x, const NumericArray &y) {
  std::vector<double> values(x.Size());
  // With three x values and two y values the result is y0, y1, 0. Surplus y values are dropped.
  for (std::size_t i = 0; i < values.size() && i < y.Size(); ++i) values[i] = y[i];
  return NumericArray::Vector(std::move(values));
}

std::optional<LeastSquaresFit> FitLeastSquares(const NumericArray &x, const NumericArray &y) {
  const std::size_t n = x.Size();
  if (n == 0) return std::nullopt;
  // One coefficient fewer than points: with a single point there is nothing to fit, and
  // the fit refuses the empty coefficient array.
  LeastSquaresFit fit{Zeros(n - 1), Zeros(n - 1), Zeros(n), Zeros(n)};
  // For 4 points the arrays hold 3 coefficients (a quadratic) and 4 fitted values and residuals.
  // CurveFit fills them in place.
  if (!CurveFit::LeastSquares(x, y, fit.coefficients, fit.fitted, fit.residuals, fit.standardError,
                              fit.coefficientErrors, fit.rSquared, fit.r, fit.singular)) {
    return std::nullopt;
  }
  return fit;
}

std::optional<NumericArray> SplineTable(const NumericArray &x, const NumericArray &y) {
  if (x.Empty()) return std::nullopt;
  // One row of four per knot, so 5 knots give a 5 by 4 table. y is brought to the count of x
  // first.
  NumericArray table = NumericArray::Matrix(static_cast<std::int32_t>(x.Size()), 4);
  if (!CurveFit::SplineCoefficients(x, YForEachX(x, y), table)) return std::nullopt;
  return table;
}

bool StrictlyIncreasing(const NumericArray &x) {
  for (std::size_t i = 0; i + 1 < x.Size(); ++i) {
    // The negated comparison also fails when either value is NaN, so a NaN in x counts as not
    // increasing.
    if (!(x[i] < x[i + 1])) return false;
  }
  return true;
}

std::string LeastSquaresText(const NumericArray &x, const NumericArray &y) {
  const std::optional<LeastSquaresFit> fit = FitLeastSquares(x, y);
  if (!fit) return std::string();
  std::string text = "相关变量观察值：\r\n";
  AppendValues(text, y.Values());
  text += "\r\n多项式系数：\r\n";
  AppendValues(text, fit->coefficients.Values());
  text += "\r\ny估值：\r\n";
  AppendValues(text, fit->fitted.Values());
  text += "\r\n残差值：\r\n";
  AppendValues(text, fit->residuals.Values());
  text += "\r\n标准误差：\r\n" + NumberToText(fit->standardError) + "\r\n";
  text += "\r\n估计标准误差：\r\n";
  AppendValues(text, fit->coefficientErrors.Values());
  text += "\r\nr平方值：\r\n" + NumberToText(fit->rSquared) + "\r\n";
  text += "\r\nr值：\r\n" + NumberToText(fit->r) + "\r\n";
  // The flag is printed as a number, and it is the only value with no trailing line break.
  text += "\r\n是否奇异：\r\n" + NumberToText(fit->singular);
  return text;
}

std::string SplineTableText(const NumericArray &x, const NumericArray &y) {
  const std::optional<NumericArray> table = SplineTable(x, y);
  if (!table) return std::string();
  std::string text = "方程系数：\r\n";
  AppendValues(text, table->Values());
  return text;
}

std::string SplineValueText(const NumericArray &x, const NumericArray &y, double point) {
  // Equal or falling neighbours leave the spline undefined between them: a value read
  // from such a table would be a number without meaning.
  if (y.Empty() || !StrictlyIncreasing(x)) return std::string();
  const std::optional<NumericArray> table = SplineTable(x, y);
  double value = 0;
  if (!table || !CurveFit::SplineValue(x, *table, point, value)) return std::string();
  return "y值:" + NumberToText(value);
}
