/*
 * Drives the dialog for expression integration and curve fitting through its widgets. Integrate
 * opens the dialog from the expression button, fills the expression, the limits and the tolerance,
 * presses compute, and returns both the messages shown and the text in the result box. For
 * fitting, Add picks a list with a click and then adds values through the shared operand box, and
 * Run presses the run button and reads the multi-line result. The three fitting modes (least
 * squares, cubic table, spline value) are switched with radio buttons, which also show or hide the
 * y list and move the result box.
 */
#include "windows/expression_curve_window.hpp"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

#include "platform/multi_line_box.hpp"
#include "platform/random_generator.hpp"
#include "services/help_texts.hpp"
#include "services/number_text.hpp"
#include "tests/support/app_fixture.hpp"
#include "tests/support/help_check.hpp"
#include "tests/support/layout_check.hpp"
#include "tests/support/ui_driver.hpp"

namespace {

class ExpressionCurveWindowTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    Start();
  }

  // The default button opens the curve-fitting side. Both buttons open the same window.
  void InWindow(const std::function<void(QWidget *)> &inside, const char *button = "曲线拟合按钮") {
    WithDialog([&] { Click(&window(), button); }, inside);
  }

  struct Integral {
    std::vector<ShownMessage> messages;
    QString result;
  };
  // Each call opens a new dialog, so no input is left over from the previous case.
  Integral Integrate(const QString &expression, const QString &upper, const QString &lower,
                     const QString &tolerance) {
    Integral integral;
    InWindow(
        [&](QWidget *dialog) {
          Type(Find<QLineEdit>(dialog, "计算表达式编辑框"), expression);
          Type(Find<QLineEdit>(dialog, "积分上限编辑框"), upper);
          Type(Find<QLineEdit>(dialog, "积分下限编辑框"), lower);
          Type(Find<QLineEdit>(dialog, "误差编辑框"), tolerance);
          integral.messages = AnswerMessages([&] { Click(dialog, "算式解析超级按钮"); });
          integral.result = Find<QLineEdit>(dialog, "结果编辑框")->text();
        },
        "算式解析按钮");
    return integral;
  }

  // Adds the values to a list the way a user does: a click into the list, then the
  // operand box and the add button for each value.
  static void Add(QWidget *dialog, const char *list, const QStringList &values) {
    // The click into the list makes it the target of the add button, which is shared by the x list
    // and the y list.
    Click(dialog, list);
    auto *operand = Find<QLineEdit>(dialog, "独立变量观察值编辑框");
    for (const QString &value : values) {
      operand->clear();
      Type(operand, value);
      Click(dialog, "二乘曲线拟合添加超级按钮");
    }
  }
  static QString Run(QWidget *dialog) {
    Click(dialog, "运算超级按钮");
    return Find<MultiLineBox>(dialog, "曲线拟合结果值编辑框")->Text();
  }
};

TEST_F(ExpressionCurveWindowTest, OpensFromBothButtonsWithItsLayout) {
  for (const char *button : {"算式解析按钮", "曲线拟合按钮"}) {
    InWindow(
        [](QWidget *dialog) {
          EXPECT_EQ(dialog->objectName(), "ExpressionCurveWindow");
          EXPECT_EQ(dialog->windowTitle(), "算式解析、曲线拟合运算");
          EXPECT_EQ(dialog->size(), QSize(476, 370));
          EXPECT_TRUE(Find<QRadioButton>(dialog, "二乘曲线拟合单选框")->isChecked());
          EXPECT_FALSE(Find<QWidget>(dialog, "y值列表框")->isVisible());
          EXPECT_FALSE(Find<QWidget>(dialog, "y值透明标签")->isVisible());
          EXPECT_EQ(Find<QLabel>(dialog, "透明标签")->text(), "独立变量观察值↓");
          EXPECT_EQ(Find<QWidget>(dialog, "透明标签6")->parentWidget(), dialog);
          EXPECT_EQ(Find<QWidget>(dialog, "计算表达式编辑框")->geometry(), QRect(71, 14, 369, 21));
          ExpectCaptionsFit(dialog);
          Click(dialog, "关闭按钮");
          EXPECT_FALSE(dialog->isVisible());
        },
        button);
  }
}

