#include "platform/gbk.hpp"

#include <QList>
#include <QStringDecoder>
#include <QStringEncoder>

#include "platform/characters.hpp"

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

bool IsValidUtf8(const QByteArray &bytes) {
  return utf8::IsValid(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}
