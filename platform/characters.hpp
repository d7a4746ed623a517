#pragma once

#include <cstddef>
#include <string_view>

// The characters of a UTF-8 text, one at a time, and which of them are blanks. Every text
// inside the program is UTF-8; this is the one place that reads its bytes as characters.
namespace utf8 {

struct Character {
  char32_t code;       // U+FFFD where the bytes are malformed
  std::size_t length;  // the bytes it takes: 1 to 4, and 1 for a malformed byte
  bool valid;          // false for a stray byte, an overlong form, a surrogate, a value
                       // past U+10FFFF or a sequence cut short
};

// The character that starts at text[i], i < text.size().
Character At(std::string_view text, std::size_t i);

// The length of the character that ends at text[end - 1], 0 < end <= text.size(): what a
// Backspace removes, never half a character.
std::size_t LengthBefore(std::string_view text, std::size_t end);

// Whether the text is UTF-8 throughout.
bool IsValid(std::string_view text);

}  // namespace utf8

// White space of every kind: the ASCII blanks and line breaks, and the spaces of Unicode
// (the no-break, thin and ideographic spaces among them).
bool IsBlank(char32_t c);
