#pragma once

#include <QChartView>
#include <QList>
#include <QPointF>
#include <QStringList>
#include <QValueAxis>
#include <functional>

#include "plots/chart_view.hpp"
#include "plots/plot_window.hpp"

// Reads back what a plot window draws, as its charts hold it.

// The points of the curve with the legend name, in order: a curve with gaps is drawn as
// several series of that name, an area as the upper line of its series.
QList<QPointF> CurvePoints(const QChartView *view, const QString &name);

// How many series draw the curve: one more for each gap.
int SeriesCount(const QChartView *view, const QString &name);

// The names of the legend's visible entries, in order.
QStringList LegendNames(const QChartView *view);

QValueAxis *Axis(const QChartView *view, Qt::Orientation orientation);

// Runs an action that opens a plot window (a click on a "图形" button), runs `inside` with
// the window once it is up, then closes it.
void WithPlot(const std::function<void()> &open, const std::function<void(PlotWindow *)> &inside);
