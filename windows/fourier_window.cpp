/*
 * A modal dialog with two independent halves that share the program's ToolWindowValues. In the
 * left half, the real and imaginary lists are edited through the list_editing helpers. Compute
 * stores the list numbers in values_, lets values_.fourierAdapter overwrite them in place, writes
 * them back into both lists and builds a plot. The lists' models report every change to
 * ForgetPlot, which drops that plot. In the right half, CreateGrid replaces the chosen grid in
 * values_, the two lists show and edit it element by element, and Compute2D transforms both grids
 * together.
 */
#include "windows/fourier_window.hpp"

#include <QButtonGroup>
#include <algorithm>
#include <initializer_list>

#include "platform/accessible_names.hpp"
#include "platform/controls.hpp"
#include "platform/input_filter.hpp"
#include "platform/message_box.hpp"
#include "platform/super_btn.hpp"
#include "platform/wait_cursor.hpp"
#include "platform/window_frame.hpp"
#include "plots/show_plot.hpp"
#include "services/help.hpp"
#include "services/help_texts.hpp"
#include "services/number_text_qt.hpp"
#include "windows/list_editing.hpp"
#include "windows/tool_window_values.hpp"
#include "windows/tool_windows.hpp"

namespace {

// Grids are transformed row by row with the radix-2 transform, so their counts are powers
// of two; a single row or column would be no grid at all.
bool IsGridCount(std::int32_t count) { return count >= 2 && (count & (count - 1)) == 0; }

// The text a list item shows for a computed value, as NumberToText writes it.
QString NumberItem(double value) { return QString::fromStdString(NumberToText(value)); }

}  // namespace

FourierWindow::FourierWindow(ToolWindowValues &values, QWidget *parent)
    : QDialog(parent), values_(values) {
  setObjectName("FourierWindow");
  setWindowTitle("傅立叶运算");
  SetLayoutSize(this, {546, 463});
  // Must run before FrameWindow and ConnectEvents: both use the control pointers that only
  // BuildLayout assigns.
  BuildLayout();
  FrameWindow(this, {标签3, 关闭按钮, nullptr, 帮助按钮});
  ConnectEvents();
}

// The lists are destroyed after this window's own members, emptying their models as they
// go: the watch on them must end first.
FourierWindow::~FourierWindow() {
  // Removes every connection from the model to this window, which are the four that ConnectEvents
  // makes for each list.
  for (QListWidget *list : {实数集列表框, 虚数集列表框}) list->model()->disconnect(this);
}

