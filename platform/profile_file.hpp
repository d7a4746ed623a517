#pragma once

#include <QString>

#include "engine/bounds.hpp"

// Values of an initialisation file on disk, by section and key. The file is GBK, the
// encoding of the Windows program whose files it shares; a file that is valid UTF-8 is
// read as UTF-8 and stays UTF-8 when written.

// The value, cut at bounds::kProfileValueLength characters, or an empty text when the file, the
// section or the key is missing.
QString ReadProfileString(const QString &path, const QString &section, const QString &key);

// Sets the key, creating the file when it is missing; the file is replaced atomically.
// False when the file cannot be written.
bool WriteProfileString(const QString &path, const QString &section, const QString &key,
                        const QString &value);
