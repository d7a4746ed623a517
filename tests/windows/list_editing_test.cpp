// The editing buttons of every window that edits number lists: 修改 and 删除 act on the
// selected item only (a row that is merely current, as after Tab or a Ctrl+click, is no
// selection), and 删除 always ends with the last item selected, so that repeated presses
// delete from the end.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <functional>
#include <vector>

#include "tests/support/app_fixture.hpp"
#include "tests/support/ui_driver.hpp"

namespace {

struct EditedList {
  const char *opener;
  const char *chooser;  // the radio button that makes the list the buttons' target, if any
  const char *list;
  const char *operand;
  const char *add, *modify, *remove;
};

const EditedList kEditedLists[] = {
    {"微积分按钮", nullptr, "浮点数组列表框", "操作值编辑框", "添加超级按钮", "修改超级按钮",
     "删除超级按钮"},
    {"傅立叶变换按钮", "虚数据集单选框", "虚数集列表框", "数值编辑框", "添加按钮", "修改按钮",
     "删除按钮"},
    {"联立方程按钮", "x变量系数单选框", "x变量系数列表框", "联立方程操作值编辑框",
     "联立方程添加超级按钮", "联立方程修改超级按钮", "联立方程删除超级按钮"},
    {"曲线拟合按钮", nullptr, "二乘曲线拟合列表框", "独立变量观察值编辑框",
     "二乘曲线拟合添加超级按钮", "二乘曲线拟合修改超级按钮", "二乘曲线拟合删除超级按钮"},
};

bool HasSelection(const QListWidget *list) { return !list->selectedItems().isEmpty(); }

class ListEditingTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    Start();
  }

  // In each window in turn: makes the list the buttons' target, fills it with 1, 2, 3
  // through the operand box and the add button, takes its selection away and runs `inside`.
  void ForEachList(
      const std::function<void(QWidget *dialog, const EditedList &e, QListWidget *list)> &inside) {
    for (const EditedList &e : kEditedLists) {
      SCOPED_TRACE(e.list);
      WithDialog([&] { Click(&window(), e.opener); },
                 [&](QWidget *dialog) {
                   if (e.chooser) Click(dialog, e.chooser);
                   auto *operand = Find<QLineEdit>(dialog, e.operand);
                   for (const char *value : {"1", "2", "3"}) {
                     operand->setText(value);
                     Click(dialog, e.add);
                   }
                   auto *list = Find<QListWidget>(dialog, e.list);
                   list->setCurrentItem(nullptr);
                   ASSERT_FALSE(HasSelection(list));
                   inside(dialog, e, list);
                 });
    }
  }
};

void Modify(QWidget *dialog, const EditedList &e, const char *value) {
  Find<QLineEdit>(dialog, e.operand)->setText(value);
  Click(dialog, e.modify);
}

TEST_F(ListEditingTest, CurrentWithoutSelectionIsNoSelection) {
  ForEachList([](QWidget *dialog, const EditedList &e, QListWidget *list) {
    // Tabbing into the list makes its first row current, not selected.
    list->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(list->currentRow(), 0);
    ASSERT_FALSE(HasSelection(list));
    Modify(dialog, e, "9");
    EXPECT_EQ(ItemTexts(list), QStringList({"1", "2", "3"}));

    // A Ctrl+click takes the selection off the current row.
    ClickItem(list, 1);
    ClickItem(list, 1, Qt::ControlModifier);
    ASSERT_EQ(list->currentRow(), 1);
    ASSERT_FALSE(HasSelection(list));
    Modify(dialog, e, "9");
    EXPECT_EQ(ItemTexts(list), QStringList({"1", "2", "3"}));
    Click(dialog, e.remove);
    EXPECT_EQ(ItemTexts(list), QStringList({"1", "2", "3"}));
    EXPECT_EQ(list->currentRow(), 2);
    EXPECT_TRUE(list->item(2)->isSelected());

    // Now that the last item is selected, the buttons act on it.
    Modify(dialog, e, "8");
    EXPECT_EQ(ItemTexts(list), QStringList({"1", "2", "8"}));
  });
}

TEST_F(ListEditingTest, DeleteWithNothingSelectedSelectsTheLastItem) {
  ForEachList([](QWidget *dialog, const EditedList &e, QListWidget *list) {
    Click(dialog, e.remove);  // nothing to delete; the last item is selected
    EXPECT_EQ(ItemTexts(list), QStringList({"1", "2", "3"}));
    EXPECT_EQ(list->currentRow(), 2);
    EXPECT_TRUE(list->item(2)->isSelected());
    for (const QStringList &left : std::vector<QStringList>{{"1", "2"}, {"1"}, {}}) {
      Click(dialog, e.remove);
      EXPECT_EQ(ItemTexts(list), left);
      EXPECT_EQ(list->currentRow(), left.size() - 1);
    }
    Click(dialog, e.remove);  // an empty list stays empty
    EXPECT_EQ(list->count(), 0);
  });
}

// After 开始计算 the Fourier lists hold the results with nothing selected; 删除 then
// works from the end as anywhere else.
TEST_F(ListEditingTest, FourierResultsAreDeletedFromTheEnd) {
  WithDialog([&] { Click(&window(), "傅立叶变换按钮"); },
             [&](QWidget *dialog) {
               auto *operand = Find<QLineEdit>(dialog, "数值编辑框");
               for (const char *chooser : {"实数据集单选框", "虚数据集单选框"}) {
                 Click(dialog, chooser);
                 for (const char *value : {"1", "0"}) {
                   operand->setText(value);
                   Click(dialog, "添加按钮");
                 }
               }
               Click(dialog, "实数据集单选框");
               Click(dialog, "开始计算按钮");
               auto *real = Find<QListWidget>(dialog, "实数集列表框");
               ASSERT_EQ(ItemTexts(real), QStringList({"1", "1"}));
               ASSERT_FALSE(HasSelection(real));
               Click(dialog, "删除按钮");
               Click(dialog, "删除按钮");
               EXPECT_EQ(ItemTexts(real), QStringList({"1"}));
               EXPECT_EQ(real->currentRow(), 0);
             });
}

}  // namespace
