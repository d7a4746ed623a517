#pragma once

#include <optional>

#include "engine/numeric_array.hpp"
#include "plots/figure.hpp"

// The plot of a one-dimensional Fourier operation: the input data on top, and below it
// what the operation gave, as the lists show it: the magnitude of the transform against
// its index, the periodogram's power against the frequency, the inverse transform or the
// windowed data as real and imaginary parts.

enum class FourierOperation { kTransform, kInverseTransform, kWindow, kPeriodogram };

// What one press of "开始计算" worked on and what it left in the data set.
struct FourierRequest {
  FourierOperation operation = FourierOperation::kTransform;
  NumericArray inputRe, inputIm;  // the lists as read
  NumericArray re, im;            // the engine's results
};

// Nothing when the operation left no results.
std::optional<Figure> FourierFigure(const FourierRequest &request);