void FourierWindow::BuildLayout() {
  标签3 = PlaceTitleStrip(this, "标签3", {4, 4, 428, 15});
  帮助按钮 = PlaceControl<SuperBtn>(this, "帮助按钮", {432, 4, 94, 20}, "帮助");
  关闭按钮 = PlaceControl<SuperBtn>(this, "关闭按钮", {527, 4, 14, 15}, "×");

  分组框1 = PlaceControl<QGroupBox>(this, "分组框1", {16, 33, 250, 377},
                                    "傅立叶(变换、反变换、窗口、能谱周期图)");
  实数据集单选框 =
      PlaceControl<QRadioButton>(分组框1, "实数据集单选框", {14, 21, 75, 15}, "实数据集");
  虚数据集单选框 =
      PlaceControl<QRadioButton>(分组框1, "虚数据集单选框", {130, 21, 75, 15}, "虚数据集");
  实数集列表框 = PlaceControl<QListWidget>(分组框1, "实数集列表框", {13, 41, 104, 112});
  虚数集列表框 = PlaceControl<QListWidget>(分组框1, "虚数集列表框", {131, 41, 104, 112});
  标签1 = PlaceControl<QLabel>(分组框1, "标签1", {14, 157, 112, 18}, "数据集实数(虚数)：");
  数值编辑框 = PlaceControl<QLineEdit>(分组框1, "数值编辑框", {13, 176, 145, 20});
  清空列表框按钮 =
      PlaceControl<SuperBtn>(分组框1, "清空列表框按钮", {163, 176, 72, 20}, "清空列表框");
  添加按钮 = PlaceControl<SuperBtn>(分组框1, "添加按钮", {13, 203, 72, 19}, "添加");
  修改按钮 = PlaceControl<SuperBtn>(分组框1, "修改按钮", {88, 203, 72, 19}, "修改");
  删除按钮 = PlaceControl<SuperBtn>(分组框1, "删除按钮", {163, 203, 72, 19}, "删除");
  分组框3 = PlaceControl<QGroupBox>(分组框1, "分组框3", {17, 223, 214, 57});
  傅立叶变换单选框 =
      PlaceControl<QRadioButton>(分组框3, "傅立叶变换单选框", {9, 12, 94, 19}, "傅立叶变换");
  傅立叶反变换单选框 =
      PlaceControl<QRadioButton>(分组框3, "傅立叶反变换单选框", {112, 12, 94, 19}, "傅立叶反变换");
  窗口傅立叶单选框 =
      PlaceControl<QRadioButton>(分组框3, "窗口傅立叶单选框", {9, 33, 94, 19}, "窗口傅立叶");
  求能谱周期图单选框 =
      PlaceControl<QRadioButton>(分组框3, "求能谱周期图单选框", {112, 33, 94, 19}, "求能谱周期图");
  抽样数据窗口组合框 = PlaceControl<QComboBox>(分组框1, "抽样数据窗口组合框", {17, 286, 214, 20});
  // Run passes the chosen index, not the item text, to ApplyWindow, so the order of these items is
  // the numbering the adapter receives.
  抽样数据窗口组合框->addItems({"0、#矩形Window", "1、#Parzen Window", "2、#Hanning Window",
                                "3、#Welch Window", "4、#Hamming Window",
                                "5、#Exact Blackman Window"});
  // 4 pixels wider than the 56 it was drawn with, so that the full-width colon fits; the
  // time-interval box starts right after it.
  标签5 = PlaceControl<QLabel>(分组框1, "标签5", {17, 315, 60, 16}, "时间间隔：");
  时间间隔编辑框 = PlaceControl<QLineEdit>(分组框1, "时间间隔编辑框", {78, 313, 151, 20});
  开始计算按钮 = PlaceControl<SuperBtn>(分组框1, "开始计算按钮", {53, 343, 139, 22}, "开始计算");
  图形按钮 = PlaceControl<SuperBtn>(分组框1, "图形按钮", {196, 343, 44, 22}, "图形");
  图形按钮->setAccessibleName("傅立叶图形");
  图形按钮->setToolTip("画出输入数据和计算的结果（先按“开始计算”）");
  // Enabled once there is something to plot; a build without plots has no such button.
  图形按钮->setEnabled(false);
  图形按钮->setVisible(PlotsAvailable());

  分组框2 = PlaceControl<QGroupBox>(this, "分组框2", {280, 33, 250, 377}, "二维傅立叶变换");
  数据集实值单选框 =
      PlaceControl<QRadioButton>(分组框2, "数据集实值单选框", {13, 20, 80, 17}, "数据集实值");
  数据集虚值单选框 =
      PlaceControl<QRadioButton>(分组框2, "数据集虚值单选框", {130, 21, 80, 16}, "数据集虚值");
  成员数量列表框 = PlaceControl<QListWidget>(分组框2, "成员数量列表框", {13, 41, 104, 112});
  成员数据列表框 = PlaceControl<QListWidget>(分组框2, "成员数据列表框", {131, 41, 104, 112});
  标签6 = PlaceControl<QLabel>(分组框2, "标签6", {16, 176, 38, 14}, "第一维");
  第一维编辑框 = PlaceControl<QLineEdit>(分组框2, "第一维编辑框", {58, 172, 58, 20}, "成员数");
  标签7 = PlaceControl<QLabel>(分组框2, "标签7", {132, 176, 38, 14}, "第二维");
  第二维编辑框 = PlaceControl<QLineEdit>(分组框2, "第二维编辑框", {177, 172, 58, 20}, "成员数");
  标签2 = PlaceControl<QLabel>(分组框2, "标签2", {19, 208, 92, 17}, "输入对应成员值:");
  成员数据编辑框 = PlaceControl<QLineEdit>(分组框2, "成员数据编辑框", {114, 205, 121, 20});
  标签8 = PlaceControl<QLabel>(分组框2, "标签8", {19, 240, 30, 16}, "标志:");
  标志组合框 = PlaceControl<QComboBox>(分组框2, "标志组合框", {57, 238, 101, 20});
  // Compute2D compares the current text with "反变换", so renaming this item would make every 2-D
  // transform a forward one.
  标志组合框->addItems({"正变换", "反变换"});
  创建按钮 = PlaceControl<SuperBtn>(分组框2, "创建按钮", {167, 236, 68, 20}, "创建");
  二维开始计算按钮 =
      PlaceControl<SuperBtn>(分组框2, "二维开始计算按钮", {58, 282, 139, 22}, "开始计算");

  CaptionField(标签1, 数值编辑框);
  CaptionField(标签5, 时间间隔编辑框);
  CaptionField(标签6, 第一维编辑框, "第一维大小");
  CaptionField(标签7, 第二维编辑框, "第二维大小");
  CaptionField(标签2, 成员数据编辑框);
  CaptionField(标签8, 标志组合框);
  分组框3->setAccessibleName("变换类型");
  // Both groups start their computation with a "开始计算" button.
  二维开始计算按钮->setAccessibleName("二维开始计算");
  for (QLineEdit *number : {数值编辑框, 时间间隔编辑框, 成员数据编辑框}) {
    SetInputFilter(number, InputFilter::RealNumber);
  }
  SetInputFilter(第二维编辑框, InputFilter::IntegerText);

  // Three separate choices. Qt's automatic exclusivity would also count the operation
  // buttons nested in 分组框3 as part of the data-set choice of 分组框1, so each choice gets a
  // group of its own.
  for (const auto &choice :
       {std::initializer_list<QRadioButton *>{实数据集单选框, 虚数据集单选框},
        {傅立叶变换单选框, 傅立叶反变换单选框, 窗口傅立叶单选框, 求能谱周期图单选框},
        {数据集实值单选框, 数据集虚值单选框}}) {
    // Parented to the window, so each group lives as long as the window; a QButtonGroup is
    // exclusive by default, so only one button per group stays checked.
    auto *group = new QButtonGroup(this);
    for (QRadioButton *button : choice) group->addButton(button);
  }
  // The initial state matches what ChooseOperation sets for the transform, but without calling it,
  // so values_.fourierMode keeps whatever it held when the window opened.
  实数据集单选框->setChecked(true);
  傅立叶变换单选框->setChecked(true);
  数据集实值单选框->setChecked(true);
  抽样数据窗口组合框->setCurrentIndex(0);
  标志组合框->setCurrentIndex(0);
  抽样数据窗口组合框->setEnabled(false);
  时间间隔编辑框->setEnabled(false);
}

