#include "calculator/pasted_number.hpp"

#include <cctype>

#include "app/number_text.hpp"

namespace {

// Decodes one UTF-8 character at `i` and moves past it; malformed bytes come back as
// U+FFFD, which no number holds.
char32_t NextCharacter(std::string_view text, std::size_t &i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  int length = lead < 0x80           ? 1
               : (lead >> 5) == 0x6  ? 2
               : (lead >> 4) == 0xE  ? 3
               : (lead >> 3) == 0x1E ? 4
                                     : 0;
  if (length == 0 || i + length > text.size()) {
    ++i;
    return 0xFFFD;
  }
  char32_t c = length == 1 ? lead : lead & (0x7F >> length);
  for (int k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    c = (c << 6) | (byte(i + k) & 0x3F);
  }
  i += length;
  return c;
}

bool IsBlank(char32_t c) {
  return c == ' ' || (c >= '\t' && c <= '\r') || c == 0xA0 || (c >= 0x2000 && c <= 0x200B) ||
         c == 0x202F || c == 0x205F || c == 0x3000 || c == 0xFEFF;
}

bool IsSeparator(char32_t c) { return c == ',' || c == '_' || c == '\''; }

bool IsDigitOf(char c, int base) {
  if (base == 16) return std::isxdigit(static_cast<unsigned char>(c)) != 0;
  return c >= '0' && c < '0' + base;
}

char PrefixLetter(int base) {
  switch (base) {
    case 16:
      return 'x';
    case 8:
      return 'o';
    case 2:
      return 'b';
    default:
      return 0;
  }
}

}  // namespace

std::optional<std::string> ReadPastedNumber(std::string_view text, int base) {
  const std::string ascii = ReplaceFullWidthForms(text);
  // What is left once blanks and separators are gone: a sign, digits and points.
  std::string kept;
  for (std::size_t i = 0; i < ascii.size();) {
    const char32_t c = NextCharacter(ascii, i);
    if (IsBlank(c) || IsSeparator(c)) continue;
    if (c == 0x2212) {
      kept += '-';
    } else if (c < 0x80) {
      kept += static_cast<char>(c);
    } else {
      return std::nullopt;
    }
  }

  std::string_view rest = kept;
  bool negative = false;
  if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
    negative = rest.front() == '-';
    rest.remove_prefix(1);
  }
  if (negative && base != 10) return std::nullopt;
  const char prefix = PrefixLetter(base);
  if (prefix && rest.size() > 2 && rest[0] == '0' &&
      std::tolower(static_cast<unsigned char>(rest[1])) == prefix) {
    rest.remove_prefix(2);
  }

  std::string integer, fraction;
  bool point = false;
  for (char c : rest) {
    if (c == '.' && base == 10 && !point) {
      point = true;
    } else if (IsDigitOf(c, base)) {
      (point ? fraction : integer) +=
          static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    } else {
      return std::nullopt;
    }
  }
  if (integer.empty() && fraction.empty()) return std::nullopt;
  if (integer.size() + fraction.size() > bounds::kPastedDigits) return std::nullopt;

  const std::size_t significant = integer.find_first_not_of('0');
  integer = significant == std::string::npos ? "0" : integer.substr(significant);
  const bool zero = integer == "0" && fraction.find_first_not_of('0') == std::string::npos;
  std::string number = negative && !zero ? "-" : "";
  number += integer;
  if (point) number += "." + fraction;
  return number;
}
