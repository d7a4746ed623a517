#pragma once

class QAbstractButton;
class QLabel;
class QWidget;

// The parts of a window's own title bar: the coloured strip that shows its title, and the
// buttons beside it.
struct TitleBar {
  QLabel *strip = nullptr;              // pressing and dragging it moves the window
  QAbstractButton *close = nullptr;     // "×" closes the window
  QAbstractButton *minimise = nullptr;  // "-" minimises it; tool windows have none
  QAbstractButton *help = nullptr;      // "帮助" or "?": the window connects it itself
};

// Where a window appears when it is first shown.
enum class Placement {
  ByDesktop,   // where the window manager puts it (the main window)
  OverOpener,  // centred over the window that opened it, within its screen
};

// Makes the window's own title bar its only one. The window is frameless, since a system
// title bar would sit above the strip and the strip would look like a bar that does
// nothing; the strip shows the window's title and moves the window
// (QWindow::startSystemMove, which works on X11, Wayland and Windows, or by following the
// mouse where the platform cannot), "×" closes and "-" minimises. Esc closes no window, so
// a stray key never throws away what was typed. When the window is first shown it opens
// with the focus in its first input box (unless its code gave the focus elsewhere), the
// title bar's buttons come last in the Tab order, and it appears as `placement` says. A
// window the user may resize (its minimum and maximum sizes differ) is resized by
// dragging its edges, the few pixels of margin it keeps free of controls.
void FrameWindow(QWidget *window, const TitleBar &bar, Placement placement = Placement::OverOpener);
