#include "platform/controls.hpp"

#include <QEvent>
#include <QFontInfo>
#include <QVariant>
#include <algorithm>
#include <cmath>

namespace {

// The em of the 9-point font at 96 dpi that the layouts were drawn for.
constexpr double kDrawnEm = 12.0;

// The gap the layouts leave between a radio button's circle and its caption; the style's
// own gap is wider and would clip captions such as "傅立叶反变换".
constexpr int kDrawnRadioSpacing = 3;

const char *const kDrawnGeometry = "zorvikDrawnGeometry";
const char *const kDrawnSize = "zorvikDrawnSize";

int Scaled(int drawn, double scale) { return static_cast<int>(std::lround(drawn * scale)); }

// Both edges scale, so that controls drawn edge to edge stay edge to edge.
QRect Scaled(QRect drawn, double scale) {
  const int left = Scaled(drawn.x(), scale), top = Scaled(drawn.y(), scale);
  return QRect(left, top, Scaled(drawn.x() + drawn.width(), scale) - left,
               Scaled(drawn.y() + drawn.height(), scale) - top);
}

void ShowAtScale(QWidget *control, QRect drawn, double scale) {
  control->setGeometry(Scaled(drawn, scale));
  if (qobject_cast<QRadioButton *>(control)) {
    control->setStyleSheet(
        QStringLiteral("QRadioButton { spacing: %1px; }").arg(Scaled(kDrawnRadioSpacing, scale)));
  }
}

void ShowWindowAtScale(QWidget *window) {
  const double scale = LayoutScale(window);
  const QSize drawn = window->property(kDrawnSize).toSize();
  window->setFixedSize(Scaled(drawn.width(), scale), Scaled(drawn.height(), scale));
  for (QWidget *control : window->findChildren<QWidget *>()) {
    // Windows of their own (the dialogs a window opens) scale themselves.
    if (control->window() != window) continue;
    const QVariant place = control->property(kDrawnGeometry);
    if (place.isValid()) ShowAtScale(control, place.toRect(), scale);
  }
}

// Scales a window's layout again when its font changes.
class FollowFont : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() == QEvent::FontChange) ShowWindowAtScale(static_cast<QWidget *>(watched));
    return false;
  }
};

}  // namespace

double LayoutScale(const QWidget *window) {
  const QFont font = window->window()->font();
  const double em = font.pixelSize() > 0
                        ? font.pixelSize()
                        : QFontInfo(font).pointSizeF() * window->logicalDpiY() / 72;
  return std::max(1.0, em / kDrawnEm);
}

void SetLayoutGeometry(QWidget *control, QRect drawn) {
  control->setProperty(kDrawnGeometry, drawn);
  ShowAtScale(control, drawn, LayoutScale(control));
}

QRect LayoutGeometry(const QWidget *control) { return control->property(kDrawnGeometry).toRect(); }

void SetLayoutSize(QWidget *window, QSize drawn) {
  const bool first = !window->property(kDrawnSize).isValid();
  window->setProperty(kDrawnSize, drawn);
  ShowWindowAtScale(window);
  if (first) window->installEventFilter(new FollowFont(window));
}

QLabel *PlaceTitleStrip(QWidget *window, const char *name, QRect geometry) {
  auto *strip = PlaceControl<QLabel>(window, name, geometry);
  strip->setStyleSheet("QLabel { background-color: #3a6ea5; color: white; padding-left: 4px; }");
  return strip;
}
