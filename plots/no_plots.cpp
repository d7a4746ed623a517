// A build without Qt Charts: there is nothing to draw plots with, so the windows leave
// their "图形" buttons out.
#include "plots/show_plot.hpp"

bool PlotsAvailable() { return false; }

void ShowPlot(QWidget *, const Figure &) {}
