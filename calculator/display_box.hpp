#pragma once

#include <QClipboard>
#include <QElapsedTimer>
#include <QString>

#include "platform/multi_line_box.hpp"

// The main window's display. A result may run to a million digits; Qt lays out a
// paragraph as a whole, so one paragraph of that length costs a few hundred milliseconds
// on every key. The box therefore presents a long text in paragraphs of a few visual lines,
// each line as many characters as fit the width, and on a change rewrites only the
// paragraphs from the first changed character on: a typed digit or a Backspace touches the
// last one only.
// Text(), copying and everything the calculator reads see the text without those breaks.
// The display holds one number: a double or triple click selects all of it, and its
// height shows whole lines only.
class DisplayBox : public MultiLineBox {
  Q_OBJECT
 public:
  explicit DisplayBox(QWidget *parent = nullptr);

  QString Text() const override { return text_; }
  void SetText(const QString &text) override;

  // Copies the selection, or the whole text when nothing is selected, without the
  // presentation's line breaks.
  void Copy() const;

 signals:
  // Ctrl+V or Shift+Insert (the clipboard), a middle click (the selection, where the
  // system has one): the window decides what a paste means.
  void pasteRequested(QClipboard::Mode mode);

 protected:
  void keyPressEvent(QKeyEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseDoubleClickEvent(QMouseEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void changeEvent(QEvent *event) override;
  QMimeData *createMimeDataFromSelection() const override;

 private:
  int ParagraphLength() const;
  // Selects the whole text, and offers it as the selection to paste elsewhere.
  void SelectWholeNumber();
  // Leaves out of the view the part of a line that would not fit at its bottom.
  void ShowWholeLines();
  // Presents the whole text again when the width or the font changed the line length.
  void FitLinesToWidth();
  // Rewrites the presented text from the paragraph holding character `from` to the end.
  void PresentFrom(qsizetype from);

  QString text_;                    // what the box shows, without presentation breaks
  int paragraphLength_ = 1;         // characters per presented paragraph
  QElapsedTimer sinceDoubleClick_;  // a press soon after a double click is a triple click
};
