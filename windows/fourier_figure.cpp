#include "windows/fourier_figure.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Up to this many samples each one is marked on its line; more would be a blur of marks.
constexpr std::size_t kMarkedSamples = 64;

CurveStyle StyleFor(std::size_t count) {
  return count <= kMarkedSamples ? CurveStyle::kMarkedLine : CurveStyle::kLine;
}

Curve AgainstIndex(std::string name, std::span<const double> values) {
  Curve curve{std::move(name), StyleFor(values.size()), {}};
  for (std::size_t k = 0; k < values.size(); ++k) {
    curve.points.push_back({static_cast<double>(k), values[k]});
  }
  return curve;
}

// Real and imaginary parts of a sequence, each against its index.
Chart PartsChart(std::string title, std::span<const double> re, std::span<const double> im) {
  Chart chart{std::move(title), "序号 j", "数据值", {}};
  chart.curves.push_back(AgainstIndex("实部", re));
  chart.curves.push_back(AgainstIndex("虚部", im));
  return chart;
}

Chart MagnitudeChart(std::span<const double> re, std::span<const double> im) {
  std::vector<double> magnitude;
  for (std::size_t k = 0; k < re.size(); ++k) magnitude.push_back(std::hypot(re[k], im[k]));
  Chart chart{"傅立叶变换的幅值", "序号 k", "幅值 |X(k)|", {}};
  chart.curves.push_back(AgainstIndex("|X(k)|", magnitude));
  return chart;
}

// The first n/2 + 1 places hold the power (re) at the frequency (im). A time interval of
// 0 leaves no frequency to draw against, and the index stands in for it.
Chart PeriodogramChart(std::span<const double> re, std::span<const double> im) {
  const std::size_t count = re.size() / 2 + 1;
  const bool byFrequency =
      std::all_of(im.begin(), im.begin() + count, [](double f) { return std::isfinite(f); });
  Chart chart{byFrequency ? "能谱周期图" : "能谱周期图（时间间隔为0，没有频率，按序号画出）",
              byFrequency ? "频率" : "序号 k",
              "功率",
              {}};
  Curve power{"功率", StyleFor(count), {}};
  for (std::size_t k = 0; k < count; ++k) {
    power.points.push_back({byFrequency ? im[k] : static_cast<double>(k), re[k]});
  }
  chart.curves.push_back(std::move(power));
  return chart;
}

}  // namespace

std::optional<Figure> FourierFigure(const FourierRequest &request) {
  const std::size_t count = std::min(request.re.Size(), request.im.Size());
  if (count == 0) return std::nullopt;
  const std::span<const double> re = request.re.Values().first(count);
  const std::span<const double> im = request.im.Values().first(count);
  Figure figure{"傅立叶变换图形", {}};
  figure.charts.push_back(
      PartsChart("输入数据", request.inputRe.Values(), request.inputIm.Values()));
  switch (request.operation) {
    case FourierOperation::kTransform:
      figure.charts.push_back(MagnitudeChart(re, im));
      break;
    case FourierOperation::kInverseTransform:
      figure.charts.push_back(PartsChart("傅立叶反变换", re, im));
      break;
    case FourierOperation::kWindow:
      figure.charts.push_back(PartsChart("加窗后的数据", re, im));
      break;
    case FourierOperation::kPeriodogram:
      figure.charts.push_back(PeriodogramChart(re, im));
      break;
  }
  return figure;
}
