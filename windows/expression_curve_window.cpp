/*
 * A modal dialog with two independent tools. The first integrates a typed expression between two
 * limits to a tolerance. The second fits curves to number lists by least squares, a spline value
 * at a point, or a spline table. Each successful run stores an optional Figure that enables its
 * plot button. A focus watch chooses which list the editing buttons change. Choosing the table
 * mode reveals the y list and shifts the result box right by kYListWidth; the other modes shift it
 * back.
 */
#include "windows/expression_curve_window.hpp"

#include <QApplication>
#include <limits>
#include <string>
#include <vector>

#include "engine/bounds.hpp"
#include "engine/expr/expression_parse.hpp"
#include "engine/numeric_array.hpp"
#include "platform/accessible_names.hpp"
#include "platform/controls.hpp"
#include "platform/input_filter.hpp"
#include "platform/message_box.hpp"
#include "platform/multi_line_box.hpp"
#include "platform/random_generator.hpp"
#include "platform/super_btn.hpp"
#include "platform/trans_label.hpp"
#include "platform/wait_cursor.hpp"
#include "platform/window_frame.hpp"
#include "plots/show_plot.hpp"
#include "services/help.hpp"
#include "services/help_texts.hpp"
#include "services/number_text_qt.hpp"
#include "windows/curve_fit_figure.hpp"
#include "windows/curve_fit_texts.hpp"
#include "windows/integral_figure.hpp"
#include "windows/list_editing.hpp"
#include "windows/tool_windows.hpp"

namespace {

// How far (in drawn pixels) the result heading and box move when the y list appears or goes.
constexpr int kYListWidth = 100;

// Romberg values that differ by no more than this cannot be told apart from rounding.
constexpr double kSmallestTolerance = 0.0000001;

}  // namespace

// The sequence is the same as in the other tool windows: build, frame, then connect, since the
// framing and handlers need the controls to exist.
ExpressionCurveWindow::ExpressionCurveWindow(QWidget *parent) : QDialog(parent) {
  setObjectName("ExpressionCurveWindow");
  setWindowTitle("算式解析、曲线拟合运算");
  SetLayoutSize(this, {476, 370});
  BuildLayout();
  FrameWindow(this, {标签1, 关闭按钮, nullptr, 帮助按钮});
  ConnectHandlers();
}

// Focus moves while the children are destroyed, after this window's own members are
// gone: the watch must end first.
ExpressionCurveWindow::~ExpressionCurveWindow() { disconnect(focusWatch_); }

