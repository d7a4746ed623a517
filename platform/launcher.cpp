#include "platform/launcher.hpp"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QUrl>
#include <utility>

namespace {

std::unique_ptr<Launcher> &Installed() {
  static std::unique_ptr<Launcher> launcher;
  return launcher;
}

#ifndef Q_OS_WIN
// Opens the document with xdg-open, the desktops' common opener, and watches how it ends:
// a machine without it, or without a program for the document's type, must not leave the
// user with a button that does nothing. xdg-open may wait for the program it started, so
// it is not waited for; its output goes nowhere, so that nothing it starts ever writes to
// a closed pipe.
void OpenWithXdgOpen(const QString &path, Launcher::Failed failed) {
  auto *opener = new QProcess(QCoreApplication::instance());
  opener->setStandardOutputFile(QProcess::nullDevice());
  opener->setStandardErrorFile(QProcess::nullDevice());
  QObject::connect(opener, &QProcess::finished, opener,
                   [opener, failed](int code, QProcess::ExitStatus status) {
                     if (status != QProcess::NormalExit || code != 0) failed();
                     opener->deleteLater();
                   });
  QObject::connect(opener, &QProcess::errorOccurred, opener,
                   [opener, failed](QProcess::ProcessError error) {
                     if (error != QProcess::FailedToStart) return;
                     failed();
                     opener->deleteLater();
                   });
  opener->start("xdg-open", {path});
}
#endif

}  // namespace

void Launcher::StartProgram(const QString &program, const QStringList &arguments, Failed failed) {
  if (!QProcess::startDetached(program, arguments)) failed();
}

void Launcher::OpenDocument(const QString &path, Failed failed) {
#ifdef Q_OS_WIN
  // The shell answers at once whether the document's program could be started.
  if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path))) failed();
#else
  OpenWithXdgOpen(path, std::move(failed));
#endif
}

Launcher &CurrentLauncher() {
  static Launcher systemLauncher;
  return Installed() ? *Installed() : systemLauncher;
}

std::unique_ptr<Launcher> ReplaceLauncher(std::unique_ptr<Launcher> launcher) {
  return std::exchange(Installed(), std::move(launcher));
}
