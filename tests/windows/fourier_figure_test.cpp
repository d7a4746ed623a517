/*
 * Checks how FourierFigure turns one Fourier request into a figure of two charts: the input on
 * top, and below it a chart that depends on the operation. Computed builds a request the way one
 * press of the compute button does, keeping the input and running the engine on copies whose
 * results are stored in request.re and request.im. The tests cover the chart titles, curve names,
 * point values, the fallback to an index axis, gaps for values that are not finite, the drawing
 * style for many samples, and the case where there is nothing to draw.
 */
#include "windows/fourier_figure.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/fourier/fourier_transform.hpp"
#include "tests/plots/named_curve.hpp"

namespace {

// The request of one press of "开始计算": the input, and the engine's results.
FourierRequest Computed(FourierOperation operation, std::vector<double> re, std::vector<double> im,
                        double dt = 1, int window = 0) {
  // The input is stored twice. request.re and request.im are the copies that the engine call below
  // overwrites, and the figure reads its result curves from them.
  FourierRequest request{operation, NumericArray::Vector(re), NumericArray::Vector(im),
                         NumericArray::Vector(re), NumericArray::Vector(im)};
  // The sample count is taken from re, so im must have the same length.
  const int n = static_cast<int>(re.size());
  switch (operation) {
    case FourierOperation::kTransform:
      EXPECT_TRUE(FourierTransform::Transform(request.re, request.im, n));
      break;
    case FourierOperation::kInverseTransform:
      EXPECT_TRUE(FourierTransform::InverseTransform(request.re, request.im, n));
      break;
    case FourierOperation::kWindow:
      EXPECT_TRUE(FourierTransform::ApplyWindow(request.re, request.im, n, window));
      break;
    case FourierOperation::kPeriodogram:
      EXPECT_TRUE(FourierTransform::Periodogram(request.re, request.im, dt));
      break;
  }
  return request;
}

TEST(FourierFigureTest, TheInputAboveTheMagnitudeOfTheTransform) {
  const FourierRequest request = Computed(FourierOperation::kTransform, {1, 2, 3, 4}, {0, 0, 0, 0});
  const std::optional<Figure> figure = FourierFigure(request);
  ASSERT_TRUE(figure);
  ASSERT_EQ(figure->charts.size(), 2u);
  const Chart &input = figure->charts[0];
  EXPECT_EQ(input.title, "输入数据");
  const Curve *re = Named(input, "实部");
  ASSERT_TRUE(re && Named(input, "虚部"));
  ASSERT_EQ(re->points.size(), 4u);
  EXPECT_EQ(re->points[2].x, 2);
  EXPECT_EQ(re->points[2].y, 3);
  EXPECT_EQ(re->style, CurveStyle::kMarkedLine);

  const Chart &spectrum = figure->charts[1];
  EXPECT_EQ(spectrum.title, "傅立叶变换的幅值");
  EXPECT_EQ(spectrum.xTitle, "序号 k");
  const Curve *magnitude = Named(spectrum, "|X(k)|");
  ASSERT_TRUE(magnitude);
  ASSERT_EQ(magnitude->points.size(), 4u);
  // 10, -2 + 2i, -2, -2 - 2i (up to the transform's angle step).
  const double expected[] = {10, std::sqrt(8.0), 2, std::sqrt(8.0)};
  for (std::size_t k = 0; k < 4; ++k) {
    EXPECT_EQ(magnitude->points[k].x, static_cast<double>(k));
    // Exact equality shows that the plotted magnitude is the hypot of the result pair. The
    // tolerance check on the next line compares it with the exact values.
    EXPECT_EQ(magnitude->points[k].y, std::hypot(request.re[k], request.im[k])) << k;
    EXPECT_NEAR(magnitude->points[k].y, expected[k], 1e-6) << k;
  }
}

TEST(FourierFigureTest, InverseAndWindowShowTheirSequences) {
  const struct {
    FourierOperation operation;
    const char *title;
  } cases[] = {{FourierOperation::kInverseTransform, "傅立叶反变换"},
               {FourierOperation::kWindow, "加窗后的数据"}};
  for (const auto &c : cases) {
    // Window 2 is the Hanning window, and the same input also goes through the inverse transform.
    // Both plot the result pair point for point as real and imaginary curves.
    const FourierRequest request = Computed(c.operation, {1, 1, 1, 1}, {0, 1, 0, 1}, 1, 2);
    const std::optional<Figure> figure = FourierFigure(request);
    ASSERT_TRUE(figure);
    const Chart &result = figure->charts[1];
    EXPECT_EQ(result.title, c.title);
    for (const char *part : {"实部", "虚部"}) {
      const Curve *curve = Named(result, part);
      ASSERT_TRUE(curve) << part;
      const NumericArray &values = std::string(part) == "实部" ? request.re : request.im;
      ASSERT_EQ(curve->points.size(), 4u);
      for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(curve->points[k].y, values[k]) << part << k;
    }
  }
}

TEST(FourierFigureTest, PeriodogramAgainstFrequencyOrIndexWhenThereIsNone) {
  FourierRequest request =
      Computed(FourierOperation::kPeriodogram, {1, 2, 3, 4}, {0, 0, 0, 0}, 0.5);
  std::optional<Figure> figure = FourierFigure(request);
  ASSERT_TRUE(figure);
  const Chart &byFrequency = figure->charts[1];
  EXPECT_EQ(byFrequency.title, "能谱周期图");
  EXPECT_EQ(byFrequency.xTitle, "频率");
  const Curve *power = Named(byFrequency, "功率");
  ASSERT_TRUE(power);
  // Powers 6.25, 1, 0.25 at the frequencies 0, 0.5, 1; the transform values after them
  // are no part of it.
  const PlotPoint expected[] = {{0, 6.25}, {0.5, 1}, {1, 0.25}};
  // Four samples give three power points. The figure stops before the transform values that the
  // engine leaves after the powers.
  ASSERT_EQ(power->points.size(), 3u);
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_DOUBLE_EQ(power->points[k].x, expected[k].x) << k;
    EXPECT_DOUBLE_EQ(power->points[k].y, expected[k].y) << k;
  }