void ExpressionCurveWindow::BuildLayout() {
  标签1 = PlaceTitleStrip(this, "标签1", {4, 3, 372, 15});
  帮助按钮 = PlaceControl<SuperBtn>(this, "帮助按钮", {376, 3, 71, 29}, "帮助");
  关闭按钮 = PlaceControl<SuperBtn>(this, "关闭按钮", {448, 3, 14, 15}, "×");

  分组框1 = PlaceControl<QGroupBox>(this, "分组框1", {9, 40, 448, 99}, "算式解析");
  透明标签4 = PlaceControl<TransLabel>(分组框1, "透明标签4", {8, 19, 64, 16}, "计算表达式");
  计算表达式编辑框 = PlaceControl<QLineEdit>(分组框1, "计算表达式编辑框", {71, 14, 369, 21});
  // A line edit silently cuts what is typed or pasted beyond its maximum length (32767 by
  // default); the expression's length is checked when it is integrated instead.
  计算表达式编辑框->setMaxLength(std::numeric_limits<int>::max());
  透明标签5 = PlaceControl<TransLabel>(分组框1, "透明标签5", {8, 43, 56, 16}, "积分上限");
  积分上限编辑框 = PlaceControl<QLineEdit>(分组框1, "积分上限编辑框", {71, 43, 80, 20});
  积分下限编辑框 = PlaceControl<QLineEdit>(分组框1, "积分下限编辑框", {229, 43, 80, 20});
  透明标签7 = PlaceControl<TransLabel>(分组框1, "透明标签7", {320, 43, 32, 16}, "误差");
  误差编辑框 = PlaceControl<QLineEdit>(分组框1, "误差编辑框", {360, 43, 80, 16});
  // The result box gives the plot button room; it stays wider than any number it shows.
  结果编辑框 = PlaceControl<QLineEdit>(分组框1, "结果编辑框", {71, 70, 248, 20});
  算式图形超级按钮 = PlaceControl<SuperBtn>(分组框1, "算式图形超级按钮", {323, 69, 44, 20}, "图形");
  算式图形超级按钮->setAccessibleName("积分图形");
  算式图形超级按钮->setToolTip("画出算式的曲线和积分的面积（先按“解析”）");
  算式解析超级按钮 = PlaceControl<SuperBtn>(分组框1, "算式解析超级按钮", {371, 69, 68, 20}, "解析");
  // These two captions belong to the window and lie over the group box.
  透明标签6 = PlaceControl<TransLabel>(this, "透明标签6", {174, 82, 56, 24}, "积分下限");
  透明标签8 = PlaceControl<TransLabel>(this, "透明标签8", {17, 112, 48, 16}, "结果值");
  CaptionField(透明标签4, 计算表达式编辑框);
  CaptionField(透明标签5, 积分上限编辑框);
  CaptionField(透明标签6, 积分下限编辑框);
  CaptionField(透明标签7, 误差编辑框);
  // Both groups show a result value.
  CaptionField(透明标签8, 结果编辑框, "算式解析结果值");
  // The result box is filtered the same way as the three inputs.
  for (QLineEdit *box : {积分上限编辑框, 积分下限编辑框, 误差编辑框, 结果编辑框}) {
    SetInputFilter(box, InputFilter::RealNumber);
  }

  曲线拟合分组框 = PlaceControl<QGroupBox>(this, "曲线拟合分组框", {9, 143, 448, 192}, "曲线拟合");
  QGroupBox *group = 曲线拟合分组框;
  二乘曲线拟合单选框 =
      PlaceControl<QRadioButton>(group, "二乘曲线拟合单选框", {8, 16, 96, 24}, "二乘曲线拟合");
  三次样条插值单选框 =
      PlaceControl<QRadioButton>(group, "三次样条插值单选框", {108, 16, 96, 24}, "三次样条插值");
  三次多项式方程单选框 = PlaceControl<QRadioButton>(group, "三次多项式方程单选框",
                                                    {207, 16, 112, 24}, "三次多项式方程");
  拟合图形超级按钮 = PlaceControl<SuperBtn>(group, "拟合图形超级按钮", {323, 18, 44, 20}, "图形");
  拟合图形超级按钮->setAccessibleName("拟合图形");
  拟合图形超级按钮->setToolTip("画出数据点和拟合的曲线（先按“运算”）");
  运算超级按钮 = PlaceControl<SuperBtn>(group, "运算超级按钮", {371, 18, 68, 20}, "运算");
  透明标签2 = PlaceControl<TransLabel>(group, "透明标签2", {17, 42, 76, 19}, "操作值 ↓");
  独立变量观察值编辑框 = PlaceControl<QLineEdit>(group, "独立变量观察值编辑框", {16, 62, 74, 20});
  SetInputFilter(独立变量观察值编辑框, InputFilter::RealNumber);
  二乘曲线拟合添加超级按钮 =
      PlaceControl<SuperBtn>(group, "二乘曲线拟合添加超级按钮", {16, 88, 72, 20}, "添加");
  二乘曲线拟合修改超级按钮 =
      PlaceControl<SuperBtn>(group, "二乘曲线拟合修改超级按钮", {16, 113, 72, 20}, "修改");
  二乘曲线拟合删除超级按钮 =
      PlaceControl<SuperBtn>(group, "二乘曲线拟合删除超级按钮", {16, 138, 72, 20}, "删除");
  二乘曲线拟合清空超级按钮 =
      PlaceControl<SuperBtn>(group, "二乘曲线拟合清空超级按钮", {16, 164, 72, 20}, "清空");
  透明标签 = PlaceControl<TransLabel>(group, "透明标签", {107, 44, 102, 19}, "独立变量观察值↓");
  二乘曲线拟合列表框 = PlaceControl<QListWidget>(group, "二乘曲线拟合列表框", {106, 62, 94, 120});
  y值透明标签 = PlaceControl<TransLabel>(group, "y值透明标签", {223, 43, 55, 19}, "y值↓");
  y值列表框 = PlaceControl<QListWidget>(group, "y值列表框", {205, 62, 94, 120});
  结果值透明标签 = PlaceControl<TransLabel>(group, "结果值透明标签", {255, 40, 55, 19}, "结果值 ↓");
  曲线拟合结果值编辑框 =
      PlaceControl<MultiLineBox>(group, "曲线拟合结果值编辑框", {206, 62, 235, 120});
  // The fit results are for reading only; Fit and ForgetFit are what change them.
  SetInputFilter(曲线拟合结果值编辑框, InputFilter::ReadOnly);

  CaptionField(透明标签2, 独立变量观察值编辑框);
  CaptionField(透明标签, 二乘曲线拟合列表框);
  CaptionField(y值透明标签, y值列表框);
  CaptionField(结果值透明标签, 曲线拟合结果值编辑框, "曲线拟合结果值");

  // Least squares is the starting mode, so the y list starts hidden, yListShown_ starts false, and
  // edits go to the x list.
  二乘曲线拟合单选框->setChecked(true);
  y值透明标签->hide();
  y值列表框->hide();
  targetList_ = 二乘曲线拟合列表框;
  // Enabled once there is something to plot; a build without plots has no such buttons.
  for (SuperBtn *plot : {算式图形超级按钮, 拟合图形超级按钮}) {
    plot->setEnabled(false);
    plot->setVisible(PlotsAvailable());
  }
}

