#include "calculator/display_box.hpp"

#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>

namespace {

// The characters a number in any base is written with; a line holds as many of the
// widest of them as fit.
const QString kNumberCharacters = QStringLiteral("0123456789ABCDEF.-");

QString WithoutBreaks(QString text) {
  text.remove(QChar::ParagraphSeparator);
  text.remove(QChar::LineSeparator);
  text.remove('\n');
  return text;
}

bool IsCopyKey(const QKeyEvent &event) {
  return event.matches(QKeySequence::Copy) ||
         event.keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Insert);
}

bool IsPasteKey(const QKeyEvent &event) {
  return event.matches(QKeySequence::Paste) ||
         event.keyCombination() == QKeyCombination(Qt::ShiftModifier, Qt::Key_Insert);
}

}  // namespace

DisplayBox::DisplayBox(QWidget *parent) : MultiLineBox(parent) {
  // Every change comes from the calculator; an undo history would only keep copies of
  // million-digit texts.
  document()->setUndoRedoEnabled(false);
  lineLength_ = LineLength();
}

int DisplayBox::LineLength() const {
  const QFontMetricsF metrics(font());
  qreal widest = 1;
  for (QChar c : kNumberCharacters) widest = std::max(widest, metrics.horizontalAdvance(c));
  // One pixel spare, so that rounding never pushes the last character onto a line of its own.
  const qreal width = viewport()->width() - 2 * document()->documentMargin() - 1;
  return std::max(1, static_cast<int>(width / widest));
}

void DisplayBox::SetText(const QString &text) {
  if (text == text_) return;
  const qsizetype common = std::mismatch(text.begin(), text.begin() + std::min(text.size(), text_.size()),
                                         text_.begin())
                               .first -
                           text.begin();
  text_ = text;
  PresentFrom(common);
}

void DisplayBox::PresentFrom(qsizetype from) {
  const qsizetype firstLine = from / lineLength_;
  QTextCursor cursor(document());
  cursor.beginEditBlock();
  const QTextBlock first = document()->findBlockByNumber(static_cast<int>(firstLine));
  if (first.isValid()) {
    // The break before the first rewritten line goes too, and comes back with it.
    cursor.setPosition(first.position() - (firstLine > 0 ? 1 : 0));
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
  } else {
    cursor.movePosition(QTextCursor::End);
  }
  QString lines;
  lines.reserve((text_.size() - firstLine * lineLength_) * (lineLength_ + 1) / lineLength_ + 1);
  for (qsizetype start = firstLine * lineLength_; start < text_.size(); start += lineLength_) {
    if (start > 0) lines.append('\n');
    lines.append(QStringView(text_).mid(start, lineLength_));
  }
  cursor.insertText(lines);
  cursor.endEditBlock();
}

void DisplayBox::Copy() const {
  const QTextCursor cursor = textCursor();
  QApplication::clipboard()->setText(cursor.hasSelection() ? WithoutBreaks(cursor.selectedText())
                                                           : text_);
}

QMimeData *DisplayBox::createMimeDataFromSelection() const {
  auto *data = new QMimeData;
  data->setText(WithoutBreaks(textCursor().selectedText()));
  return data;
}

void DisplayBox::keyPressEvent(QKeyEvent *event) {
  if (IsCopyKey(*event)) {
    Copy();
    event->accept();
    return;
  }
  if (IsPasteKey(*event)) {
    emit pasteRequested();
    event->accept();
    return;
  }
  MultiLineBox::keyPressEvent(event);
}

void DisplayBox::resizeEvent(QResizeEvent *event) {
  MultiLineBox::resizeEvent(event);
  FitLinesToWidth();
}

void DisplayBox::changeEvent(QEvent *event) {
  MultiLineBox::changeEvent(event);
  if (event->type() == QEvent::FontChange) FitLinesToWidth();
}

void DisplayBox::FitLinesToWidth() {
  const int length = LineLength();
  if (length == lineLength_) return;
  lineLength_ = length;
  document()->clear();
  PresentFrom(0);
}
