/*
 * Converts a whole-number text between bases 2 to 36. The text is made half-width upper case, read
 * as one digit value per character, converted by the radix engine, and written back one character
 * per digit.
 */
#include "calculator/convert_radix.hpp"

#include <algorithm>

#include "services/number_text.hpp"

int DigitValue(char32_t c, int base) {
  int value = -1;
  if (c >= '0' && c <= '9') value = static_cast<int>(c - '0');
  if (c >= 'A' && c <= 'Z') value = static_cast<int>(c - 'A') + 10;
  if (c >= 'a' && c <= 'z') value = static_cast<int>(c - 'a') + 10;
  // A character that is no digit or letter keeps -1; a letter too high for the base is refused
  // too, as 'G' in base 16 gives 16.
  return value < base ? value : -1;
}

char DigitCharacter(int value) { return "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"[value]; }

std::optional<radix::Digits> DigitsOfText(std::string_view text, int base) {
  radix::Digits digits(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Bytes of multi-byte UTF-8 characters become values of 128 and up, which DigitValue refuses.
    const int value = DigitValue(static_cast<unsigned char>(text[i]), base);
    if (value < 0) return std::nullopt;
    digits[i] = static_cast<radix::Digit>(value);
  }
  return digits;
}

std::string TextOfDigits(const radix::Digits &digits) {
  std::string text(digits.size(), '0');
  std::transform(digits.begin(), digits.end(), text.begin(), DigitCharacter);
  return text;
}

Result<std::string> ConvertRadix(std::string_view text, int fromBase, int toBase) {
  if (fromBase < radix::kSmallestBase || toBase < radix::kSmallestBase ||
      fromBase > radix::kLargestBase || toBase > radix::kLargestBase) {
    return KeypadError{KeypadErrorCode::BaseOutOfRange};
  }
  std::string s = ReplaceFullWidthForms(text);
  std::transform(s.begin(), s.end(), s.begin(),
                 [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; });
  const std::optional<radix::Digits> digits = DigitsOfText(s, fromBase);
  if (!digits) return KeypadError{KeypadErrorCode::NotADigitOfBase, fromBase, std::move(s)};
  // Equal bases return the upper-cased text, with leading zeros or emptiness kept.
  if (fromBase == toBase) return s;
  return TextOfDigits(radix::Converted(*digits, fromBase, toBase));
}
