/*
 * Drives the Fourier tool window through its real controls with Google Test. Each test opens the
 * dialog from the main window with InWindow, works named controls through the fixture's helpers,
 * and checks list contents, shown messages and the AppGlobals fields the window writes. The
 * one-dimensional side edits a real and an imaginary list of number texts and replaces them with a
 * result. The two-dimensional side edits grids held in AppGlobals (fourier2dReal, fourier2dImag),
 * which outlive the dialog, as does the chosen operation (fourierMode). Several tests reopen the
 * window and rely on that kept state, so the order of their steps matters.
 */
#include "windows/fourier_window.hpp"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <functional>

#include "app/app_globals.hpp"
#include "engine/fourier/fourier_transform.hpp"
#include "platform/files.hpp"
#include "services/help_texts.hpp"
#include "tests/support/app_fixture.hpp"
#include "tests/support/help_check.hpp"
#include "tests/support/layout_check.hpp"
#include "tests/support/recorded_starts.hpp"
#include "tests/support/ui_driver.hpp"

namespace {

class FourierWindowTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    Start();
  }
  // Opens the dialog by clicking the main window's Fourier button and runs the body with the
  // opened dialog.
  void InWindow(const std::function<void(QWidget *)> &inside) {
    WithDialog([&] { Click(&window(), "傅立叶变换按钮"); }, inside);
  }
  AppGlobals &globals() { return app().globals(); }

  static QListWidget *List(const QWidget *dialog, const char *name) {
    return Find<QListWidget>(dialog, name);
  }
  static QLineEdit *Line(const QWidget *dialog, const char *name) {
    return Find<QLineEdit>(dialog, name);
  }
  // Returns the texts of the named list's items in row order, so lists compare as whole
  // QStringLists.
  static QStringList Items(const QWidget *dialog, const char *list) {
    return ItemTexts(List(dialog, list));
  }
  static QStringList RealItems(const QWidget *dialog) { return Items(dialog, "实数集列表框"); }
  static QStringList ImagItems(const QWidget *dialog) { return Items(dialog, "虚数集列表框"); }

  // Adds the values to the real list, then to the imaginary list, as a user types them.
  static void AddSamples(const QWidget *dialog, const QStringList &real, const QStringList &imag) {
    // The pairs hold references to the arguments, not copies. The real set is always filled first,
    // so the imaginary radio is left chosen; a caller that next edits the real list must click the
    // real radio again, as the list-editing test does.
    const std::pair<const char *, const QStringList &> sets[] = {{"实数据集单选框", real},
                                                                 {"虚数据集单选框", imag}};
    for (const auto &[radio, values] : sets) {
      Click(dialog, radio);
      for (const QString &value : values) {
        // The value is typed rather than set so the box's own key handling applies; typing "2x"
        // adds "2".
        Type(Line(dialog, "数值编辑框"), value);
        Click(dialog, "添加按钮");
      }
    }
  }
  // Collects and answers every message box the click raises, so an empty result means the button
  // finished without a message.
  static std::vector<ShownMessage> Press(const QWidget *dialog, const char *button) {
    return AnswerMessages([&] { Click(dialog, button); });
  }
  // The dimension texts are set directly, not typed, so any text (even "-4" or the placeholder
  // "成员数") reaches the create button unfiltered.
  static std::vector<ShownMessage> CreateGrid(const QWidget *dialog, const char *rows,
                                              const char *columns) {
    Line(dialog, "第一维编辑框")->setText(rows);
    Line(dialog, "第二维编辑框")->setText(columns);
    return Press(dialog, "创建按钮");
  }
};

