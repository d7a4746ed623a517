#include "platform/accessible_names.hpp"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>

#include "tests/support/app_fixture.hpp"
#include "tests/support/ui_driver.hpp"

namespace {

// What a screen reader hears as the control's name.
QString SpokenName(QWidget *control) {
  QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
  return accessible ? accessible->text(QAccessible::Name) : QString();
}

// Every control of the window's layout (Qt's own inner widgets aside) has a name.
void ExpectEveryControlNamed(QWidget *window) {
  SCOPED_TRACE(window->objectName().toStdString());
  int controls = 0;
  for (QWidget *control : window->findChildren<QWidget *>()) {
    const QString name = control->objectName();
    if (name.isEmpty() || name.startsWith("qt_")) continue;
    ++controls;
    EXPECT_FALSE(SpokenName(control).trimmed().isEmpty()) << name.toStdString();
    // A label says its own text, which handlers may change; every other control is named.
    if (!qobject_cast<QLabel *>(control)) {
      EXPECT_FALSE(control->accessibleName().isEmpty()) << name.toStdString();
    }
  }
  EXPECT_GT(controls, 5);
}

class AccessibleNamesTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    Start();
  }
  QString NameOf(const QWidget *window, const char *control) {
    return SpokenName(FindControl(window, control));
  }
};

TEST_F(AccessibleNamesTest, EveryControlOfEveryWindowHasAName) {
  ExpectEveryControlNamed(&window());
  for (const char *opener : {"数据配置按钮", "算式解析按钮", "联立方程按钮", "微积分按钮",
                             "复数运算按钮", "矩阵运算按钮", "傅立叶变换按钮"}) {
    WithDialog([&] { Click(&window(), opener); },
               [&](QWidget *dialog) { ExpectEveryControlNamed(dialog); });
  }
}

TEST_F(AccessibleNamesTest, SymbolsAreSpokenAsWordsAndKeysNameTheirKeyboardKey) {
  const struct {
    const char *control, *name, *toolTip;
  } keys[] = {
      {"乘按钮", "乘", "乘 (*)"},
      {"等号按钮", "等于", "等于 (Enter 或 =)"},
      {"清除按钮", "清除输入", "清除输入 (Esc)"},
      {"关闭按钮", "关闭", ""},
      {"帮助按钮", "帮助", ""},
      {"最小化按钮", "最小化", ""},
      {"正负号按钮", "正负号", "正负号 (F9)"},
      {"整除按钮", "整除", "整除 (\\)"},
      {"N次方按钮", "N次方", "N次方 (^)"},
      {"角弧度按钮", "角度弧度切换", ""},
      {"小数点按钮", "小数点", "小数点 (.)"},
      {"数字7按钮", "数字 7", "数字 7 (7)"},
      {"正弦按钮", "Sin", ""},
      {"十六进制单选框", "十六进制", ""},
      {"显示编辑框", "显示", ""},
  };
  for (const auto &key : keys) {
    EXPECT_EQ(NameOf(&window(), key.control), key.name) << key.control;
    EXPECT_EQ(FindControl(&window(), key.control)->toolTip(), key.toolTip) << key.control;
  }
}

TEST_F(AccessibleNamesTest, BoxesAndListsAreNamedAfterTheirLabels) {
  WithDialog([&] { Click(&window(), "数据配置按钮"); },
             [&](QWidget *dialog) {
               EXPECT_EQ(NameOf(dialog, "计算精度编辑框"), "计算精度");
               EXPECT_EQ(NameOf(dialog, "小数保留位数编辑框"), "小数保留位数");
               EXPECT_EQ(NameOf(dialog, "确定按钮"), "确定");
             });
  WithDialog([&] { Click(&window(), "复数运算按钮"); },
             [&](QWidget *dialog) {
               EXPECT_EQ(NameOf(dialog, "复数数据1编辑框"), "复数数据1");
               EXPECT_EQ(NameOf(dialog, "虚数部分编辑框"), "虚数部分");
               EXPECT_EQ(NameOf(dialog, "结果编辑框"), "结果");
               EXPECT_EQ(NameOf(dialog, "相加超级按钮"), "相加");
             });
  WithDialog([&] { Click(&window(), "微积分按钮"); },
             [&](QWidget *dialog) {
               EXPECT_EQ(NameOf(dialog, "结果值编辑框"), "结果值");
               EXPECT_EQ(NameOf(dialog, "浮点数组列表框"), "浮点数组");
             });
  WithDialog([&] { Click(&window(), "算式解析按钮"); },
             [&](QWidget *dialog) {
               // Labels in front of a box may sit outside its group box.
               EXPECT_EQ(NameOf(dialog, "积分下限编辑框"), "积分下限");
               EXPECT_EQ(NameOf(dialog, "结果编辑框"), "结果值");
               EXPECT_EQ(NameOf(dialog, "y值列表框"), "y值");
             });
  WithDialog([&] { Click(&window(), "矩阵运算按钮"); },
             [&](QWidget *dialog) {
               // One label heads two lists.
               EXPECT_EQ(NameOf(dialog, "第一维列表框"), "第一维");
               EXPECT_EQ(NameOf(dialog, "第二维列表框"), "第二维");
               EXPECT_EQ(NameOf(dialog, "结果编辑框"), "结果");
             });
}

TEST(AccessibleNameOfCaption, DropsSpacingAndPointersAndSaysSymbols) {
  const std::pair<const char *, const char *> cases[] = {{"添 加", "添加"},
                                                         {"相  加", "相加"},
                                                         {"结果值　↓", "结果值"},
                                                         {"操作值 →", "操作值"},
                                                         {"第一维:", "第一维"},
                                                         {"第一维     第二维", "第一维 第二维"},
                                                         {"×", "关闭"},
                                                         {"?", "帮助"},
                                                         {"x^y", "N次方"},
                                                         {"y向量(数组)", "y向量(数组)"},
                                                         {"", ""}};
  for (const auto &[caption, name] : cases) {
    EXPECT_EQ(AccessibleNameOfCaption(QString::fromUtf8(caption)), QString::fromUtf8(name))
        << caption;
  }
}

}  // namespace
