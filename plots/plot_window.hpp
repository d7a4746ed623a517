#pragma once

#include <QByteArray>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <vector>

#include "plots/figure.hpp"

class ChartView;
class QPainter;
class SuperBtn;

// The window of a plot: the figure's charts stacked top to bottom, each zoomable, with
// axes, legend and the colours of the desktop's palette. Its context menu copies the
// picture or saves it as PNG or SVG. Opened over a tool window and modal to it; resizable.
class PlotWindow : public QDialog {
  Q_OBJECT
 public:
  explicit PlotWindow(Figure figure, QWidget *parent = nullptr);

  QLabel *标签1;
  SuperBtn *关闭按钮;
  std::vector<ChartView *> 图表;  // top to bottom, named "图表1", "图表2", ...

  // The charts as they are shown: an image at the screen's pixel density, a PNG file, an
  // SVG file.
  QImage Picture() const;
  QByteArray PngBytes() const;
  QByteArray SvgBytes() const;

 protected:
  void changeEvent(QEvent *event) override;

 private:
  void SizeTitleBar();
  void BuildCharts();
  void CopyPicture() const;
  void SavePicture();
  void PaintCharts(QPainter &painter) const;

  Figure figure_;
  QWidget *chartsArea_ = nullptr;
};
