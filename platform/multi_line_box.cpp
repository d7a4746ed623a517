/*
 * Wraps a QPlainTextEdit so that window code reads and writes its text with "\r\n" line breaks
 * while the widget itself holds "\n": Text converts each "\n" outward, and SetText turns each
 * "\r\n" back into "\n".
 */
#include "platform/multi_line_box.hpp"

#include <QScrollBar>
#include <QTextCursor>

MultiLineBox::MultiLineBox(QWidget *parent) : QPlainTextEdit(parent) {
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // Numbers have no spaces: wrap them anywhere rather than overflow the box.
  setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  // Tab moves the focus to the next control instead of typing a tab into the box.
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
