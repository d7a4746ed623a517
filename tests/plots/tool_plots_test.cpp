// The "图形" buttons of the tool windows: when they are enabled, and that their plots hold
// the engine's values of what the result boxes and lists show.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <cmath>

#include "engine/fit/curve_fit.hpp"
#include "engine/fourier/fourier_transform.hpp"
#include "platform/multi_line_box.hpp"
#include "platform/super_btn.hpp"
#include "services/number_text.hpp"
#include "tests/plots/chart_reading.hpp"
#include "tests/support/app_fixture.hpp"
#include "tests/support/ui_driver.hpp"
#include "windows/curve_fit_texts.hpp"

namespace {

// Starts the application's main window before each test. InTool clicks a main-window button and
// runs the body with the tool dialog that opens.
class ToolPlotsTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    Start();
  }
  void InTool(const char *mainButton, const std::function<void(QWidget *)> &inside) {
    WithDialog([&] { Click(&window(), mainButton); }, inside);
  }

  // Types each value into the box and presses the add button, as a user fills a list.
  static void AddValues(QWidget *dialog, const char *box, const char *add,
                        const QStringList &values) {
    for (const QString &value : values) {
      // The box is cleared before each value, so it holds only that value when the add button
      // reads it.
      Find<QLineEdit>(dialog, box)->clear();
      Type(Find<QLineEdit>(dialog, box), value);
      Click(dialog, add);
    }
  }

  // The plot button is shown, named and explained, and enabled exactly when expected.
  static void ExpectPlotButton(QWidget *dialog, const char *name, bool enabled) {
    auto *button = Find<SuperBtn>(dialog, name);
    // A missing button stops this helper with a failure, and the checks that would dereference it
    // are skipped.
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->isVisible()) << name;
    EXPECT_EQ(button->text(), "图形");
    EXPECT_FALSE(button->accessibleName().isEmpty()) << name;
    EXPECT_FALSE(button->toolTip().isEmpty()) << name;
    EXPECT_EQ(button->isEnabled(), enabled) << name;
  }
};

// The numbers of one block of the least-squares result text, under its heading.
std::vector<double> Block(const QString &text, const QString &heading) {
  std::vector<double> values;
  // The result text separates blocks with a blank CRLF line. In each block the first line is the
  // heading and every further line is one number, e.g. "y估值：\r\n1.5\r\n2" gives {1.5, 2}.
  const QStringList blocks = text.split("\r\n\r\n");
  for (const QString &block : blocks) {
    QStringList lines = block.split("\r\n", Qt::SkipEmptyParts);
    // takeFirst removes the heading so that only number lines remain. Blank blocks are skipped,
    // and if a heading occurs twice both blocks are concatenated.
    if (lines.isEmpty() || lines.takeFirst() != heading) continue;
    for (const QString &line : lines) values.push_back(TextToNumber(line.toStdString()));
  }
  return values;
}

double ValueAt(const QList<QPointF> &points, double x) {
  for (const QPointF &p : points) {
    // The x must match exactly, so this only finds the sample x values the plot is required to
    // include, such as the data points or the limits.
    if (p.x() == x) return p.y();
  }
  // ADD_FAILURE records the missing point but lets the test continue. The NaN returned then fails
  // any equality it is compared in.
  ADD_FAILURE() << "no point at " << x;
  return std::nan("");
}