TEST_F(FourierWindowTest, HasEveryControlInPlace) {
  InWindow([](QWidget *dialog) {
    EXPECT_EQ(dialog->objectName(), "FourierWindow");
    EXPECT_EQ(dialog->windowTitle(), "傅立叶运算");
    EXPECT_EQ(dialog->size(), QSize(546, 463));
    ExpectLayout(dialog, {{"标签3", {4, 4, 428, 15}, "傅立叶运算"},
                          {"帮助按钮", {432, 4, 94, 20}, "帮助"},
                          {"关闭按钮", {527, 4, 14, 15}, "×"},
                          {"分组框1", {16, 33, 250, 377}, "傅立叶(变换、反变换、窗口、能谱周期图)"},
                          {"实数据集单选框", {14, 21, 75, 15}, "实数据集"},
                          {"虚数据集单选框", {130, 21, 75, 15}, "虚数据集"},
                          {"实数集列表框", {13, 41, 104, 112}},
                          {"虚数集列表框", {131, 41, 104, 112}},
                          {"标签1", {14, 157, 112, 18}, "数据集实数(虚数)："},
                          {"数值编辑框", {13, 176, 145, 20}},
                          {"清空列表框按钮", {163, 176, 72, 20}, "清空列表框"},
                          {"添加按钮", {13, 203, 72, 19}, "添加"},
                          {"修改按钮", {88, 203, 72, 19}, "修改"},
                          {"删除按钮", {163, 203, 72, 19}, "删除"},
                          {"分组框3", {17, 223, 214, 57}},
                          {"傅立叶变换单选框", {9, 12, 94, 19}, "傅立叶变换"},
                          {"傅立叶反变换单选框", {112, 12, 94, 19}, "傅立叶反变换"},
                          {"窗口傅立叶单选框", {9, 33, 94, 19}, "窗口傅立叶"},
                          {"求能谱周期图单选框", {112, 33, 94, 19}, "求能谱周期图"},
                          {"抽样数据窗口组合框", {17, 286, 214, 20}},
                          {"标签5", {17, 315, 60, 16}, "时间间隔："},  // widened to fit its caption
                          {"时间间隔编辑框", {78, 313, 151, 20}},
                          {"开始计算按钮", {53, 343, 139, 22}, "开始计算"},
                          {"分组框2", {280, 33, 250, 377}, "二维傅立叶变换"},
                          {"数据集实值单选框", {13, 20, 80, 17}, "数据集实值"},
                          {"数据集虚值单选框", {130, 21, 80, 16}, "数据集虚值"},
                          {"成员数量列表框", {13, 41, 104, 112}},
                          {"成员数据列表框", {131, 41, 104, 112}},
                          {"标签6", {16, 176, 38, 14}, "第一维"},
                          {"第一维编辑框", {58, 172, 58, 20}, "成员数"},
                          {"标签7", {132, 176, 38, 14}, "第二维"},
                          {"第二维编辑框", {177, 172, 58, 20}, "成员数"},
                          {"标签2", {19, 208, 92, 17}, "输入对应成员值:"},
                          {"成员数据编辑框", {114, 205, 121, 20}},
                          {"标签8", {19, 240, 30, 16}, "标志:"},
                          {"标志组合框", {57, 238, 101, 20}},
                          {"创建按钮", {167, 236, 68, 20}, "创建"},
                          {"二维开始计算按钮", {58, 282, 139, 22}, "开始计算"}});
    // These three radios start checked: the real data set, the plain transform, and the real grid
    // value.
    for (const char *radio : {"实数据集单选框", "傅立叶变换单选框", "数据集实值单选框"}) {
      EXPECT_TRUE(Find<QRadioButton>(dialog, radio)->isChecked()) << radio;
    }
    auto *windows = Find<QComboBox>(dialog, "抽样数据窗口组合框");
    EXPECT_EQ(windows->count(), 6);
    EXPECT_EQ(windows->currentText(), "0、#矩形Window");
    EXPECT_EQ(windows->itemText(5), "5、#Exact Blackman Window");
    // The window box must be at least as wide as its own size hint, so its longest entry is not
    // cut off.
    EXPECT_LE(windows->sizeHint().width(), windows->width());
    // With the plain transform chosen, both the window choice and the time interval are disabled;
    // the mode test shows which operations enable each.
    EXPECT_FALSE(windows->isEnabled());
    EXPECT_FALSE(Line(dialog, "时间间隔编辑框")->isEnabled());
    auto *direction = Find<QComboBox>(dialog, "标志组合框");
    EXPECT_EQ(direction->currentText(), "正变换");
    EXPECT_EQ(direction->itemText(1), "反变换");
  });
}

