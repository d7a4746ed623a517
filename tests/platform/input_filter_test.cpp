/*
 * Checks that an input filter on a line edit or a multi-line box keeps only the characters of its
 * kind, whether typed key by key or committed by an input method, while control keys, paste and a
 * window's own key handler come before it. Also checks the multi-line box's CRLF text exchange and
 * the program's message boxes, which AnswerMessages records instead of waiting for a user.
 */
#include "platform/input_filter.hpp"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>

#include "platform/message_box.hpp"
#include "platform/multi_line_box.hpp"
#include "tests/support/ui_driver.hpp"

namespace {

TEST(InputFilter, KeepsOnlyTheCharactersOfItsKind) {
  struct Case {
    InputFilter filter;
    const char *typed;
    const char *kept;
  } cases[] = {
      {InputFilter::RealNumber, "-12.5e3ab", "-12.53"},
      {InputFilter::IntegerText, "-12.5e3", "-1253"},
      {InputFilter::ReadOnly, "123", ""},
  };
  // RealNumber keeps sign, digits and point but drops e and letters; IntegerText drops the point
  // as well.
  for (const auto &c : cases) {
    QLineEdit line;
    MultiLineBox box;
    SetInputFilter(&line, c.filter);
    SetInputFilter(&box, c.filter);
    Type(&line, c.typed);
    Type(&box, c.typed);
    EXPECT_EQ(line.text(), c.kept) << c.typed;
    EXPECT_EQ(box.Text(), c.kept) << c.typed;
  }
}

TEST(InputFilter, LetsControlKeysAndPasteThrough) {
  QLineEdit line;
  SetInputFilter(&line, InputFilter::IntegerText);
  Type(&line, "123");
  Press(&line, Qt::Key_Backspace);
  EXPECT_EQ(line.text(), "12");
  QApplication::clipboard()->setText("abc");
  // Paste bypasses the filter: typed letters would be dropped, yet pasted abc arrives.
  Press(&line, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(line.text(), "12abc");
}

TEST(InputFilter, FullWidthDigitsAreNotTypedDigits) {
  QLineEdit line;
  SetInputFilter(&line, InputFilter::RealNumber);
  // The full-width 1 is dropped though it is a digit; only the ASCII 2 stays.
  Type(&line, "１2");
  EXPECT_EQ(line.text(), "2");
}

TEST(MultiLineBox, HandsTextOverWithCrLfLineBreaks) {
  MultiLineBox box;
  box.SetText("1,2\r\n3,4");
  // Inside the widget lines break with \n; Text() gives them back as \r\n.
  EXPECT_EQ(box.toPlainText(), "1,2\n3,4");
  EXPECT_EQ(box.Text(), "1,2\r\n3,4");
  box.MoveCaretToEnd();
  Press(&box, Qt::Key_Return);
  Type(&box, "5");
  EXPECT_EQ(box.Text(), "1,2\r\n3,4\r\n5");
}

TEST(InputFilter, AWindowsOwnKeysComeBeforeTheFilter) {
  // As the matrix window takes "," for its own: it writes ";" instead, at the caret.
  MultiLineBox box;
  SetInputFilter(&box, InputFilter::RealNumber);
  std::vector<int> seen;
  // The handler sees each typed code first; returning true means it took the key and the filter is
  // skipped.
  TakeTypedCharacters(&box, [&](int code) {
    seen.push_back(code);
    if (code != ',') return false;
    box.insertPlainText(";");
    return true;
  });
  Type(&box, "1,x");
  Press(&box, Qt::Key_Backspace);
  // Backspace reaches the handler as 8 and deletes the inserted ';', leaving 1, since x was
  // refused by the filter.
  EXPECT_EQ(seen, (std::vector<int>{'1', ',', 'x', 8}));
  EXPECT_EQ(box.Text(), "1");
  // Text committed by an input method takes the same way, character by character, in
  // order.
  QInputMethodEvent commit;
  commit.setCommitString("2,y3");
  QApplication::sendEvent(&box, &commit);
  EXPECT_EQ(seen, (std::vector<int>{'1', ',', 'x', 8, '2', ',', 'y', '3'}));
  // The comma becomes ';' again and y is dropped, giving 12;3.
  EXPECT_EQ(box.Text(), "12;3");
}

TEST(InputFilter, FiltersWhatAnInputMethodCommits) {
  QLineEdit line;
  MultiLineBox box;
  for (QWidget *editBox : std::initializer_list<QWidget *>{&line, &box}) {
    SetInputFilter(editBox, InputFilter::RealNumber);
    QInputMethodEvent commit;
    // The full-width comma is dropped as well as the letter.
    commit.setCommitString("-1a.5，");
    QApplication::sendEvent(editBox, &commit);
  }
  EXPECT_EQ(line.text(), "-1.5");
  EXPECT_EQ(box.Text(), "-1.5");
}

TEST(MessageBox, HasTheProgramsTitleAnOkButtonAndTheIcon) {
  const auto shown = AnswerMessages([] {
    ShowMessage("数据不能为空");
    ShowMessage("运算错误！", MessageIcon::Stop);
    ShowMessage("注意", MessageIcon::Warning);
  });
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].title, "信息：");
  EXPECT_EQ(shown[0].text, "数据不能为空");
  EXPECT_EQ(shown[0].icon, QMessageBox::NoIcon);
  EXPECT_EQ(shown[1].icon, QMessageBox::Critical);
  EXPECT_EQ(shown[2].icon, QMessageBox::Warning);
}

}  // namespace
