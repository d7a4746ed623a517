#pragma once

class QWidget;
struct Figure;

// Whether this build draws plots: they need Qt Charts, which a build may leave out. The
// windows show their "图形" buttons only when it does.
bool PlotsAvailable();

// Shows the figure in a plot window over the tool window, modal to it; returns when the
// user has closed the plot.
void ShowPlot(QWidget *toolWindow, const Figure &figure);
