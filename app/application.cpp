#include "app/application.hpp"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>

#include "calculator/main_window.hpp"
#include "platform/accessible_names.hpp"
#include "platform/floating_point.hpp"

namespace {

// A Chinese font for every caption, at the size of the desktop's font: the windows scale
// their layouts to it (platform/controls.hpp).
void UseProgramFont() {
  QFont font = QApplication::font();
  font.setFamilies({"WenQuanYi Micro Hei", "Noto Sans CJK SC", "Microsoft YaHei", "SimSun"});
  QApplication::setFont(font);
}

// Qt's own texts, such as the edit boxes' context menus ("撤销", "复制", "全选") and the
// buttons of its dialogs, in the Chinese of every other text. Debian's
// qt6-translations-l10n puts them where QLibraryInfo says; without them Qt speaks English.
void LoadQtChinese(QTranslator &translator) {
  if (translator.load(QLocale(QLocale::Chinese, QLocale::China), "qtbase", "_",
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(&translator);
  }
}

}  // namespace

Application::Application(const QString &runDirectory) {
  // Names the user's configuration directory (~/.config/zorvik).
  QCoreApplication::setApplicationName("zorvik");
  ResetFloatingPoint();
  LoadQtChinese(qtTexts_);
  UseProgramFont();
  NameControlsOfEveryWindow();
  globals_ = std::make_unique<AppGlobals>();
  globals_->runDirectory = runDirectory;
  mainWindow_ = std::make_unique<MainWindow>(globals_->calculatorState, *globals_);
  mainWindow_->show();
}

Application::~Application() = default;

MainWindow &Application::mainWindow() { return *mainWindow_; }

AppGlobals &Application::globals() { return *globals_; }
