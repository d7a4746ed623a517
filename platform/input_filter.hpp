#pragma once

#include <functional>

class QWidget;

// What an edit box lets the user type. The filter acts on typed printable characters
// only; control keys and pasted text pass, as they do in the boxes users know.
enum class InputFilter {
  RealNumber,   // digits, "-" and "."
  IntegerText,  // digits and "-"
  ReadOnly,     // nothing: the box only shows results
};

// Applies the filter to a QLineEdit or a QPlainTextEdit (a MultiLineBox among them).
void SetInputFilter(QWidget *editBox, InputFilter filter);

// Whether the filter lets the character through.
bool InputFilterAccepts(InputFilter filter, char32_t character);

// Hands every character typed into the edit box to `take` before the box sees it: each key
// press, by its code as TypedCharacterCode gives it (Backspace 8, Enter 13, Esc 27, or the
// character), and each character an input method commits, in order. A character `take`
// returns true for is dealt with, and the box never sees it. A box may have several: the
// one given last runs first, so a window's own keys come before the box's filter.
void TakeTypedCharacters(QWidget *editBox, std::function<bool(int code)> take);
