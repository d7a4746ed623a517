#pragma once

#include <QString>

#include "platform/multi_line_box.hpp"

// The main window's display. A result may run to a million digits; Qt lays out a
// paragraph as a whole, so one paragraph of that length costs a few hundred milliseconds
// on every key. The box therefore presents a long text in paragraphs of a few visual lines,
// each line as many characters as fit the width, and on a change rewrites only the
// paragraphs from the first changed character on: a typed digit or a Backspace touches the
// last one only.
// Text(), copying and everything the calculator reads see the text without those breaks.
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
  // Ctrl+V or Shift+Insert: the window decides what a paste means.
  void pasteRequested();

 protected:
  void keyPressEvent(QKeyEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void changeEvent(QEvent *event) override;
  QMimeData *createMimeDataFromSelection() const override;

 private:
  int ParagraphLength() const;
  // Presents the whole text again when the width or the font changed the line length.
  void FitLinesToWidth();
  // Rewrites the presented text from the paragraph holding character `from` to the end.
  void PresentFrom(qsizetype from);

  QString text_;             // what the box shows, without presentation breaks
  int paragraphLength_ = 1;  // characters per presented paragraph
};
