#pragma once

#include <QString>

// The settings file "配置.ini": section "配置" with the keys "计算精度" (the precision of
// the trigonometric keys) and "小数保留位数" (the decimal places every keypad result
// keeps). Values stay texts; they are converted each time they are used.
namespace settings {
inline const QString kFileName = QStringLiteral("配置.ini");
inline const QString kSection = QStringLiteral("配置");
inline const QString kPrecisionKey = QStringLiteral("计算精度");
inline const QString kDecimalPlacesKey = QStringLiteral("小数保留位数");
inline const QString kDefaultPrecision = QStringLiteral("3");
inline const QString kDefaultDecimalPlaces = QStringLiteral("5");
}  // namespace settings

// The settings file of a program started from the run directory: "配置.ini" beside the
// program, unless there is none and the run directory cannot be written; then
// "配置.ini" in the user's configuration directory.
QString SettingsPath(const QString &runDirectory);

// Makes the settings file whole at start-up: removes what a save killed half-way left
// beside it, and writes the default of every setting the file lacks (creating the file
// when nothing is at the path), so that a file left empty by a full disk mends itself at
// the next start. A file that cannot be read is left alone. Failures are not reported:
// the defaults then hold for the session.
void EnsureSettingsFile(const QString &path);

// The setting in the file, or its default when the file lacks it, holds it empty or cannot
// be read.
QString ReadSetting(const QString &path, const QString &key);

// Saves both settings in one replacement of the file: afterwards it holds both new values
// or, when saving fails, both old ones. False when the file cannot be read whole or
// written.
bool WriteSettings(const QString &path, const QString &precision, const QString &decimalPlaces);
