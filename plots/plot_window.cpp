#include "plots/plot_window.hpp"

#include <QAction>
#include <QApplication>
#include <QAreaSeries>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QScatterSeries>
#include <QScreen>
#include <QStandardPaths>
#include <QSvgGenerator>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "platform/controls.hpp"
#include "platform/files.hpp"
#include "platform/message_box.hpp"
#include "platform/super_btn.hpp"
#include "platform/window_frame.hpp"
#include "plots/chart_view.hpp"
#include "plots/show_plot.hpp"

namespace {

QString Text(const std::string &text) { return QString::fromStdString(text); }

bool IsDark(const QPalette &palette) { return palette.color(QPalette::Window).lightness() < 128; }

// Line and marker colours in the order of the chart's curves: strong on a light plot area,
// lighter on a dark one. The two tones of an integral's area are the first two.
QList<QColor> CurveColours(const QPalette &palette) {
  if (IsDark(palette))
    return {QColor(0x5a, 0xa9, 0xff), QColor(0xff, 0x8a, 0x5b), QColor(0x6b, 0xd6, 0x7f),
            QColor(0xc3, 0x8f, 0xff)};
  return {QColor(0x1f, 0x6f, 0xd1), QColor(0xd9, 0x54, 0x1e), QColor(0x2e, 0x9e, 0x44),
          QColor(0x8e, 0x44, 0xad)};
}

// How opaque an area's fill is: the curve and the grid show through it. A dark plot area
// needs more of the colour for the same contrast.
int AreaAlpha(const QPalette &palette) { return IsDark(palette) ? 120 : 80; }

constexpr qreal kLineWidth = 2.0;
constexpr qreal kMarkerSize = 9.0;      // data points
constexpr qreal kLineMarkerSize = 3.5;  // the samples marked on a line (a radius)

QList<QPointF> QtPoints(std::span<const PlotPoint> points) {
  QList<QPointF> list;
  list.reserve(static_cast<qsizetype>(points.size()));
  for (const PlotPoint &p : points) list.append(QPointF(p.x, p.y));
  return list;
}

// Ticks that follow the range: after every zoom they are round numbers again, labelled
// with as many digits as the new range needs.
void ApplyTicks(QValueAxis *axis, const AxisScale &scale) {
  axis->setTickType(QValueAxis::TicksDynamic);
  axis->setTickAnchor(0);
  axis->setTickInterval(scale.tickInterval);
  axis->setLabelFormat(Text(scale.labelFormat));
}

QValueAxis *MakeAxis(const std::string &title, const AxisScale &scale, const QPalette &palette,
                     const QFont &font) {
  auto *axis = new QValueAxis;
  axis->setTitleText(Text(title));
  axis->setRange(scale.lo, scale.hi);
  ApplyTicks(axis, scale);
  QObject::connect(axis, &QValueAxis::rangeChanged, axis, [axis](qreal lo, qreal hi) {
    if (std::isfinite(lo) && std::isfinite(hi) && lo < hi) ApplyTicks(axis, ScaleForRange(lo, hi));
  });
  const QColor text = palette.color(QPalette::WindowText);
  axis->setLabelsBrush(text);
  axis->setTitleBrush(text);
  axis->setLabelsFont(font);
  axis->setTitleFont(font);
  axis->setLinePenColor(text);
  QColor grid = text;
  grid.setAlpha(45);
  axis->setGridLineColor(grid);
  axis->setMinorGridLineVisible(false);
  return axis;
}

// Adds the series to the chart on its axes; only the first series of a curve has an entry
// in the legend (a curve with gaps is several series).
void AddSeries(QChart *chart, QAbstractSeries *series, bool inLegend) {
  chart->addSeries(series);
  for (QAbstractAxis *axis : chart->axes()) series->attachAxis(axis);
  if (!inLegend) {
    for (QLegendMarker *marker : chart->legend()->markers(series)) marker->setVisible(false);
  }
}

void AddLine(QChart *chart, const Curve &curve, const QColor &colour) {
  auto runs = FiniteRuns(curve.points);
  // A curve with no value at all keeps its legend entry: the chart says what is missing.
  if (runs.empty()) runs.emplace_back();
  bool first = true;
  for (std::span<const PlotPoint> run : runs) {
    auto *series = new QLineSeries;
    series->setName(Text(curve.name));
    series->append(QtPoints(run));
    AddSeries(chart, series, first);
    QPen pen(colour);
    pen.setWidthF(kLineWidth);
    series->setPen(pen);
    if (curve.style == CurveStyle::kMarkedLine) {
      series->setPointsVisible(true);
      series->setMarkerSize(kLineMarkerSize);
    }
    first = false;
  }
}

void AddMarkers(QChart *chart, const Curve &curve, const QColor &colour) {
  auto *series = new QScatterSeries;
  series->setName(Text(curve.name));
  for (std::span<const PlotPoint> run : FiniteRuns(curve.points)) series->append(QtPoints(run));
  AddSeries(chart, series, true);
  series->setColor(colour);
  series->setBorderColor(colour.darker(130));
  series->setMarkerSize(kMarkerSize);
}

void AddArea(QChart *chart, const Curve &curve, QColor colour, int alpha) {
  colour.setAlpha(alpha);
  bool first = true;
  for (std::span<const PlotPoint> run : FiniteRuns(curve.points)) {
    auto *upper = new QLineSeries;
    auto *lower = new QLineSeries;
    upper->append(QtPoints(run));
    for (const PlotPoint &p : run) lower->append(p.x, 0.0);
    auto *area = new QAreaSeries(upper, lower);
    upper->setParent(area);
    lower->setParent(area);
    area->setName(Text(curve.name));
    AddSeries(chart, area, first);
    area->setColor(colour);
    area->setBorderColor(Qt::transparent);
    first = false;
  }
}

// The chart in the colours and font of the window that shows it.
QChart *BuildChart(const Chart &content, const QWidget &window) {
  const QPalette palette = window.palette();
  const QFont font = window.font();
  auto *chart = new QChart;
  chart->setTheme(IsDark(palette) ? QChart::ChartThemeDark : QChart::ChartThemeLight);
  chart->setTitle(Text(content.title));
  QFont titleFont = font;
  titleFont.setBold(true);
  chart->setTitleFont(titleFont);
  chart->setTitleBrush(palette.color(QPalette::WindowText));
  chart->setBackgroundBrush(palette.color(QPalette::Window));
  chart->setBackgroundRoundness(0);
  chart->setPlotAreaBackgroundBrush(palette.color(QPalette::Base));
  chart->setPlotAreaBackgroundVisible(true);
  chart->setMargins(QMargins(4, 4, 4, 4));
  chart->legend()->setAlignment(Qt::AlignBottom);
  chart->legend()->setFont(font);
  chart->legend()->setLabelColor(palette.color(QPalette::WindowText));

  const ChartScales scales = ScalesOf(content);
  chart->addAxis(MakeAxis(content.xTitle, scales.x, palette, font), Qt::AlignBottom);
  chart->addAxis(MakeAxis(content.yTitle, scales.y, palette, font), Qt::AlignLeft);

  // Each line and each set of markers has a colour of its own, in the order of the curves.
  // Separate points are drawn last, over the lines: a curve through a point must not hide
  // it (a chart draws its series in the order they are added).
  const QList<QColor> colours = CurveColours(palette);
  std::vector<std::pair<const Curve *, QColor>> markers;
  qsizetype next = 0;
  for (const Curve &curve : content.curves) {
    switch (curve.style) {
      case CurveStyle::kLine:
      case CurveStyle::kMarkedLine:
        AddLine(chart, curve, colours[next++ % colours.size()]);
        break;
      case CurveStyle::kMarkers:
        markers.emplace_back(&curve, colours[next++ % colours.size()]);
        break;
      case CurveStyle::kAreaAbove:
        AddArea(chart, curve, colours[0], AreaAlpha(palette));
        break;
      case CurveStyle::kAreaBelow:
        AddArea(chart, curve, colours[1], AreaAlpha(palette));
        break;
    }
  }
  for (const auto &[curve, colour] : markers) AddMarkers(chart, *curve, colour);
  return chart;
}

}  // namespace

