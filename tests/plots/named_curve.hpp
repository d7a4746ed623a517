#pragma once

#include <string>

#include "plots/figure.hpp"

// The chart's curve with the legend name, or nullptr.
inline const Curve *Named(const Chart &chart, const std::string &name) {
  for (const Curve &curve : chart.curves) {
    if (curve.name == name) return &curve;
  }
  return nullptr;
}
