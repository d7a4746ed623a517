#pragma once

#include <QPlainTextEdit>

// A multi-line edit box with a vertical scroll bar. Window code sees its text with
// "\r\n" line breaks, the form every result text and matrix text is built in.
class MultiLineBox : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit MultiLineBox(QWidget *parent = nullptr);

  virtual QString Text() const;
  virtual void SetText(const QString &text);  // "\r\n" or "\n" line breaks
  void MoveCaretToEnd();
};