TEST_F(ExpressionCurveWindowTest, IntegratesTheTypedExpression) {
  const struct {
    const char *expression, *upper, *lower, *tolerance, *result;
  } cases[] = {
      {"x", "1", "0", "0.001", "0.5"},
      {"x*x", "0", "3", "0.001", "-9"},  // upper below lower: negative
      {"x", "2", "2", "0.001", "0"},
      {"x^2", "1", "0", "0.001", "解析失败"},
      {"1/x", "1", "0", "0.001", "解析失败"},
  };
  for (const auto &c : cases) {
    const Integral integral = Integrate(c.expression, c.upper, c.lower, c.tolerance);
    EXPECT_TRUE(integral.messages.empty()) << c.expression;
    EXPECT_EQ(integral.result, c.result) << c.expression;
  }
}

// A tolerance of 0.0000001 is refused with the same message as an empty or negative one.
TEST_F(ExpressionCurveWindowTest, RefusesAMissingExpressionOrTolerance) {
  const struct {
    const char *expression, *tolerance, *message;
  } cases[] = {
      {"", "0.001", "没有要解析的计算表达"},
      {"x", "0.0000001", "误差必需大于0"},
      {"x", "", "误差必需大于0"},
      {"x", "-1", "误差必需大于0"},
  };
  for (const auto &c : cases) {
    const Integral integral = Integrate(c.expression, "1", "0", c.tolerance);
    ASSERT_EQ(integral.messages.size(), 1u) << c.expression << " " << c.tolerance;
    EXPECT_EQ(integral.messages[0].text, c.message);
    EXPECT_EQ(integral.messages[0].icon, QMessageBox::Warning);
    EXPECT_EQ(integral.result, "");
  }
}

// The integral's work is bounded by its evaluations times the expression's length. A step
// like floor(3*x) settles to 0.00001 only after about 32,000 evaluations: in a short text
// that is well within the bound; wrapped in brackets to 100,000 characters it is not, and
// the integral fails instead of keeping the window busy. (The brackets cost next to nothing
// to evaluate, so the test itself stays quick.)
TEST_F(ExpressionCurveWindowTest, LongExpressionsGetLessWork) {
  const QString step = "floor(3*x)";
  // depth is chosen so that the total length is exactly 100,000: 2 × 49,995 brackets plus the 10
  // characters of the step.
  const int depth = (100000 - step.size()) / 2;
  struct Case {
    QString expression, result;
  } cases[] = {
      {step, "1.000009343654"},
      {QString(depth, '(') + step + QString(depth, ')'), "解析失败"},
  };
  for (const Case &c : cases) {
    InWindow(
        [&](QWidget *dialog) {
          Paste(Find<QLineEdit>(dialog, "计算表达式编辑框"), c.expression);
          Type(Find<QLineEdit>(dialog, "积分上限编辑框"), "1");
          Type(Find<QLineEdit>(dialog, "积分下限编辑框"), "0");
          Type(Find<QLineEdit>(dialog, "误差编辑框"), "0.00001");
          EXPECT_TRUE(AnswerMessages([&] { Click(dialog, "算式解析超级按钮"); }).empty());
          EXPECT_EQ(Find<QLineEdit>(dialog, "结果编辑框")->text(), c.result)
              << c.expression.size() << " characters";
        },
        "算式解析按钮");
  }
}