void FourierWindow::ConnectEvents() {
  // Selecting the new item lets 修改 and 删除 act on it straight away.
  connect(添加按钮, &QPushButton::clicked, this,
          [this] { AddNumberItem(TargetList(), 数值编辑框, SelectAdded::Yes); });
  connect(修改按钮, &QPushButton::clicked, this,
          [this] { ModifySelectedItem(TargetList(), 数值编辑框->text()); });
  connect(删除按钮, &QPushButton::clicked, this, [this] { DeleteSelectedItem(TargetList()); });
  connect(清空列表框按钮, &QPushButton::clicked, this, [this] {
    虚数集列表框->clear();
    实数集列表框->clear();
  });
  for (QRadioButton *operation :
       {傅立叶变换单选框, 傅立叶反变换单选框, 窗口傅立叶单选框, 求能谱周期图单选框}) {
    // clicked fires only on the user's own click, not for setChecked, so the initial checks in
    // BuildLayout run nothing; clicking the already checked button fires it too.
    connect(operation, &QRadioButton::clicked, this,
            [this, operation] { ChooseOperation(operation); });
  }
  connect(开始计算按钮, &QPushButton::clicked, this, &FourierWindow::Compute);
  connect(图形按钮, &QPushButton::clicked, this, [this] {
    // The button is enabled only while figure_ holds a plot, so this check only guards a click
    // that arrives after ForgetPlot.
    if (figure_) ShowPlot(this, *figure_);
  });
  // The plot is of what the lists show: any change to them leaves it behind.
  for (QListWidget *list : {实数集列表框, 虚数集列表框}) {
    QAbstractItemModel *model = list->model();
    // Between them, these four signals cover addItem (rows inserted), takeItem (rows removed),
    // setText (data changed) and clear (model reset).
    connect(model, &QAbstractItemModel::rowsInserted, this, &FourierWindow::ForgetPlot);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &FourierWindow::ForgetPlot);
    connect(model, &QAbstractItemModel::dataChanged, this, &FourierWindow::ForgetPlot);
    connect(model, &QAbstractItemModel::modelReset, this, &FourierWindow::ForgetPlot);
  }

  // On clicks only, the row list is rebuilt for the grid the radio buttons now choose.
  connect(数据集实值单选框, &QRadioButton::clicked, this, &FourierWindow::ListChosenGrid);
  connect(数据集虚值单选框, &QRadioButton::clicked, this, &FourierWindow::ListChosenGrid);
  connect(创建按钮, &QPushButton::clicked, this, &FourierWindow::CreateGrid);
  OnSelectionChanged(成员数量列表框, this, [this](int row) { OnGridRowSelected(row); });
  // textEdited fires only for the user's typing, not for setText, so refreshing the lists never
  // writes into a grid.
  connect(成员数据编辑框, &QLineEdit::textEdited, this, &FourierWindow::OnGridValueEdited);
  connect(二维开始计算按钮, &QPushButton::clicked, this, &FourierWindow::Compute2D);

  connect(帮助按钮, &QPushButton::clicked, this, [this] { ShowHelp(this, FourierHelpText()); });
}