TEST_F(ToolPlotsTest, TheFitPlotDrawsTheFitTheResultShows) {
  InTool("曲线拟合按钮", [](QWidget *dialog) {
    // The button stays disabled until a computation has succeeded.
    ExpectPlotButton(dialog, "拟合图形超级按钮", false);
    Click(dialog, "二乘曲线拟合列表框");
    AddValues(dialog, "独立变量观察值编辑框", "二乘曲线拟合添加超级按钮", {"1"});
    Click(dialog, "运算超级按钮");  // "运算错误": a single point
    ExpectPlotButton(dialog, "拟合图形超级按钮", false);

    AddValues(dialog, "独立变量观察值编辑框", "二乘曲线拟合添加超级按钮", {"2", "4", "8"});
    Click(dialog, "运算超级按钮");
    // After a successful fit of four points, the plot button becomes enabled.
    ExpectPlotButton(dialog, "拟合图形超级按钮", true);
    // The drawn dependent values, as the result lists them, and the same fit of them.
    const QString result = Find<MultiLineBox>(dialog, "曲线拟合结果值编辑框")->Text();
    // The y values are read back from the result text rather than typed, because the test only
    // entered the independent values.
    const std::vector<double> x = {1, 2, 4, 8}, y = Block(result, "相关变量观察值：");
    ASSERT_EQ(y.size(), 4u);
    const std::optional<LeastSquaresFit> fit =
        FitLeastSquares(NumericArray::Vector(x), NumericArray::Vector(y));
    ASSERT_TRUE(fit);
    const std::vector<double> fitted = Block(result, "y估值：");

    WithPlot([&] { Click(dialog, "拟合图形超级按钮"); },
             [&](PlotWindow *plot) {
               ASSERT_EQ(plot->图表.size(), 1u);
               const QList<QPointF> points = CurvePoints(plot->图表[0], "数据点");
               ASSERT_EQ(points.size(), 4);
               // The data points are drawn in list order at exactly the listed x and y.
               for (int i = 0; i < 4; ++i) EXPECT_EQ(points[i], QPointF(x[i], y[i])) << i;
               const QList<QPointF> curve = CurvePoints(plot->图表[0], "拟合曲线");
               EXPECT_GE(curve.size(), 512);
               for (std::size_t i = 0; i < 4; ++i) {
                 // The curve must include each data x exactly. Its y there must equal the engine's
                 // fitted value bit for bit and also read the same once formatted as the result
                 // box shows it.
                 EXPECT_EQ(ValueAt(curve, x[i]), fit->fitted[i]) << i;
                 EXPECT_EQ(NumberToText(ValueAt(curve, x[i])), NumberToText(fitted[i])) << i;
               }
               for (const QPointF &p : curve) {
                 // Every sample of the fitted curve must be the polynomial evaluated at that very
                 // x, with no rounding allowed.
                 ASSERT_EQ(p.y(), CurveFit::PolynomialValue(fit->coefficients, p.x())) << p.x();
               }
             });

    // A new mode empties the result box, and the plot goes with it.
    Click(dialog, "三次多项式方程单选框");
    // Switching mode empties the result, and the button is disabled along with it.
    ExpectPlotButton(dialog, "拟合图形超级按钮", false);
  });
}

TEST_F(ToolPlotsTest, TheSplinePlotDrawsTheSplineAndTheValueTheResultShows) {
  InTool("曲线拟合按钮", [](QWidget *dialog) {
    // The y values are listed in the cubic mode; the spline mode keeps them, hidden.
    Click(dialog, "三次多项式方程单选框");
    Click(dialog, "二乘曲线拟合列表框");
    AddValues(dialog, "独立变量观察值编辑框", "二乘曲线拟合添加超级按钮", {"0", "1", "3"});
    Click(dialog, "y值列表框");
    AddValues(dialog, "独立变量观察值编辑框", "二乘曲线拟合添加超级按钮", {"0", "2", "-1"});
    Click(dialog, "三次样条插值单选框");
    // The point to interpolate at is the one left in the box.
    Find<QLineEdit>(dialog, "独立变量观察值编辑框")->clear();
    Type(Find<QLineEdit>(dialog, "独立变量观察值编辑框"), "2.5");
    Click(dialog, "运算超级按钮");
    const QString result = Find<MultiLineBox>(dialog, "曲线拟合结果值编辑框")->Text();
    ASSERT_TRUE(result.startsWith("y值:")) << result.toStdString();
    ExpectPlotButton(dialog, "拟合图形超级按钮", true);

    const NumericArray x = NumericArray::Vector({0, 1, 3});
    // The spline table is built from the same knots the dialog was given, so the drawn curve can
    // be compared with it.
    const std::optional<NumericArray> table = SplineTable(x, NumericArray::Vector({0, 2, -1}));
    ASSERT_TRUE(table);
    // Returns NaN, and records a failure, at any x where the engine cannot evaluate the spline.
    const auto spline = [&](double at) {
      double y = std::nan("");
      EXPECT_TRUE(CurveFit::SplineValue(x, *table, at, y)) << at;
      return y;
    };
    WithPlot([&] { Click(dialog, "拟合图形超级按钮"); },
             [&](PlotWindow *plot) {
               const QChartView *view = plot->图表[0];
               const QList<QPointF> picked = CurvePoints(view, "插值点");
               ASSERT_EQ(picked.size(), 1);
               EXPECT_EQ(picked[0].x(), 2.5);
               // The picked point's y, formatted like the result box, must reproduce the result
               // text exactly, e.g. "y值:" followed by the value at 2.5.
               EXPECT_EQ("y值:" + QString::fromStdString(NumberToText(picked[0].y())), result);
               const QList<QPointF> curve = CurvePoints(view, "样条曲线");
               EXPECT_GE(curve.size(), 512);
               // Through the knots, and the engine's spline everywhere between them.
               const struct { double x, y; } knots[] = {{0, 0}, {1, 2}, {3, -1}};
               // EXPECT_DOUBLE_EQ is used because evaluating the spline at a knot may differ from
               // the knot's y by rounding.
               for (const auto &knot : knots) EXPECT_DOUBLE_EQ(ValueAt(curve, knot.x), knot.y) << knot.x;
               for (const QPointF &p : curve) ASSERT_EQ(p.y(), spline(p.x())) << p.x();
             });

    // A knot out of order: "运算错误", nothing to plot.
    Click(dialog, "三次多项式方程单选框");
    Click(dialog, "二乘曲线拟合列表框");
    // The independent list becomes 0, 1, 3, 2. That is no longer increasing, while the y list
    // still has three values.
    AddValues(dialog, "独立变量观察值编辑框", "二乘曲线拟合添加超级按钮", {"2"});
    Click(dialog, "三次样条插值单选框");
    Find<QLineEdit>(dialog, "独立变量观察值编辑框")->clear();
    Type(Find<QLineEdit>(dialog, "独立变量观察值编辑框"), "2.5");
    Click(dialog, "运算超级按钮");
    EXPECT_EQ(Find<MultiLineBox>(dialog, "曲线拟合结果值编辑框")->Text(), "运算错误");
    // A failed computation leaves nothing to plot, so the button is disabled.
    ExpectPlotButton(dialog, "拟合图形超级按钮", false);
  });
}

