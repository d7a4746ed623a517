#include "services/settings_file.hpp"

#include <QDir>
#include <QStandardPaths>

#include "platform/files.hpp"
#include "platform/profile_file.hpp"

namespace {

QString DefaultOf(const QString &key) {
  return key == settings::kPrecisionKey ? settings::kDefaultPrecision
                                        : settings::kDefaultDecimalPlaces;
}

}  // namespace

QString SettingsPath(const QString &runDirectory) {
  const QString beside = QDir(runDirectory).filePath(settings::kFileName);
  // A copy unpacked and run in place keeps its settings beside it. An installed program's
  // directory is not the user's to write: there the settings live in the user's
  // configuration directory instead.
  if (FileExists(beside) || DirectoryWritable(runDirectory)) return beside;
  const QString configuration = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
  QDir().mkpath(configuration);
  return QDir(configuration).filePath(settings::kFileName);
}

void EnsureSettingsFile(const QString &path) {
  RemoveLeftoverTemporaryFiles(path);
  std::vector<ProfileValue> missing;
  for (const QString &key : {settings::kPrecisionKey, settings::kDecimalPlacesKey}) {
    if (ReadProfileString(path, settings::kSection, key).isEmpty()) {
      missing.push_back({key, DefaultOf(key)});
    }
  }
  if (!missing.empty()) WriteProfileStrings(path, settings::kSection, missing);
}

QString ReadSetting(const QString &path, const QString &key) {
  const QString value = ReadProfileString(path, settings::kSection, key);
  return value.isEmpty() ? DefaultOf(key) : value;
}

bool WriteSettings(const QString &path, const QString &precision, const QString &decimalPlaces) {
  return WriteProfileStrings(
      path, settings::kSection,
      {{settings::kPrecisionKey, precision}, {settings::kDecimalPlacesKey, decimalPlaces}});
}
