/*
 * Checks UTF-8 decoding of the character at an offset, validation of whole strings, the length a
 * Backspace removes, and which code points count as blanks. Malformed input decodes to U+FFFD with
 * length 1, so a scan moves past bad bytes one at a time.
 */
#include "platform/characters.hpp"

#include <gtest/gtest.h>

namespace {

TEST(Characters, DecodesUtf8AndCountsMalformedBytesOneByOne) {
  struct Case {
    std::string_view text;
    char32_t code;
    std::size_t length;
    bool valid;
  } cases[] = {
      {"A", U'A', 1, true},
      {"\xC2\xA0", 0xA0, 2, true},
      {"数", U'数', 3, true},
      {"\xF0\x9F\x98\x80", 0x1F600, 4, true},
      {"\xC0\xAF", 0xFFFD, 1, false},          // overlong
      {"\xED\xA0\x80", 0xFFFD, 1, false},      // surrogate
      {"\xF4\x90\x80\x80", 0xFFFD, 1, false},  // past U+10FFFF
      {"\xE6\x95", 0xFFFD, 1, false},          // cut short
      {"\x80", 0xFFFD, 1, false},              // a stray continuation byte
      {"\xFF", 0xFFFD, 1, false},
  };
  // Each text is one character or one malformed sequence, so decoding at 0 and validating the
  // whole string must agree.
  for (const Case &c : cases) {
    const utf8::Character character = utf8::At(c.text, 0);
    EXPECT_EQ(character.code, c.code) << c.text;
    EXPECT_EQ(character.length, c.length) << c.text;
    EXPECT_EQ(character.valid, c.valid) << c.text;
    EXPECT_EQ(utf8::IsValid(c.text), c.valid) << c.text;
  }
  // What a Backspace removes: the whole last character, or one malformed byte.
  EXPECT_EQ(utf8::LengthBefore("a数", 4), 3u);
  EXPECT_EQ(utf8::LengthBefore("a数", 1), 1u);
  EXPECT_EQ(utf8::LengthBefore("a\xE6\x95", 3), 1u);
  EXPECT_EQ(utf8::LengthBefore("\xF0\x9F\x98\x80", 4), 4u);
}

TEST(Characters, BlanksOfEveryKind) {
  for (char32_t c : {U' ', U'\t', U'\n', U'\r', U'\v', U'\f', char32_t{0xA0}, char32_t{0x2009},
                     char32_t{0x202F}, char32_t{0x3000}, char32_t{0x2028}}) {
    EXPECT_TRUE(IsBlank(c)) << static_cast<int>(c);
  }
  // Zero-width space and the byte-order mark are invisible yet not blank, and the full-width digit
  // zero is not blank.
  for (char32_t c : {U'0', U'_', U',', char32_t{0x200B}, char32_t{0xFEFF}, char32_t{0xFF10}}) {
    EXPECT_FALSE(IsBlank(c)) << static_cast<int>(c);
  }
}

}  // namespace
