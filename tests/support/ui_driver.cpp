/*
 * Drives Qt widgets through QTest and reports what is missing as gtest failures that let the test
 * go on: lookups add a failure and return nullptr, so callers must handle nullptr. Message boxes,
 * dialogs and context menus are handled by a QTimer polling every 5 ms while the action blocks in
 * their exec(); the timer keeps firing inside that nested event loop. A poller that waits 10
 * seconds on something it cannot handle gives up, so a stray dialog fails the test instead of
 * hanging it.
 */
#include "tests/support/ui_driver.hpp"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QListWidget>
#include <QTest>
#include <QTimer>

namespace {

// Poll interval and give-up time, in milliseconds, shared by AnswerMessages and WhileOpening.
constexpr int kPollMilliseconds = 5;
constexpr int kDeadlineMilliseconds = 10000;

}  // namespace

QWidget *FindControl(const QWidget *window, const QString &name) {
  auto *control = window->findChild<QWidget *>(name);
  // ADD_FAILURE rather than an assertion: the test keeps running and the caller gets nullptr.
  if (!control) ADD_FAILURE() << "no control " << name.toStdString();
  return control;
}

QStringList ItemTexts(const QWidget *window, const QString &listName) {
  const auto *list = Find<QListWidget>(window, listName);
  // A missing control gives an empty list after FindControl's failure; a control that is not a
  // QListWidget also gives an empty list.
  return list ? ItemTexts(list) : QStringList();
}

void Click(const QWidget *window, const QString &name) {
  if (QWidget *control = FindControl(window, name)) {
    // Only records the failure: the click is still sent to the disabled control.
    EXPECT_TRUE(control->isEnabled()) << name.toStdString() << " is disabled";
    QTest::mouseClick(control, Qt::LeftButton);
  }
}

void ClickItem(const QListWidget *list, int row, Qt::KeyboardModifiers modifiers) {
  QListWidgetItem *item = list->item(row);
  if (!item) {
    ADD_FAILURE() << "no item " << row << " in " << list->objectName().toStdString();
    return;
  }
  // The viewport receives the list's mouse events, so the click goes there, at the centre of the
  // item's visual rect.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers,
                    list->visualItemRect(item).center());
}

QStringList ItemTexts(const QListWidget *list) {
  QStringList texts;
  for (int i = 0; i < list->count(); ++i) texts.append(list->item(i)->text());
  return texts;
}

void Type(QWidget *target, const QString &text) {
  // One key per character: a character outside the basic plane (an emoji) is one key
  // with two UTF-16 units, never two keys with half a character each.
  for (char32_t c : text.toUcs4()) {
    // ASCII goes through keyClick as a char; anything else is sent as Key_unknown with the
    // character as the event's text.
    if (c < 0x80) {
      QTest::keyClick(target, static_cast<char>(c));
    } else {
      QTest::sendKeyEvent(QTest::KeyAction::Click, target, Qt::Key_unknown,
                          QString::fromUcs4(&c, 1), Qt::NoModifier);
    }
  }
}

void Paste(QWidget *target, const QString &text) {
  // Overwrites the application clipboard; the Ctrl+V then goes through the widget's own key
  // handling, as a user's paste does.
  QApplication::clipboard()->setText(text);
  QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
}

void Press(QWidget *target, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(target, key, modifiers);
}

std::vector<ShownMessage> AnswerMessages(const std::function<void()> &action) {
  std::vector<ShownMessage> shown;
  QElapsedTimer waiting;
  QTimer timer;
  timer.setInterval(kPollMilliseconds);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    QWidget *modal = QApplication::activeModalWidget();
    // Recorded with its title, text, icon and OK caption, then answered through its OK button.
    if (auto *box = qobject_cast<QMessageBox *>(modal)) {
      shown.push_back(
          {box->windowTitle(), box->text(), box->icon(), box->button(QMessageBox::Ok)->text()});
      box->button(QMessageBox::Ok)->click();
      // Reset so the deadline measures only how long one other dialog has stayed in front.
      waiting.invalidate();
    } else if (modal) {
      // Some other dialog is blocking: give it time, then fail instead of hanging.
      if (!waiting.isValid()) waiting.start();
      if (waiting.elapsed() > kDeadlineMilliseconds) {
        ADD_FAILURE() << "a dialog other than a message box stayed open";
        // Closing it ends its exec() so the action can return.
        modal->close();
      }
    }
  });
  timer.start();
  action();
  // Stopped before returning so the lambda, which captures these locals by reference, never runs
  // after they are gone.
  timer.stop();
  return shown;
}

