#include "platform/window_frame.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QWindow>
#include <algorithm>

namespace {

bool IsInputBox(const QWidget *widget) {
  if (auto *line = qobject_cast<const QLineEdit *>(widget)) return !line->isReadOnly();
  if (auto *text = qobject_cast<const QPlainTextEdit *>(widget)) return !text->isReadOnly();
  return false;
}

bool TakesTabFocus(const QWidget *widget, const QWidget *window) {
  return (widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled() &&
         widget->isVisibleTo(window);
}

// The window a new window was opened from: its parent's window, or the window that was
// active when it appeared.
QWidget *Opener(QWidget *window) {
  if (QWidget *parent = window->parentWidget()) return parent->window();
  for (QWidget *candidate : {QApplication::activeWindow(), QApplication::activeModalWidget()}) {
    if (candidate && candidate != window && candidate->isVisible()) return candidate;
  }
  return nullptr;
}

void CentreOverOpener(QWidget *window) {
  QWidget *opener = Opener(window);
  QScreen *screen = opener ? opener->screen() : window->screen();
  const QRect area = screen->availableGeometry();
  QRect place(QPoint(0, 0), window->frameSize());
  place.moveCenter(opener ? opener->frameGeometry().center() : area.center());
  // Within the screen, its top left corner first: the title bar must stay reachable.
  place.moveRight(std::min(place.right(), area.right()));
  place.moveBottom(std::min(place.bottom(), area.bottom()));
  place.moveLeft(std::max(place.left(), area.left()));
  place.moveTop(std::max(place.top(), area.top()));
  window->move(place.topLeft());
}

class WindowFrame : public QObject {
 public:
  WindowFrame(QWidget *window, const TitleBar &bar, Placement placement)
      : QObject(window), window_(window), bar_(bar), placement_(placement) {
    window->setWindowFlag(Qt::FramelessWindowHint);
    // Without the system's frame a window would have no edge where it lies over another
    // window of the same colour: a line of the strip's colour draws one, under every control.
    border_ = new QFrame(window);
    border_->setStyleSheet("QFrame { border: 1px solid #3a6ea5; background: transparent; }");
    border_->setAttribute(Qt::WA_TransparentForMouseEvents);
    border_->setFocusPolicy(Qt::NoFocus);
    border_->setGeometry(window->rect());
    border_->lower();
    bar.strip->setText(window->windowTitle());
    bar.strip->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(window, &QWidget::windowTitleChanged, bar.strip, &QLabel::setText);
    bar.strip->installEventFilter(this);
    window->installEventFilter(this);
    window->setMouseTracking(true);  // for the resizing cursor over a resizable window's edge
    if (bar.close) connect(bar.close, &QAbstractButton::clicked, window, &QWidget::close);
    if (bar.minimise) {
      connect(bar.minimise, &QAbstractButton::clicked, window, &QWidget::showMinimized);
    }
  }

  bool eventFilter(QObject *watched, QEvent *event) override {
    if (watched == bar_.strip) return StripEvent(event);
    switch (event->type()) {
      case QEvent::KeyPress:
        // What reaches the window itself is a key no control took: Esc would close a
        // dialog with everything typed into it.
        return static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape;
      case QEvent::Resize:
        border_->setGeometry(window_->rect());
        return false;
      case QEvent::Show:
        if (!shown_) FirstShow();
        shown_ = true;
        return false;
      case QEvent::MouseMove:
      case QEvent::MouseButtonPress:
        return EdgeEvent(static_cast<QMouseEvent *>(event));
      default:
        return false;
    }
  }

 private:
  // The edges of the window within reach of the point: without the system's frame, a
  // resizable window's own margin, free of controls, is where it is resized.
  Qt::Edges EdgesAt(QPoint point) const {
    constexpr int kReach = 4;
    Qt::Edges edges;
    if (point.x() < kReach) edges |= Qt::LeftEdge;
    if (point.x() >= window_->width() - kReach) edges |= Qt::RightEdge;
    if (point.y() < kReach) edges |= Qt::TopEdge;
    if (point.y() >= window_->height() - kReach) edges |= Qt::BottomEdge;
    return edges;
  }

  // Over an edge the cursor says the window can be resized; pressing there lets the window
  // manager resize it, as at a frame of its own.
  bool EdgeEvent(QMouseEvent *event) {
    if (window_->minimumSize() == window_->maximumSize()) return false;
    const Qt::Edges edges = EdgesAt(event->position().toPoint());
    if (event->type() == QEvent::MouseMove) {
      if (event->buttons() != Qt::NoButton) return false;
      const bool across = edges & (Qt::LeftEdge | Qt::RightEdge);
      const bool up = edges & (Qt::TopEdge | Qt::BottomEdge);
      const bool falling =
          edges == (Qt::LeftEdge | Qt::TopEdge) || edges == (Qt::RightEdge | Qt::BottomEdge);
      if (across && up) {
        window_->setCursor(falling ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor);
      } else if (across || up) {
        window_->setCursor(across ? Qt::SizeHorCursor : Qt::SizeVerCursor);
      } else {
        window_->unsetCursor();
      }
      return false;
    }
    QWindow *handle = window_->windowHandle();
    return event->button() == Qt::LeftButton && edges && handle && handle->startSystemResize(edges);
  }

  bool StripEvent(QEvent *event) {
    switch (event->type()) {
      case QEvent::MouseButtonPress: {
        auto *press = static_cast<QMouseEvent *>(event);
        if (press->button() != Qt::LeftButton) return false;
        QWindow *handle = window_->windowHandle();
        // The window manager moves the window, as with a title bar of its own; where the
        // platform cannot, the window follows the mouse.
        dragging_ = !(handle && handle->startSystemMove());
        grab_ = press->globalPosition().toPoint() - window_->pos();
        return true;
      }
      case QEvent::MouseMove:
        if (dragging_) {
          window_->move(static_cast<QMouseEvent *>(event)->globalPosition().toPoint() - grab_);
        }
        return dragging_;
      case QEvent::MouseButtonRelease:
        dragging_ = false;
        return false;
      default:
        return false;
    }
  }

  void FirstShow() {
    // The title bar's buttons come after every control of the window.
    QWidget *last = window_->previousInFocusChain();
    for (QAbstractButton *button : {bar_.help, bar_.minimise, bar_.close}) {
      if (!button || button == last) continue;
      QWidget::setTabOrder(last, button);
      last = button;
    }
    if (!window_->focusWidget()) {
      for (QWidget *w = window_->nextInFocusChain(); w != window_; w = w->nextInFocusChain()) {
        if (IsInputBox(w) && TakesTabFocus(w, window_)) {
          w->setFocus(Qt::OtherFocusReason);
          break;
        }
      }
    }
    if (placement_ == Placement::OverOpener) CentreOverOpener(window_);
  }

  QWidget *window_;
  QFrame *border_;
  TitleBar bar_;
  Placement placement_;
  bool shown_ = false;
  bool dragging_ = false;
  QPoint grab_;
};

}  // namespace

void FrameWindow(QWidget *window, const TitleBar &bar, Placement placement) {
  new WindowFrame(window, bar, placement);
}
