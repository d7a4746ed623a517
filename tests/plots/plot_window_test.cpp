/*
 * Opens a real PlotWindow through ShowPlot over a plain shown widget and checks what the user sees
 * and can do: placement and modality, chart titles, legends and axes, gaps for non-finite values,
 * zooming, the copy and save actions, palette changes, and huge values. Each test builds a Figure,
 * usually the two-chart one from TwoCharts. The test then runs its checks inside InPlot, which
 * waits for the window and closes it afterwards. The chart_reading helpers turn the Qt charts back
 * into points, names and axis ranges.
 */
#include "plots/plot_window.hpp"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <cmath>
#include <limits>

#include "platform/files.hpp"
#include "plots/chart_view.hpp"
#include "plots/show_plot.hpp"
#include "tests/plots/chart_reading.hpp"
#include "tests/support/ui_driver.hpp"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A straight line on top, a marked line with a gap below.
Figure TwoCharts() {
  Chart line{"直线", "自变量 x", "函数值 y", {{"y = 2x", CurveStyle::kLine, {}}}};
  // This gives eleven points from (0,0) to (10,20), so the top chart's x axis has a range wide
  // enough to zoom into.
  for (int i = 0; i <= 10; ++i) line.curves[0].points.push_back({double(i), 2.0 * i});
  Chart gap{"间断",
            "序号 k",
            "幅值",
            {{"值", CurveStyle::kMarkedLine, {{0, 1}, {1, kNaN}, {2, 3}, {3, 4}}}}};
  return {"测试图形", {line, gap}};
}

class PlotWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    // A parent at a fixed position and size gives the plot a known centre to open over, and a
    // visible window for its modality.
    tool_.setGeometry(200, 150, 480, 370);
    tool_.show();
  }
  void InPlot(const Figure &figure, const std::function<void(PlotWindow *)> &inside) {
    // ShowPlot opens the window. WithPlot hands it to the test body once it is up and closes it
    // afterwards.
    WithPlot([&] { ShowPlot(&tool_, figure); }, inside);
  }
  QWidget tool_;  // stands for the tool window the plot opens over
};

// Packs an axis range as (min, max), so two ranges compare with one EXPECT_EQ.
QPointF Range(const QValueAxis *axis) { return {axis->min(), axis->max()}; }

