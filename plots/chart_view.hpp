#pragma once

#include <QChartView>
#include <QPoint>

// A chart the user zooms: the mouse wheel zooms in and out around the pointer, a rectangle
// dragged with the left button zooms into it, a double click shows the whole chart again.
// The right button is left to the context menu (a plain chart view would zoom out on it).
class ChartView : public QChartView {
  Q_OBJECT
 public:
  explicit ChartView(QChart *chart, QWidget *parent = nullptr);

 protected:
  void wheelEvent(QWheelEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void mouseDoubleClickEvent(QMouseEvent *event) override;

 private:
  // Whether zooming by the factor (below 1 in, above 1 out) keeps both axes within what
  // doubles can tell apart and hold.
  bool CanZoom(double factor) const;

  QPoint pressedAt_;
};
