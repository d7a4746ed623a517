#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/numeric_array.hpp"

// The curve-fitting modes of the expression window, built without widgets: the fits
// themselves, and their result texts. Each text is empty when its computation fails; the
// window then shows "运算错误". The plots of the same modes draw these same fits.

// The least-squares polynomial of degree n - 2 through the n points (x, y).
struct LeastSquaresFit {
  NumericArray coefficients, coefficientErrors;  // n - 1 each, the constant term first
  NumericArray fitted, residuals;                // n each
  double standardError = 0, rSquared = 0, r = 0;
  std::int32_t singular = 0;
};
// Nothing when x is empty or holds a single point (no coefficient is left to fit).
std::optional<LeastSquaresFit> FitLeastSquares(const NumericArray &x, const NumericArray &y);

// y brought to the count of x, as the spline modes read it: its first values, then zeros.
NumericArray YForEachX(const NumericArray &x, const NumericArray &y);

// The natural cubic spline table through the points (x, y), four coefficients a, b, c, d
// per point. Missing y values are 0, surplus ones are ignored; nothing when x is empty.
std::optional<NumericArray> SplineTable(const NumericArray &x, const NumericArray &y);

// Whether each x value is below the next: only then is the spline one curve from the
// first point to the last, whose value at a point means something.
bool StrictlyIncreasing(const NumericArray &x);

// The dependent values, coefficients (constant term first), fitted values, residuals,
// standard error, coefficient standard errors, r squared, r and the singular flag of the
// least-squares fit.
std::string LeastSquaresText(const NumericArray &x, const NumericArray &y);

// "方程系数：" and the spline table, row by row.
std::string SplineTableText(const NumericArray &x, const NumericArray &y);

// "y值:" and the value at the point of the natural cubic spline through (x, y), missing y
// values 0. Empty when a list is empty, the x values do not increase strictly, or the
// point lies outside them.
std::string SplineValueText(const NumericArray &x, const NumericArray &y, double point);