TEST_F(ExpressionCurveWindowTest, LeastSquaresDrawsNewDependentValuesAtEachPress) {
  // FixClockSeed returns the seed that was in place before, so the test can put it back at the
  // end.
  const auto previous = FixClockSeed(5);
  InWindow([](QWidget *dialog) {
    // Least squares runs with no y list: each press draws new dependent values from the generator,
    // seeded from the clock that was fixed above.
    EXPECT_EQ(Run(dialog), "运算错误");  // nothing to fit
    Add(dialog, "二乘曲线拟合列表框", {"1"});
    EXPECT_EQ(Run(dialog), "运算错误");  // one value leaves no coefficient
    Add(dialog, "二乘曲线拟合列表框", {"2"});
    // Two values: one coefficient, the mean of the two drawn values.
    SeedRandom(5);
    const double y0 = NextRandom(), y1 = NextRandom();
    const QString two = Run(dialog);
    const auto text = [](double v) { return QString::fromStdString(NumberToText(v)); };
    EXPECT_TRUE(two.startsWith("相关变量观察值：\r\n" + text(y0) + "\r\n" + text(y1) +
                               "\r\n\r\n多项式系数：\r\n" + text((y0 + y1) / 2) + "\r\n\r\n"))
        << two.toStdString();
    Add(dialog, "二乘曲线拟合列表框", {"3"});
    const QString three = Run(dialog);
    const QStringList headings = {"相关变量观察值：", "多项式系数：", "y估值：",
                                  "残差值：",         "标准误差：",   "估计标准误差：",
                                  "r平方值：",        "r值：",        "是否奇异："};
    // Blocks are separated by an empty line, so splitting on "\r\n\r\n" gives one piece per
    // heading.
    QStringList blocks = three.split("\r\n\r\n");
    ASSERT_EQ(blocks.size(), headings.size()) << three.toStdString();
    // For three points: 3 observations, 2 coefficients, 3 fitted values, 3 residuals, 1 standard
    // error, 2 estimated errors, and one value each for r², r and the singular flag, each plus its
    // heading.
    const int lines[] = {4, 3, 4, 4, 2, 3, 2, 2, 2};  // heading and values
    for (int i = 0; i < blocks.size(); ++i) {
      const QStringList blockLines = blocks[i].split("\r\n", Qt::SkipEmptyParts);
      EXPECT_EQ(blockLines.first(), headings[i]);
      EXPECT_EQ(blockLines.size(), lines[i]) << headings[i].toStdString();
    }
    EXPECT_TRUE(three.endsWith("是否奇异：\r\n0")) << three.toStdString();
  });
  FixClockSeed(previous);
}

TEST_F(ExpressionCurveWindowTest, CubicModeListsTheSplineTable) {
  InWindow([](QWidget *dialog) {
    Click(dialog, "三次多项式方程单选框");
    EXPECT_TRUE(Find<QWidget>(dialog, "y值列表框")->isVisible());
    EXPECT_EQ(Find<QLabel>(dialog, "透明标签")->text(), "x值 ↓");
    Add(dialog, "二乘曲线拟合列表框", {"0", "1", "2"});
    // With x values but no y values the table is still built, with every y taken as 0.
    EXPECT_EQ(Run(dialog),
              "方程系数：\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n");
    Add(dialog, "y值列表框", {"0", "1", "0"});
    EXPECT_EQ(ItemTexts(dialog, "y值列表框"), QStringList({"0", "1", "0"}));
    EXPECT_EQ(Run(dialog),
              "方程系数：\r\n0\r\n1.5\r\n0\r\n-0.5\r\n1\r\n0\r\n-1.5\r\n0.5\r\n"
              "0\r\n-1.5\r\n0\r\n0\r\n");
  });
}

TEST_F(ExpressionCurveWindowTest, SplineModeInterpolatesAtTheTypedPoint) {
  InWindow([](QWidget *dialog) {
    Click(dialog, "三次多项式方程单选框");
    Add(dialog, "二乘曲线拟合列表框", {"0", "1", "2"});
    Click(dialog, "三次样条插值单选框");
    EXPECT_FALSE(Find<QWidget>(dialog, "y值列表框")->isVisible());
    EXPECT_EQ(Find<QLabel>(dialog, "透明标签")->text(), "x值 ↓");
    auto *point = Find<QLineEdit>(dialog, "独立变量观察值编辑框");
    Type(point, "0.5");
    // In spline mode the point comes from the operand box, and it fails while the y list is empty.
    EXPECT_EQ(Run(dialog), "运算错误");  // no y values yet

    Click(dialog, "三次多项式方程单选框");
    Add(dialog, "y值列表框", {"0", "1", "0"});
    // Switching to spline mode hides the y list but keeps its items, so interpolation uses them.
    Click(dialog, "三次样条插值单选框");  // the y list keeps its items while hidden
    const struct {
      const char *point, *result;
    } cases[] = {{"0.5", "y值:0.6875"}, {"2", "y值:0"}, {"2.5", "运算错误"}, {"-1", "运算错误"}};
    for (const auto &c : cases) {
      point->setText(c.point);
      EXPECT_EQ(Run(dialog), c.result) << c.point;
    }
  });
}

