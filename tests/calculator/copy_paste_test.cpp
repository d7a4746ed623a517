#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QRadioButton>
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
  Press(display, Qt::Key_Delete);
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

TEST_F(CopyPasteTest, PastedTextsAreReadAsNumbersOfTheBase) {
  const QString nbsp = QString(QChar(0x00A0)), thin = QString(QChar(0x2009));
  struct Case {
    const char *base;
    QString pasted;
    const char *display;  // nullptr: refused
  } cases[] = {
      {"十进制单选框", "１２３．５", "123.5"},
      {"十进制单选框", " 1,234,567.89\n", "1234567.89"},
      {"十进制单选框", "1" + nbsp + "000" + thin + "000", "1000000"},
      {"十进制单选框", "1_000'000", "1000000"},
      {"十进制单选框", "+42", "42"},
      {"十进制单选框", QString(QChar(0x2212)) + "7.25", "-7.25"},
      {"十进制单选框", "－８", "-8"},
      {"十进制单选框", "007", "7"},
      {"十进制单选框", ".5", "0.5"},
      {"十进制单选框", "-0", "0"},
      {"十进制单选框", "12.", "12."},
      {"十进制单选框", "1.2.3", nullptr},
      {"十进制单选框", "1e5", nullptr},
      {"十进制单选框", "0x1F", nullptr},
      {"十进制单选框", "--5", nullptr},
      {"十进制单选框", "5-", nullptr},
      {"十进制单选框", "-", nullptr},
      {"十进制单选框", ".", nullptr},
      {"十进制单选框", "", nullptr},
      {"十进制单选框", "Error", nullptr},
      {"十进制单选框", "一二三", nullptr},
      {"十进制单选框", "1" + QString(1'000'000, '0'), nullptr},
      {"十六进制单选框", "0xff", "FF"},
      {"十六进制单选框", "de ad be ef", "DEADBEEF"},
      {"十六进制单选框", "0b101", "B101"},  // "0b" is a prefix in base 2 only
      {"十六进制单选框", "-FF", nullptr},
      {"十六进制单选框", "1.5", nullptr},
      {"十六进制单选框", "G1", nullptr},
      {"八进制单选框", "0o777", "777"},
      {"八进制单选框", "0x7", nullptr},
      {"八进制单选框", "8", nullptr},
      {"二进制单选框", "0b1010 1010", "10101010"},
      {"二进制单选框", "102", nullptr},
      {"二进制单选框", "0o1", nullptr},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.base) + " " + c.pasted.left(40).toStdString());
    Keys({"删除按钮", c.base, "数字1按钮"});
    const auto shown = AnswerMessages([&] { Paste(display, c.pasted); });
    if (c.display) {
      EXPECT_TRUE(shown.empty());
      EXPECT_EQ(display->Text(), c.display);
      EXPECT_EQ(display->textCursor().position(), display->document()->characterCount() - 1);
    } else {
      ASSERT_EQ(shown.size(), 1u);
      EXPECT_EQ(shown[0].text, "剪贴板中没有可以粘贴的数");
      EXPECT_EQ(shown[0].title, "信息：");
      EXPECT_EQ(shown[0].icon, QMessageBox::Warning);
      EXPECT_EQ(display->Text(), "1");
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
  EXPECT_EQ(state().pendingOperator, "加");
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
