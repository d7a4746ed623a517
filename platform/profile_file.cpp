#include "platform/profile_file.hpp"

#include <QList>
#include <algorithm>
#include <optional>

#include "platform/files.hpp"
#include "platform/gbk.hpp"
#include "platform/profile_text.hpp"

namespace {

const QByteArray kUtf8Mark("\xEF\xBB\xBF");

QByteArray View(std::string_view bytes) {
  return QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

bool IsAscii(std::string_view bytes) {
  return std::all_of(bytes.begin(), bytes.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// A line that is valid UTF-8 is UTF-8; any other is GBK. GBK text is hardly ever valid
// UTF-8 (the names of our section and keys never are), so a GBK file reads as GBK.
std::string ReadLine(std::string_view bytes) {
  if (IsValidUtf8(View(bytes))) return std::string(bytes);
  return DecodeGbk(View(bytes)).toStdString();
}

// The encoding of the lines the program adds: UTF-8 in a file with a byte-order mark or
// whose lines beyond ASCII are mostly UTF-8, GBK otherwise (new files included).
bool WritesUtf8(const QByteArray &bytes) {
  if (bytes.startsWith(kUtf8Mark)) return true;
  int utf8 = 0, other = 0;
  for (const QByteArray &line : bytes.split('\n')) {
    if (IsAscii(std::string_view(line.constData(), line.size()))) continue;
    ++(IsValidUtf8(line) ? utf8 : other);
  }
  return utf8 > other;
}

ProfileEncoding EncodingOf(const QByteArray &bytes) {
  if (WritesUtf8(bytes)) return {ReadLine, {}};
  return {ReadLine, [](std::string_view text) {
            return EncodeGbk(QString::fromUtf8(View(text))).toStdString();
          }};
}

// The whole file, or nothing when it cannot be read whole.
std::optional<QByteArray> ReadProfileBytes(const QString &path) {
  const auto start = ReadFileStart(path, bounds::kProfileFileBytes);
  if (!start || !start->whole) return std::nullopt;
  return start->bytes;
}

// Cuts at the limit without splitting a character made of two UTF-16 units.
QString CutValue(const QString &value) {
  constexpr int limit = bounds::kProfileValueLength;
  if (value.size() <= limit) return value;
  const int length = value.at(limit - 1).isHighSurrogate() ? limit - 1 : limit;
  return value.left(length);
}

}  // namespace

QString ReadProfileString(const QString &path, const QString &section, const QString &key) {
  const auto bytes = ReadProfileBytes(path);
  if (!bytes) return QString();
  const auto value = FindProfileValue(bytes->toStdString(), section.toStdString(),
                                      key.toStdString(), EncodingOf(*bytes));
  return value ? CutValue(QString::fromStdString(*value)) : QString();
}

bool WriteProfileStrings(const QString &path, const QString &section,
                         const std::vector<ProfileValue> &values) {
  QByteArray bytes;
  if (const auto read = ReadProfileBytes(path)) {
    bytes = *read;
  } else if (!NothingAt(path)) {
    return false;  // what could not be read would be lost
  }
  const ProfileEncoding encoding = EncodingOf(bytes);
  std::string text = bytes.toStdString();
  for (const ProfileValue &value : values) {
    text = SetProfileValue(text, section.toStdString(), value.key.toStdString(),
                           value.value.toStdString(), encoding);
  }
  return WriteFileAtomically(path, QByteArray::fromStdString(text));
}