TEST_F(ExpressionCurveWindowTest, TheResultMovesAsideForTheYListOnlyOnce) {
  InWindow([](QWidget *dialog) {
    auto *heading = Find<QWidget>(dialog, "结果值透明标签");
    auto *result = Find<QWidget>(dialog, "曲线拟合结果值编辑框");
    // The narrow box keeps the right edge of the wide one (206 + 235 = 306 + 135 = 441) and gives
    // up 100 pixels on the left for the y list.
    const QRect wide(206, 62, 235, 120), narrow(306, 62, 135, 120);
    EXPECT_EQ(result->geometry(), wide);
    // The cubic mode is chosen twice to show that the second click does not move the box a further
    // 100 pixels.
    for (const char *mode : {"三次多项式方程单选框", "三次多项式方程单选框"}) {
      Click(dialog, mode);
      EXPECT_EQ(heading->pos(), QPoint(355, 40));
      EXPECT_EQ(result->geometry(), narrow);
    }
    for (const char *mode : {"三次样条插值单选框", "二乘曲线拟合单选框"}) {
      Click(dialog, mode);
      EXPECT_EQ(heading->pos(), QPoint(255, 40));
      EXPECT_EQ(result->geometry(), wide);
    }
    EXPECT_EQ(Find<QLabel>(dialog, "透明标签")->text(), "独立变量观察值↓");
  });
}

TEST_F(ExpressionCurveWindowTest, EditingTheLists) {
  InWindow([](QWidget *dialog) {
    Add(dialog, "二乘曲线拟合列表框", {"1", "2", "3"});
    auto *list = Find<QListWidget>(dialog, "二乘曲线拟合列表框");
    auto *operand = Find<QLineEdit>(dialog, "独立变量观察值编辑框");
    // Adding clears the operand box, while modifying keeps the typed value in it.
    EXPECT_EQ(operand->text(), "");
    list->setCurrentRow(0);
    Type(operand, "0.25");
    Click(dialog, "二乘曲线拟合修改超级按钮");
    EXPECT_EQ(operand->text(), "0.25");
    EXPECT_EQ(ItemTexts(dialog, "二乘曲线拟合列表框"), QStringList({"0.25", "2", "3"}));
    Click(dialog, "二乘曲线拟合删除超级按钮");
    EXPECT_EQ(ItemTexts(dialog, "二乘曲线拟合列表框"), QStringList({"2", "3"}));
    EXPECT_EQ(list->currentRow(), 1);
    // With the selection cleared, delete removes nothing, and the current row is 1 again
    // afterwards.
    list->setCurrentRow(-1);
    Click(dialog, "二乘曲线拟合删除超级按钮");  // nothing selected: nothing deleted
    EXPECT_EQ(list->count(), 2);
    EXPECT_EQ(list->currentRow(), 1);
    Click(dialog, "二乘曲线拟合清空超级按钮");
    EXPECT_EQ(list->count(), 0);
  });
}

TEST_F(ExpressionCurveWindowTest, HelpButtonShowsTheWindowsHelp) {
  InWindow([](QWidget *dialog) {
    ExpectHelpShows(dialog, ExpressionCurveHelpText(),
                    {"************算式解析************", "************曲线拟合************",
                     "一.二乘曲线拟合", "二.三次样条插值", "三.三次多项式方程"});
  });
}

}  // namespace