TEST_F(FourierWindowTest, ListEditingGoesToTheChosenDataSet) {
  InWindow([](QWidget *dialog) {
    AddSamples(dialog, {"1", "2x", "3"}, {"-4"});
    EXPECT_EQ(RealItems(dialog), QStringList({"1", "2", "3"}));
    EXPECT_EQ(ImagItems(dialog), QStringList({"-4"}));
    // Adding a value empties the value box for the next entry.
    EXPECT_EQ(Line(dialog, "数值编辑框")->text(), "");

    Click(dialog, "实数据集单选框");
    ClickItem(List(dialog, "实数集列表框"), 1);
    Type(Line(dialog, "数值编辑框"), "2.50");
    Click(dialog, "修改按钮");
    // A modified value is stored as its number text, so "2.50" becomes "2.5".
    EXPECT_EQ(RealItems(dialog), QStringList({"1", "2.5", "3"}));
    ClickItem(List(dialog, "实数集列表框"), 0);
    Click(dialog, "删除按钮");
    EXPECT_EQ(RealItems(dialog), QStringList({"2.5", "3"}));
    // After row 0 of three is deleted, the current row is 1, which now holds "3".
    EXPECT_EQ(List(dialog, "实数集列表框")->currentRow(), 1);

    // Clearing empties both lists whichever data set is chosen.
    Click(dialog, "清空列表框按钮");
    EXPECT_TRUE(RealItems(dialog).isEmpty());
    EXPECT_TRUE(ImagItems(dialog).isEmpty());
  });
}

// Results are compared as exact texts, including residues such as -2.00000005359. In the
// periodogram cases the real list starts with 6.25 = (10 / 4)^2, and the imaginary list's first
// three entries are k / (4 × interval): interval 1 gives 0, 0.25, 0.5, and interval 0.5 gives 0,
// 0.5, 1.
TEST_F(FourierWindowTest, OneDimensionalOperationsReplaceTheLists) {
  struct Case {
    const char *operation;
    int windowType;
    const char *interval;
    QStringList real, imag, realAfter, imagAfter;
  } cases[] = {
      {"傅立叶变换单选框",
       0,
       "",
       {"1", "2", "3", "4"},
       {"0", "0", "0", "0"},
       {"10", "-2.00000005359", "-2", "-1.99999994641"},
       {"0", "2", "0", "-2"}},
      // A longer imaginary list: the transform works on the real list's four samples.
      {"傅立叶变换单选框",
       0,
       "",
       {"1", "2", "3", "4"},
       {"0", "0", "0", "0", "7", "8"},
       {"10", "-2.00000005359", "-2", "-1.99999994641"},
       {"0", "2", "0", "-2"}},
      {"傅立叶反变换单选框",
       0,
       "",
       {"4", "0", "0", "0"},
       {"0", "0", "0", "0"},
       {"1", "1", "1", "1"},
       {"0", "0", "0", "0"}},
      {"窗口傅立叶单选框",
       2,
       "",
       {"1", "1", "1", "1"},
       {"0", "0", "0", "0"},
       {"0", "0.75", "0.75", "0"},
       {"0", "0", "0", "0"}},
      {"窗口傅立叶单选框", 0, "", {"3", "-1"}, {"1", "2"}, {"3", "-1"}, {"1", "2"}},
      {"求能谱周期图单选框",
       0,
       "1",
       {"1", "2", "3", "4"},
       {"0", "0", "0", "0"},
       {"6.25", "1", "0.25", "-1.99999994641"},
       {"0", "0.25", "0.5", "-2"}},
      {"求能谱周期图单选框",
       0,
       "0.5",
       {"1", "2", "3", "4"},
       {"0", "0", "0", "0"},
       {"6.25", "1", "0.25", "-1.99999994641"},
       {"0", "0.5", "1", "-2"}},
      // Without a time interval the frequencies divide by zero.
      {"求能谱周期图单选框",
       0,
       "",
       {"1", "2", "3", "4"},
       {"0", "0", "0", "0"},
       {"6.25", "1", "0.25", "-1.99999994641"},
       {"-1.#IND", "1.#INF", "1.#INF", "-2"}},
  };
  InWindow([&](QWidget *dialog) {
    for (const Case &c : cases) {
      Click(dialog, c.operation);
      // Setting the index directly works even while the combo box is disabled for the chosen
      // operation.
      Find<QComboBox>(dialog, "抽样数据窗口组合框")->setCurrentIndex(c.windowType);
      Line(dialog, "时间间隔编辑框")->setText(c.interval);
      // Choosing the operation that is already chosen keeps the lists, so consecutive cases with
      // the same operation would otherwise add to the previous case's data.
      Click(dialog, "清空列表框按钮");
      AddSamples(dialog, c.real, c.imag);
      // An accepted computation raises no message box.
      EXPECT_TRUE(Press(dialog, "开始计算按钮").empty());
      EXPECT_EQ(RealItems(dialog), c.realAfter) << c.operation << " " << c.interval;
      EXPECT_EQ(ImagItems(dialog), c.imagAfter) << c.operation << " " << c.interval;
    }
  });
}