TEST_F(ToolPlotsTest, TheIntegralPlotDrawsTheExpressionAndItsArea) {
  InTool("算式解析按钮", [](QWidget *dialog) {
    ExpectPlotButton(dialog, "算式图形超级按钮", false);
    const auto integrate = [dialog](const QString &expression, const QString &upper,
                                    const QString &lower) {
      // All four boxes are cleared first, so each call starts from empty inputs and not from the
      // previous integral.
      for (const char *box :
           {"计算表达式编辑框", "积分上限编辑框", "积分下限编辑框", "误差编辑框"}) {
        Find<QLineEdit>(dialog, box)->clear();
      }
      Type(Find<QLineEdit>(dialog, "计算表达式编辑框"), expression);
      Type(Find<QLineEdit>(dialog, "积分上限编辑框"), upper);
      Type(Find<QLineEdit>(dialog, "积分下限编辑框"), lower);
      Type(Find<QLineEdit>(dialog, "误差编辑框"), "0.001");
      Click(dialog, "算式解析超级按钮");
      return Find<QLineEdit>(dialog, "结果编辑框")->text();
    };

    // ∫₀³ (x²−1) dx = 9 − 3 = 6, which the result box shows as "6".
    ASSERT_EQ(integrate("x*x-1", "3", "0"), "6");
    ExpectPlotButton(dialog, "算式图形超级按钮", true);
    WithPlot([&] { Click(dialog, "算式图形超级按钮"); },
             [](PlotWindow *plot) {
               const QChartView *view = plot->图表[0];
               EXPECT_EQ(view->chart()->title(), "y = x*x-1，从 0 到 3 的积分 = 6");
               EXPECT_EQ(LegendNames(view),
                         QStringList({"x轴上方的面积", "x轴下方的面积", "y = x*x-1"}));
               const QList<QPointF> curve = CurvePoints(view, "y = x*x-1");
               EXPECT_GE(curve.size(), 512);
               // The samples at -0.3 and 3.3 lie a tenth of the span 3 outside the limits, so the
               // curve is drawn beyond the integrated range. The samples at 0 and 3 are the limits
               // themselves.
               const double xs[] = {-0.3, 0, 3, 3.3};
               for (double x : xs) EXPECT_DOUBLE_EQ(ValueAt(curve, x), x * x - 1) << x;
               // Each sample must equal x·x−1 computed with the same arithmetic, to the last bit.
               for (const QPointF &p : curve) ASSERT_EQ(p.y(), p.x() * p.x() - 1) << p.x();
               for (const QPointF &p : CurvePoints(view, "x轴上方的面积")) {
                 // The upper tone stays between the limits and never goes below the axis.
                 ASSERT_TRUE(p.x() >= 0 && p.x() <= 3 && p.y() >= 0) << p.x();
               }
               for (const QPointF &p : CurvePoints(view, "x轴下方的面积")) {
                 ASSERT_TRUE(p.x() >= 0 && p.x() <= 3 && p.y() <= 0) << p.x();
                 if (p.x() > 1.01) {
                   // Past the root at x=1 the curve lies above the axis, so the lower tone rests
                   // on the axis there.
                   ASSERT_EQ(p.y(), 0) << p.x();
                 }
               }
             });

    // 1/x cannot be evaluated at 0: the integral fails, the plot shows why with a gap.
    ASSERT_EQ(integrate("1/x", "1", "-1"), "解析失败");
    // A failed integral of an expression that can still be drawn leaves the button enabled.
    ExpectPlotButton(dialog, "算式图形超级按钮", true);
    WithPlot([&] { Click(dialog, "算式图形超级按钮"); },
             [](PlotWindow *plot) {
               const QChartView *view = plot->图表[0];
               EXPECT_EQ(view->chart()->title(), "y = 1/x，从 -1 到 1 的积分：解析失败");
               EXPECT_EQ(LegendNames(view), QStringList({"y = 1/x"}));
               const QList<QPointF> curve = CurvePoints(view, "y = 1/x");
               for (const QPointF &p : curve) ASSERT_EQ(p.y(), 1 / p.x()) << p.x();
               // Both limits are drawn, with y equal to 1/x computed there.
               for (double x : {-1.0, 1.0}) EXPECT_EQ(ValueAt(curve, x), 1 / x);
               // x = 0 is a sample that fails: a gap between two series, no line across the pole.
               EXPECT_EQ(SeriesCount(view, "y = 1/x"), 2);
               for (const QPointF &p : curve) ASSERT_NE(p.x(), 0);
               // The samples near the pole do not push the vertical axis to infinity.
               EXPECT_TRUE(std::isfinite(Axis(view, Qt::Vertical)->max()));
             });

    ASSERT_EQ(integrate("x^2", "1", "0"), "解析失败");
    // This failure, unlike the one for 1/x, leaves the button disabled.
    ExpectPlotButton(dialog, "算式图形超级按钮", false);
  });
}

