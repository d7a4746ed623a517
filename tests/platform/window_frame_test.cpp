#include "platform/window_frame.hpp"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "tests/support/app_fixture.hpp"
#include "tests/support/ui_driver.hpp"

namespace {

// Every window the main window opens, with the strip that is its title bar.
struct ToolWindow {
  const char *opener;
  const char *strip;
};
const ToolWindow kToolWindows[] = {{"数据配置按钮", "标签3"},  {"算式解析按钮", "标签1"},
                                   {"联立方程按钮", "标签1"},  {"微积分按钮", "标签"},
                                   {"复数运算按钮", "标签"},   {"矩阵运算按钮", "标签"},
                                   {"傅立叶变换按钮", "标签3"}};

class WindowFrameTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    Start();
  }
  // The names of the controls that Tab visits, from the one with the focus on, once round.
  static QStringList TabStops(QWidget *window) {
    QStringList stops;
    QWidget *first = window->focusWidget();
    if (!first) return stops;
    QWidget *at = first;
    do {
      stops.append(at->objectName());
      QTest::keyClick(at, Qt::Key_Tab);
      at = window->focusWidget();
    } while (at && at != first && stops.size() < 100);
    return stops;
  }
};

TEST_F(WindowFrameTest, EachWindowHasOneTitleBarThatShowsItsTitle) {
  const auto expectFramed = [](QWidget *window, const char *strip) {
    SCOPED_TRACE(window->objectName().toStdString());
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(Find<QLabel>(window, strip)->text(), window->windowTitle());
  };
  expectFramed(&window(), "标签1");
  for (const ToolWindow &tool : kToolWindows) {
    WithDialog([&] { Click(&window(), tool.opener); },
               [&](QWidget *dialog) { expectFramed(dialog, tool.strip); });
  }
}

TEST_F(WindowFrameTest, DraggingTheStripMovesTheWindow) {
  window().move(100, 80);
  QWidget *strip = FindControl(&window(), "标签1");
  QTest::mousePress(strip, Qt::LeftButton, {}, QPoint(50, 7));
  QTest::mouseMove(strip, QPoint(80, 27));
  QTest::mouseRelease(strip, Qt::LeftButton, {}, QPoint(80, 27));
  EXPECT_EQ(window().pos(), QPoint(130, 100));
}

TEST_F(WindowFrameTest, MinusMinimisesTheMainWindow) {
  Click(&window(), "最小化按钮");
  EXPECT_TRUE(window().isMinimized());
}

TEST_F(WindowFrameTest, ToolWindowsOpenCentredOverTheMainWindow) {
  window().move(120, 90);
  for (const ToolWindow &tool : kToolWindows) {
    WithDialog([&] { Click(&window(), tool.opener); },
               [&](QWidget *dialog) {
                 const QPoint offset = dialog->geometry().center() - window().geometry().center();
                 EXPECT_LE(offset.manhattanLength(), 2) << tool.opener;
               });
  }
}

// A stray Esc used to close a tool window and throw away what was typed into it.
TEST_F(WindowFrameTest, EscClosesNoToolWindowAndKeepsWhatWasTyped) {
  for (const ToolWindow &tool : kToolWindows) {
    WithDialog([&] { Click(&window(), tool.opener); },
               [&](QWidget *dialog) {
                 auto *box = qobject_cast<QLineEdit *>(dialog->focusWidget());
                 ASSERT_TRUE(box) << tool.opener;
                 Type(box, "12");
                 Press(box, Qt::Key_Escape);
                 EXPECT_TRUE(dialog->isVisible()) << tool.opener;
                 EXPECT_EQ(box->text(), "12") << tool.opener;
               });
  }
}

