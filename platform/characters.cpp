/*
 * Decodes UTF-8 one character at a time. At reads the lead byte for the sequence length, checks
 * each continuation byte and rejects overlong forms, surrogates and values past U+10FFFF.
 * LengthBefore and IsValid both rest on At: one steps back from an end, the other walks forward.
 */
#include "platform/characters.hpp"

namespace utf8 {

Character At(std::string_view text, std::size_t i) {
  // A malformed sequence takes one byte, so a scan goes on at the next byte rather than skipping
  // the length the lead byte claims.
  constexpr Character kMalformed{0xFFFD, 1, false};
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  if (lead < 0x80) return {lead, 1, true};
  std::size_t length;
  char32_t code;
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    code = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    code = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    code = lead & 0x07;
  } else {
    return kMalformed;
  }
  // A sequence cut short by the end of the text is malformed.
  if (i + length > text.size()) return kMalformed;
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return kMalformed;
    // Example: E4 B8 AD gives 0x4, then 0x138, then 0x4E2D.
    code = (code << 6) | (byte(i + k) & 0x3F);
  }
  // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
  static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
    return kMalformed;
  }
  return {code, length, true};
}

std::size_t LengthBefore(std::string_view text, std::size_t end) {
  // Back over continuation bytes to the lead byte, if the character there ends at `end`.
  std::size_t start = end - 1;
  // Goes back over at most three continuation bytes, the most a character has.
  while (start > 0 && end - start < 4 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) {
    --start;
  }
  const Character c = At(text, start);
  // A stray or broken byte counts as length 1, so each call removes at least one byte.
  return c.valid && start + c.length == end ? c.length : 1;
}

bool IsValid(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const Character c = At(text, i);
    if (!c.valid) return false;
    i += c.length;
  }
  return true;
}

}  // namespace utf8

bool IsBlank(char32_t c) {
  return c == ' ' || (c >= '\t' && c <= '\r') || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}