QListWidget *FourierWindow::TargetList() const {
  return 实数据集单选框->isChecked() ? 实数集列表框 : 虚数集列表框;
}

void FourierWindow::ChooseOperation(QRadioButton *button) {
  // Only the window operation uses the window choice, and only the periodogram uses the time
  // interval.
  抽样数据窗口组合框->setEnabled(button == 窗口傅立叶单选框);
  时间间隔编辑框->setEnabled(button == 求能谱周期图单选框);
  // The data of one operation are rarely those of another (a spectrum is no signal), so a
  // different operation starts from empty lists.
  if (values_.fourierMode != button->text()) {
    实数集列表框->clear();
    虚数集列表框->clear();
  }
  values_.fourierMode = button->text();
}

std::optional<FourierOperation> FourierWindow::ChosenOperation() const {
  if (傅立叶变换单选框->isChecked()) return FourierOperation::kTransform;
  if (傅立叶反变换单选框->isChecked()) return FourierOperation::kInverseTransform;
  if (窗口傅立叶单选框->isChecked()) return FourierOperation::kWindow;
  if (求能谱周期图单选框->isChecked()) return FourierOperation::kPeriodogram;
  // Compute treats nothing chosen as a failed run and shows its error message.
  return std::nullopt;
}

void FourierWindow::Compute() {
  // The arrays are stored first because Run transforms these very arrays in place; the request
  // takes the input before that happens.
  values_.fourierRealSet = NumericArray::Vector(ItemNumbers(实数集列表框));
  values_.fourierImagSet = NumericArray::Vector(ItemNumbers(虚数集列表框));
  FourierRequest request;
  request.inputRe = values_.fourierRealSet;
  request.inputIm = values_.fourierImagSet;
  const std::optional<FourierOperation> operation = ChosenOperation();
  bool done = false;
  {
    // Scoped so that the busy cursor is gone before any message box appears.
    WaitCursor wait;
    done = operation && Run(*operation);
  }
  if (!done) {
    // The lists still hold what the user typed: a refused data set can be corrected
    // instead of typed again.
    ShowMessage("运算错误！", MessageIcon::Stop);
    return;
  }
  const NumericArray &re = values_.fourierRealSet, &im = values_.fourierImagSet;
  QStringList reItems, imItems;
  // Only as many pairs as the shorter result has are listed: with 8 real and 4 imaginary values,
  // each list gets 4 items.
  for (std::size_t k = 0; k < std::min(re.Size(), im.Size()); ++k) {
    reItems.append(NumberItem(re[k]));
    imItems.append(NumberItem(im[k]));
  }
  // Refilling the lists fires ForgetPlot through the model signals, so figure_ has to be set after
  // this, not before.
  实数集列表框->clear();
  虚数集列表框->clear();
  实数集列表框->addItems(reItems);
  虚数集列表框->addItems(imItems);
  request.operation = *operation;
  request.re = re;
  request.im = im;
  // FourierFigure may give no plot, and the button's state follows that.
  figure_ = FourierFigure(request);
  图形按钮->setEnabled(figure_.has_value());
}

