#include "services/help.hpp"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QWidget>
#include <optional>

#include "platform/files.hpp"
#include "platform/gbk.hpp"
#include "platform/launcher.hpp"
#include "services/help_window.hpp"

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

namespace {

// The encoding the system's text editor reads. Notepad reads a file that begins with the
// UTF-8 byte order mark as UTF-8 on every Windows; a GBK file it reads right only where
// the system's code page is GBK (936), and shows as garbage on every other Windows. The
// editors of Linux desktops read UTF-8 without a mark.
QByteArray ForTheTextEditor(const QString &text) {
#ifdef Q_OS_WIN
  return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
#else
  return text.toUtf8();
#endif
}

// The temporary directory is shared by every user of a Linux machine; a directory that
// only this user can enter keeps another user's file or link from standing where a help
// file is written. Windows gives each user a temporary directory of their own.
QString HelpDirectory() {
  const QString temporary = QDir::tempPath();
  // An empty path would be the current directory.
  if (temporary.isEmpty()) return QString();
#ifdef Q_OS_WIN
  const QString path = QDir(temporary).filePath("zorvik");
#else
  const QString path = QDir(temporary).filePath(QString("zorvik-%1").arg(getuid()));
#endif
  QDir().mkdir(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  const QFileInfo directory(path);
  if (directory.isSymLink() || !directory.isDir()) return QString();
#ifndef Q_OS_WIN
  constexpr QFileDevice::Permissions kOthers = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                               QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                               QFileDevice::WriteOther | QFileDevice::ExeOther;
  if (directory.ownerId() != getuid() || (directory.permissions() & kOthers)) return QString();
#endif
  return path;
}

}  // namespace

QString HelpFilePath(const QString &title) {
  const QString directory = HelpDirectory();
  if (directory.isEmpty()) return QString();
  return QDir::toNativeSeparators(QDir(directory).filePath(title + "帮助.txt"));
}

void ShowHelp(QWidget *window, const QString &text) {
  const QString title = window->windowTitle();
  QPointer<QWidget> owner(window);
  const auto showOwn = [owner, title, text] { ShowHelpWindow(owner, title + "帮助", text); };
  const QString path = HelpFilePath(title);
  if (path.isEmpty() || !WriteFileAtomically(path, ForTheTextEditor(text))) return showOwn();
#ifdef Q_OS_WIN
  CurrentLauncher().StartProgram("notepad.exe", {path}, showOwn);
#else
  CurrentLauncher().OpenDocument(path, showOwn);
#endif
}

void OpenMatrixHelpDocument(QWidget *window, const QString &runDirectory) {
  const QString path = QDir(runDirectory).filePath("帮助/矩阵运算.txt");
  QPointer<QWidget> owner(window);
  CurrentLauncher().OpenDocument(path, [owner, path] {
    const std::optional<QByteArray> bytes = ReadFileBytes(path);
    if (!bytes) return;
    ShowHelpWindow(owner, QFileInfo(path).fileName(),
                   IsValidUtf8(*bytes) ? QString::fromUtf8(*bytes) : DecodeGbk(*bytes));
  });
}
