#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

// What a plot window shows, built without widgets from the engine's own results: one or
// more charts stacked top to bottom, each with its curves. The plot window only draws it,
// so everything a chart shows is decided (and tested) here.

struct PlotPoint {
  double x = 0;
  double y = 0;
};

enum class CurveStyle {
  kLine,        // the points joined in order; a value that is not finite leaves a gap
  kMarkedLine,  // the same with each point marked: few points, each of them a value
  kMarkers,     // separate points: data, or one value picked out on a curve
  kAreaAbove,   // the curve where it lies above the x axis, filled down to the axis
  kAreaBelow,   // the curve where it lies below the x axis, filled up to the axis
};

struct Curve {
  std::string name;  // its entry in the legend
  CurveStyle style = CurveStyle::kLine;
  std::vector<PlotPoint> points;
};

struct Chart {
  std::string title;
  std::string xTitle, yTitle;
  std::vector<Curve> curves;
};

struct Figure {
  std::string title;  // the plot window's title
  std::vector<Chart> charts;
};

// The runs of consecutive points whose x and y are both finite: a line is drawn run by
// run, so that a value that cannot be computed shows as a gap instead of a jump to some
// arbitrary number (or an axis stretched to infinity).
std::vector<std::span<const PlotPoint>> FiniteRuns(std::span<const PlotPoint> points);

// count points from lo to hi, both included, evenly spaced. Each is formed as
// lo (1 - t) + hi t, which stays finite even when hi - lo is beyond the largest double.
std::vector<double> EvenSamples(double lo, double hi, std::size_t count);

// About count points from lo to hi, both included: lo, hi and the whole multiples of a
// round step (1, 2 or 5 times a power of ten) between them, at least count of them. Round
// values such as 0, where expressions often cannot be evaluated (1/x, ln(x)), are among
// them, so the gap shows instead of a line drawn straight across. Where the doubles are
// too coarse for such steps (a narrow range far from 0), the points are even instead.
std::vector<double> RoundSamples(double lo, double hi, std::size_t count);

// The sorted union of two sets of x values, each value once.
std::vector<double> MergedSamples(std::vector<double> a, const std::vector<double> &b);

// The parts of a curve above and below the x axis, for shading an integral's area in two
// tones: every point with its y clamped to y >= 0 (above) or y <= 0 (below), and where the
// curve crosses the axis between two points, the crossing itself (by the straight line
// between them), so that each tone ends on the axis instead of at the next sample.
std::vector<PlotPoint> AreaAbove(std::span<const PlotPoint> curve);
std::vector<PlotPoint> AreaBelow(std::span<const PlotPoint> curve);

// An axis: its range, and ticks at whole multiples of a round interval (1, 2 or 5 times a
// power of ten) labelled with as many digits as tell two neighbours apart.
struct AxisScale {
  double lo = 0;
  double hi = 1;
  double tickInterval = 0.2;
  std::string labelFormat = "%.1f";  // printf form of a tick label: "%.2f", "%.3g"
};

// The scale of an axis for the range lo..hi as the user zooms it: ticks about 5 apart.
// The range must be finite with lo < hi.
AxisScale ScaleForRange(double lo, double hi);

// The scale that shows every finite value with a margin of 5% of their spread on either
// side; a single value (or none) gets a range around it. The range never reaches beyond
// the largest double, however far apart the values lie.
AxisScale ScaleForValues(std::span<const double> values);

// The x and y scales of a chart: every finite point of every curve, and for a chart with
// an area also the x axis (y = 0) the area is filled to.
struct ChartScales {
  AxisScale x, y;
};
ChartScales ScalesOf(const Chart &chart);

// A text for a title, cut to at most maxCharacters characters (UTF-8 aware) with "…" at
// the end when it is longer: a typed expression may have a hundred thousand characters.
std::string Abbreviated(const std::string &text, std::size_t maxCharacters);
