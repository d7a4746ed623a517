#include "platform/accessible_names.hpp"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>

#include "platform/message_box.hpp"
#include "tests/support/app_fixture.hpp"
#include "tests/support/ui_driver.hpp"

namespace {

QAccessibleInterface *Accessible(QWidget *control) {
  return QAccessible::queryAccessibleInterface(control);
}

// What a screen reader hears as the control's name.
QString SpokenName(QWidget *control) {
  QAccessibleInterface *accessible = Accessible(control);
  return accessible ? accessible->text(QAccessible::Name) : QString();
}

// Separator lines are decorations and say nothing.
bool IsDecoration(QWidget *control) {
  auto *label = qobject_cast<QLabel *>(control);
  return label && label->frameShape() == QFrame::HLine;
}

// A frame without a title that holds the whole window names nothing; one that groups some
// of its controls says what they are for.
bool MayBeNameless(QWidget *control) {
  auto *group = qobject_cast<QGroupBox *>(control);
  return group && group->title().isEmpty() && group->parentWidget() == group->window() &&
         group->window()->objectName() == "SettingsWindow";
}

// The controls of the window's layout (Qt's own inner widgets aside).
QList<QWidget *> LayoutControls(QWidget *window) {
  QList<QWidget *> controls;
  for (QWidget *control : window->findChildren<QWidget *>()) {
    const QString name = control->objectName();
    if (!name.isEmpty() && !name.startsWith("qt_") && !control->isWindow())
      controls.append(control);
  }
  return controls;
}

// Every control of the layout has a name but the decorations, which have none, and no two
// controls that Tab reaches share one.
void ExpectNamedOnceEach(QWidget *window) {
  SCOPED_TRACE(window->objectName().toStdString());
  QMap<QString, QString> owners;  // spoken name -> the control that has it
  for (QWidget *control : LayoutControls(window)) {
    const std::string name = control->objectName().toStdString();
    const QString spoken = SpokenName(control).trimmed();
    if (IsDecoration(control)) {
      EXPECT_TRUE(spoken.isEmpty()) << name << " says " << spoken.toStdString();
      continue;
    }
    EXPECT_TRUE(!spoken.isEmpty() || MayBeNameless(control)) << name;
    if (!(control->focusPolicy() & Qt::TabFocus)) continue;
    EXPECT_FALSE(owners.contains(spoken)) << name << " and " << owners.value(spoken).toStdString()
                                          << " are both " << spoken.toStdString();
    owners[spoken] = control->objectName();
  }
}

class AccessibleNamesTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    Start();
  }
  static QString NameOf(const QWidget *window, const char *control) {
    return SpokenName(FindControl(window, control));
  }
  // Opens the window and checks that each field is named as said and linked to the label
  // that captions it (nullptr: it has no label).
  void ExpectFieldNames(
      const char *opener,
      std::initializer_list<std::tuple<const char *, const char *, const char *>> fields) {
    WithDialog([&] { Click(&window(), opener); },
               [&](QWidget *dialog) {
                 for (const auto &[field, name, label] : fields) {
                   // (Qt on Linux says a combo box's value as its name, and its label
                   // through the buddy link.)
                   EXPECT_EQ(FindControl(dialog, field)->accessibleName(), QString::fromUtf8(name))
                       << field;
                   if (label) {
                     EXPECT_EQ(Find<QLabel>(dialog, label)->buddy(), FindControl(dialog, field))
                         << field;
                   }
                 }
               });
  }
};

TEST_F(AccessibleNamesTest, EveryControlOfEveryWindowHasANameOfItsOwn) {
  ExpectNamedOnceEach(&window());
  for (const char *opener : {"数据配置按钮", "算式解析按钮", "联立方程按钮", "微积分按钮",
                             "复数运算按钮", "矩阵运算按钮", "傅立叶变换按钮"}) {
    WithDialog([&] { Click(&window(), opener); },
               [&](QWidget *dialog) { ExpectNamedOnceEach(dialog); });
  }
}

TEST_F(AccessibleNamesTest, KeysSayWhatTheyDoAndNameTheirKeyboardKey) {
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
      {"正弦按钮", "正弦", ""},
      {"余弦按钮", "余弦", ""},
      {"求正切按钮", "正切", ""},
      {"求余切按钮", "余切", ""},
      {"取绝对值按钮", "绝对值", ""},
      {"取整按钮", "取整", ""},
      {"平方按钮", "平方", ""},
      {"立方按钮", "立方", ""},
      {"十六进制单选框", "十六进制", ""},
      {"显示编辑框", "显示", ""},
  };
  for (const auto &key : keys) {
    EXPECT_EQ(NameOf(&window(), key.control), key.name) << key.control;
    EXPECT_EQ(FindControl(&window(), key.control)->toolTip(), key.toolTip) << key.control;
  }
}