void Wheel(QChartView *view, int delta) {
  const QPoint at = view->viewport()->rect().center();
  // A delta of 120 is one standard wheel notch. The zoom test sends positive deltas to zoom in,
  // and the huge-values test sends a negative one to zoom out.
  QWheelEvent wheel(at, view->viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  // The event is sent synchronously to the viewport, where a QGraphicsView such as QChartView
  // receives its input, so the axes have changed before this returns.
  QApplication::sendEvent(view->viewport(), &wheel);
}

TEST_F(PlotWindowTest, OpensOverTheToolWindowModalToItResizableAndClosesByItsOwnControl) {
  InPlot(TwoCharts(), [this](PlotWindow *plot) {
    EXPECT_EQ(plot->objectName(), "PlotWindow");
    EXPECT_EQ(plot->windowTitle(), "测试图形");
    EXPECT_EQ(plot->windowModality(), Qt::WindowModal);
    EXPECT_EQ(plot->parentWidget(), &tool_);
    // The plot must cover the centre of the parent's frame, i.e. it opens over the tool window
    // rather than elsewhere on screen.
    EXPECT_TRUE(plot->frameGeometry().contains(tool_.frameGeometry().center()));
    ASSERT_EQ(plot->图表.size(), 2u);
    const QChartView *top = plot->图表[0];
    EXPECT_EQ(top->objectName(), "图表1");
    EXPECT_EQ(top->chart()->title(), "直线");
    EXPECT_EQ(top->accessibleName(), "直线");
    EXPECT_TRUE(top->chart()->legend()->isVisible());
    EXPECT_EQ(LegendNames(top), QStringList({"y = 2x"}));
    EXPECT_EQ(Axis(top, Qt::Horizontal)->titleText(), "自变量 x");
    EXPECT_EQ(Axis(top, Qt::Vertical)->titleText(), "函数值 y");

    const int height = top->height();
    plot->resize(plot->width() + 200, plot->height() + 300);
    QApplication::processEvents();
    // The window is bigger by 300 pixels in height, and the top chart must take part of that
    // growth after the layout runs.
    EXPECT_GT(plot->图表[0]->height(), height);

    // The program's title bar, the system's frame gone: its edges resize it.
    EXPECT_TRUE(plot->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(Find<QLabel>(plot, "标签1")->text(), "测试图形");
    // Sends a button-less move at a point and reads the cursor the window chose for it. Points 2
    // pixels inside an edge must select the matching resize cursor, and the centre must select the
    // arrow.
    const auto hover = [plot](QPoint at) {
      QMouseEvent move(QEvent::MouseMove, at, plot->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                       Qt::NoModifier);
      QApplication::sendEvent(plot, &move);
      return plot->cursor().shape();
    };
    EXPECT_EQ(hover({plot->width() - 2, plot->height() / 2}), Qt::SizeHorCursor);
    EXPECT_EQ(hover({plot->width() - 2, plot->height() - 2}), Qt::SizeFDiagCursor);
    EXPECT_EQ(hover({plot->width() / 2, 1}), Qt::SizeVerCursor);
    EXPECT_EQ(hover({plot->width() / 2, plot->height() / 2}), Qt::ArrowCursor);

    // The window's own close button hides it; the check is that it is no longer visible.
    Click(plot, "关闭按钮");
    EXPECT_FALSE(plot->isVisible());
  });
}

TEST_F(PlotWindowTest, AValueThatIsNotFiniteLeavesAGapWithOneLegendEntry) {
  InPlot(TwoCharts(), [](PlotWindow *plot) {
    const QChartView *gap = plot->图表[1];
    // One gap gives two series with the same name, and the merged points skip (1, NaN).
    EXPECT_EQ(SeriesCount(gap, "值"), 2);
    EXPECT_EQ(CurvePoints(gap, "值"), QList<QPointF>({{0, 1}, {2, 3}, {3, 4}}));
    // The second series of the name adds no visible legend marker.
    EXPECT_EQ(LegendNames(gap), QStringList({"值"}));
  });
}

TEST_F(PlotWindowTest, ZoomsByWheelAndRectangleAndDoubleClickShowsItAllAgain) {
  InPlot(TwoCharts(), [](PlotWindow *plot) {
    QChartView *view = plot->图表[0];
    QValueAxis *x = Axis(view, Qt::Horizontal);
    const QPointF whole = Range(x);
    const double wholeTicks = x->tickInterval();

    // Six notches in, centred on the viewport, must move both ends of the x range inward.
    for (int i = 0; i < 6; ++i) Wheel(view, 120);
    const QPointF zoomed = Range(x);
    EXPECT_GT(zoomed.x(), whole.x());
    EXPECT_LT(zoomed.y(), whole.y());
    EXPECT_LT(x->tickInterval(), wholeTicks);  // the ticks follow the range

    // The right button is the context menu's; it does not zoom out.
    const QPoint middle = view->viewport()->rect().center();
    QTest::mouseClick(view->viewport(), Qt::RightButton, {}, middle);
    // A right click opens the context menu and must leave the zoomed range untouched.
    EXPECT_EQ(Range(x), zoomed);

    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, middle);
    // A left double click restores both the full range and its tick interval exactly.
    EXPECT_EQ(Range(x), whole);
    EXPECT_EQ(x->tickInterval(), wholeTicks);

    // A click is no rectangle; a dragged one is zoomed into.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, middle);
    // A press and release at the same point have no area, so the range stays whole.
    EXPECT_EQ(Range(x), whole);
    // The drag covers 120 by 80 pixels around the centre, so the x range narrows to a part of the
    // whole on both ends.
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, middle - QPoint(60, 40));
    QTest::mouseMove(view->viewport(), middle + QPoint(60, 40));
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, middle + QPoint(60, 40));
    EXPECT_GT(x->min(), whole.x());
    EXPECT_LT(x->max(), whole.y());
  });
}

TEST_F(PlotWindowTest, ContextMenuCopiesThePicture) {
  InPlot(TwoCharts(), [](PlotWindow *plot) {
    WithContextMenu(plot->图表[1], [](QMenu *menu) {
      QStringList texts;
      for (const QAction *action : menu->actions()) texts.append(action->text());
      // Copy is the first menu entry and save is the second, matching plot->actions()[0] and [1]
      // used below.
      EXPECT_EQ(texts, QStringList({"复制图片", "保存图片…"}));
    });
    QApplication::clipboard()->clear();
    // Triggering the copy action directly puts the picture on the cleared clipboard without
    // opening the menu.
    plot->actions()[0]->trigger();
    const QImage copied = QApplication::clipboard()->image();
    // Both charts, at the screen's pixel density.
    EXPECT_FALSE(copied.isNull());
    EXPECT_EQ(copied.size(), plot->Picture().size());
    // The image must be at least as tall as both charts together. It is the same size as
    // Picture(), which renders at the screen's pixel density.
    EXPECT_GT(copied.height(), plot->图表[0]->height() + plot->图表[1]->height() - 1);
  });
}

