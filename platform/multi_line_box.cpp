#include "platform/multi_line_box.hpp"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextCursor>

#include "platform/typed_character.hpp"

MultiLineBox::MultiLineBox(QWidget *parent) : QPlainTextEdit(parent) {
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // Numbers have no spaces: wrap them anywhere rather than overflow the box.
  setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  setTabChangesFocus(true);
}

QString MultiLineBox::Text() const {
  QString text = toPlainText();
  text.replace('\n', "\r\n");
  return text;
}

void MultiLineBox::SetText(const QString &text) {
  QString plain = text;
  plain.replace("\r\n", "\n");
  setPlainText(plain);
}

void MultiLineBox::MoveCaretToEnd() {
  QTextCursor cursor = textCursor();
  cursor.movePosition(QTextCursor::End);
  setTextCursor(cursor);
}

void MultiLineBox::keyPressEvent(QKeyEvent *event) {
  const int code = TypedCharacterCode(*event);
  if (code >= 0 && characterInput && characterInput(code)) {
    event->accept();
    return;
  }
  if (filter_ && IsPrintableCode(code) && !InputFilterAccepts(*filter_, char32_t(code))) {
    event->accept();
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

void MultiLineBox::inputMethodEvent(QInputMethodEvent *event) {
  const QString committed = event->commitString();
  if (committed.isEmpty() || (!characterInput && !filter_)) {
    QPlainTextEdit::inputMethodEvent(event);
    return;
  }
  // Text committed by an input method is typed text too, and an input method may commit
  // several characters at once ("1，2"): each one meets the character-input event and then
  // the box's filter, in order and at the caret, as if its key had been pressed.
  QInputMethodEvent replaced;  // ends the old preedit text and replaces what the event says
  replaced.setCommitString(QString(), event->replacementStart(), event->replacementLength());
  QPlainTextEdit::inputMethodEvent(&replaced);
  for (char32_t c : committed.toUcs4()) {
    if (characterInput && characterInput(static_cast<int>(c))) continue;
    if (filter_ && IsPrintableCode(static_cast<int>(c)) && !InputFilterAccepts(*filter_, c)) {
      continue;
    }
    insertPlainText(QString::fromUcs4(&c, 1));
  }
  QInputMethodEvent preedit(event->preeditString(), event->attributes());
  QPlainTextEdit::inputMethodEvent(&preedit);
  event->accept();
}