// Linux screen readers (AT-SPI) tell a frame from a filler and radio buttons from check
// boxes by these roles.
TEST_F(AccessibleNamesTest, TheMainWindowIsAWindowAndTheBasesAreRadioButtons) {
  EXPECT_EQ(Accessible(&window())->role(), QAccessible::Window);
  EXPECT_EQ(Accessible(&window())->text(QAccessible::Name), "Zorvik超级计算器");
  for (const char *base : {"十六进制单选框", "十进制单选框", "八进制单选框", "二进制单选框"}) {
    EXPECT_EQ(Accessible(FindControl(&window(), base))->role(), QAccessible::RadioButton) << base;
  }
  // Still one choice: choosing a base clears the others.
  Click(&window(), "十六进制单选框");
  int selected = 0;
  for (const char *base : {"十六进制单选框", "十进制单选框", "八进制单选框", "二进制单选框"}) {
    selected += Find<QRadioButton>(&window(), base)->isChecked();
  }
  EXPECT_EQ(selected, 1);
  EXPECT_TRUE(Find<QRadioButton>(&window(), "十六进制单选框")->isChecked());
}

TEST_F(AccessibleNamesTest, FieldsAreNamedByTheLabelsDeclaredForThem) {
  ExpectFieldNames("数据配置按钮", {{"计算精度编辑框", "计算精度", "计算精度标签"},
                                    {"小数保留位数编辑框", "小数保留位数", "小数保留位数标签"}});
  ExpectFieldNames("复数运算按钮", {{"复数数据1编辑框", "复数数据1", "透明标签1"},
                                    {"虚数部分编辑框", "虚数部分", "透明标签4"},
                                    {"结果编辑框", "结果", "透明标签6"}});
  ExpectFieldNames("微积分按钮", {{"结果值编辑框", "结果值", "透明标签2"},
                                  {"浮点数组列表框", "浮点数组", nullptr},
                                  {"离散化数值积分函数数值积分计算超级按钮", "积分计算", nullptr},
                                  {"一阶微分方程超级按钮", "微分方程计算", nullptr}});
  // Labels in front of a box may sit outside its group box.
  ExpectFieldNames("算式解析按钮", {{"积分下限编辑框", "积分下限", "透明标签6"},
                                    {"结果编辑框", "算式解析结果值", "透明标签8"},
                                    {"曲线拟合结果值编辑框", "曲线拟合结果值", "结果值透明标签"},
                                    {"y值列表框", "y值", "y值透明标签"}});
  // One label heads two lists; the sizes to create say so.
  ExpectFieldNames("矩阵运算按钮", {{"第一维列表框", "第一维", "透明标签2"},
                                    {"第二维列表框", "第二维", nullptr},
                                    {"第一维编辑框", "第一维大小", "透明标签3"},
                                    {"结果编辑框", "结果", "透明标签6"}});
  ExpectFieldNames("联立方程按钮", {{"联立方程第一维列表框", "联立方程第一维", "透明标签5"},
                                    {"概要统计第一维列表框", "概要统计第一维", "透明标签11"},
                                    {"第一维编辑框", "第一维大小", "透明标签9"},
                                    {"联立方程计算超级按钮", "联立方程计算", nullptr},
                                    {"概要统计计算超级按钮", "概要统计计算", nullptr}});
  ExpectFieldNames("傅立叶变换按钮", {{"开始计算按钮", "开始计算", nullptr},
                                      {"二维开始计算按钮", "二维开始计算", nullptr},
                                      {"标志组合框", "标志", "标签8"}});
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

// Qt's own texts are Chinese like the program's (in the words of Qt's translation, which
// says "撤消"), and the program's message boxes say "确定" even where Qt's translation is not
// installed.
TEST_F(AccessibleNamesTest, QtsOwnTextsAreChinese) {
  WithDialog(
      [&] { Click(&window(), "复数运算按钮"); },
      [&](QWidget *dialog) {
        std::unique_ptr<QMenu> menu(
            Find<QLineEdit>(dialog, "复数数据1编辑框")->createStandardContextMenu());
        QStringList entries;
        for (QAction *action : menu->actions()) {
          // "撤销(&U)\tCtrl+Z" says "撤销".
          if (!action->isSeparator()) {
            entries.append(action->text().section(QRegularExpression("[(\t]"), 0, 0));
          }
        }
        EXPECT_EQ(entries, QStringList({"撤消", "重做", "剪切", "复制", "粘贴", "删除", "全选"}));
      });
}

TEST(MessageBoxes, SayOkInChineseWithoutQtsTranslation) {
  const std::vector<ShownMessage> shown = AnswerMessages([] { ShowMessage("更新数据成功"); });
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].okText, "确定");
}

}  // namespace