void ExpressionCurveWindow::ConnectHandlers() {
  connect(帮助按钮, &QPushButton::clicked, this,
          [this] { ShowHelp(this, ExpressionCurveHelpText()); });
  connect(算式解析超级按钮, &QPushButton::clicked, this, &ExpressionCurveWindow::Integrate);
  connect(算式图形超级按钮, &QPushButton::clicked, this, [this] {
    // When there is nothing to show, a click does nothing, even if the button were enabled.
    if (integralFigure_) ShowPlot(this, *integralFigure_);
  });
  connect(拟合图形超级按钮, &QPushButton::clicked, this, [this] {
    if (fitFigure_) ShowPlot(this, *fitFigure_);
  });

  // The cast runs only when the newly focused widget is one of the two lists. Focus on buttons or
  // boxes keeps the current target.
  focusWatch_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
    if (now == 二乘曲线拟合列表框 || now == y值列表框)
      targetList_ = static_cast<QListWidget *>(now);
  });
  connect(二乘曲线拟合添加超级按钮, &QPushButton::clicked, this,
          [this] { AddNumberItem(targetList_, 独立变量观察值编辑框, SelectAdded::No); });
  connect(二乘曲线拟合修改超级按钮, &QPushButton::clicked, this,
          [this] { ModifySelectedItem(targetList_, 独立变量观察值编辑框->text()); });
  connect(二乘曲线拟合删除超级按钮, &QPushButton::clicked, this,
          [this] { DeleteSelectedItem(targetList_); });
  connect(二乘曲线拟合清空超级按钮, &QPushButton::clicked, this, [this] { targetList_->clear(); });

  // The two single-list modes differ only in the heading over the x list.
  connect(二乘曲线拟合单选框, &QRadioButton::clicked, this,
          [this] { ShowOneList("独立变量观察值↓"); });
  connect(三次样条插值单选框, &QRadioButton::clicked, this, [this] { ShowOneList("x值 ↓"); });
  connect(三次多项式方程单选框, &QRadioButton::clicked, this, &ExpressionCurveWindow::ShowTwoLists);
  connect(运算超级按钮, &QPushButton::clicked, this, &ExpressionCurveWindow::Fit);
}

void ExpressionCurveWindow::Integrate() {
  const QString text = 计算表达式编辑框->text();
  // The checks run in order: empty text, length, then tolerance. Each refusal leaves the result
  // box and the figure as they were.
  if (text.isEmpty()) return ShowMessage("没有要解析的计算表达", MessageIcon::Warning);
  if (text.size() > bounds::kExpressionLength) {
    return ShowMessage(QString("计算表达式不能超过%1个字符").arg(bounds::kExpressionLength),
                       MessageIcon::Warning);
  }
  // Full-width forms typed with a Chinese input method ("ｓｉｎ（ｘ）") are the same
  // characters to the parser.
  const std::string expression = ReplaceFullWidthForms(text.toStdString());
  const double eps = TextToNumber(误差编辑框->text());
  // The negated comparison also refuses a tolerance that is not a number. Values of 0 or 1e-8 are
  // refused as well, being no larger than kSmallestTolerance.
  if (!(eps > kSmallestTolerance)) return ShowMessage("误差必需大于0", MessageIcon::Warning);
  // The limits are used as read, in either order.
  const double upper = TextToNumber(积分上限编辑框->text());
  const double lower = TextToNumber(积分下限编辑框->text());

  WaitCursor wait;
  double result = 0;
  const bool integrated =
      ExpressionParse::IntegrateExpression(expression, upper, lower, eps, result);
  结果编辑框->setText(integrated ? QString::fromStdString(NumberToText(result)) : "解析失败");
  integralFigure_ = IntegralFigure({expression, upper, lower, integrated, result});
  // The plot button follows whether IntegralFigure produced a figure.
  算式图形超级按钮->setEnabled(integralFigure_.has_value());
}

