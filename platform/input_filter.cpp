#include "platform/input_filter.hpp"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "platform/typed_character.hpp"

namespace {

class TypedCharacters : public QObject {
 public:
  TypedCharacters(QObject *box, std::function<bool(int code)> take)
      : QObject(box), take_(std::move(take)) {}

 protected:
  bool eventFilter(QObject *box, QEvent *event) override {
    if (resending_) return false;
    if (event->type() == QEvent::KeyPress) {
      const int code = TypedCharacterCode(*static_cast<QKeyEvent *>(event));
      return code >= 0 && take_(code);
    }
    if (event->type() == QEvent::InputMethod) {
      auto *input = static_cast<QInputMethodEvent *>(event);
      if (input->commitString().isEmpty()) return false;
      Commit(box, *input);
      return true;
    }
    return false;
  }

 private:
  // Text committed by an input method is typed text too, and an input method may commit
  // several characters at once ("1，2"): each one meets `take` in order and, when `take`
  // leaves it, reaches the box at the caret, as if its key had been pressed.
  void Commit(QObject *box, const QInputMethodEvent &input) {
    resending_ = true;
    // Ends the old preedit text and replaces what the event says.
    QInputMethodEvent replaced;
    replaced.setCommitString(QString(), input.replacementStart(), input.replacementLength());
    QCoreApplication::sendEvent(box, &replaced);
    for (char32_t c : input.commitString().toUcs4()) {
      resending_ = false;
      const bool taken = take_(static_cast<int>(c));
      resending_ = true;
      if (taken) continue;
      QInputMethodEvent one;
      one.setCommitString(QString::fromUcs4(&c, 1));
      QCoreApplication::sendEvent(box, &one);
    }
    QInputMethodEvent preedit(input.preeditString(), input.attributes());
    QCoreApplication::sendEvent(box, &preedit);
    resending_ = false;
  }

  std::function<bool(int code)> take_;
  bool resending_ = false;  // the events it sends itself pass on to the box
};

}  // namespace

bool InputFilterAccepts(InputFilter filter, char32_t c) {
  const bool digit = c >= U'0' && c <= U'9';
  switch (filter) {
    case InputFilter::RealNumber:
      return digit || c == U'-' || c == U'.';
    case InputFilter::IntegerText:
      return digit || c == U'-';
    case InputFilter::ReadOnly:
      return false;
  }
  return false;
}

void TakeTypedCharacters(QWidget *editBox, std::function<bool(int code)> take) {
  editBox->installEventFilter(new TypedCharacters(editBox, std::move(take)));
}

void SetInputFilter(QWidget *editBox, InputFilter filter) {
  if (filter == InputFilter::ReadOnly) {
    if (auto *line = qobject_cast<QLineEdit *>(editBox)) line->setReadOnly(true);
    if (auto *text = qobject_cast<QPlainTextEdit *>(editBox)) text->setReadOnly(true);
    return;
  }
  // Typed characters the filter does not accept are dropped; control keys pass.
  TakeTypedCharacters(editBox, [filter](int code) {
    return IsPrintableCode(code) && !InputFilterAccepts(filter, static_cast<char32_t>(code));
  });
}
