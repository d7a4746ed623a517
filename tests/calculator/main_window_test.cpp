/*
 * Drives the calculator's main window through its keys, keyboard, radio buttons and context menu,
 * and checks the display text, the pending operation and first operand read from state(), message
 * boxes and the control layout. Each test gets a fresh window from the fixture's SetUp and reads
 * the display through the pointer it stores there. Controls are found by object name, so a renamed
 * control fails here first.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "platform/multi_line_box.hpp"
#include "platform/super_btn.hpp"
#include "tests/support/app_fixture.hpp"
#include "tests/support/ui_driver.hpp"

namespace {

class MainWindowTest : public AppFixture {
 protected:
  // Runs the base fixture's setup before Start, then looks up the display by object name; tests
  // dereference display without a null check, so this lookup has to succeed.
  void SetUp() override {
    AppFixture::SetUp();
    Start();
    display = Find<MultiLineBox>(&window(), "显示编辑框");
  }
  // Clicks the keys named by their layout names.
  void Keys(std::initializer_list<const char *> names) {
    // Clicks in the order given, so {"数字1按钮", "数字2按钮"} enters "12" and not "21".
    for (const char *name : names) Click(&window(), name);
  }
  MultiLineBox *display = nullptr;
};

// Pins the fixed 542×390 window, a sample of controls at exact geometry with their captions, and
// the totals of 50 SuperBtn and 4 radio buttons.
TEST_F(MainWindowTest, HasEveryControlInPlaceWithItsCaption) {
  EXPECT_EQ(window().objectName(), "MainWindow");
  EXPECT_EQ(window().windowTitle(), "Zorvik超级计算器");
  EXPECT_EQ(window().size(), QSize(542, 390));
  struct Control {
    const char *name;
    QRect geometry;
    const char *caption;
  } controls[] = {
      {"帮助按钮", {493, 4, 14, 15}, "?"},
      {"关闭按钮", {523, 4, 14, 15}, "×"},
      {"显示编辑框", {12, 32, 517, 90}, ""},
      {"傅立叶变换按钮", {466, 142, 65, 19}, "傅立叶变换"},
      {"十六进制单选框", {12, 176, 75, 19}, "十六进制"},
      {"二进制单选框", {222, 176, 58, 19}, "二进制"},
      {"退格按钮", {304, 178, 67, 24}, "Backspace"},
      {"数据配置按钮", {17, 210, 88, 23}, "数据配置"},
      {"整除按钮", {441, 273, 41, 23}, "\\"},
      {"乘按钮", {395, 241, 41, 23}, "×"},
      {"平方按钮", {16, 300, 41, 23}, "X^2"},
      {"数字F按钮", {486, 305, 41, 23}, "F"},
  };
  for (const auto &c : controls) {
    QWidget *control = FindControl(&window(), c.name);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->geometry(), c.geometry) << c.name;
    // Only buttons carry a caption; the display is checked for geometry alone.
    if (auto *button = qobject_cast<QAbstractButton *>(control)) {
      EXPECT_EQ(button->text(), QString::fromUtf8(c.caption)) << c.name;
      // A caption that does not fit its key would be clipped.
      EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), c.geometry.width())
          << c.name;
    }
  }
  EXPECT_EQ(window().findChildren<SuperBtn *>().size(), 50);
  EXPECT_EQ(window().findChildren<QRadioButton *>().size(), 4);
}

// Trace: 1, 2, point, 5, then the sign key give "-12.5"; two backspaces drop "5" and then "."; the
// plus key moves "-12" into the first operand and resets the display to "0". The clear key then
// empties the operand, and the delete key afterwards leaves no pending operation.
TEST_F(MainWindowTest, ButtonsEnterNumbers) {
  Keys({"数字1按钮", "数字2按钮", "小数点按钮", "数字5按钮", "正负号按钮"});
  EXPECT_EQ(display->Text(), "-12.5");
  Keys({"退格按钮", "退格按钮"});
  EXPECT_EQ(display->Text(), "-12");
  Keys({"加按钮"});
  EXPECT_EQ(display->Text(), "0");
  EXPECT_EQ(state().firstOperand, "-12");
  EXPECT_EQ(state().PendingName(), "加");
  Keys({"数字9按钮", "清除按钮"});
  EXPECT_EQ(display->Text(), "0");
  EXPECT_EQ(state().firstOperand, "");
  Keys({"数字3按钮", "删除按钮"});
  EXPECT_EQ(state().PendingName(), "");
}

// Each pass types 7 before the operator and expects the first operand to hold just that 7, with
// nothing carried over from the previous pass.
TEST_F(MainWindowTest, EveryOperatorKeyStoresItsOperationName) {
  const std::pair<const char *, const char *> keys[] = {
      {"加按钮", "加"},     {"减按钮", "减"},     {"乘按钮", "乘"},      {"除按钮", "除"},
      {"整除按钮", "整除"}, {"求余按钮", "求余"}, {"N次方按钮", "N次方"}};
  for (const auto &[key, name] : keys) {
    Keys({"数字7按钮", key});
    EXPECT_EQ(state().PendingName(), name) << key;
    EXPECT_EQ(state().firstOperand, "7");
  }
}

// "a" is dropped, so "12a.5" reads "12.5"; Escape clears display and first operand; after "9/",
// each further operator key replaces the pending operation without a new number.
TEST_F(MainWindowTest, KeyboardTypesIntoTheDisplay) {
  Type(display, "12a.5");
  EXPECT_EQ(display->Text(), "12.5");
  Press(display, Qt::Key_Backspace);
  EXPECT_EQ(display->Text(), "12.");
  Type(display, "+");
  EXPECT_EQ(state().PendingName(), "加");
  Type(display, "7");
  Press(display, Qt::Key_Escape);
  EXPECT_EQ(display->Text(), "0");
  EXPECT_EQ(state().firstOperand, "");
  Type(display, "9/");
  EXPECT_EQ(state().PendingName(), "除");
  Type(display, "*");
  EXPECT_EQ(state().PendingName(), "乘");
  Type(display, "-");
  EXPECT_EQ(state().PendingName(), "减");
}

// Moving the caret to the start must not make the next key insert there: "4" still lands after
// "123" with the caret at 4, and a typed "5" leaves it at 5.
TEST_F(MainWindowTest, EveryKeyLeavesTheCaretAtTheEndOfTheDisplay) {
  Keys({"数字1按钮", "数字2按钮", "数字3按钮"});
  display->moveCursor(QTextCursor::Start);
  Keys({"数字4按钮"});
  // With no active window, as in an offscreen run, focus cannot be checked, so that case is
  // accepted.
  EXPECT_TRUE(display->hasFocus() || !QApplication::activeWindow());
  EXPECT_EQ(display->textCursor().position(), 4);
  display->moveCursor(QTextCursor::Start);
  Type(display, "5");
  EXPECT_EQ(display->textCursor().position(), 5);
}

// Ctrl+C must still copy the selected "42", while cut and a stray character leave the text as it
// was.
TEST_F(MainWindowTest, TheDisplayCanBeCopiedButNotEdited) {
  Keys({"数字4按钮", "数字2按钮"});
  display->selectAll();
  Press(display, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), "42");
  // Cutting, and typing over the selection with a character the keypad does not take.
  Press(display, Qt::Key_X, Qt::ControlModifier);
  Type(display, "x");
  EXPECT_EQ(display->Text(), "42");
}

// For each base exactly one of the four radios is checked, and sample keys are checked on both
// sides: hex enables A to F but disables the point and the sign, binary disables every digit above
// 1.
TEST_F(MainWindowTest, BaseButtonsSelectOneBaseAndEnableItsKeys) {
  struct Expected {
    const char *button;
    std::vector<const char *> enabled, disabled;
  } bases[] = {
      {"十六进制单选框",
       {"数字A按钮", "数字F按钮", "数字2按钮", "数字9按钮"},
       {"求余按钮", "正弦按钮", "角弧度按钮", "小数点按钮", "正负号按钮"}},
      {"八进制单选框",
       {"数字7按钮", "整除按钮", "平方按钮"},
       {"数字8按钮", "数字A按钮", "取整按钮"}},
      {"二进制单选框",
       {"数字0按钮", "数字1按钮", "N次方按钮", "立方按钮"},
       {"数字2按钮", "数字7按钮"}},
      {"十进制单选框", {"数字9按钮", "求余切按钮", "取绝对值按钮"}, {"数字A按钮", "数字E按钮"}},
  };
  for (const auto &base : bases) {
    Click(&window(), base.button);
    for (const char *radio : {"十六进制单选框", "十进制单选框", "八进制单选框", "二进制单选框"}) {
      EXPECT_EQ(Find<QRadioButton>(&window(), radio)->isChecked(), radio == base.button)
          << base.button << " " << radio;
    }
    for (const char *key : base.enabled)
      EXPECT_TRUE(FindControl(&window(), key)->isEnabled()) << key;
    for (const char *key : base.disabled)
      EXPECT_FALSE(FindControl(&window(), key)->isEnabled()) << key;
  }
}

// "-5" has no hex form here, so one message box appears and the window stays in decimal, with its
// decimal-only keys enabled and the number untouched.
TEST_F(MainWindowTest, ARefusedBaseKeepsTheOldOne) {
  Keys({"数字5按钮", "正负号按钮"});
  const auto shown = AnswerMessages([&] { Click(&window(), "十六进制单选框"); });
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, "负数和小数不能转换成16进制的数值");
  EXPECT_EQ(shown[0].icon, QMessageBox::NoIcon);
  EXPECT_TRUE(Find<QRadioButton>(&window(), "十进制单选框")->isChecked());
  EXPECT_FALSE(Find<QRadioButton>(&window(), "十六进制单选框")->isChecked());
  EXPECT_TRUE(FindControl(&window(), "正弦按钮")->isEnabled());
  EXPECT_EQ(display->Text(), "-5");
}

// Trace: A × B is 10 × 11 = 110 = 0x6E. Then 3 − 5 = −2 has no hex form, so Return, acting as
// equals, shows "Error".
TEST_F(MainWindowTest, HexArithmeticThroughTheKeys) {
  Click(&window(), "十六进制单选框");
  Keys({"数字A按钮", "乘按钮", "数字B按钮", "等号按钮"});
  EXPECT_EQ(display->Text(), "6E");
  Keys({"删除按钮", "数字3按钮", "减按钮", "数字5按钮"});
  Press(display, Qt::Key_Return);
  EXPECT_EQ(display->Text(), "Error");
  Click(&window(), "十进制单选框");
  EXPECT_EQ(display->Text(), "参数错误-ERROR不是一个有效的一十六进制数！");
}

// 2 to the power 0.5 is refused. The zero-delay timer runs inside the message box's event loop, so
// it captures the display while the box is up: still the exponent "0.5", which only afterwards
// turns to "0" and also becomes the first operand.
TEST_F(MainWindowTest, ARefusedPowerShowsItsMessageThenZero) {
  Keys({"数字2按钮", "N次方按钮", "数字0按钮", "小数点按钮", "数字5按钮"});
  QString displayDuringMessage;
  const auto shown = AnswerMessages([&] {
    QTimer::singleShot(0, [&] { displayDuringMessage = display->Text(); });
    Type(display, "=");
  });
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, "开方数不能为小数和负数");
  EXPECT_EQ(displayDuringMessage, "0.5");
  EXPECT_EQ(display->Text(), "0");
  EXPECT_EQ(state().firstOperand, "0");
}

// Both divide keys must refuse a divisor written "0.0", not only "0"; each pass starts with the
// delete key so the previous pass's state does not leak in.
TEST_F(MainWindowTest, AZeroDivisorShowsAWarningThenZero) {
  for (const char *divide : {"除按钮", "整除按钮"}) {
    Keys({"删除按钮", "数字7按钮", divide, "数字0按钮", "小数点按钮", "数字0按钮"});
    QString displayDuringMessage;
    const auto shown = AnswerMessages([&] {
      QTimer::singleShot(0, [&] { displayDuringMessage = display->Text(); });
      Keys({"等号按钮"});
    });
    ASSERT_EQ(shown.size(), 1u) << divide;
    EXPECT_EQ(shown[0].text, "除数不能为零");
    EXPECT_EQ(shown[0].title, "信息：");
    EXPECT_EQ(shown[0].icon, QMessageBox::Warning);
    EXPECT_EQ(displayDuringMessage, "0.0");
    EXPECT_EQ(display->Text(), "0");
    EXPECT_EQ(state().PendingName(), "");
  }
}

// Trace: FF² = 255² = 65025 = 0xFE01 and 3³ = 27 = 0x1B. The history lists the newest result
// first.
TEST_F(MainWindowTest, SquaresAndCubesInHexStayInHex) {
  Click(&window(), "十六进制单选框");
  Keys({"数字F按钮", "数字F按钮", "平方按钮"});
  EXPECT_EQ(display->Text(), "FE01");
  Keys({"删除按钮", "数字3按钮", "立方按钮"});
  EXPECT_EQ(display->Text(), "1B");
  // Recorded as the hex numbers they are.
  WithContextMenu(display, [](QMenu *menu) {
    const QList<QAction *> results = FindAction(menu, "历史结果")->menu()->actions();
    ASSERT_EQ(results.size(), 2);
    EXPECT_EQ(results[0]->text(), "1B\t十六进制");
    EXPECT_EQ(results[1]->text(), "FE01\t十六进制");
  });
}

// Each row clears, picks a base, types text, optionally presses one key, then compares the
// display. Trace for binary: 11^11 is 3³ = 27 = 11011. In hex, "%" is not taken, so 7 and 4 join
// into "74" and "=" has nothing to compute; F9 likewise leaves "12".
TEST_F(MainWindowTest, KeysForEveryOperatorClearAllAndTheSign) {
  struct Case {
    const char *base;
    const char *typed;
    Qt::Key key;  // pressed after the typed text; Qt::Key_unknown: none
    const char *display;
  } cases[] = {
      {"十进制单选框", "2^10=", Qt::Key_unknown, "1024"},
      {"十进制单选框", "7%4=", Qt::Key_unknown, "3"},
      {"十进制单选框", "7\\2=", Qt::Key_unknown, "3"},
      {"十进制单选框", "12", Qt::Key_F9, "-12"},
      {"十进制单选框", "12+3", Qt::Key_Delete, "0"},
      {"十六进制单选框", "F\\2=", Qt::Key_unknown, "7"},
      {"十六进制单选框", "7%4=", Qt::Key_unknown, "74"},  // no Mod in base 16
      {"十六进制单选框", "12", Qt::Key_F9, "12"},         // nor a sign
      {"二进制单选框", "11^11=", Qt::Key_unknown, "11011"},
  };
  // Delete and F9 are keys of the window, which a user types in while it is active.
  window().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.base) + " " + c.typed);
    // Delete comes before the base click so a leftover "-12" from the F9 row is gone before
    // switching to hex, which refuses a negative number.
    Keys({"删除按钮", c.base});
    Type(display, c.typed);
    if (c.key != Qt::Key_unknown) Press(display, c.key);
    EXPECT_EQ(display->Text(), c.display);
  }
  // The last row ended with "=", which leaves nothing pending; Delete must then also drop a
  // pending "+" together with its operand.
  EXPECT_EQ(state().PendingName(), "");
  Type(display, "5+");
  Press(display, Qt::Key_Delete);
  EXPECT_EQ(state().PendingName(), "");
  EXPECT_EQ(state().firstOperand, "");

  // Each key says its key in its tooltip.
  const std::pair<const char *, const char *> tooltips[] = {{"N次方按钮", "(^)"},
                                                            {"求余按钮", "(%)"},
                                                            {"整除按钮", "(\\)"},
                                                            {"删除按钮", "(Delete)"},
                                                            {"正负号按钮", "(F9)"}};
  // Only the end of each tooltip is matched, so the text before the key hint may change freely.
  for (const auto &[key, shown] : tooltips) {
    EXPECT_TRUE(FindControl(&window(), key)->toolTip().endsWith(shown)) << key;
  }
}

// 1 radian is 180/π ≈ 57.29577951472 degrees; a second press returns to "1" and clears
// degreesShown.
TEST_F(MainWindowTest, DegreesAndRadiansToggle) {
  Keys({"数字1按钮", "角弧度按钮"});
  EXPECT_EQ(display->Text(), "57.29577951472");
  Keys({"角弧度按钮"});
  EXPECT_EQ(display->Text(), "1");
  EXPECT_FALSE(state().degreesShown);
}

// Trace: 2^100000 has floor(100000 × log10 2) + 1 = 30103 decimal digits, and appending 7 makes
// 30104. In hex, 10 × 2^100000 + 7 is A, then 24999 zeros, then 7: 25001 digits.
TEST_F(MainWindowTest, AHugeResultStaysUsable) {
  Keys({"数字2按钮", "N次方按钮", "数字1按钮", "数字0按钮", "数字0按钮", "数字0按钮", "数字0按钮",
        "数字0按钮", "等号按钮"});
  EXPECT_EQ(display->Text().size(), 30103);
  EXPECT_TRUE(display->Text().endsWith("09376"));
  // PageUp and Ctrl+End move the caret around the long text; the typed digit must still go to the
  // end.
  Press(display, Qt::Key_PageUp);
  Press(display, Qt::Key_End, Qt::ControlModifier);
  Type(display, "7");  // entryFlag is still set: the digit is appended
  EXPECT_EQ(display->Text().size(), 30104);
  Click(&window(), "十六进制单选框");
  EXPECT_EQ(display->Text().size(), 25001);
}

// showNormal restores the minimised window so the close check starts from a visible one.
TEST_F(MainWindowTest, CloseHidesTheWindowAndMinimiseMinimises) {
  Click(&window(), "最小化按钮");
  EXPECT_TRUE(window().isMinimized());
  window().showNormal();
  Click(&window(), "关闭按钮");
  EXPECT_FALSE(window().isVisible());
}

}  // namespace
