#pragma once

#include <QRect>
#include <QWidget>
#include <initializer_list>

// One control of a window's layout as the window must show it.
struct PlacedControl {
  const char *name;
  QRect geometry;            // relative to its parent (the window or its group box)
  const char *caption = "";  // caption of a button, label or group box; text of an edit box
};

// Expects every control with its geometry and caption, and every caption to fit inside its
// control at the program's font: a caption wider than its control would be clipped.
void ExpectLayout(const QWidget *window, std::initializer_list<PlacedControl> controls);

// Expects the caption of every button, radio button, label and group box of the window
// to fit its control at the window's font, across and up.
void ExpectCaptionsFit(const QWidget *window);

// Expects every shown control to lie inside its parent (the window or its group box),
// where nothing of it is cut off, and no two shown controls to cover each other: where
// a caption is drawn (a label's text, a radio button's circle and caption, a group box's
// title) nothing else is, and boxes, lists and buttons do not overlap.
void ExpectNothingOverlaps(const QWidget *window);
