#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

// Whether a regular file is at the path (a link to one counts); a directory, a FIFO or a
// device of that name does not.
bool FileExists(const QString &path);

// Whether nothing at all is at the path, not even a link that leads nowhere: only then
// may a new file be put there.
bool NothingAt(const QString &path);

// Whether new files can be made in the directory.
bool DirectoryWritable(const QString &directory);

// The start of a regular file: at most `limit` bytes, and whether that is the whole file.
struct FileStart {
  QByteArray bytes;
  bool whole = true;
};

// Reads at most `limit` bytes of the regular file at the path. Nothing when there is no
// regular file there or it cannot be read. A FIFO, a device or a directory is never read
// (a FIFO would block until someone writes to it, /dev/zero never ends), and neither is
// a link to one.
std::optional<FileStart> ReadFileStart(const QString &path, qint64 limit);

// The whole of a regular file, however long: only for files the program made itself.
std::optional<QByteArray> ReadFileBytes(const QString &path);

// Replaces (or creates) the file with the bytes: written to a temporary file in the same
// directory, flushed and checked, then renamed over the old one, so that a crash or a
// full disk never leaves a half-written file behind. False when any step fails; the old
// file is then untouched. Only a regular file, or nothing, is replaced: a directory, a
// FIFO, a device or a link to one at the path is left alone.
bool WriteFileAtomically(const QString &path, const QByteArray &bytes);

// Creates a new file that did not exist before, holding the bytes; false when a file of
// that name already exists or it cannot be written whole (a partly written file is
// removed again).
bool CreateNewFile(const QString &path, const QByteArray &bytes);

// Removes what an atomic replacement of the file left behind when the program was killed
// in the middle of it: regular files named like the file plus "." and six random letters.
void RemoveLeftoverTemporaryFiles(const QString &path);

// Tests break file writes through this hook (they run as root, where permissions do not
// stop a write, and they need to stop a write between its steps). It is asked before a
// write begins and again when the new bytes are written but not yet in place; true makes
// that step fail as a full disk would. Returns the hook it replaces; an empty hook lets
// every write through.
enum class FileWriteStep { Begin, Commit };
using FileWriteFailureHook = std::function<bool(const QString &path, FileWriteStep step)>;
FileWriteFailureHook SetFileWriteFailureHook(FileWriteFailureHook hook);