// No clear is needed between cases: each case picks a different operation from the one before, and
// the first pick of a run always empties the lists.
TEST_F(FourierWindowTest, RefusedDataStayInTheLists) {
  struct Case {
    const char *operation;
    QStringList real, imag;
  } cases[] = {
      {"傅立叶变换单选框", {"1", "2", "3", "4"}, {"0", "0", "0"}},  // imaginary list too short
      {"傅立叶反变换单选框", {"1", "2", "3"}, {"0", "0", "0"}},     // not a power of two
      {"窗口傅立叶单选框", {}, {}},
      {"求能谱周期图单选框", {"1", "2"}, {"0", "0", "0", "0"}},  // lists of different lengths
  };
  InWindow([&](QWidget *dialog) {
    for (const Case &c : cases) {
      Click(dialog, c.operation);
      AddSamples(dialog, c.real, c.imag);
      const std::vector<ShownMessage> shown = Press(dialog, "开始计算按钮");
      // ASSERT stops the case before shown[0] is read when no message appeared.
      ASSERT_EQ(shown.size(), 1u) << c.operation;
      EXPECT_EQ(shown[0].text, "运算错误！");
      EXPECT_EQ(shown[0].icon, QMessageBox::Critical);
      EXPECT_EQ(RealItems(dialog), c.real) << c.operation;
      EXPECT_EQ(ImagItems(dialog), c.imag) << c.operation;
    }
  });
}

TEST_F(FourierWindowTest, ChoosingAnotherOperationEmptiesTheLists) {
  InWindow([](QWidget *dialog) {
    // The first choice of a run empties them even when it is the operation shown.
    AddSamples(dialog, {"1"}, {"2"});
    // Although the plain transform is already checked, this first click of the run still empties
    // the lists.
    Click(dialog, "傅立叶变换单选框");
    EXPECT_TRUE(RealItems(dialog).isEmpty());
    AddSamples(dialog, {"1"}, {"2"});
    // A second click on the same operation keeps the lists.
    Click(dialog, "傅立叶变换单选框");
    EXPECT_EQ(RealItems(dialog), QStringList({"1"}));
    Click(dialog, "窗口傅立叶单选框");
    EXPECT_TRUE(RealItems(dialog).isEmpty());
    EXPECT_TRUE(ImagItems(dialog).isEmpty());
    EXPECT_TRUE(Find<QComboBox>(dialog, "抽样数据窗口组合框")->isEnabled());
    EXPECT_FALSE(Line(dialog, "时间间隔编辑框")->isEnabled());
    Click(dialog, "求能谱周期图单选框");
    EXPECT_FALSE(Find<QComboBox>(dialog, "抽样数据窗口组合框")->isEnabled());
    EXPECT_TRUE(Line(dialog, "时间间隔编辑框")->isEnabled());
  });
  // After the window closes, fourierMode still holds the last chosen operation.
  EXPECT_EQ(globals().fourierMode, "求能谱周期图");
  // The choice outlives the window: choosing it again after reopening keeps the lists.
  InWindow([](QWidget *dialog) {
    AddSamples(dialog, {"5"}, {"6"});
    // The reopened window's first click matches the kept fourierMode, so unlike the first run,
    // nothing is emptied.
    Click(dialog, "求能谱周期图单选框");
    EXPECT_EQ(RealItems(dialog), QStringList({"5"}));
  });
}

