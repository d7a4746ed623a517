#include "tests/support/layout_check.hpp"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <algorithm>
#include <optional>
#include <vector>

#include "tests/support/ui_driver.hpp"

namespace {

QString CaptionOf(const QWidget *control) {
  if (auto *button = qobject_cast<const QAbstractButton *>(control)) return button->text();
  if (auto *label = qobject_cast<const QLabel *>(control)) return label->text();
  if (auto *group = qobject_cast<const QGroupBox *>(control)) return group->title();
  if (auto *line = qobject_cast<const QLineEdit *>(control)) return line->text();
  if (auto *box = qobject_cast<const QPlainTextEdit *>(control)) return box->toPlainText();
  return QString();
}

bool IsEditBox(const QWidget *control) {
  return qobject_cast<const QPlainTextEdit *>(control) || qobject_cast<const QLineEdit *>(control);
}

// Controls of the layout carry their layout name; Qt's own inner widgets do not.
bool IsLayoutControl(const QWidget *widget) {
  return !widget->objectName().isEmpty() && !widget->objectName().startsWith("qt_");
}

// The room the caption takes inside its control, across and up. Up, what is drawn
// counts: the room above and below the glyphs of a line is left blank.
QSize NeededSize(const QWidget *control, const QString &caption) {
  const QFontMetrics metrics = control->fontMetrics();
  const int inkHeight = metrics.tightBoundingRect(caption).height();
  if (qobject_cast<const QRadioButton *>(control)) {
    const int circle = control->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight);
    return QSize(control->sizeHint().width(), std::max(circle, inkHeight));
  }
  QSize text(metrics.horizontalAdvance(caption), inkHeight);
  // A button's border and a group box's frame take room on either side.
  if (qobject_cast<const QPushButton *>(control)) text += QSize(2, 2);
  if (qobject_cast<const QGroupBox *>(control)) text.rwidth() += 8;
  return text;
}

void ExpectCaptionFits(const QWidget *control, const QString &caption) {
  const QSize needed = NeededSize(control, caption);
  // A group box's title is drawn over its top edge; only its width is the box's concern.
  const bool across = needed.width() <= control->width();
  const bool up = qobject_cast<const QGroupBox *>(control) || needed.height() <= control->height();
  EXPECT_TRUE(across && up) << control->objectName().toStdString() << " \"" << caption.toStdString()
                            << "\" needs " << needed.width() << "x" << needed.height() << " in "
                            << control->width() << "x" << control->height();
}

QRect InWindow(const QWidget *control, QRect rect) {
  return rect.translated(control->mapTo(control->window(), QPoint(0, 0)));
}

// Where the glyphs of a line of text lie when the line is aligned in `room`.
QRect Ink(const QFontMetrics &metrics, const QString &text, Qt::Alignment alignment, QRect room) {
  const QRect line = QStyle::alignedRect(
      Qt::LeftToRight, alignment, QSize(metrics.horizontalAdvance(text), metrics.height()), room);
  const QRect glyphs = metrics.tightBoundingRect(text);
  return QRect(line.left(), line.top() + metrics.ascent() + glyphs.top(), line.width(),
               glyphs.height())
      .intersected(room);
}

// Where the control draws something: a label only the glyphs of its text (or its line, or
// the title strip's colour), a radio button its circle and caption, a group box its
// title; other controls the whole of themselves. Group box frames are left to the check
// that each control lies inside its parent.
std::optional<QRect> DrawnPart(const QWidget *control) {
  const QRect whole = control->rect();
  if (auto *label = qobject_cast<const QLabel *>(control)) {
    if (label->text().isEmpty() || label->autoFillBackground() ||
        label->styleSheet().contains("background")) {
      return InWindow(control, whole);
    }
    return InWindow(control, Ink(label->fontMetrics(), label->text(), label->alignment(),
                                 label->contentsRect()));
  }
  if (qobject_cast<const QRadioButton *>(control)) {
    const QRect drawn = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignLeft | Qt::AlignVCenter,
                                            control->sizeHint().boundedTo(whole.size()), whole);
    return InWindow(control, drawn);
  }
  if (auto *group = qobject_cast<const QGroupBox *>(control)) {
    if (group->title().isEmpty()) return std::nullopt;
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.textAlignment = group->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    option.lineWidth = 1;
    const QRect title = group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                       QStyle::SC_GroupBoxLabel, group);
    return InWindow(control, Ink(group->fontMetrics(), group->title(), Qt::AlignCenter, title));
  }
  return InWindow(control, whole);
}

}  // namespace

void ExpectCaptionsFit(const QWidget *window) {
  for (const QWidget *control : window->findChildren<QWidget *>()) {
    const QString caption = CaptionOf(control);
    // Edit boxes scroll their text; every other caption must fit on its one line.
    if (!caption.isEmpty() && !IsEditBox(control) && control->isVisibleTo(window)) {
      ExpectCaptionFits(control, caption);
    }
  }
}

void ExpectNothingOverlaps(const QWidget *window) {
  struct Drawn {
    const QWidget *control;
    QRect place;
  };
  std::vector<Drawn> drawn;
  for (const QWidget *control : window->findChildren<QWidget *>()) {
    if (!IsLayoutControl(control) || control->isWindow() || !control->isVisibleTo(window)) {
      continue;
    }
    const QWidget *parent = control->parentWidget();
    EXPECT_TRUE(parent->rect().contains(control->geometry()))
        << control->objectName().toStdString() << " reaches out of "
        << parent->objectName().toStdString();
    if (const std::optional<QRect> place = DrawnPart(control)) drawn.push_back({control, *place});
  }
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    for (std::size_t j = i + 1; j < drawn.size(); ++j) {
      EXPECT_FALSE(drawn[i].place.intersects(drawn[j].place))
          << drawn[i].control->objectName().toStdString() << " and "
          << drawn[j].control->objectName().toStdString() << " overlap";
    }
  }
}

void ExpectLayout(const QWidget *window, std::initializer_list<PlacedControl> controls) {
  for (const PlacedControl &c : controls) {
    const QWidget *control = FindControl(window, c.name);
    if (!control) continue;
    EXPECT_EQ(control->geometry(), c.geometry) << c.name;
    const QString caption = CaptionOf(control);
    EXPECT_EQ(caption, QString::fromUtf8(c.caption)) << c.name;
    if (!caption.isEmpty() && !IsEditBox(control)) ExpectCaptionFits(control, caption);
  }
}
