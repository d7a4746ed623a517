#pragma once

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRect>
#include <QSize>
#include <QString>
#include <type_traits>

// Every window's layout is drawn in pixels for a 9-point font at 96 dpi, an em of 12
// pixels. Desktops choose larger fonts (KDE and GNOME 10 to 11 points, qt6ct 12, and more
// for users who need large text), and a caption measured for 12 pixels is clipped at 16.
// So each window shows its drawn layout larger by the ratio of its font's em to those 12
// pixels: positions, sizes and the window itself grow with the text, the way the text
// grows, and every caption keeps its room. Fonts up to 9 points show the layout as drawn.
// Scaling, rather than pinning the windows' font to 12 pixels, keeps the text as large as
// the user asked for.
//
// A control keeps its drawn place, and a window whose font changes after its controls
// were placed (desktop themes set the program's font once the event loop runs) scales
// its layout again. Window code therefore places, sizes and moves its controls in drawn
// pixels only, through the functions below.

// How much larger than drawn the window's layout is shown.
double LayoutScale(const QWidget *window);

// Puts the control at its drawn place (pixels of the layout, relative to its parent),
// shown at the scale of its window's font.
void SetLayoutGeometry(QWidget *control, QRect drawn);

// The control's drawn place (what SetLayoutGeometry was last given).
QRect LayoutGeometry(const QWidget *control);

// Gives the window its drawn size, shown scaled, not resizable by the user; from then on
// the window scales its layout again whenever its font changes.
void SetLayoutSize(QWidget *window, QSize drawn);

// Places one control of a window's layout: it gets its layout name as objectName, its
// drawn position and size (relative to its parent) and its caption. Lists and combo boxes
// have no caption; their items are added by the window.
template <class Control>
Control *PlaceControl(QWidget *parent, const char *name, QRect geometry,
                      const QString &caption = QString()) {
  auto *control = new Control(parent);
  control->setObjectName(QString::fromUtf8(name));
  SetLayoutGeometry(control, geometry);
  if (!caption.isEmpty()) {
    if constexpr (std::is_base_of_v<QGroupBox, Control>) {
      control->setTitle(caption);
    } else if constexpr (std::is_base_of_v<QPlainTextEdit, Control>) {
      control->setPlainText(caption);
    } else if constexpr (requires { control->setText(caption); }) {
      control->setText(caption);
    }
  }
  return control;
}

// The coloured strip across the top of a window: its title bar (see window_frame.hpp).
QLabel *PlaceTitleStrip(QWidget *window, const char *name, QRect geometry);
