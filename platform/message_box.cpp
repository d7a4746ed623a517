#include "platform/message_box.hpp"

#include <QAbstractButton>
#include <QMessageBox>

void ShowMessage(const QString &text, MessageIcon icon) {
  QMessageBox box;
  box.setObjectName("信息");
  box.setWindowTitle("信息：");
  box.setText(text);
  switch (icon) {
    case MessageIcon::Plain:
      box.setIcon(QMessageBox::NoIcon);
      break;
    case MessageIcon::Stop:
      box.setIcon(QMessageBox::Critical);
      break;
    case MessageIcon::Warning:
      box.setIcon(QMessageBox::Warning);
      break;
  }
  box.setStandardButtons(QMessageBox::Ok);
  // Qt's Chinese translation says "确定" too, but a system without it must not say "OK".
  box.button(QMessageBox::Ok)->setText("确定");
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}