TEST_F(FourierWindowTest, GridsAreCreatedEditedAndTransformedRowByRow) {
  InWindow([&](QWidget *dialog) {
    QListWidget *rows = List(dialog, "成员数量列表框");
    QListWidget *values = List(dialog, "成员数据列表框");
    QLineEdit *value = Line(dialog, "成员数据编辑框");
    // A 4 × 4 grid lists its rows by number from 1.
    EXPECT_TRUE(CreateGrid(dialog, "4", "4").empty());
    EXPECT_EQ(Items(dialog, "成员数量列表框"), QStringList({"1", "2", "3", "4"}));
    ClickItem(rows, 1);
    EXPECT_EQ(Items(dialog, "成员数据列表框"), QStringList({"0", "0", "0", "0"}));
    ClickItem(values, 2);
    // Typing updates the selected item and the global grid at once, with no button press; row 1,
    // column 2 becomes 5.
    Type(value, "5");
    EXPECT_EQ(values->item(2)->text(), "5");
    EXPECT_EQ(globals().fourier2dReal.At(1, 2), 5);
    ClickItem(values, 0);
    value->clear();
    Type(value, "1.");
    // The item keeps the typed text "1.", while the grid holds the number 1.
    EXPECT_EQ(values->item(0)->text(), "1.");  // shown as typed
    EXPECT_EQ(globals().fourier2dReal.At(1, 0), 1);

    Click(dialog, "数据集虚值单选框");
    // No imaginary grid exists yet, so choosing it lists no rows.
    EXPECT_EQ(rows->count(), 0);
    EXPECT_TRUE(CreateGrid(dialog, "4", "4").empty());
    ClickItem(rows, 3);
    ClickItem(values, 1);
    Type(value, "-2");
    Click(dialog, "数据集实值单选框");
    EXPECT_EQ(rows->count(), 4);
    ClickItem(rows, 1);

    // The expected result is computed from copies of the same data with Transform2D, using the
    // flag that matches the direction box's default "正变换".
    const NumericArray real = globals().fourier2dReal, imag = globals().fourier2dImag;
    NumericArray expectedReal = real, expectedImag = imag;
    ASSERT_TRUE(FourierTransform::Transform2D(expectedReal, expectedImag, false));
    EXPECT_TRUE(Press(dialog, "二维开始计算按钮").empty());
    EXPECT_EQ(globals().fourier2dReal, expectedReal);
    EXPECT_EQ(globals().fourier2dImag, expectedImag);
    // Row 1 is still selected, so the list shows that row of the transformed real grid.
    EXPECT_EQ(Items(dialog, "成员数据列表框"), QStringList({"6", "-4", "6", "-4"}));

    Find<QComboBox>(dialog, "标志组合框")->setCurrentIndex(1);
    EXPECT_TRUE(Press(dialog, "二维开始计算按钮").empty());
    // With "反变换" chosen, transforming again returns both grids to their original values within
    // 1e-12.
    for (std::size_t k = 0; k < real.Size(); ++k) {
      EXPECT_NEAR(globals().fourier2dReal[k], real[k], 1e-12) << k;
      EXPECT_NEAR(globals().fourier2dImag[k], imag[k], 1e-12) << k;
    }
  });
  // The grids outlive the window; choosing one lists its rows again.
  InWindow([](QWidget *dialog) {
    // A reopened window lists no rows until a grid is chosen.
    EXPECT_EQ(List(dialog, "成员数量列表框")->count(), 0);
    Click(dialog, "数据集虚值单选框");
    EXPECT_EQ(List(dialog, "成员数量列表框")->count(), 4);
  });
}