bool FourierWindow::Run(FourierOperation operation) {
  const FourierAdapter &adapter = values_.fourierAdapter;
  // Taken by reference: each adapter call writes its result into the program's arrays.
  NumericArray &re = values_.fourierRealSet, &im = values_.fourierImagSet;
  switch (operation) {
    case FourierOperation::kTransform:
      return adapter.Transform(re, im);
    case FourierOperation::kInverseTransform:
      return adapter.InverseTransform(re, im);
    case FourierOperation::kWindow:
      return adapter.ApplyWindow(re, im, 抽样数据窗口组合框->currentIndex());
    case FourierOperation::kPeriodogram:
      // The periodogram's time interval is read from the box at the moment of computing.
      return adapter.Periodogram(re, im, TextToNumber(时间间隔编辑框->text()));
  }
  // Reached only for a value outside the four enumerators.
  return false;
}

void FourierWindow::ForgetPlot() {
  figure_.reset();
  图形按钮->setEnabled(false);
}

NumericArray &FourierWindow::ChosenGrid() const {
  // A reference into values_: assigning to it, as CreateGrid does, replaces the program's grid
  // itself.
  return 数据集实值单选框->isChecked() ? values_.fourier2dReal : values_.fourier2dImag;
}

void FourierWindow::ListChosenGrid() {
  // Otherwise the value list would keep showing a row of the grid that was chosen before.
  成员数据列表框->clear();
  ListGridRows(成员数量列表框, ChosenGrid());
}

void FourierWindow::CreateGrid() {
  // Both counts must be powers of two of at least 2: "8" passes, while "6" (6 & 5 = 4), "1", "0"
  // and negative numbers are refused.
  const std::int32_t rows = ToInteger(TextToNumber(第一维编辑框->text()));
  const std::int32_t columns = ToInteger(TextToNumber(第二维编辑框->text()));
  for (std::int32_t count : {rows, columns}) {
    if (!IsGridCount(count)) {
      ShowMessage("维数必须是2的幂");
      return;
    }
  }
  // The size check comes after the power-of-two check, and it multiplies in 64 bits.
  if (RefuseOversizedGrid(rows, columns)) return;
  // Only the chosen grid is replaced. Compute2D refuses to run until the other grid has the same
  // counts.
  ChosenGrid() = NumericArray::Matrix(rows, columns);
  ListChosenGrid();
}

void FourierWindow::OnGridRowSelected(int row) { ListGridRow(成员数据列表框, ChosenGrid(), row); }

void FourierWindow::OnGridValueEdited(const QString &text) {
  // The item's index in the value list is the element's column. GridElement gives nullptr when
  // either list has no selection (-1) or the index lies outside the grid.
  const int column = SelectedRow(成员数据列表框);
  double *element = GridElement(ChosenGrid(), SelectedRow(成员数量列表框), column);
  if (!element) return;
  *element = TextToNumber(text);
  // The item shows the value as typed, so a half-typed "1." stays as the user sees it.
  成员数据列表框->item(column)->setText(text);
}

void FourierWindow::Compute2D() {
  // Nothing is transformed unless both grids have the same shape, because the adapter gets them as
  // one pair.
  if (values_.fourier2dReal.Counts() != values_.fourier2dImag.Counts()) {
    // Both grids stay as they are: one of them is usually just not created yet.
    ShowMessage("两个数组的维数、行列数必须相同");
    return;
  }
  // The direction is chosen by the item's text, not by its index.
  const bool inverse = 标志组合框->currentText() == "反变换";
  bool done = false;
  {
    WaitCursor wait;
    done =
        values_.fourierAdapter.Transform2D(values_.fourier2dReal, values_.fourier2dImag, inverse);
  }
  if (!done) {
    ShowMessage("运算错误！", MessageIcon::Stop);
    return;
  }
  // Only the shown row of the chosen grid is refreshed; the row list can stay, since a transform
  // keeps the counts. With no row selected, this only empties the value list.
  ListGridRow(成员数据列表框, ChosenGrid(), SelectedRow(成员数量列表框));
}

void OpenFourierWindow(ToolWindowValues &values, QWidget *opener) {
  // The window lives on the stack until exec returns; everything it edited stays in values.
  FourierWindow window(values, opener);
  window.exec();
}