PlotWindow::PlotWindow(Figure figure, QWidget *parent)
    : QDialog(parent), figure_(std::move(figure)) {
  setObjectName("PlotWindow");
  setWindowTitle(Text(figure_.title));
  setWindowModality(Qt::WindowModal);
  // Frameless, the window has no system edges to drag: the grip in its corner resizes it.
  setSizeGripEnabled(true);

  // The title bar above the charts: the strip, and "×" beside it.
  auto *grid = new QGridLayout(this);
  grid->setContentsMargins(4, 4, 4, 4);
  grid->setSpacing(4);
  标签1 = PlaceTitleStrip(this, "标签1", {});
  关闭按钮 = PlaceControl<SuperBtn>(this, "关闭按钮", {}, "×");
  grid->addWidget(标签1, 0, 0);
  grid->addWidget(关闭按钮, 0, 1);
  chartsArea_ = new QWidget(this);
  auto *charts = new QVBoxLayout(chartsArea_);
  charts->setContentsMargins(0, 0, 0, 0);
  charts->setSpacing(4);
  grid->addWidget(chartsArea_, 1, 0, 1, 2);
  grid->setRowStretch(1, 1);
  SizeTitleBar();

  auto *copy = new QAction("复制图片", this);
  auto *save = new QAction("保存图片…", this);
  connect(copy, &QAction::triggered, this, &PlotWindow::CopyPicture);
  connect(save, &QAction::triggered, this, &PlotWindow::SavePicture);
  addActions({copy, save});
  BuildCharts();
  FrameWindow(this, {标签1, 关闭按钮, nullptr, nullptr});

  // Room for the charts' titles, axes and legends, as large as the text is.
  const double scale = LayoutScale(this);
  const int chartCount = static_cast<int>(figure_.charts.size());
  setMinimumSize(QSize(320, 160 + 120 * chartCount) * scale);
  resize(QSize(640, 240 + 240 * chartCount) * scale);
}

