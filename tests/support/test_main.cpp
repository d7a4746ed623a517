#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>

// Widget tests need a QApplication for the whole run. Test discovery runs this binary
// outside ctest's environment, so fall back to the offscreen platform when nothing
// else was asked for.
int main(int argc, char **argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The layouts are checked to the pixel as drawn, at 9 points, whatever font the desktop
  // of the machine running the tests has (a desktop theme would also set its font again
  // later); the tests of larger fonts set theirs.
  qunsetenv("QT_QPA_PLATFORMTHEME");
  testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  QFont font = QApplication::font();
  font.setPointSize(9);
  QApplication::setFont(font);
  return RUN_ALL_TESTS();
}
