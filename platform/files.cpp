#include "platform/files.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryFile>
#include <algorithm>
#include <limits>
#include <utility>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

FileWriteFailureHook &WriteFailureHook() {
  static FileWriteFailureHook hook;
  return hook;
}

bool WriteRefused(const QString &path, FileWriteStep step) {
  const FileWriteFailureHook &hook = WriteFailureHook();
  return hook && hook(path, step);
}

// Opens the regular file at the path for reading. The type is checked before opening, so
// that no device is ever opened, and again on the open handle: a FIFO put in the file's
// place in between must not block the open (O_NONBLOCK) nor be read.
bool OpenRegularFile(QFile &file) {
  if (!FileExists(file.fileName())) return false;
#ifdef Q_OS_UNIX
  const int fd =
      ::open(QFile::encodeName(file.fileName()).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat status;
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) ||
      !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return false;
  }
  return true;
#else
  return file.open(QIODevice::ReadOnly);
#endif
}

// The bytes have reached the disk: QSaveFile ignores a failed sync, but a full disk or a
// quota on a network file system may be reported only there.
bool Synced(QSaveFile &file) {
#ifdef Q_OS_UNIX
  return ::fsync(file.handle()) == 0;
#else
  Q_UNUSED(file);
  return true;  // commit() syncs; Windows reports a full disk at the write itself
#endif
}

}  // namespace

bool FileExists(const QString &path) { return QFileInfo(path).isFile(); }

bool NothingAt(const QString &path) {
  const QFileInfo info(path);
  return !info.exists() && !info.isSymLink();
}

bool DirectoryWritable(const QString &directory) {
  const QFileInfo info(directory);
  if (WriteRefused(directory, FileWriteStep::Begin) || !info.isDir()) return false;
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

std::optional<FileStart> ReadFileStart(const QString &path, qint64 limit) {
  QFile file(path);
  if (!OpenRegularFile(file)) return std::nullopt;
  // In pieces, so that only what is there is allocated; one byte more than the limit
  // tells whether the file goes on.
  constexpr qint64 kPiece = 64 * 1024;
  QByteArray bytes;
  while (bytes.size() <= limit) {
    const QByteArray piece = file.read(std::min(kPiece, limit + 1 - bytes.size()));
    if (piece.isEmpty()) break;
    bytes += piece;
  }
  if (file.error() != QFileDevice::NoError) return std::nullopt;
  const bool whole = bytes.size() <= limit;
  if (!whole) bytes.truncate(limit);
  return FileStart{std::move(bytes), whole};
}

std::optional<QByteArray> ReadFileBytes(const QString &path) {
  auto start = ReadFileStart(path, std::numeric_limits<qint64>::max() - 1);
  if (!start) return std::nullopt;
  return std::move(start->bytes);
}

bool WriteFileAtomically(const QString &path, const QByteArray &bytes) {
  if (!FileExists(path) && !NothingAt(path)) return false;
  if (WriteRefused(path, FileWriteStep::Begin)) return false;
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  // QSaveFile buffers what it is given and writes it out when committing, where a failure
  // goes unnoticed and the short file replaces the good one. Writing out here, and looking
  // at every step, keeps that from happening.
  const bool written = file.write(bytes) == bytes.size() && file.flush() &&
                       file.error() == QFileDevice::NoError && Synced(file);
  if (!written || WriteRefused(path, FileWriteStep::Commit)) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

bool CreateNewFile(const QString &path, const QByteArray &bytes) {
  if (WriteRefused(path, FileWriteStep::Begin)) return false;
  QFile file(path);
  // Unbuffered: a full disk shows at the write itself, not at a close nobody checks.
  if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
    return false;
  }
  bool written = file.write(bytes) == bytes.size() && !WriteRefused(path, FileWriteStep::Commit);
  file.close();
  written = written && file.error() == QFileDevice::NoError;
  if (!written) file.remove();
  return written;
}

void RemoveLeftoverTemporaryFiles(const QString &path) {
  const QFileInfo target(path);
  // The six letters QSaveFile picks are mixed in case; a suffix that reads as a word
  // ("backup", "BACKUP", "Backup") is more likely the user's own copy and stays.
  const QRegularExpression leftover("^" + QRegularExpression::escape(target.fileName()) +
                                    "\\.([A-Za-z]{6})$");
  const QDir directory = target.dir();
  for (const QFileInfo &entry : directory.entryInfoList(QDir::Files | QDir::Hidden)) {
    const QRegularExpressionMatch match = leftover.match(entry.fileName());
    if (!match.hasMatch() || entry.isSymLink()) continue;
    const QString letters = match.captured(1);
    const QString capitalised = letters.left(1).toUpper() + letters.mid(1).toLower();
    if (letters == letters.toLower() || letters == letters.toUpper() || letters == capitalised) {
      continue;
    }
    QFile::remove(entry.filePath());
  }
}

FileWriteFailureHook SetFileWriteFailureHook(FileWriteFailureHook hook) {
  return std::exchange(WriteFailureHook(), std::move(hook));
}
