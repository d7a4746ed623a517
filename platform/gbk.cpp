#include "platform/gbk.hpp"

#include <QList>

#include "platform/characters.hpp"

#ifdef Q_OS_WIN

#include <windows.h>

// Windows knows GBK as its code page 936, the code page of the Chinese editions of
// Windows, whatever the Qt build offers (Qt converts GBK only when built with ICU).
namespace {
constexpr UINT kGbkCodePage = 936;
}  // namespace

QByteArray EncodeGbk(const QString &text) {
  // The code page holds no character outside the 16-bit range: each such character (a
  // surrogate pair) is one "?", where the conversion would make two of it.
  QString inRange;
  inRange.reserve(text.size());
  for (char32_t c : text.toUcs4()) {
    if (c > 0xFFFF) {
      inRange += u'?';
    } else {
      inRange += QChar(static_cast<char16_t>(c));
    }
  }
  if (inRange.isEmpty()) return {};
  const auto *wide = reinterpret_cast<const wchar_t *>(inRange.utf16());
  const int length = static_cast<int>(inRange.size());
  // No best fit: a character outside GBK becomes "?", never a look-alike such as "e" for "é".
  const int size = WideCharToMultiByte(kGbkCodePage, WC_NO_BEST_FIT_CHARS, wide, length, nullptr, 0,
                                       "?", nullptr);
  QByteArray bytes(size, Qt::Uninitialized);
  WideCharToMultiByte(kGbkCodePage, WC_NO_BEST_FIT_CHARS, wide, length, bytes.data(), size, "?",
                      nullptr);
  return bytes;
}

QString DecodeGbk(const QByteArray &bytes) {
  if (bytes.isEmpty()) return {};
  const int length = static_cast<int>(bytes.size());
  const int size = MultiByteToWideChar(kGbkCodePage, 0, bytes.data(), length, nullptr, 0);
  QString text(size, Qt::Uninitialized);
  MultiByteToWideChar(kGbkCodePage, 0, bytes.data(), length,
                      reinterpret_cast<wchar_t *>(text.data()), size);
  return text;
}

#else

#include <QStringDecoder>
#include <QStringEncoder>

QByteArray EncodeGbk(const QString &text) {
  QStringEncoder encoder("GBK", QStringConverter::Flag::Stateless);
  if (!encoder.isValid()) return text.toLatin1();
  QByteArray bytes = encoder.encode(text);
  if (!encoder.hasError()) return bytes;
  // Some character is outside GBK: encode one by one so that each such character costs
  // one "?" and never the rest of the text.
  bytes.clear();
  for (char32_t c : text.toUcs4()) {
    QStringEncoder single("GBK", QStringConverter::Flag::Stateless);
    const QByteArray encoded = single.encode(QString::fromUcs4(&c, 1));
    bytes += single.hasError() || encoded.isEmpty() ? QByteArray("?") : encoded;
  }
  return bytes;
}

QString DecodeGbk(const QByteArray &bytes) {
  // Setting up the codec costs more than decoding a line: the settings file is read line
  // by line, so one decoder serves every call (it keeps no state between them).
  thread_local QStringDecoder decoder("GBK", QStringConverter::Flag::Stateless);
  if (!decoder.isValid()) return QString::fromLatin1(bytes);
  return decoder.decode(bytes);
}

#endif

bool IsValidUtf8(const QByteArray &bytes) {
  return utf8::IsValid(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}
