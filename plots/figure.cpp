#include "plots/figure.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kLargest = std::numeric_limits<double>::max();

bool IsFinitePoint(const PlotPoint &p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// Where the straight line from a to b crosses y = 0 (a and b on opposite sides).
PlotPoint Crossing(const PlotPoint &a, const PlotPoint &b) {
  const double t = a.y / (a.y - b.y);
  return {a.x + (b.x - a.x) * t, 0.0};
}

// The curve with its y clamped by `clamp`, crossings of the axis added.
template <class Clamp>
std::vector<PlotPoint> ClampedArea(std::span<const PlotPoint> curve, Clamp clamp) {
  std::vector<PlotPoint> area;
  area.reserve(curve.size());
  for (std::size_t i = 0; i < curve.size(); ++i) {
    const PlotPoint &p = curve[i];
    if (i > 0 && IsFinitePoint(p) && IsFinitePoint(curve[i - 1]) &&
        ((curve[i - 1].y < 0 && p.y > 0) || (curve[i - 1].y > 0 && p.y < 0))) {
      area.push_back(Crossing(curve[i - 1], p));
    }
    area.push_back({p.x, std::isfinite(p.y) ? clamp(p.y) : p.y});
  }
  return area;
}

double Clamped(long double value) {
  return static_cast<double>(std::clamp<long double>(value, -kLargest, kLargest));
}

bool HasArea(const Chart &chart) {
  return std::any_of(chart.curves.begin(), chart.curves.end(), [](const Curve &c) {
    return c.style == CurveStyle::kAreaAbove || c.style == CurveStyle::kAreaBelow;
  });
}

}  // namespace

std::vector<std::span<const PlotPoint>> FiniteRuns(std::span<const PlotPoint> points) {
  std::vector<std::span<const PlotPoint>> runs;
  std::size_t i = 0;
  while (i < points.size()) {
    while (i < points.size() && !IsFinitePoint(points[i])) ++i;
    const std::size_t start = i;
    while (i < points.size() && IsFinitePoint(points[i])) ++i;
    if (i > start) runs.push_back(points.subspan(start, i - start));
  }
  return runs;
}

std::vector<double> EvenSamples(double lo, double hi, std::size_t count) {
  std::vector<double> samples(count);
  if (count == 1) samples[0] = lo;
  for (std::size_t i = 0; count > 1 && i < count; ++i) {
    const double t = static_cast<double>(i) / static_cast<double>(count - 1);
    samples[i] = lo * (1 - t) + hi * t;
  }
  if (count > 1) samples.back() = hi;  // exactly, whatever the rounding of t
  return samples;
}

std::vector<double> RoundSamples(double lo, double hi, std::size_t count) {
  if (!(lo < hi) || count < 2) return {lo};
  const long double raw = (static_cast<long double>(hi) - lo) / static_cast<long double>(count);
  const long double power = std::pow(10.0L, std::floor(std::log10(raw)));
  const long double mantissa = raw / power;
  const long double step = (mantissa >= 5 ? 5 : mantissa >= 2 ? 2 : 1) * power;
  const long double first = std::ceil(lo / step), last = std::floor(hi / step);
  std::vector<double> samples;
  if (last - first <= 5.0L * static_cast<long double>(count)) {
    samples.push_back(lo);
    for (long double k = first; k <= last; ++k) samples.push_back(static_cast<double>(k * step));
    samples.push_back(hi);
    samples = MergedSamples(std::move(samples), {});
  }
  if (samples.size() < count) return EvenSamples(lo, hi, count);
  return samples;
}

std::vector<double> MergedSamples(std::vector<double> a, const std::vector<double> &b) {
  a.insert(a.end(), b.begin(), b.end());
  std::sort(a.begin(), a.end());
  a.erase(std::unique(a.begin(), a.end()), a.end());
  return a;
}

std::vector<PlotPoint> AreaAbove(std::span<const PlotPoint> curve) {
  return ClampedArea(curve, [](double y) { return std::max(y, 0.0); });
}

std::vector<PlotPoint> AreaBelow(std::span<const PlotPoint> curve) {
  return ClampedArea(curve, [](double y) { return std::min(y, 0.0); });
}

AxisScale ScaleForRange(double lo, double hi) {
  AxisScale scale;
  scale.lo = lo;
  scale.hi = hi;
  // About five intervals, each 1, 2 or 5 times a power of ten. The span is taken in long
  // double, where even the distance between the two largest doubles is an ordinary number.
  // Ticks never come closer than the doubles near the range can tell apart.
  const double largest = std::max(std::fabs(lo), std::fabs(hi));
  const long double span = static_cast<long double>(hi) - lo;
  const long double raw = std::max(span / 5, std::ldexp(static_cast<long double>(largest), -48));
  const long double power = std::pow(10.0L, std::floor(std::log10(raw)));
  const long double mantissa = raw / power;
  const long double nice = mantissa < 1.5L ? 1 : mantissa < 3.5L ? 2 : mantissa < 7.5L ? 5 : 10;
  scale.tickInterval = Clamped(nice * power);

  // Enough digits to tell two neighbouring ticks apart; plain decimals in the everyday
  // range, the exponent form beyond it.
  const int magnitude = static_cast<int>(std::floor(std::log10(largest)));
  const int step = static_cast<int>(std::floor(std::log10(scale.tickInterval)));
  if (magnitude < 7 && step >= -6) {
    scale.labelFormat = "%." + std::to_string(std::max(0, -step)) + "f";
  } else {
    scale.labelFormat = "%." + std::to_string(std::clamp(magnitude - step + 1, 1, 17)) + "g";
  }
  return scale;
}

AxisScale ScaleForValues(std::span<const double> values) {
  double lo = kLargest, hi = -kLargest;
  bool any = false;
  for (double v : values) {
    if (!std::isfinite(v)) continue;
    lo = std::min(lo, v);
    hi = std::max(hi, v);
    any = true;
  }
  if (!any) return ScaleForRange(-1, 1);
  long double margin = (static_cast<long double>(hi) - lo) * 0.05L;
  // A single value: a range as wide as a tenth of it on either side, or 1 around 0.
  if (margin == 0) margin = lo == 0 ? 1.0L : std::fabs(static_cast<long double>(lo)) * 0.1L;
  return ScaleForRange(Clamped(lo - margin), Clamped(hi + margin));
}

ChartScales ScalesOf(const Chart &chart) {
  std::vector<double> xs, ys;
  for (const Curve &curve : chart.curves) {
    for (const PlotPoint &p : curve.points) {
      if (!IsFinitePoint(p)) continue;
      xs.push_back(p.x);
      ys.push_back(p.y);
    }
  }
  if (HasArea(chart)) ys.push_back(0.0);
  return {ScaleForValues(xs), ScaleForValues(ys)};
}

std::string Abbreviated(const std::string &text, std::size_t maxCharacters) {
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A character starts at every byte that is not a UTF-8 continuation byte.
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    if (characters == maxCharacters) return text.substr(0, i) + "…";
    ++characters;
  }
  return text;
}
