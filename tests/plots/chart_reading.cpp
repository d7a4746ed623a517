/*
 * Reads a plot window's Qt charts back into plain values so tests can compare them with the
 * figures they were built from. Point and series lookups go by legend name and merge every series
 * that carries that name. Legend and axis lookups read the chart's own markers and axes. WithPlot
 * runs an action that opens a dialog, checks that the dialog is a PlotWindow, and gives it to the
 * test body.
 */
#include "tests/plots/chart_reading.hpp"

#include <gtest/gtest.h>

#include <QAreaSeries>
#include <QLegendMarker>
#include <QLineSeries>
#include <QXYSeries>

#include "tests/support/ui_driver.hpp"

namespace {

// An area series keeps its outline in its upper series, so its points are read from there. Any
// other XY series is read directly, and a series of neither kind yields nullptr.
const QXYSeries *LineOf(const QAbstractSeries *series) {
  if (auto *area = qobject_cast<const QAreaSeries *>(series)) return area->upperSeries();
  return qobject_cast<const QXYSeries *>(series);
}

}  // namespace

QList<QPointF> CurvePoints(const QChartView *view, const QString &name) {
  QList<QPointF> points;
  for (const QAbstractSeries *series : view->chart()->series()) {
    if (series->name() != name) continue;
    // Series are appended in the chart's order, so a curve split at gaps into several same-named
    // series comes back as one list without the gap points. Series that have no XY points add
    // nothing.
    if (const QXYSeries *line = LineOf(series)) points.append(line->points());
  }
  return points;
}

int SeriesCount(const QChartView *view, const QString &name) {
  int count = 0;
  // The comparison converts to 0 or 1, so each series with the matching name adds exactly one.
  for (const QAbstractSeries *series : view->chart()->series()) count += series->name() == name;
  return count;
}

QStringList LegendNames(const QChartView *view) {
  QStringList names;
  for (const QLegendMarker *marker : view->chart()->legend()->markers()) {
    // Markers the chart hides are skipped, so a curve drawn as several series still counts as one
    // entry when only one of its markers is visible.
    if (marker->isVisible()) names.append(marker->label());
  }
  return names;
}

QValueAxis *Axis(const QChartView *view, Qt::Orientation orientation) {
  const QList<QAbstractAxis *> axes = view->chart()->axes(orientation);
  // Only the first axis of that orientation is read; the result is nullptr when the chart has none
  // or when that axis is not a QValueAxis.
  return axes.isEmpty() ? nullptr : qobject_cast<QValueAxis *>(axes.first());
}

void WithPlot(const std::function<void()> &open, const std::function<void(PlotWindow *)> &inside) {
  WithDialog(open, [&](QWidget *dialog) {
    auto *plot = qobject_cast<PlotWindow *>(dialog);
    // A failed ASSERT_TRUE returns only from this lambda, so `inside` is skipped and the message
    // names the dialog that opened instead.
    ASSERT_TRUE(plot) << "the dialog is " << dialog->objectName().toStdString();
    inside(plot);
  });
}