  // A time interval of 0 gives the frequencies NaN and infinity.
  request = Computed(FourierOperation::kPeriodogram, {1, 2, 3, 4}, {0, 0, 0, 0}, 0);
  figure = FourierFigure(request);
  ASSERT_TRUE(figure);
  EXPECT_EQ(figure->charts[1].xTitle, "序号 k");
  const Curve *byIndex = Named(figure->charts[1], "功率");
  ASSERT_TRUE(byIndex);
  EXPECT_EQ(byIndex->points[2].x, 2);
  EXPECT_DOUBLE_EQ(byIndex->points[2].y, 0.25);
}

TEST(FourierFigureTest, ValuesThatAreNotFiniteLeaveGaps) {
  // The Hanning window of a single sample is 0/0.
  const FourierRequest request = Computed(FourierOperation::kWindow, {5}, {1}, 1, 2);
  const std::optional<Figure> figure = FourierFigure(request);
  ASSERT_TRUE(figure);
  const Curve *re = Named(figure->charts[1], "实部");
  ASSERT_TRUE(re);
  ASSERT_EQ(re->points.size(), 1u);
  // The NaN point is kept, so the x positions stay aligned, but it belongs to no finite run and no
  // line is drawn through it.
  EXPECT_TRUE(std::isnan(re->points[0].y));
  EXPECT_TRUE(FiniteRuns(re->points).empty());
}

TEST(FourierFigureTest, ManySamplesAreDrawnWithoutMarksAndNoResultIsNothingToDraw) {
  std::vector<double> re(8192, 1.0), im(8192, 0.0);
  const std::optional<Figure> figure =
      FourierFigure(Computed(FourierOperation::kTransform, re, im));
  ASSERT_TRUE(figure);
  const Curve *magnitude = Named(figure->charts[1], "|X(k)|");
  ASSERT_TRUE(magnitude);
  // 8192 samples are drawn as a plain line, while the four-sample charts above use marked lines.
  EXPECT_EQ(magnitude->style, CurveStyle::kLine);
  EXPECT_EQ(magnitude->points.size(), 8192u);

  // A request with empty result arrays, and input parts of unequal length, gives no figure at all.
  EXPECT_FALSE(FourierFigure({FourierOperation::kTransform, NumericArray::Vector({1, 2}),
                              NumericArray::Vector({0}), NumericArray(), NumericArray()}));
}

}  // namespace
