#pragma once

#include <optional>
#include <string>

#include "plots/figure.hpp"

// The plot of an expression's integral: the expression a little beyond the two limits and
// the area of the integral between them, above and below the x axis in two tones, with
// the result in the title.

// What one press of "解析" integrated, and what came of it.
struct IntegralRequest {
  std::string expression;  // as the parser reads it (full-width forms replaced)
  double upper = 0, lower = 0;
  bool integrated = false;  // false: the result box shows "解析失败"
  double result = 0;
};

// Nothing when the expression fails the syntax check or a limit is not finite: there is
// no curve to draw. A failed integral still draws the expression, with gaps where it
// cannot be evaluated (which shows why it failed), but no area.
std::optional<Figure> IntegralFigure(const IntegralRequest &request);