TEST_F(PlotWindowTest, SavesPngAndSvgAndReportsAFailedWrite) {
  // Files are written under a temporary directory that is removed when the test ends.
  QTemporaryDir directory;
  ASSERT_TRUE(directory.isValid());
  InPlot(TwoCharts(), [&](PlotWindow *plot) {
    QAction *save = plot->actions()[1];
    const auto saveAs = [save](const QString &path) {
      WithDialog(
          [save] { save->trigger(); },
          [&](QWidget *dialog) {
            auto *files = qobject_cast<QFileDialog *>(dialog);
            ASSERT_TRUE(files);
            EXPECT_EQ(files->nameFilters(), QStringList({"PNG 图片 (*.png)", "SVG 图片 (*.svg)"}));
            // The name typed, then the save button.
            Find<QLineEdit>(files, "fileNameEdit")->setText(path);
            // Calls the dialog's accept slot by name, as its save button would, so the typed path
            // is taken and the dialog closes.
            QMetaObject::invokeMethod(files, "accept");
          });
    };
    const QString png = directory.filePath("图.png"), svg = directory.filePath("图.svg");
    saveAs(png);
    std::optional<QByteArray> bytes = ReadFileBytes(png);
    ASSERT_TRUE(bytes);
    // A written PNG begins with the format's signature bytes.
    EXPECT_TRUE(bytes->startsWith("\x89PNG"));
    saveAs(svg);
    bytes = ReadFileBytes(svg);
    ASSERT_TRUE(bytes);
    EXPECT_TRUE(bytes->contains("<svg"));
    EXPECT_TRUE(bytes->contains("直线"));  // the charts' texts are in it as text

    // A disk that fills up while the picture is written: the user is told, no file appears.
    const FileWriteFailureHook previous = SetFileWriteFailureHook(
        [](const QString &, FileWriteStep step) { return step == FileWriteStep::Commit; });
    const QString refused = directory.filePath("满.png");
    // AnswerMessages collects the message boxes shown while the save runs, so the error can be
    // checked without a user.
    const std::vector<ShownMessage> messages = AnswerMessages([&] { saveAs(refused); });
    SetFileWriteFailureHook(previous);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.startsWith("图片没有保存")) << messages[0].text.toStdString();
    EXPECT_EQ(messages[0].icon, QMessageBox::Critical);
    // A failed commit must leave no file at the path, not even a partial one.
    EXPECT_FALSE(FileExists(refused));
  });
}

TEST_F(PlotWindowTest, FollowsThePalette) {
  // The application palette is global, so the original is kept in order to restore it.
  const QPalette original = QApplication::palette();
  QPalette dark = original;
  dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x24));
  dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
  dark.setColor(QPalette::Base, QColor(0x10, 0x10, 0x14));
  QApplication::setPalette(dark);
  InPlot(TwoCharts(), [&](PlotWindow *plot) {
    const QChart *chart = plot->图表[0]->chart();
    EXPECT_EQ(chart->backgroundBrush().color(), dark.color(QPalette::Window));
    EXPECT_EQ(chart->plotAreaBackgroundBrush().color(), dark.color(QPalette::Base));
    EXPECT_EQ(chart->titleBrush().color(), dark.color(QPalette::WindowText));
    EXPECT_EQ(Axis(plot->图表[0], Qt::Horizontal)->labelsBrush().color(),
              dark.color(QPalette::WindowText));
    // The desktop turns light while the plot is open.
    QApplication::setPalette(original);
    // The event loop must run before the palette change reaches the open window's charts.
    QApplication::processEvents();
    EXPECT_EQ(plot->图表[0]->chart()->backgroundBrush().color(), original.color(QPalette::Window));
  });
  // The palette is restored again outside the window, so the next test starts with the original
  // one even if the body stopped early.
  QApplication::setPalette(original);
}

TEST_F(PlotWindowTest, HugeValuesGetFiniteAxesAndZoomStopsBeforeTheDoublesEnd) {
  Chart huge{"极大值",
             "x",
             "y",
             {{"y", CurveStyle::kLine, {{-1e300, 1e300}, {0, kNaN}, {1e300, -1e300}, {2e300, 5}}}}};
  InPlot({"极大值", {huge}}, [](PlotWindow *plot) {
    QChartView *view = plot->图表[0];
    for (Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
      const QValueAxis *axis = Axis(view, orientation);
      EXPECT_TRUE(std::isfinite(axis->min()) && std::isfinite(axis->max()));
      // Each axis must keep a finite range with min below max, despite the huge values.
      EXPECT_LT(axis->min(), axis->max());
    }
    const QPointF range = Range(Axis(view, Qt::Horizontal));
    Wheel(view, -120);  // out: the range would pass 1e300
    EXPECT_EQ(Range(Axis(view, Qt::Horizontal)), range);
    // Rendering the picture must still succeed with these ranges.
    EXPECT_FALSE(plot->Picture().isNull());
  });
}

}  // namespace
