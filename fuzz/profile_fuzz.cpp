// The settings file reader on arbitrary bytes: reading any key, and writing a key, which
// must then read back, leave every other key readable as before and every other line
// byte for byte as it was.
#include <QDir>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/files.hpp"
#include "platform/profile_file.hpp"
#include "platform/profile_text.hpp"

namespace {

// Whether `after` differs from `before` within one line at most: a line's text replaced,
// or new lines put in at one place.
bool ChangesOneLineAtMost(std::string_view before, std::string_view after) {
  std::size_t prefix = 0;
  while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix]) {
    ++prefix;
  }
  std::size_t suffix = 0;
  while (suffix < before.size() - prefix && suffix < after.size() - prefix &&
         before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) {
    ++suffix;
  }
  return before.substr(prefix, before.size() - prefix - suffix).find('\n') ==
         std::string_view::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const std::string text(reinterpret_cast<const char *>(data), size);
  (void)FindProfileValue(text, "配置", "计算精度");
  const auto other = FindProfileValue(text, "Other", "x");
  const std::string written = SetProfileValue(text, "配置", "计算精度", "12");
  if (FindProfileValue(written, "配置", "计算精度") != "12") std::abort();
  if (FindProfileValue(written, "Other", "x") != other) std::abort();
  if (!ChangesOneLineAtMost(text, written)) std::abort();

  // The same bytes as a file on disk, GBK or UTF-8 as they come. Files are slow to
  // write, so only some inputs take this way.
  if (size == 0 || data[0] % 64 != 0) return 0;
  static QTemporaryDir directory;
  const QString path = QDir(directory.path()).filePath("配置.ini");
  const QByteArray bytes(text.data(), qsizetype(text.size()));
  if (!WriteFileAtomically(path, bytes)) std::abort();
  (void)ReadProfileString(path, "配置", "小数保留位数");
  if (!WriteProfileStrings(path, "配置", {{"小数保留位数", "7"}})) std::abort();
  if (ReadProfileString(path, "配置", "小数保留位数") != "7") std::abort();
  if (!ChangesOneLineAtMost(text, ReadFileBytes(path).value_or("").toStdString())) std::abort();
  return 0;
}