TEST_F(FourierWindowTest, CreateAcceptsOnlyPowersOfTwo) {
  struct Case {
    const char *rows, *columns, *message;
    QMessageBox::Icon icon;
  } cases[] = {
      {"成员数", "成员数", "维数必须是2的幂", QMessageBox::NoIcon},
      {"3", "4", "维数必须是2的幂", QMessageBox::NoIcon},
      {"4", "6", "维数必须是2的幂", QMessageBox::NoIcon},
      {"1", "4", "维数必须是2的幂", QMessageBox::NoIcon},
      {"-4", "4", "维数必须是2的幂", QMessageBox::NoIcon},
      {"512", "256", "错误：成员总数不能超过65536", QMessageBox::Critical},
  };
  InWindow([&](QWidget *dialog) {
    // A valid 8 × 8 grid is made first, so each refused case can be checked to leave that grid and
    // its eight listed rows unchanged.
    ASSERT_TRUE(CreateGrid(dialog, "8", "8").empty());
    for (const Case &c : cases) {
      const std::vector<ShownMessage> shown = CreateGrid(dialog, c.rows, c.columns);
      ASSERT_EQ(shown.size(), 1u) << c.rows << " " << c.columns;
      EXPECT_EQ(shown[0].text, c.message);
      EXPECT_EQ(shown[0].icon, c.icon);
      // Cases: the placeholder text, 3, 6, 1 and -4 are refused as non-powers of two. 512 × 256 =
      // 131072 exceeds 65536 and gets the separate message with the Critical icon.
      EXPECT_EQ(globals().fourier2dReal, NumericArray::Matrix(8, 8));
      EXPECT_EQ(List(dialog, "成员数量列表框")->count(), 8);
    }
  });
}

TEST_F(FourierWindowTest, GridsOfDifferentShapesAreKept) {
  InWindow([&](QWidget *dialog) {
    ASSERT_TRUE(CreateGrid(dialog, "2", "4").empty());
    // The grid is written through the globals, not the window; selecting row 1 then shows the 9 in
    // the list.
    globals().fourier2dReal.At(1, 3) = 9;
    ClickItem(List(dialog, "成员数量列表框"), 1);
    std::vector<ShownMessage> shown = Press(dialog, "二维开始计算按钮");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "两个数组的维数、行列数必须相同");
    EXPECT_EQ(shown[0].icon, QMessageBox::NoIcon);
    // The refused transform leaves the real grid exactly as it was.
    EXPECT_EQ(globals().fourier2dReal, NumericArray::Matrix(2, 4, {0, 0, 0, 0, 0, 0, 0, 9}));
    EXPECT_EQ(Items(dialog, "成员数据列表框"), QStringList({"0", "0", "0", "9"}));
  });
  // With neither grid created the transform itself refuses.
  globals().fourier2dReal = NumericArray();
  InWindow([&](QWidget *dialog) {
    std::vector<ShownMessage> shown = Press(dialog, "二维开始计算按钮");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "运算错误！");
    EXPECT_EQ(shown[0].icon, QMessageBox::Critical);
  });
}

TEST_F(FourierWindowTest, HelpShowsItsText) {
  RecordedStarts starts;
  // The help button leads to exactly one opened file. Its bytes must equal FourierHelpText in the
  // form AsTheTextEditorReadsIt gives.
  InWindow([](QWidget *dialog) { Click(dialog, "帮助按钮"); });
  ASSERT_EQ(starts.opened.size(), 1);
  EXPECT_EQ(ReadFileBytes(starts.opened[0]), AsTheTextEditorReadsIt(FourierHelpText()));
}

}  // namespace