// Each window opens with the focus in its first input box, and Tab goes through its
// controls as they are read: group by group, top to bottom and left to right, the title
// bar's buttons last.
TEST_F(WindowFrameTest, WindowsOpenInTheirFirstBoxAndTabInReadingOrder) {
  // Once round from the box with the focus; what comes before it in reading order comes
  // after the title bar's buttons. Disabled controls and the radio buttons of a choice other
  // than the selected one are no stops.
  const struct {
    const char *opener;
    QStringList stops;
  } cases[] = {
      {"数据配置按钮",
       {"计算精度编辑框", "小数保留位数编辑框", "确定按钮", "取消按钮", "关闭按钮"}},
      {"算式解析按钮",
       {"计算表达式编辑框", "积分上限编辑框", "积分下限编辑框", "误差编辑框", "结果编辑框",
        "算式解析超级按钮", "二乘曲线拟合单选框", "运算超级按钮", "独立变量观察值编辑框",
        "二乘曲线拟合添加超级按钮", "二乘曲线拟合修改超级按钮", "二乘曲线拟合删除超级按钮",
        "二乘曲线拟合清空超级按钮", "二乘曲线拟合列表框", "曲线拟合结果值编辑框", "帮助按钮",
        "关闭按钮"}},
      {"联立方程按钮",
       {"联立方程操作值编辑框",
        "联立方程添加超级按钮",
        "联立方程修改超级按钮",
        "联立方程删除超级按钮",
        "联立方程清空超级按钮",
        "联立方程计算超级按钮",
        "y向量单选框",
        "联立方程第一维列表框",
        "联立方程第二维列表框",
        "x变量系数列表框",
        "第一维编辑框",
        "第二维编辑框",
        "创建超级按钮",
        "概要统计计算超级按钮",
        "概要统计第一维列表框",
        "概要统计第二维列表框",
        "操作值编辑框",
        "结果值编辑框",
        "帮助按钮",
        "关闭按钮"}},
      {"微积分按钮",
       {"操作值编辑框",
        "添加超级按钮",
        "修改超级按钮",
        "删除超级按钮",
        "清空超级按钮",
        "浮点数组列表框",
        "样本区间编辑框",
        "积分下限编辑框",
        "积分上限编辑框",
        "离散化数值积分函数数值积分计算超级按钮",
        "x已知值编辑框",
        "y已知值编辑框",
        "要求解的x编辑框",
        "初始步长编辑框",
        "最小步长编辑框",
        "容许误差编辑框",
        "一阶微分方程超级按钮",
        "结果值编辑框",
        "帮助按钮",
        "关闭按钮",
        "离散化数值积分单选框"}},
      {"复数运算按钮",
       {"复数数据1编辑框", "复数数据2编辑框", "实数部分编辑框", "虚数部分编辑框", "相加超级按钮",
        "相减超级按钮", "相乘超级按钮", "相除超级按钮", "求复数指数超级按钮", "复数数据编辑框",
        "结果编辑框", "求复数长度超级按钮", "求复数极角超级按钮", "帮助按钮", "关闭按钮"}},
      {"矩阵运算按钮",
       {"操作值编辑框", "第一维编辑框", "第二维编辑框", "创建超级按钮", "第一维列表框",
        "第二维列表框", "矩阵标量乘积超级按钮", "标量编辑框", "矩阵1编辑框", "矩阵2编辑框",
        "矩阵相加超级按钮", "矩阵相乘超级按钮", "矩阵转置超级按钮", "实矩阵逆超级按钮",
        "结果编辑框", "帮助按钮", "关闭按钮"}},
      {"傅立叶变换按钮",
       {"数值编辑框",     "清空列表框按钮",   "添加按钮",       "修改按钮",
        "删除按钮",       "傅立叶变换单选框", "开始计算按钮",   "数据集实值单选框",
        "成员数量列表框", "成员数据列表框",   "第一维编辑框",   "第二维编辑框",
        "成员数据编辑框", "标志组合框",       "创建按钮",       "二维开始计算按钮",
        "帮助按钮",       "关闭按钮",         "实数据集单选框", "实数集列表框",
        "虚数集列表框"}},
  };
  for (const auto &c : cases) {
    WithDialog([&] { Click(&window(), c.opener); },
               [&](QWidget *dialog) { EXPECT_EQ(TabStops(dialog), c.stops) << c.opener; });
  }
  Click(&window(), "数字1按钮");  // the keys give the focus back to the display
  const QStringList mainStops = TabStops(&window());
  ASSERT_GT(mainStops.size(), 4);
  EXPECT_EQ(mainStops.first(), "显示编辑框");
  EXPECT_EQ(mainStops.mid(mainStops.size() - 3),
            QStringList({"帮助按钮", "最小化按钮", "关闭按钮"}));
}

TEST_F(WindowFrameTest, EnterConfirmsTheSettings) {
  std::vector<ShownMessage> shown;
  WithDialog([&] { Click(&window(), "数据配置按钮"); },
             [&](QWidget *dialog) {
               auto *box = Find<QLineEdit>(dialog, "小数保留位数编辑框");
               box->selectAll();
               Type(box, "7");
               shown = AnswerMessages([&] { Press(box, Qt::Key_Return); });
               EXPECT_FALSE(dialog->isVisible());
             });
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, "更新数据成功");
  EXPECT_EQ(state().decimalPlacesText, "7");
}

}  // namespace