namespace {

// Runs `open`, which shows something and waits in its event loop, while polling for what
// `find` looks for: once found, polling stops and `inside` gets it; past the deadline
// polling stops and `giveUp` runs. True when it was found.
bool WhileOpening(const std::function<void()> &open, const std::function<QWidget *()> &find,
                  const std::function<void(QWidget *)> &inside,
                  const std::function<void()> &giveUp) {
  bool found = false;
  QElapsedTimer waiting;
  // Unlike AnswerMessages, the deadline counts from the start: whatever is looked for must appear
  // within 10 seconds.
  waiting.start();
  QTimer timer;
  timer.setInterval(kPollMilliseconds);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    if (QWidget *widget = find()) {
      // Stopped before `inside` runs, so polling does not fire again during it or after a match.
      timer.stop();
      found = true;
      inside(widget);
    } else if (waiting.elapsed() > kDeadlineMilliseconds) {
      timer.stop();
      giveUp();
    }
  });
  timer.start();
  open();
  timer.stop();
  return found;
}

}  // namespace

void WithDialog(const std::function<void()> &open,
                const std::function<void(QWidget *dialog)> &inside) {
  const bool found = WhileOpening(
      open,
      [] {
        QWidget *modal = QApplication::activeModalWidget();
        // A message box is never taken as the dialog: polling goes on past it until another modal
        // appears.
        return qobject_cast<QMessageBox *>(modal) ? nullptr : modal;
      },
      [&](QWidget *modal) {
        // A user works in the window in front: focus moves only inside the active window.
        modal->activateWindow();
        // Focus moves only inside the active window, so typing would be lost until the dialog is
        // active.
        EXPECT_TRUE(QTest::qWaitForWindowActive(modal));
        inside(modal);
        // Closed only if it is still the modal in front: a dialog `inside` closed, or one with
        // another modal over it, is left alone.
        if (QApplication::activeModalWidget() == modal) modal->close();
      },
      [] {
        // Closing whatever modal is in front ends its exec(), so `open` returns and the failure
        // below is reported.
        if (QWidget *modal = QApplication::activeModalWidget()) modal->close();
      });
  EXPECT_TRUE(found) << "no dialog opened";
}

void WithContextMenu(QWidget *target, const std::function<void(QMenu *menu)> &inside) {
  // A scroll area takes its context menu events through its viewport.
  auto *area = qobject_cast<QAbstractScrollArea *>(target);
  QWidget *receiver = area ? area->viewport() : target;
  const bool found = WhileOpening(
      [receiver] {
        // Centre in the receiver's own coordinates; the global position is mapped from it, so the
        // menu opens over the control.
        const QPoint position = receiver->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, position,
                                receiver->mapToGlobal(position));
        // sendEvent delivers at once; if the handler runs the menu with exec(), this call blocks
        // while polling finds the menu.
        QApplication::sendEvent(receiver, &event);
      },
      [] { return qobject_cast<QMenu *>(QApplication::activePopupWidget()); },
      [&](QWidget *widget) {
        // The find step only returns a QMenu, so the static_cast holds.
        auto *menu = static_cast<QMenu *>(widget);
        inside(menu);
        // Closing a menu still shown ends its exec() so the send in `open` returns.
        if (menu->isVisible()) menu->close();
      },
      [] {});
  EXPECT_TRUE(found) << "no context menu opened";
}

QAction *FindAction(const QMenu *menu, const QString &text) {
  for (QAction *action : menu->actions()) {
    // Exact match on the whole text; the first such action in menu order wins.
    if (action->text() == text) return action;
  }
  ADD_FAILURE() << "no menu entry " << text.toStdString();
  return nullptr;
}
