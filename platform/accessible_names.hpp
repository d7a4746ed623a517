#pragma once

#include <QString>

class QWidget;

// The name a screen reader says for a caption: the caption, without the blanks that
// space out short Chinese captions ("添 加") and without the arrows and colons that
// point at a box ("结果值　↓", "第一维:"); a symbol becomes its word ("×" 关闭, "?" 帮助).
QString AccessibleNameOfCaption(const QString &caption);

// Gives every control of the window that has none yet an accessible name: buttons and
// group boxes say their caption (a symbol as its word), edit boxes, lists and combo boxes
// the label in front of them or above them, decorations what they are. Names set by the
// window itself stay.
void NameControlsForScreenReaders(QWidget *window);

// Names the controls of every window when it first appears, so that each window's own
// code needs no more than its captions and the names it wants different.
void NameControlsOfEveryWindow();
