/*
 * Turns the results of the equation solver and of the summary statistics into text for a result
 * box. Each number goes on its own CRLF-ended line under a heading. When a computation refuses its
 * input, the function returns an empty string instead of text.
 */
#include "windows/equation_stats_texts.hpp"

#include <algorithm>
#include <span>
#include <utility>

#include "engine/bounds.hpp"
#include "engine/linear/gauss_jordan.hpp"
#include "engine/stats/summary_stats.hpp"
#include "services/number_text.hpp"

namespace {

// Each value becomes one line of its own, so a list of three numbers adds three CRLF-ended lines.
void AppendValues(std::string &text, std::span<const double> values) {
  for (double value : values) text += NumberToText(value) + "\r\n";
}

}  // namespace

// Prints the solution x, the inverse of a, and its determinant. It returns an empty string when
// GaussJordan::Solve reports failure.
std::string EquationsText(const NumericArray &a, const NumericArray &b) {
  // The window fills two coefficient columns, so its systems have two unknowns at least;
  // the solver takes at most bounds::kEquations. A system of another size fails its shape check.
  const auto n =
      static_cast<std::int32_t>(std::clamp<std::size_t>(b.Size(), 2, bounds::kEquations));
  // A copy goes to the solver, so the caller's b is left as it was whatever Solve does with it.
  NumericArray rightSide = b;
  // The solution and inverse are sized n and n by n up front, for Solve to fill.
  NumericArray x = NumericArray::Vector(std::vector<double>(static_cast<std::size_t>(n)));
  NumericArray inverse = NumericArray::Matrix(n, n);
  double det = 0;
  if (!GaussJordan::Solve(a, rightSide, x, inverse, det)) return std::string();

  std::string text = "x变量解：\r\n";
  AppendValues(text, x.Values());
  text += "\r\nx变量系数逆阵：\r\n";
  // The inverse prints row by row, with two spaces between entries and a blank line after each
  // row.
  for (std::int32_t row = 0; row < n; ++row) {
    for (std::int32_t column = 0; column < n; ++column) {
      text += NumberToText(inverse.At(row, column)) + "  ";
    }
    text += "\r\n\r\n";
  }
  text += "x矩阵行列式：" + NumberToText(det) + "\r\n";
  return text;
}

std::string StatisticsText(const NumericArray &table) {
  // A table that is not two-dimensional, or has no elements, gives no text.
  if (table.DimensionCount() != 2 || table.Empty()) return std::string();
  // Every statistic vector gets one slot per entry of the first dimension, the size the table's
  // rows set.
  const std::int32_t rows = table.Count(0);
  const auto column = [rows] {
    return NumericArray::Vector(std::vector<double>(static_cast<std::size_t>(rows)));
  };
  NumericArray minimum = column(), maximum = column(), range = column(), sum = column(),
               mean = column(), variance = column(), deviation = column(), error = column(),
               median = column();
  if (!SummaryStats::Compute(table, minimum, maximum, range, sum, mean, variance, deviation, error,
                             median)) {
    return std::string();
  }
  // The order of this table is the order of the blocks in the output; each heading after the first
  // starts with a blank line.
  const std::pair<const char *, const NumericArray *> blocks[] = {
      {"最小值:\r\n", &minimum},           {"\r\n最大值:\r\n", &maximum},
      {"\r\n范围值:\r\n", &range},         {"\r\n总和值:\r\n", &sum},
      {"\r\n平均值:\r\n", &mean},          {"\r\n方差值:\r\n", &variance},
      {"\r\n标准偏差值:\r\n", &deviation}, {"\r\n标准误差值:\r\n", &error},
      {"\r\n中位数值:\r\n", &median}};
  std::string text;
  for (const auto &[heading, values] : blocks) {
    text += heading;
    AppendValues(text, values->Values());
  }
  return text;
}
