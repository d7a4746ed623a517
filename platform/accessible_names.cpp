#include "platform/accessible_names.hpp"

#include <QAbstractButton>
#include <QAbstractItemView>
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
#include <limits>

namespace {

bool IsChinese(QChar c) { return c.unicode() >= 0x2E80; }

bool IsBlank(QChar c) { return c.isSpace() || c == QChar(0x3000); }

// Controls of the layout carry their layout name; Qt's own inner widgets (viewports,
// scroll bars) are named "qt_..." or not at all.
bool IsLayoutControl(const QWidget *widget) {
  const QString name = widget->objectName();
  return !name.isEmpty() && !name.startsWith("qt_");
}

bool IsField(const QWidget *widget) {
  return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QPlainTextEdit *>(widget) ||
         qobject_cast<const QTextEdit *>(widget) || qobject_cast<const QAbstractItemView *>(widget) ||
         qobject_cast<const QComboBox *>(widget);
}

// The label that captions a field: the nearest on its left on the same row, else the
// nearest above it, among the labels beside it in the same parent.
const QLabel *CaptionOf(const QWidget *field) {
  const QRect box = field->geometry();
  const QLabel *left = nullptr, *above = nullptr;
  int leftGap = std::numeric_limits<int>::max(), aboveGap = leftGap;
  for (const QLabel *label : field->parentWidget()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
    if (AccessibleNameOfCaption(label->text()).isEmpty()) continue;
    const QRect r = label->geometry();
    const bool sameRow = r.top() < box.bottom() && r.bottom() > box.top();
    const bool sameColumn = r.left() < box.right() && r.right() > box.left();
    if (sameRow && r.center().x() < box.left() && box.left() - r.right() < leftGap) {
      left = label;
      leftGap = box.left() - r.right();
    } else if (sameColumn && r.center().y() < box.top() && box.top() - r.bottom() < aboveGap) {
      above = label;
      aboveGap = box.top() - r.bottom();
    }
  }
  return left ? left : above;
}

QString NameOf(QWidget *control, const QWidget *window) {
  if (auto *button = qobject_cast<QAbstractButton *>(control)) {
    return AccessibleNameOfCaption(button->text());
  }
  if (auto *group = qobject_cast<QGroupBox *>(control)) {
    // A frame without a title groups the window's own controls.
    const QString title = AccessibleNameOfCaption(group->title());
    return title.isEmpty() ? window->windowTitle() : title;
  }
  if (auto *label = qobject_cast<QLabel *>(control)) {
    // A label with a text says its text, also when a handler changes it later.
    if (!label->text().isEmpty()) return QString();
    if (label->frameShape() == QFrame::HLine) return "分隔线";
    return window->windowTitle();  // the coloured title strip
  }
  if (IsField(control)) {
    if (const QLabel *caption = CaptionOf(control)) return AccessibleNameOfCaption(caption->text());
    if (auto *group = qobject_cast<QGroupBox *>(control->parentWidget())) {
      return AccessibleNameOfCaption(group->title());
    }
  }
  return QString();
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
      {"×", "关闭"}, {"?", "帮助"}, {"-", "最小化"}, {"+", "加"}, {"/", "除"}, {"=", "等于"},
      {".", "小数点"}, {"\\", "整除"}, {"+/-", "正负号"}, {"x^y", "N次方"}, {"C/R", "角度弧度切换"}};
  QString name;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    const QChar c = caption[i];
    if (c == QChar(0x2190) || c == QChar(0x2191) || c == QChar(0x2192) || c == QChar(0x2193) ||
        c == ':' || c == QChar(0xFF1A)) {
      continue;
    }
    if (!IsBlank(c)) {
      name.append(c);
      continue;
    }
    // A run of blanks: spacing inside a short Chinese caption goes; a wider gap that
    // separates two captions in one label stays as one space.
    qsizetype end = i;
    while (end < caption.size() && IsBlank(caption[end])) ++end;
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

void NameControlsForScreenReaders(QWidget *window) {
  for (QWidget *control : window->findChildren<QWidget *>()) {
    if (!IsLayoutControl(control) || !control->accessibleName().isEmpty()) continue;
    const QString name = NameOf(control, window);
    if (!name.isEmpty()) control->setAccessibleName(name);
  }
}

void NameControlsOfEveryWindow() {
  static QPointer<NameOnFirstShow> filter;
  if (filter) return;
  filter = new NameOnFirstShow(qApp);
  qApp->installEventFilter(filter);
}