TEST_F(ToolPlotsTest, TheFourierPlotDrawsTheInputAndTheTransformTheListsShow) {
  InTool("傅立叶变换按钮", [](QWidget *dialog) {
    ExpectPlotButton(dialog, "图形按钮", false);
    // Selects the real list and adds its values, then does the same for the imaginary list.
    const auto fill = [dialog](const QStringList &re, const QStringList &im) {
      Click(dialog, "实数据集单选框");
      AddValues(dialog, "数值编辑框", "添加按钮", re);
      Click(dialog, "虚数据集单选框");
      AddValues(dialog, "数值编辑框", "添加按钮", im);
    };
    Click(dialog, "傅立叶变换单选框");
    fill({"1", "2", "3", "4"}, {"0", "0.5", "0", "0"});
    Click(dialog, "开始计算按钮");
    ExpectPlotButton(dialog, "图形按钮", true);

    NumericArray re = NumericArray::Vector({1, 2, 3, 4}), im = NumericArray::Vector({0, 0.5, 0, 0});
    // The engine transforms re and im in place over 4 points. The magnitudes below are computed
    // from its results.
    ASSERT_TRUE(FourierTransform::Transform(re, im, 4));
    WithPlot([&] { Click(dialog, "图形按钮"); },
             [&](PlotWindow *plot) {
               ASSERT_EQ(plot->图表.size(), 2u);
               // The top chart shows the input lists against their index k.
               EXPECT_EQ(CurvePoints(plot->图表[0], "实部"),
                         QList<QPointF>({{0, 1}, {1, 2}, {2, 3}, {3, 4}}));
               EXPECT_EQ(CurvePoints(plot->图表[0], "虚部"),
                         QList<QPointF>({{0, 0}, {1, 0.5}, {2, 0}, {3, 0}}));
               const QList<QPointF> magnitude = CurvePoints(plot->图表[1], "|X(k)|");
               ASSERT_EQ(magnitude.size(), 4);
               for (int k = 0; k < 4; ++k) {
                 // Each bar is |X(k)| = hypot(re, im) at x = k.
                 EXPECT_EQ(magnitude[k], QPointF(k, std::hypot(re[k], im[k]))) << k;
               }
               EXPECT_EQ(Axis(plot->图表[1], Qt::Horizontal)->titleText(), "序号 k");
             });

    // A changed list is no longer what was computed.
    AddValues(dialog, "数值编辑框", "添加按钮", {"7"});
    // Adding a value after computing disables the button until the transform is computed again.
    ExpectPlotButton(dialog, "图形按钮", false);

    // The Hanning window of one sample is 0/0: a gap, the legend entry stays.
    Click(dialog, "窗口傅立叶单选框");
    Find<QComboBox>(dialog, "抽样数据窗口组合框")->setCurrentIndex(2);
    fill({"5"}, {"1"});
    Click(dialog, "开始计算按钮");
    // The result list shows this text for the undefined value, and the plot below has no point for
    // it.
    EXPECT_EQ(ItemTexts(dialog, "实数集列表框"), QStringList({"-1.#IND"}));
    ExpectPlotButton(dialog, "图形按钮", true);
    WithPlot([&] { Click(dialog, "图形按钮"); },
             [](PlotWindow *plot) {
               EXPECT_TRUE(CurvePoints(plot->图表[1], "实部").isEmpty());
               // The real-part curve has no drawable points, yet its legend entry is still shown.
               EXPECT_TRUE(LegendNames(plot->图表[1]).contains("实部"));
             });
  });
}

}  // namespace
