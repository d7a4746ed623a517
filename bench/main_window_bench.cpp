// The main window with a million-digit display, through the real window on Qt's
// offscreen platform: one typed digit, one Backspace, a million digits pasted in place of
// others, and a million-digit result of "=" shown. Each includes the repaint that follows.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <optional>

#include "app/application.hpp"
#include "calculator/display_box.hpp"
#include "calculator/main_window.hpp"

namespace {

// The program under measurement, started by main() in a temporary directory.
struct Program {
  Program() : app(directory.path()) {
    display = app.mainWindow().findChild<DisplayBox *>("显示编辑框");
  }
  QTemporaryDir directory;
  Application app;
  DisplayBox *display = nullptr;
};

Program *theProgram = nullptr;

Program &TheProgram() { return *theProgram; }

QString MillionDigits(char first) {
  QString digits(1'000'000, '7');
  digits[0] = QChar(first);
  return digits;
}

void PasteMillionDigits(char first) {
  QApplication::clipboard()->setText(MillionDigits(first));
  QTest::keyClick(TheProgram().display, Qt::Key_V, Qt::ControlModifier);
  QApplication::processEvents();
}

void BM_TypeDigitOnMillionDigitDisplay(benchmark::State &state) {
  DisplayBox *display = TheProgram().display;
  PasteMillionDigits('1');
  for (auto _ : state) {
    QTest::keyClick(display, '5');
    QApplication::processEvents();
    state.PauseTiming();
    QTest::keyClick(display, Qt::Key_Backspace);
    QApplication::processEvents();
    state.ResumeTiming();
  }
  if (display->Text().size() != 1'000'000) state.SkipWithError("display text changed");
}
BENCHMARK(BM_TypeDigitOnMillionDigitDisplay)->Unit(benchmark::kMillisecond);

void BM_BackspaceOnMillionDigitDisplay(benchmark::State &state) {
  DisplayBox *display = TheProgram().display;
  PasteMillionDigits('1');
  for (auto _ : state) {
    QTest::keyClick(display, Qt::Key_Backspace);
    QApplication::processEvents();
    state.PauseTiming();
    QTest::keyClick(display, '7');
    QApplication::processEvents();
    state.ResumeTiming();
  }
  if (display->Text().size() != 1'000'000) state.SkipWithError("display text changed");
}
BENCHMARK(BM_BackspaceOnMillionDigitDisplay)->Unit(benchmark::kMillisecond);

// Every paste replaces the whole display: the two texts differ in their first digit.
void BM_PasteMillionDigits(benchmark::State &state) {
  const QString texts[] = {MillionDigits('1'), MillionDigits('2')};
  int next = 0;
  for (auto _ : state) {
    state.PauseTiming();
    QApplication::clipboard()->setText(texts[next]);
    next = 1 - next;
    state.ResumeTiming();
    QTest::keyClick(TheProgram().display, Qt::Key_V, Qt::ControlModifier);
    QApplication::processEvents();
  }
}
BENCHMARK(BM_PasteMillionDigits)->Unit(benchmark::kMillisecond);

// "=" adding 1 to a million-digit number: the engine's sum, its text, and the display
// going from the second operand "1" to the million-digit sum.
void BM_ShowMillionDigitSum(benchmark::State &state) {
  DisplayBox *display = TheProgram().display;
  for (auto _ : state) {
    state.PauseTiming();
    PasteMillionDigits('1');
    QTest::keyClick(display, '+');
    QTest::keyClick(display, '1');
    QApplication::processEvents();
    state.ResumeTiming();
    QTest::keyClick(display, Qt::Key_Return);
    QApplication::processEvents();
  }
  if (display->Text().size() != 1'000'000) state.SkipWithError("no million-digit sum");
}
BENCHMARK(BM_ShowMillionDigitSum)->Unit(benchmark::kMillisecond);

}  // namespace

// Qt needs its application object for the whole run, and the window must go before it.
int main(int argc, char **argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", /*overwrite=*/0);
  QApplication qt(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  std::optional<Program> program(std::in_place);
  theProgram = &*program;
  benchmark::RunSpecifiedBenchmarks();
  program.reset();
  benchmark::Shutdown();
  return 0;
}
