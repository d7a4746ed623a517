#include "plots/chart_view.hpp"

#include <QApplication>
#include <QMouseEvent>
#include <QRubberBand>
#include <QValueAxis>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace {

// One notch of the wheel shows this share of the range, or the inverse.
constexpr double kNotchZoom = 0.8;

// An axis zooms in no further than to a range this share of its magnitude (the doubles
// there have about 16 digits), and out no further than this range.
constexpr double kFinestRange = 1e-12;
constexpr double kWidestRange = 1e300;

}  // namespace

ChartView::ChartView(QChart *chart, QWidget *parent) : QChartView(chart, parent) {
  setRenderHint(QPainter::Antialiasing);
  setRubberBand(QChartView::RectangleRubberBand);
}

bool ChartView::CanZoom(double factor) const {
  for (QAbstractAxis *axis : chart()->axes()) {
    const auto *values = qobject_cast<const QValueAxis *>(axis);
    if (!values) continue;
    const double range = (values->max() - values->min()) * factor;
    const double magnitude = std::max(std::fabs(values->min()), std::fabs(values->max()));
    if (factor < 1 && !(range > magnitude * kFinestRange)) return false;
    if (factor > 1 && !(range < kWidestRange)) return false;
  }
  return true;
}

void ChartView::wheelEvent(QWheelEvent *event) {
  const double notches = event->angleDelta().y() / 120.0;
  const double factor = std::pow(kNotchZoom, notches);
  if (notches == 0 || !CanZoom(factor)) return event->accept();
  // The point under the pointer stays where it is; outside the plot area the middle does.
  const QRectF area = chart()->plotArea();
  QPointF at = chart()->mapFromScene(mapToScene(event->position().toPoint()));
  if (!area.contains(at)) at = area.center();
  chart()->zoomIn(QRectF(at.x() - (at.x() - area.left()) * factor,
                         at.y() - (at.y() - area.top()) * factor, area.width() * factor,
                         area.height() * factor));
  event->accept();
}

void ChartView::mousePressEvent(QMouseEvent *event) {
  if (event->button() == Qt::LeftButton) pressedAt_ = event->position().toPoint();
  QChartView::mousePressEvent(event);
}

void ChartView::mouseReleaseEvent(QMouseEvent *event) {
  const bool click = (event->position().toPoint() - pressedAt_).manhattanLength() <
                     QApplication::startDragDistance();
  if (event->button() == Qt::RightButton || (event->button() == Qt::LeftButton && click)) {
    // A click is no rectangle to zoom into, and the right button opens the menu.
    if (auto *band = findChild<QRubberBand *>()) band->hide();
    QGraphicsView::mouseReleaseEvent(event);
    return;
  }
  QChartView::mouseReleaseEvent(event);
}

void ChartView::mouseDoubleClickEvent(QMouseEvent *event) {
  if (event->button() != Qt::LeftButton) return QChartView::mouseDoubleClickEvent(event);
  chart()->zoomReset();
  event->accept();
}
