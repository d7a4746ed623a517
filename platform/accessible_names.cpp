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
#include <QRegularExpression>
#include <QTextEdit>
#include <optional>
#include <vector>

#include "app/characters.hpp"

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

// Where a widget lies, in the window's coordinates.
QRect PlaceIn(const QWidget *widget, const QWidget *window) {
  return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
}

// One caption a label shows over a stretch of its width: a label that heads two columns
// ("第一维     第二维") holds one caption per column, each over its share of the width.
struct Caption {
  QLabel *label;
  QString text;
  QRect place;
};

std::vector<Caption> CaptionsOf(QLabel *label, const QWidget *window) {
  static const QRegularExpression kWideGap(QStringLiteral("[\\s\u3000]{3,}"));
  const QString text = label->text();
  const QFontMetrics metrics = label->fontMetrics();
  const QRect place = PlaceIn(label, window);
  // Where the text starts, as the label aligns it.
  const int width = std::min(metrics.horizontalAdvance(text), place.width());
  int start = place.left();
  if (label->alignment() & Qt::AlignRight) start = place.right() - width;
  if (label->alignment() & Qt::AlignHCenter) start = place.center().x() - width / 2;
  std::vector<Caption> captions;
  qsizetype from = 0;
  for (const QString &part : text.split(kWideGap, Qt::SkipEmptyParts)) {
    from = text.indexOf(part, from);
    const int left = start + metrics.horizontalAdvance(text.left(from));
    const int right = std::min(left + metrics.horizontalAdvance(part), place.right());
    captions.push_back(
        {label, part, QRect(QPoint(left, place.top()), QPoint(right, place.bottom()))});
    from += part.size();
  }
  return captions;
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

// How far a caption is from a field it may caption: on its left beside the field's first
// line, or just above it over its width, close by. A caption above counts five times its
// gap, since the caption of the box under it may sit just above a box of the next row.
// Nothing when it is no caption of that field.
std::optional<int> Distance(const QRect &caption, const QRect &box) {
  constexpr int kLeftReach = 40, kAboveReach = 30, kOverlap = 4;
  // Beside the first line of the field: a list's or a tall box's caption is at its top.
  const int firstLine = box.top() + std::min(box.height(), 22) / 2;
  const bool sameRow =
      firstLine >= caption.top() - kOverlap && firstLine <= caption.bottom() + kOverlap;
  const bool overColumn = caption.center().x() >= box.left() && caption.center().x() <= box.right();
  const int besideGap = box.left() - caption.right(), underGap = box.top() - caption.bottom();
  if (sameRow && caption.center().x() < box.left() && besideGap >= -kOverlap &&
      besideGap <= kLeftReach) {
    return besideGap;
  }
  if (overColumn && underGap >= -kOverlap && underGap <= kAboveReach) return 5 * underGap;
  return std::nullopt;
}

// Pairs each field with the caption nearest to it, nearest pairs first, so that a
// caption names one field only: the box right under it rather than a list further away.
// Labels and fields that are shown and hidden together (one set per mode of a window)
// pair with each other only.
void NameFieldsAfterCaptions(const std::vector<QWidget *> &fields, QWidget *window) {
  std::vector<Caption> captions;
  for (QLabel *label : window->findChildren<QLabel *>()) {
    for (Caption &caption : CaptionsOf(label, window)) {
      if (!AccessibleNameOfCaption(caption.text).isEmpty()) captions.push_back(std::move(caption));
    }
  }
  struct Pair {
    int distance;
    std::size_t field, caption;
  };
  std::vector<Pair> pairs;
  for (std::size_t f = 0; f < fields.size(); ++f) {
    const QRect box = PlaceIn(fields[f], window);
    for (std::size_t c = 0; c < captions.size(); ++c) {
      if (captions[c].label->isVisibleTo(window) != fields[f]->isVisibleTo(window)) continue;
      if (const auto distance = Distance(captions[c].place, box)) {
        pairs.push_back({*distance, f, c});
      }
    }
  }
  std::stable_sort(pairs.begin(), pairs.end(),
                   [](const Pair &a, const Pair &b) { return a.distance < b.distance; });
  std::vector<bool> fieldNamed(fields.size()), captionUsed(captions.size());
  for (const Pair &pair : pairs) {
    if (fieldNamed[pair.field] || captionUsed[pair.caption]) continue;
    fieldNamed[pair.field] = captionUsed[pair.caption] = true;
    QWidget *field = fields[pair.field];
    QLabel *label = captions[pair.caption].label;
    field->setAccessibleName(AccessibleNameOfCaption(captions[pair.caption].text));
    // Linux screen readers also follow the label's link to its field.
    if (!label->buddy()) label->setBuddy(field);
  }
  for (std::size_t f = 0; f < fields.size(); ++f) {
    if (!fieldNamed[f]) fields[f]->setAccessibleName(NameFromLayoutName(fields[f]));
  }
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

void NameControlsForScreenReaders(QWidget *window) {
  std::vector<QWidget *> fields;
  for (QWidget *control : window->findChildren<QWidget *>()) {
    if (!IsLayoutControl(control) || !control->accessibleName().isEmpty()) continue;
    if (IsField(control)) {
      fields.push_back(control);
    } else if (const QString name = NameOf(control, window); !name.isEmpty()) {
      control->setAccessibleName(name);
    }
  }
  NameFieldsAfterCaptions(fields, window);
}

void NameControlsOfEveryWindow() {
  static QPointer<NameOnFirstShow> filter;
  if (filter) return;
  filter = new NameOnFirstShow(qApp);
  qApp->installEventFilter(filter);
}
