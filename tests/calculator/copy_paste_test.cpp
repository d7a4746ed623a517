#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include "calculator/display_box.hpp"
#include "tests/support/app_fixture.hpp"
#include "tests/support/ui_driver.hpp"

namespace {

class CopyPasteTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    Start();
    display = Find<DisplayBox>(&window(), "显示编辑框");
  }
  void Keys(std::initializer_list<const char *> names) {
    for (const char *name : names) Click(&window(), name);
  }
  static QString Clipboard() { return QApplication::clipboard()->text(); }
  // A number of the length whose digits run 1234567890 1234567890 ...
  static QString LongNumber(int length) {
    QString text;
    for (int i = 0; i < length; ++i) text.append(QChar('0' + (i + 1) % 10));
    return text;
  }
  // The display presents long texts in paragraphs of whole lines: every paragraph but the
  // last holds the same number of characters, Qt wraps it into lines of equal length with
  // none left short at its end, and the paragraphs without their breaks are the text.
  void ExpectPresentedInFullLines() {
    QTextDocument *document = display->document();
    const int length = document->firstBlock().length() - 1;
    QString joined;
    for (QTextBlock block = document->firstBlock(); block.isValid(); block = block.next()) {
      joined += block.text();
      if (block.next().isValid()) {
        EXPECT_EQ(block.length() - 1, length) << block.blockNumber();
      }
    }
    EXPECT_EQ(joined, display->Text());
    const QTextBlock first = document->firstBlock();
    if (!first.next().isValid()) return;
    document->documentLayout()->blockBoundingRect(first);  // lays the paragraph out
    const QTextLayout *layout = first.layout();
    ASSERT_GT(layout->lineCount(), 0);
    const int line = layout->lineAt(0).textLength();
    EXPECT_EQ(layout->lineCount() * line, length);
    for (int i = 0; i < layout->lineCount(); ++i) EXPECT_EQ(layout->lineAt(i).textLength(), line);
  }
  DisplayBox *display = nullptr;
};