// The result heading and box move together; the box keeps its right edge, so it is
// never pushed past the group's border.
void ExpressionCurveWindow::ShowOneList(const char *heading) {
  // The caption pairing is redone after the heading text changes.
  透明标签->setText(QString::fromUtf8(heading));
  CaptionField(透明标签, 二乘曲线拟合列表框);
  ForgetFit();
  targetList_ = 二乘曲线拟合列表框;
  // When the y list is already hidden, the result heading and box are already in their narrow-list
  // places.
  if (!yListShown_) return;
  // The move undoes ShowTwoLists: the box's left edge goes from 306 back to 206, and its width
  // from 135 back to 235.
  SetLayoutGeometry(结果值透明标签, LayoutGeometry(结果值透明标签).translated(-kYListWidth, 0));
  SetLayoutGeometry(曲线拟合结果值编辑框,
                    LayoutGeometry(曲线拟合结果值编辑框).adjusted(-kYListWidth, 0, 0, 0));
  y值列表框->hide();
  y值透明标签->hide();
  yListShown_ = false;
}

void ExpressionCurveWindow::ShowTwoLists() {
  ForgetFit();
  // The guard keeps repeated clicks on the table mode from shifting the box more than once.
  if (!yListShown_) {
    SetLayoutGeometry(结果值透明标签, LayoutGeometry(结果值透明标签).translated(kYListWidth, 0));
    SetLayoutGeometry(曲线拟合结果值编辑框,
                      LayoutGeometry(曲线拟合结果值编辑框).adjusted(kYListWidth, 0, 0, 0));
    yListShown_ = true;
  }
  透明标签->setText("x值 ↓");
  CaptionField(透明标签, 二乘曲线拟合列表框);
  targetList_ = 二乘曲线拟合列表框;
  y值列表框->show();
  y值透明标签->show();
}

// The x list is always read. The y values and the point depend on the checked mode.
void ExpressionCurveWindow::Fit() {
  FitRequest request;
  request.x = NumericArray::Vector(ItemNumbers(二乘曲线拟合列表框));
  if (二乘曲线拟合单选框->isChecked()) {
    request.mode = FitMode::kLeastSquares;
    // The dependent values are drawn afresh at every press.
    SeedRandomFromClock();
    std::vector<double> y(request.x.Size());
    for (double &value : y) value = NextRandom();
    request.y = NumericArray::Vector(std::move(y));
  } else if (三次样条插值单选框->isChecked()) {
    request.mode = FitMode::kSplineValue;
    request.y = NumericArray::Vector(ItemNumbers(y值列表框));
    request.point = TextToNumber(独立变量观察值编辑框->text());
  } else if (三次多项式方程单选框->isChecked()) {
    request.mode = FitMode::kSplineTable;
    request.y = NumericArray::Vector(ItemNumbers(y值列表框));
  } else {
    return;
  }
  std::string result;
  {
    WaitCursor wait;
    switch (request.mode) {
      case FitMode::kLeastSquares:
        result = LeastSquaresText(request.x, request.y);
        break;
      case FitMode::kSplineValue:
        result = SplineValueText(request.x, request.y, request.point);
        break;
      case FitMode::kSplineTable:
        result = SplineTableText(request.x, request.y);
        break;
    }
    // The figure is built only when the text is not empty, so an error leaves no plot.
    fitFigure_ = result.empty() ? std::nullopt : CurveFitFigure(request);
  }
  曲线拟合结果值编辑框->clear();
  // An empty result is shown as an error message rather than as blank text.
  曲线拟合结果值编辑框->SetText(result.empty() ? QString("运算错误")
                                               : QString::fromStdString(result));
  拟合图形超级按钮->setEnabled(fitFigure_.has_value());
}

// The result box is emptied when the mode changes; its plot goes with it.
void ExpressionCurveWindow::ForgetFit() {
  曲线拟合结果值编辑框->clear();
  fitFigure_.reset();
  拟合图形超级按钮->setEnabled(false);
}

// The shared values are not used; this window keeps nothing between openings.
void OpenExpressionCurveWindow(ToolWindowValues &, QWidget *opener) {
  ExpressionCurveWindow window(opener);
  window.exec();
}
