#include "calculator/pasted_number.hpp"

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

#include "calculator/convert_radix.hpp"
#include "engine/bounds.hpp"
#include "platform/characters.hpp"
#include "services/number_text.hpp"

namespace {

using Code = KeypadErrorCode;

bool IsLineBreak(char32_t c) {
  return c == '\n' || c == '\r' || c == 0x85 || c == 0x2028 || c == 0x2029;
}

// The tab between the cells of a table row, and its rarer kin.
bool IsCellBreak(char32_t c) { return c == '\t' || c == '\v' || c == '\f'; }

// A blank that breaks neither a line nor a cell: the no-break and thin spaces that
// typesetting puts between digit groups among them.
bool IsSpace(char32_t c) { return IsBlank(c) && !IsLineBreak(c) && !IsCellBreak(c); }

// Marks that show nothing: a zero-width space, a byte order mark.
bool IsInvisible(char32_t c) { return c == 0x200B || c == 0xFEFF; }

bool IsSeparator(char32_t c) { return c == ',' || c == '_' || c == '\'' || IsSpace(c); }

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

// What a separator in the wrong place says about the text: blanks and tabs separate
// numbers, a "," may be a decimal comma, anything else makes no number.
KeypadErrorCode Misplaced(char32_t separator) {
  if (IsSpace(separator)) return Code::MoreThanOneNumber;
  if (separator == ',') return Code::CommaNotThousands;
  return Code::NotANumberOfBase;
}

// A run of digits and the separator in front of it (0 for the first run of a part).
struct Run {
  std::size_t digits = 0;
  char32_t separator = 0;
};

// The first separator of the runs that breaks the grouping, or 0 when the grouping holds.
// `valid(i, run)` says whether run i (i >= 1) is a valid group after its separator.
template <class Valid>
char32_t FirstMisplaced(const std::vector<Run> &runs, Valid valid) {
  for (std::size_t i = 1; i < runs.size(); ++i) {
    if (!valid(i, runs[i])) return runs[i].separator;
  }
  return 0;
}

// Checks how the separators group the digits (see the header).
std::optional<KeypadError> CheckGroups(const std::vector<Run> &integer,
                                       const std::vector<Run> &fraction, int base) {
  const auto error = [base](char32_t separator) { return KeypadError{Misplaced(separator), base}; };
  for (const Run &run : fraction) {
    if (run.separator == ',') return error(',');
  }
  const bool leadByThree = integer.front().digits <= 3;
  const auto byThree = [&](std::size_t, const Run &run) { return leadByThree && run.digits == 3; };
  const bool comma = std::any_of(integer.begin(), integer.end(),
                                 [](const Run &run) { return run.separator == ','; });
  if (comma && FirstMisplaced(integer, byThree) != 0) return error(',');
  if (base == 10) {
    if (const char32_t separator = FirstMisplaced(integer, byThree)) return error(separator);
    // After the point the groups count from the point: the last may be shorter.
    if (const char32_t separator = FirstMisplaced(fraction, [&](std::size_t i, const Run &run) {
          const bool last = i + 1 == fraction.size();
          return fraction[i - 1].digits == 3 && (last ? run.digits <= 3 : run.digits == 3);
        })) {
      return error(separator);
    }
    return std::nullopt;
  }
  // Hex dumps and bit patterns: groups of one length, the first no longer.
  const std::size_t length = integer.size() > 1 ? integer[1].digits : 0;
  if (const char32_t separator = FirstMisplaced(integer, [&](std::size_t, const Run &run) {
        return run.digits == length && integer.front().digits <= length;
      })) {
    return error(separator);
  }
  return std::nullopt;
}

// One line of text as a number of the base.
Result<std::string> ReadLine(const std::u32string &line, int base) {
  std::size_t i = 0;
  bool negative = false;
  if (i < line.size() && (line[i] == '+' || line[i] == '-')) {
    negative = line[i] == '-';
    ++i;
    while (i < line.size() && IsSpace(line[i])) ++i;
  }
  const char prefix = PrefixLetter(base);
  if (prefix && i + 2 < line.size() && line[i] == '0' &&
      (line[i + 1] == char32_t(prefix) || line[i + 1] == char32_t(std::toupper(prefix)))) {
    i += 2;
  }

  std::string integer, fraction;
  std::vector<Run> integerRuns(1), fractionRuns;
  bool point = false;
  for (; i < line.size(); ++i) {
    const char32_t c = line[i];
    std::vector<Run> &runs = point ? fractionRuns : integerRuns;
    if (const int value = DigitValue(c, base); value >= 0) {
      (point ? fraction : integer) += DigitCharacter(value);
      ++runs.back().digits;
    } else if (c == '.' && base != 10) {
      return KeypadError{Code::FractionInBase, base};
    } else if (c == '.' && !point && (runs.back().digits > 0 || runs.back().separator == 0)) {
      point = true;
      fractionRuns.emplace_back();
    } else if (IsSeparator(c) && runs.back().digits > 0) {
      runs.push_back({0, c});
    } else if (IsSeparator(c)) {
      // At the start of a part, after another separator or after the point: no grouping.
      return KeypadError{Misplaced(c), base};
    } else if (IsCellBreak(c)) {
      return KeypadError{Code::MoreThanOneNumber, base};
    } else {
      return KeypadError{Code::NotANumberOfBase, base};
    }
  }
  for (const std::vector<Run> *runs : {&integerRuns, &fractionRuns}) {
    if (!runs->empty() && runs->back().digits == 0 && runs->back().separator != 0) {
      return KeypadError{Misplaced(runs->back().separator), base};
    }
  }
  if (integer.empty() && fraction.empty()) return KeypadError{Code::NotANumberOfBase, base};
  if (point && fractionRuns.back().digits == 0) fractionRuns.pop_back();
  if (auto error = CheckGroups(integerRuns, fractionRuns, base)) return *error;
  if (integer.size() + fraction.size() > static_cast<std::size_t>(bounds::kPastedDigits)) {
    return KeypadError{Code::TooManyDigits, base};
  }
  if (negative && base != 10) return KeypadError{Code::NegativeInBase, base};

  const std::size_t significant = integer.find_first_not_of('0');
  integer = significant == std::string::npos ? "0" : integer.substr(significant);
  const bool zero = integer == "0" && fraction.find_first_not_of('0') == std::string::npos;
  std::string number = negative && !zero ? "-" : "";
  number += integer;
  if (point) number += "." + fraction;
  return number;
}

// The text as lines of characters, blanks at either end of each line gone, the empty
// lines before the first and after the last gone.
std::vector<std::u32string> LinesOf(std::string_view text) {
  std::vector<std::u32string> lines(1);
  for (std::size_t i = 0; i < text.size();) {
    const utf8::Character character = utf8::At(text, i);
    i += character.length;
    char32_t c = character.code;
    if (IsInvisible(c)) continue;
    if (c == '\r' && i < text.size() && text[i] == '\n') continue;  // the "\n" breaks
    if (IsLineBreak(c)) {
      lines.emplace_back();
      continue;
    }
    if (c == 0x2212) c = '-';  // the minus sign of typesetting
    lines.back() += c;
  }
  for (std::u32string &line : lines) {
    const auto first = std::find_if_not(line.begin(), line.end(), IsBlank);
    const auto last = std::find_if_not(line.rbegin(), line.rend(), IsBlank).base();
    line = first < last ? std::u32string(first, last) : std::u32string();
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  const auto firstFilled = std::find_if(lines.begin(), lines.end(),
                                        [](const std::u32string &line) { return !line.empty(); });
  lines.erase(lines.begin(), firstFilled);
  return lines;
}

// Lines that are one number wrapped: joined, or nothing when they are not.
std::optional<std::u32string> Unwrapped(std::vector<std::u32string> lines) {
  const bool continued =
      std::all_of(lines.begin(), lines.end() - 1,
                  [](const std::u32string &line) { return line.ends_with('\\'); });
  if (continued) {
    for (auto line = lines.begin(); line != lines.end() - 1; ++line) line->pop_back();
  } else {
    const std::size_t width = lines.front().size();
    const bool wrapped =
        width >= kShortestWrappedLine && lines.back().size() <= width &&
        std::all_of(lines.begin(), lines.end() - 1,
                    [width](const std::u32string &line) { return line.size() == width; });
    if (!wrapped) return std::nullopt;
  }
  std::u32string joined;
  for (const std::u32string &line : lines) joined += line;
  return joined;
}

}  // namespace

Result<std::string> ReadPastedNumber(std::string_view text, int base) {
  // No character of a number takes more than a few bytes, with its separator: a text
  // far longer holds too many digits whatever else it holds.
  if (text.size() > 16 * static_cast<std::size_t>(bounds::kPastedDigits)) {
    return KeypadError{Code::TooManyDigits, base};
  }
  const std::vector<std::u32string> lines = LinesOf(ReplaceFullWidthForms(text));
  if (lines.empty()) return KeypadError{Code::NothingToPaste, base};
  if (lines.size() == 1) return ReadLine(lines.front(), base);
  if (const std::optional<std::u32string> joined = Unwrapped(lines)) return ReadLine(*joined, base);
  // Lines of a column or a table: if each is a number, say that there are several.
  for (const std::u32string &line : lines) {
    if (line.empty()) continue;
    const Result<std::string> number = ReadLine(line, base);
    if (!number) return number;
  }
  return KeypadError{Code::MoreThanOneNumber, base};
}
