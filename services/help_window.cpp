#include "services/help_window.hpp"

#include <QApplication>

#include "platform/controls.hpp"
#include "platform/super_btn.hpp"
#include "platform/window_frame.hpp"

HelpWindow::HelpWindow(QWidget *owner, const QString &title, const QString &text)
    : QWidget(owner, Qt::Window) {
  setObjectName("HelpWindow");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(title);
  // Wide enough for the longest line of the main window's help.
  SetLayoutSize(this, {600, 420});
  标签 = PlaceTitleStrip(this, "标签", {4, 4, 577, 15});
  关闭按钮 = PlaceControl<SuperBtn>(this, "关闭按钮", {582, 4, 14, 15}, "×");
  帮助文本编辑框 = PlaceControl<QPlainTextEdit>(this, "帮助文本编辑框", {8, 26, 584, 386});
  QString lines = text;
  lines.replace("\r\n", "\n");
  帮助文本编辑框->setPlainText(lines);
  帮助文本编辑框->setReadOnly(true);
  帮助文本编辑框->setTabChangesFocus(true);
  帮助文本编辑框->setAccessibleName(title);
  FrameWindow(this, {标签, 关闭按钮});
}

void ShowHelpWindow(QWidget *owner, const QString &title, const QString &text) {
  // Owned by the window whose help it is, so that it is usable while that window is modal,
  // and goes with it.
  for (QWidget *window : QApplication::topLevelWidgets()) {
    auto *open = qobject_cast<HelpWindow *>(window);
    if (open && open->windowTitle() == title && open->parentWidget() == owner) {
      open->raise();
      open->activateWindow();
      return;
    }
  }
  auto *window = new HelpWindow(owner, title, text);
  window->show();
}
