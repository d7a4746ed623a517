#pragma once

#include <QPlainTextEdit>
#include <QWidget>

class QLabel;
class SuperBtn;

// The program's own window for a help text, for machines where no text editor can show
// it: the text, read-only, under the window's own title bar.
class HelpWindow : public QWidget {
  Q_OBJECT
 public:
  HelpWindow(QWidget *owner, const QString &title, const QString &text);

  QLabel *标签;
  SuperBtn *关闭按钮;
  QPlainTextEdit *帮助文本编辑框;
};

// Shows the text in a help window titled `title`, beside `owner` (nullptr when that window
// is gone) and usable while `owner` blocks the others; a help window of that title that
// is still open comes to the front instead of a second one.
void ShowHelpWindow(QWidget *owner, const QString &title, const QString &text);
