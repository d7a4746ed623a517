#pragma once

#include <QString>
#include <vector>

#include "engine/bounds.hpp"

// Values of an initialisation file on disk, by section and key. The file is GBK, the
// encoding of the Windows program whose files it shares; lines that are valid UTF-8 are
// read as UTF-8, and a file written mostly in UTF-8 gets its new lines in UTF-8 too.
// Lines the program does not change stay byte for byte, whatever their encoding.
//
// Only a regular file of at most bounds::kProfileFileBytes is read; anything else at the
// path (a directory, a FIFO, a device, a link to one, an unreadable or oversized file)
// reads as a file without values and is never replaced.

// The value, cut at bounds::kProfileValueLength characters, or an empty text when the
// key is missing or the file cannot be read.
QString ReadProfileString(const QString &path, const QString &section, const QString &key);

struct ProfileValue {
  QString key;
  QString value;
};

// Sets the keys of the section, all of them in one replacement of the file, so that no
// crash, full disk or second program ever leaves some of them set and others not. Creates
// the file when nothing is at the path. False when the file cannot be read whole or
// written; it is then untouched.
bool WriteProfileStrings(const QString &path, const QString &section,
                         const std::vector<ProfileValue> &values);
