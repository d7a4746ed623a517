#pragma once

#include <optional>

#include "engine/numeric_array.hpp"
#include "plots/figure.hpp"

// The plot of a curve fit of the expression window: the data points and the fitted curve
// over the data's x range, drawn from the same fit the result box shows.

enum class FitMode {
  kLeastSquares,  // "二乘曲线拟合": the polynomial of degree n - 2
  kSplineValue,   // "三次样条插值": the spline and its value at one point
  kSplineTable,   // "三次多项式方程": the spline whose table the result lists
};

// What one press of "运算" fitted: the lists as read, the dependent values drawn for the
// least-squares mode, and the point of the spline value.
struct FitRequest {
  FitMode mode = FitMode::kLeastSquares;
  NumericArray x, y;
  double point = 0;
};

// Nothing where the result box shows "运算错误" for the same request.
std::optional<Figure> CurveFitFigure(const FitRequest &request);