// The strip and "×" are as tall as in the other windows, which draw them 15 pixels high at
// 9 points and larger with the font.
void PlotWindow::SizeTitleBar() {
  const double scale = LayoutScale(this);
  标签1->setFixedHeight(qRound(15 * scale));
  关闭按钮->setFixedSize(qRound(14 * scale), qRound(15 * scale));
}

void PlotWindow::BuildCharts() {
  for (ChartView *view : 图表) delete view;
  图表.clear();
  for (const Chart &content : figure_.charts) {
    auto *view = new ChartView(BuildChart(content, *this), chartsArea_);
    view->setObjectName(QString("图表%1").arg(图表.size() + 1));
    view->setAccessibleName(Text(content.title));
    view->setFrameShape(QFrame::NoFrame);
    view->setToolTip("滚动鼠标滚轮缩放，拖出矩形放大其中部分，双击复原；右键复制或保存图片");
    // The window's actions, "复制图片" and "保存图片…", are the chart's context menu.
    view->addActions(actions());
    view->setContextMenuPolicy(Qt::ActionsContextMenu);
    chartsArea_->layout()->addWidget(view);
    图表.push_back(view);
  }
}

void PlotWindow::changeEvent(QEvent *event) {
  QDialog::changeEvent(event);
  // The charts take their colours and fonts from the desktop when they are built: a new
  // palette (a dark desktop theme) or font builds them anew.
  if (chartsArea_ &&
      (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange)) {
    SizeTitleBar();
    BuildCharts();
  }
}

void PlotWindow::PaintCharts(QPainter &painter) const {
  painter.setRenderHint(QPainter::Antialiasing);
  for (ChartView *view : 图表) {
    view->render(&painter, QRectF(view->geometry()), view->viewport()->rect());
  }
}

QImage PlotWindow::Picture() const {
  const qreal ratio = devicePixelRatioF();
  QImage image(chartsArea_->size() * ratio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(palette().color(QPalette::Window));
  QPainter painter(&image);
  PaintCharts(painter);
  return image;
}

QByteArray PlotWindow::PngBytes() const {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!Picture().save(&buffer, "PNG")) return QByteArray();
  return bytes;
}

QByteArray PlotWindow::SvgBytes() const {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  generator.setSize(chartsArea_->size());
  generator.setViewBox(QRect(QPoint(0, 0), chartsArea_->size()));
  generator.setTitle(windowTitle());
  generator.setDescription("Zorvik超级计算器");
  QPainter painter(&generator);
  painter.fillRect(QRect(QPoint(0, 0), chartsArea_->size()), palette().color(QPalette::Window));
  PaintCharts(painter);
  painter.end();
  return bytes;
}

void PlotWindow::CopyPicture() const { QApplication::clipboard()->setImage(Picture()); }

void PlotWindow::SavePicture() {
  static QString directory = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  const QString png = "PNG 图片 (*.png)", svg = "SVG 图片 (*.svg)";
  QFileDialog dialog(this, "保存图片");
  dialog.setObjectName("保存图片对话框");
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilters({png, svg});
  dialog.setDefaultSuffix("png");
  connect(&dialog, &QFileDialog::filterSelected, &dialog,
          [&](const QString &filter) { dialog.setDefaultSuffix(filter == svg ? "svg" : "png"); });
  if (QDir(directory).exists()) dialog.setDirectory(directory);
  dialog.selectFile(windowTitle() + ".png");
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  const QString path = dialog.selectedFiles().first();
  directory = QFileInfo(path).absolutePath();
  const QByteArray bytes = path.endsWith(".svg", Qt::CaseInsensitive) ? SvgBytes() : PngBytes();
  if (bytes.isEmpty() || !WriteFileAtomically(path, bytes)) {
    ShowMessage("图片没有保存：无法写入“" + QDir::toNativeSeparators(path) + "”",
                MessageIcon::Stop);
  }
}

bool PlotsAvailable() { return true; }

void ShowPlot(QWidget *toolWindow, const Figure &figure) {
  // Over the tool window, centred on it (the frame places it), and whole on its screen.
  PlotWindow window(figure, toolWindow);
  window.resize(window.size().boundedTo(toolWindow->screen()->availableGeometry().size()));
  window.exec();
}
