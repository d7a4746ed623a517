#pragma once

#include <QString>

class QLabel;
class QWidget;

// The name a screen reader says for a caption: the caption, without the blanks that
// space out short Chinese captions ("添 加") and without the arrows and colons that
// point at a box ("结果值　↓", "第一维:"); a symbol becomes its word ("×" 关闭, "?" 帮助).
QString AccessibleNameOfCaption(const QString &caption);

// Declares, where a window places them, the label that captions an edit box, list or
// combo box: the label becomes its buddy (screen readers follow that link), and the field
// is named after the label's caption, or `name` where the caption alone would not tell
// it from another control of the window ("第一维" over two lists, a second "计算").
void CaptionField(QLabel *label, QWidget *field, const QString &name = QString());

// Gives every control of the window that has no name yet the one its caption says:
// buttons and titled group boxes their caption (a symbol as its word), fields without a
// label their layout name less its kind ("结果值编辑框": "结果值"). Labels say their own
// text; decorations (separator lines, untitled frames) stay unnamed. Names set by the
// window itself stay.
void NameControlsForScreenReaders(QWidget *window);

// Names the controls of every window when it first appears, so that each window's own
// code needs no more than its captions and the names it wants different; and presents the
// program's plain windows to screen readers as windows (a top-level QWidget is otherwise a
// "filler" of no role).
void NameControlsOfEveryWindow();