TEST_F(CopyPasteTest, CopyTakesTheWholeDisplayUnlessPartIsSelected) {
  Keys({"数字4按钮", "数字2按钮", "小数点按钮", "数字5按钮"});
  QApplication::clipboard()->clear();
  Press(display, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(Clipboard(), "42.5");
  QApplication::clipboard()->clear();
  Press(display, Qt::Key_Insert, Qt::ControlModifier);
  EXPECT_EQ(Clipboard(), "42.5");

  QTextCursor cursor = display->textCursor();
  cursor.setPosition(1);
  cursor.setPosition(3, QTextCursor::KeepAnchor);
  display->setTextCursor(cursor);
  Press(display, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(Clipboard(), "2.");
  // The display still takes no editing.
  Press(display, Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(display->Text(), "42.5");
}

TEST_F(CopyPasteTest, AHundredThousandDigitsAreShownInLinesAndCopiedWithoutBreaks) {
  const QString number = LongNumber(100'000);
  Paste(display, number);
  ASSERT_EQ(display->Text(), number);
  QApplication::processEvents();
  const QTextDocument *document = display->document();
  ASSERT_GT(document->blockCount(), 100);
  ExpectPresentedInFullLines();

  display->moveCursor(QTextCursor::End);  // no selection
  Press(display, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(Clipboard(), number);

  // A selection across three paragraphs.
  const int length = document->firstBlock().length() - 1;
  QTextCursor cursor(display->document());
  cursor.setPosition(document->findBlockByNumber(1).position() + 3);
  cursor.setPosition(document->findBlockByNumber(3).position() + 5, QTextCursor::KeepAnchor);
  display->setTextCursor(cursor);
  Press(display, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(Clipboard(), number.mid(length + 3, 2 * length + 2));
}

TEST_F(CopyPasteTest, DigitsAndBackspaceOnALongDisplayRewriteOnlyItsEnd) {
  // The paragraph length, from a text that certainly spans paragraphs.
  Paste(display, LongNumber(10'000));
  const int paragraph = display->document()->firstBlock().length() - 1;
  ASSERT_GT(paragraph, 10);
  // Exactly three full paragraphs, then across their ends in both directions.
  Paste(display, LongNumber(3 * paragraph));
  ExpectPresentedInFullLines();
  QString expected = LongNumber(3 * paragraph);
  Type(display, "78");
  expected += "78";
  EXPECT_EQ(display->Text(), expected);
  ExpectPresentedInFullLines();
  for (int i = 0; i < 3; ++i) Press(display, Qt::Key_Backspace);
  expected.chop(3);
  EXPECT_EQ(display->Text(), expected);
  EXPECT_EQ(display->document()->blockCount(), 3);
  ExpectPresentedInFullLines();
  Keys({"正负号按钮"});
  EXPECT_EQ(display->Text(), "-" + expected);
  ExpectPresentedInFullLines();
  // Hex letters take as much room as digits.
  Keys({"删除按钮", "十六进制单选框"});
  Paste(display, QString(5 * paragraph, 'F') + QString(paragraph, '1'));
  ExpectPresentedInFullLines();
  Keys({"删除按钮"});
  EXPECT_EQ(display->Text(), "0");
  EXPECT_EQ(display->document()->blockCount(), 1);
  EXPECT_EQ(state().firstOperand, "");
}

TEST_F(CopyPasteTest, APasteIsReadInTheBaseOrRefusedSayingWhy) {
  // The reading itself is the paste reader's (its own tests); here what the window shows.
  struct Case {
    const char *base;
    QString pasted;
    const char *display;  // the display afterwards
    const char *message;  // nullptr: taken
  } cases[] = {
      {"十进制单选框", "１,２３４,５６７.５\n", "1234567.5", nullptr},
      {"十六进制单选框", "0xde ad be ef", "DEADBEEF", nullptr},
      {"十进制单选框", "1,5", "1", "“,”只能用作千位分隔符，例如 1,234,567.5"},
      {"十进制单选框", "123\n456", "1", "粘贴的内容不止一个数，请只复制一个数"},
      {"二进制单选框", "102", "1", "粘贴的内容不是一个二进制数"},
      {"十六进制单选框", "-FF", "1", "十六进制的数不能是负数"},
      {"十进制单选框", "", "1", "剪贴板中没有可以粘贴的数"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.base) + " " + c.pasted.toStdString());
    Keys({"删除按钮", c.base, "数字1按钮"});
    const auto shown = AnswerMessages([&] { Paste(display, c.pasted); });
    EXPECT_EQ(display->Text(), c.display);
    EXPECT_EQ(display->textCursor().position(), display->document()->characterCount() - 1);
    if (!c.message) {
      EXPECT_TRUE(shown.empty());
      continue;
    }
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, c.message);
    EXPECT_EQ(shown[0].title, "信息：");
    EXPECT_EQ(shown[0].icon, QMessageBox::Warning);
  }
}

TEST_F(CopyPasteTest, AMiddleClickPastesTheSelection) {
  Type(display, "12");
  QSignalSpy requested(display, &DisplayBox::pasteRequested);
  if (!QApplication::clipboard()->supportsSelection()) {
    // No selection to paste from (Windows, macOS, the offscreen test platform): the click
    // asks for it, and nothing is there.
    QTest::mouseClick(display->viewport(), Qt::MiddleButton);
    ASSERT_EQ(requested.size(), 1);
    EXPECT_EQ(requested[0][0].value<QClipboard::Mode>(), QClipboard::Selection);
    EXPECT_EQ(display->Text(), "12");
    return;
  }
  // X11: the selection is read as a paste is.
  QApplication::clipboard()->setText("1,234", QClipboard::Selection);
  QTest::mouseClick(display->viewport(), Qt::MiddleButton);
  EXPECT_EQ(display->Text(), "1234");
  QApplication::clipboard()->setText("1,5", QClipboard::Selection);
  const auto shown =
      AnswerMessages([&] { QTest::mouseClick(display->viewport(), Qt::MiddleButton); });
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(display->Text(), "1234");
}

TEST_F(CopyPasteTest, ADoubleOrTripleClickSelectsTheWholeNumber) {
  const QString number = LongNumber(5000);
  Paste(display, number);
  ASSERT_GT(display->document()->blockCount(), 2);
  const QPoint inside = display->viewport()->rect().center();
  const auto copied = [&] {
    QApplication::clipboard()->clear();
    Press(display, Qt::Key_C, Qt::ControlModifier);
    return Clipboard();
  };
  QTest::mouseDClick(display->viewport(), Qt::LeftButton, {}, inside);
  EXPECT_TRUE(display->textCursor().hasSelection());
  EXPECT_EQ(copied(), number);

  display->moveCursor(QTextCursor::End);
  QTest::mouseDClick(display->viewport(), Qt::LeftButton, {}, inside);
  QTest::mouseClick(display->viewport(), Qt::LeftButton, {}, inside);  // the third click
  EXPECT_TRUE(display->textCursor().hasSelection());
  EXPECT_EQ(copied(), number);

  // A single click still places the caret.
  QTest::qWait(QApplication::doubleClickInterval() + 50);
  QTest::mouseClick(display->viewport(), Qt::LeftButton, {}, inside);
  EXPECT_FALSE(display->textCursor().hasSelection());
}

TEST_F(CopyPasteTest, TheDisplayShowsWholeLinesOnly) {
  Paste(display, LongNumber(5000));
  for (int points : {9, 12, 14, 16, 20}) {
    QFont font = display->font();
    font.setPointSize(points);
    display->setFont(font);
    QApplication::processEvents();
    for (int scroll : {0, 3, 50}) {
      display->verticalScrollBar()->setValue(scroll);
      // Every line that reaches into the view ends inside it.
      const int height = display->viewport()->height();
      int shown = 0;
      for (QTextBlock block = display->document()->firstBlock(); block.isValid();
           block = block.next()) {
        const QTextLayout *layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
          QTextCursor cursor(block);
          cursor.setPosition(block.position() + layout->lineAt(i).textStart());
          const QRect line = display->cursorRect(cursor);
          if (line.bottom() < 0 || line.top() >= height) continue;
          ++shown;
          // Scrolled, the lines sit a fraction of a pixel lower: one pixel row may remain.
          EXPECT_LE(line.bottom(), height) << points << " pt, scrolled " << scroll;
        }
      }
      EXPECT_GE(shown, 1) << points << " pt";
    }
  }
}

TEST_F(CopyPasteTest, AMillionPastedDigitsAreTaken) {
  const QString number = LongNumber(1'000'000);
  Paste(display, number);
  EXPECT_EQ(display->Text(), number);
  Type(display, "5");
  EXPECT_EQ(display->Text().size(), 1'000'001);
}

TEST_F(CopyPasteTest, APasteIsATypedOperand) {
  // During entry it replaces what was typed, and typing goes on after it.
  Type(display, "12");
  Paste(display, "34");
  EXPECT_TRUE(state().entryFlag);
  Type(display, "5");
  EXPECT_EQ(display->Text(), "345");
  // After an operator it is the second operand; the operation stays pending.
  Keys({"加按钮"});
  QApplication::clipboard()->setText("5");
  Press(display, Qt::Key_Insert, Qt::ShiftModifier);
  EXPECT_EQ(display->Text(), "5");
  EXPECT_EQ(state().PendingName(), "加");
  Keys({"等号按钮"});
  EXPECT_EQ(display->Text(), "350");
  // A paste right after "=" replaces the result, as a typed digit would not.
  QApplication::clipboard()->setText("8");
  WithContextMenu(display, [](QMenu *menu) {
    EXPECT_TRUE(FindAction(menu, "复制")->isEnabled());
    FindAction(menu, "粘贴")->trigger();
  });
  EXPECT_EQ(display->Text(), "8");
  QApplication::clipboard()->clear();
  WithContextMenu(display, [](QMenu *menu) { FindAction(menu, "复制")->trigger(); });
  EXPECT_EQ(Clipboard(), "8");
}

}  // namespace
