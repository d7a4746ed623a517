#include "platform/files.hpp"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#ifdef Q_OS_WIN
#include <QDir>
#include <QTemporaryFile>
#endif
#include <utility>

namespace {

FileWriteFailureHook &WriteFailureHook() {
  static FileWriteFailureHook hook;
  return hook;
}

bool WriteRefused(const QString &path) {
  const FileWriteFailureHook &hook = WriteFailureHook();
  return hook && hook(path);
}

}  // namespace

bool FileExists(const QString &path) { return QFileInfo(path).isFile(); }

bool DirectoryWritable(const QString &directory) {
  const QFileInfo info(directory);
  if (WriteRefused(directory) || !info.isDir()) return false;
#ifdef Q_OS_WIN
  // Windows grants writing through access lists that QFileInfo does not read: a folder
  // under Program Files looks writable to a user who may not write there. Only a try
  // tells, and the file it makes is gone when it answers.
  QTemporaryFile probe(QDir(directory).filePath("zorvik-XXXXXX.tmp"));
  return probe.open();
#else
  return info.isWritable();
#endif
}

std::optional<QByteArray> ReadFileBytes(const QString &path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.readAll();
}

bool WriteFileAtomically(const QString &path, const QByteArray &bytes) {
  if (WriteRefused(path) || QFileInfo(path).isDir()) return false;
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (file.write(bytes) != bytes.size()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

bool CreateNewFile(const QString &path, const QByteArray &bytes) {
  if (WriteRefused(path)) return false;
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return false;
  const bool written = file.write(bytes) == bytes.size();
  file.close();
  if (!written) file.remove();
  return written;
}

FileWriteFailureHook SetFileWriteFailureHook(FileWriteFailureHook hook) {
  return std::exchange(WriteFailureHook(), std::move(hook));
}
