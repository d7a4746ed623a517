#include "calculator/display_box.hpp"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QtMath>
#include <algorithm>

namespace {

// A paragraph holds this many visual lines. Qt keeps a record per paragraph, and
// inserting a million digits as one-line paragraphs costs about three times as much as in
// paragraphs of eight lines, while laying out eight lines again for a typed digit is
// still well under a millisecond.
constexpr int kLinesPerParagraph = 8;

// Pixels between the frame and the text.
constexpr int kTextMargin = 4;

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
  // Every digit, hex letter, point and sign as wide as the others: a line of a number
  // then holds the same count of characters whatever they are, and the paragraphs end
  // exactly where Qt wraps their lines.
  QFont fixed = font();
  fixed.setFamilies({"WenQuanYi Micro Hei Mono", "DejaVu Sans Mono", "Noto Sans Mono CJK SC"});
  fixed.setStyleHint(QFont::Monospace);
  setFont(fixed);
  // The margins around the lines belong to the box, not to the window behind it.
  setBackgroundRole(QPalette::Base);
  setAutoFillBackground(true);
  document()->setDocumentMargin(0);
  ShowWholeLines();
  paragraphLength_ = ParagraphLength();
}

int DisplayBox::ParagraphLength() const {
  // Asks Qt how many characters it puts on a line of the box's width.
  QTextLayout layout(QString(1000, '0'), document()->defaultFont());
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAnywhere);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  line.setLineWidth(viewport()->width() - 2 * document()->documentMargin());
  layout.endLayout();
  return kLinesPerParagraph * std::max(1, line.textLength());
}

void DisplayBox::SetText(const QString &text) {
  if (text == text_) return;
  const qsizetype common =
      std::mismatch(text.begin(), text.begin() + std::min(text.size(), text_.size()), text_.begin())
          .first -
      text.begin();
  text_ = text;
  PresentFrom(common);
}

void DisplayBox::PresentFrom(qsizetype from) {
  const qsizetype firstParagraph = from / paragraphLength_;
  QTextCursor cursor(document());
  cursor.beginEditBlock();
  const QTextBlock first = document()->findBlockByNumber(static_cast<int>(firstParagraph));
  if (first.isValid()) {
    // The break before the first rewritten paragraph goes too, and comes back with it.
    cursor.setPosition(first.position() - (firstParagraph > 0 ? 1 : 0));
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
  } else {
    cursor.movePosition(QTextCursor::End);
  }
  QString paragraphs;
  const qsizetype start = firstParagraph * paragraphLength_;
  paragraphs.reserve(text_.size() - start + text_.size() / paragraphLength_ + 1);
  for (qsizetype at = start; at < text_.size(); at += paragraphLength_) {
    if (at > 0) paragraphs.append('\n');
    paragraphs.append(QStringView(text_).mid(at, paragraphLength_));
  }
  cursor.insertText(paragraphs);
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
    emit pasteRequested(QClipboard::Clipboard);
    event->accept();
    return;
  }
  MultiLineBox::keyPressEvent(event);
}

void DisplayBox::mousePressEvent(QMouseEvent *event) {
  if (event->button() == Qt::MiddleButton) {
    emit pasteRequested(QClipboard::Selection);
    event->accept();
    return;
  }
  if (event->button() == Qt::LeftButton && sinceDoubleClick_.isValid() &&
      sinceDoubleClick_.elapsed() < QApplication::doubleClickInterval()) {
    sinceDoubleClick_.invalidate();
    SelectWholeNumber();
    event->accept();
    return;
  }
  MultiLineBox::mousePressEvent(event);
}

void DisplayBox::mouseDoubleClickEvent(QMouseEvent *event) {
  // A word of the box would be one presented paragraph of a long number: it looks like the
  // whole number and is not.
  if (event->button() != Qt::LeftButton) return MultiLineBox::mouseDoubleClickEvent(event);
  SelectWholeNumber();
  sinceDoubleClick_.start();
  event->accept();
}

void DisplayBox::SelectWholeNumber() {
  selectAll();
  QClipboard *clipboard = QApplication::clipboard();
  if (clipboard->supportsSelection()) {
    clipboard->setMimeData(createMimeDataFromSelection(), QClipboard::Selection);
  }
}

void DisplayBox::resizeEvent(QResizeEvent *event) {
  MultiLineBox::resizeEvent(event);
  ShowWholeLines();
  FitLinesToWidth();
}

void DisplayBox::changeEvent(QEvent *event) {
  MultiLineBox::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    ShowWholeLines();
    FitLinesToWidth();
  }
}

void DisplayBox::ShowWholeLines() {
  // The height of a line as the box lays it out, from a paragraph of one line.
  QTextLayout layout(QStringLiteral("0"), document()->defaultFont());
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  const qreal lineHeight = std::max<qreal>(1, line.height());
  // The view is a whole number of lines high, scrolled or not: so the text has no margin
  // of its own (the first line would sit lower than the others do when scrolled), and the
  // space above and below the lines is the view's margin instead, shared evenly.
  const int height = contentsRect().height();
  const int lines = std::max(1, static_cast<int>((height - 2 * kTextMargin) / lineHeight));
  const int spare = std::max(0, height - qCeil(lines * lineHeight));
  const QMargins margins(kTextMargin, spare / 2, kTextMargin, spare - spare / 2);
  if (viewportMargins() != margins) setViewportMargins(margins);
}

void DisplayBox::FitLinesToWidth() {
  const int length = ParagraphLength();
  if (length == paragraphLength_) return;
  paragraphLength_ = length;
  document()->clear();
  PresentFrom(0);
}
