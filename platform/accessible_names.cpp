#include "platform/accessible_names.hpp"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

#include "platform/characters.hpp"

namespace {

bool IsChinese(QChar c) { return c.unicode() >= 0x2E80; }

// Controls of the layout carry their layout name; Qt's own inner widgets (viewports,
// scroll bars) are named "qt_..." or not at all.
bool IsLayoutControl(const QWidget *widget) {
  const QString name = widget->objectName();
  return !name.isEmpty() && !name.startsWith("qt_");
}

bool IsField(const QWidget *widget) {
  return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QPlainTextEdit *>(widget) ||
         qobject_cast<const QTextEdit *>(widget) ||
         qobject_cast<const QAbstractItemView *>(widget) || qobject_cast<const QComboBox *>(widget);
}

// A field without a label is named by its layout name less its kind: "结果值编辑框" is
// "结果值".
QString NameFromLayoutName(const QWidget *field) {
  QString name = field->objectName();
  for (const char *kind : {"编辑框", "列表框", "组合框"}) {
    if (name.endsWith(QString::fromUtf8(kind))) name.chop(QString::fromUtf8(kind).size());
  }
  return name;
}

QString NameOf(QWidget *control) {
  if (auto *button = qobject_cast<QAbstractButton *>(control)) {
    return AccessibleNameOfCaption(button->text());
  }
  if (auto *group = qobject_cast<QGroupBox *>(control)) {
    return AccessibleNameOfCaption(group->title());
  }
  if (IsField(control)) return NameFromLayoutName(control);
  return QString();
}

// A plain top-level QWidget is a "client" area to Qt, which Linux screen readers call a
// filler; the program's windows are windows.
QAccessibleInterface *WindowRoleFactory(const QString &className, QObject *object) {
  if (!object || !object->isWidgetType()) return nullptr;
  auto *widget = static_cast<QWidget *>(object);
  const QMetaObject *meta = object->metaObject();
  if (widget->isWindow() && className == QLatin1String(meta->className()) &&
      meta->superClass() == &QWidget::staticMetaObject) {
    return new QAccessibleWidget(widget, QAccessible::Window);
  }
  return nullptr;
}

class NameOnFirstShow : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() == QEvent::Show) {
      auto *widget = qobject_cast<QWidget *>(watched);
      if (widget && widget->isWindow() && !qobject_cast<QMenu *>(widget) &&
          !qobject_cast<QMessageBox *>(widget)) {
        NameControlsForScreenReaders(widget);
      }
    }
    return false;
  }
};

}  // namespace

QString AccessibleNameOfCaption(const QString &caption) {
  static const std::pair<const char *, const char *> kSymbols[] = {
      {"×", "关闭"},     {"?", "帮助"},    {"-", "最小化"},        {"+", "加"},
      {"/", "除"},       {"=", "等于"},    {".", "小数点"},        {"\\", "整除"},
      {"+/-", "正负号"}, {"x^y", "N次方"}, {"C/R", "角度弧度切换"}};
  QString name;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    const QChar c = caption[i];
    if (c == QChar(0x2190) || c == QChar(0x2191) || c == QChar(0x2192) || c == QChar(0x2193) ||
        c == ':' || c == QChar(0xFF1A)) {
      continue;
    }
    if (!IsBlank(c.unicode())) {
      name.append(c);
      continue;
    }
    // A run of blanks: spacing inside a short Chinese caption goes; a wider gap that
    // separates two captions in one label stays as one space.
    qsizetype end = i;
    while (end < caption.size() && IsBlank(caption[end].unicode())) ++end;
    const bool spacing = end - i <= 2 && !name.isEmpty() && IsChinese(name.back()) &&
                         end < caption.size() && IsChinese(caption[end]);
    if (!spacing) name.append(' ');
    i = end - 1;
  }
  name = name.trimmed();
  for (const auto &[symbol, word] : kSymbols) {
    if (name == QString::fromUtf8(symbol)) return QString::fromUtf8(word);
  }
  return name;
}

void CaptionField(QLabel *label, QWidget *field, const QString &name) {
  label->setBuddy(field);
  field->setAccessibleName(name.isEmpty() ? AccessibleNameOfCaption(label->text()) : name);
}

void NameControlsForScreenReaders(QWidget *window) {
  for (QWidget *control : window->findChildren<QWidget *>()) {
    if (!IsLayoutControl(control) || !control->accessibleName().isEmpty()) continue;
    if (const QString name = NameOf(control); !name.isEmpty()) control->setAccessibleName(name);
  }
}

void NameControlsOfEveryWindow() {
  static QPointer<NameOnFirstShow> filter;
  if (filter) return;
  filter = new NameOnFirstShow(qApp);
  qApp->installEventFilter(filter);
  QAccessible::installFactory(WindowRoleFactory);
}
