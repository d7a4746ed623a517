#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <string>
#include <tuple>

#include "plots/show_plot.hpp"
#include "tests/support/app_fixture.hpp"
#include "tests/support/layout_check.hpp"
#include "tests/support/recorded_starts.hpp"
#include "tests/support/ui_driver.hpp"

namespace {

// Sets the program's font as a desktop theme does, once the windows exist, and lets the
// windows follow it.
void UseDesktopFont(const QString &family, double points) {
  QFont font = QApplication::font();
  font.setFamilies({family});
  font.setPointSizeF(points);
  QApplication::setFont(font);
  QCoreApplication::processEvents();
}

class WindowLayoutTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    programFont_ = QApplication::font();
  }
  void TearDown() override { QApplication::setFont(programFont_); }

 private:
  QFont programFont_;
};

// The windows in the program's own font and in the one a Debian desktop gives ("Sans
// Serif" is DejaVu Sans, wider in Latin captions), at the sizes people use: KDE and GNOME
// 10 to 11 points, qt6ct 12, and larger for those who need large text.
class EveryDesktopFont : public WindowLayoutTest,
                         public testing::WithParamInterface<std::tuple<const char *, double>> {
 protected:
  static void ExpectFits(const QWidget *window) {
    SCOPED_TRACE(window->objectName().toStdString());
    ExpectCaptionsFit(window);
    ExpectNothingOverlaps(window);
  }
};

TEST_P(EveryDesktopFont, EveryWindowShowsEveryCaptionWholeAndNothingOverlaps) {
  const auto [family, points] = GetParam();
  Start();
  UseDesktopFont(family, points);
  ExpectFits(&window());
  // The window that opens, and what it changes into when its controls come and go.
  const struct {
    const char *opener;
    const char *choice;  // a radio button that rearranges the window, or nullptr
  } windows[] = {{"数据配置按钮", nullptr}, {"算式解析按钮", nullptr},
                 {"算式解析按钮", "三次样条插值单选框"}, {"联立方程按钮", nullptr},
                 {"微积分按钮", nullptr},   {"复数运算按钮", nullptr},
                 {"矩阵运算按钮", nullptr}, {"傅立叶变换按钮", nullptr}};
  for (const auto &w : windows) {
    WithDialog([&] { Click(&window(), w.opener); },
               [&](QWidget *dialog) {
                 if (w.choice) Click(dialog, w.choice);
                 ExpectFits(dialog);
               });
  }
  // A plot window, over the window whose result it draws.
  if (PlotsAvailable()) {
    WithDialog([&] { Click(&window(), "算式解析按钮"); },
               [&](QWidget *dialog) {
                 const std::pair<const char *, const char *> typed[] = {
                     {"计算表达式编辑框", "x"}, {"积分上限编辑框", "1"},
                     {"积分下限编辑框", "0"},   {"误差编辑框", "0.001"}};
                 for (const auto &[box, text] : typed) Type(FindControl(dialog, box), text);
                 Click(dialog, "算式解析超级按钮");
                 WithDialog([&] { Click(dialog, "算式图形超级按钮"); },
                            [&](QWidget *plot) { ExpectFits(plot); });
               });
  }
  // The program's own help window, on a machine without a text editor.
  RecordedStarts starts;
  starts.fail = true;
  Click(&window(), "帮助按钮");
  QWidget *help = window().findChild<QWidget *>("HelpWindow");
  ASSERT_TRUE(help);
  ExpectFits(help);
  help->close();
}

TEST_P(EveryDesktopFont, WindowsGrowWithTheFont) {
  const auto [family, points] = GetParam();
  Start();
  UseDesktopFont(family, points);
  // As large as the font is drawn: 12 pixels at 9 points, the pixel size the point size is
  // drawn at otherwise.
  const double scale = std::max(1.0, QFontInfo(QApplication::font()).pixelSize() / 12.0);
  EXPECT_NEAR(window().width(), 542 * scale, 1);
  EXPECT_NEAR(window().height(), 390 * scale, 1);
  WithDialog([&] { Click(&window(), "复数运算按钮"); },
             [&](QWidget *dialog) {
               EXPECT_NEAR(dialog->width(), 384 * scale, 1);
               EXPECT_NEAR(dialog->height(), 327 * scale, 1);
             });
}

INSTANTIATE_TEST_SUITE_P(
    Fonts, EveryDesktopFont,
    testing::Combine(testing::Values("WenQuanYi Micro Hei", "DejaVu Sans"),
                     testing::Values(9, 10, 11, 12, 14, 16)),
    [](const testing::TestParamInfo<std::tuple<const char *, double>> &info) {
      std::string family = std::get<0>(info.param);
      family.erase(std::remove(family.begin(), family.end(), ' '), family.end());
      return family + std::to_string(static_cast<int>(std::get<1>(info.param))) + "pt";
    });

// Drawn at 9 points the layouts keep their pixels; a larger font scales every place.
TEST_F(WindowLayoutTest, AWindowScalesAgainWhenTheFontChanges) {
  Start();
  UseDesktopFont("WenQuanYi Micro Hei", 9);
  EXPECT_EQ(window().size(), QSize(542, 390));
  EXPECT_EQ(FindControl(&window(), "傅立叶变换按钮")->geometry(), QRect(466, 142, 65, 19));
  UseDesktopFont("WenQuanYi Micro Hei", 12);
  EXPECT_EQ(window().size(), QSize(723, 520));
  EXPECT_EQ(FindControl(&window(), "傅立叶变换按钮")->geometry(), QRect(621, 189, 87, 26));
}

}  // namespace
