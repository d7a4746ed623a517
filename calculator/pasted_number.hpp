#pragma once

#include <string>
#include <string_view>

#include "calculator/keypad_error.hpp"

// Reads text from the clipboard (UTF-8) as one number of the base, the way people copy
// numbers from elsewhere, and refuses, saying why, any text that might mean another
// number than the one it would be read as:
// - full-width forms become ASCII, blanks at either end go, "−" is "-";
// - an optional sign ("-" only in base 10: the other bases hold no negative numbers), a
//   prefix "0x", "0o" or "0b" in its own base, then digits of the base (hex letters in
//   either case) with at most one "." in base 10;
// - "," separates groups of three digits before the point, nowhere else ("1,234,567.5";
//   "1,5" is refused, since in many countries "," is the decimal point);
// - blanks, "_" and "'" group digits too: in base 10 by three, before and after the point
//   ("1 234 567.891 5"), in the other bases in groups of one length ("de ad be ef");
// - line breaks only inside one number wrapped into lines: every line but the last holds
//   the same count of characters, at least kShortestWrappedLine, and the last no more (a
//   line may end in the "\" that bc writes before a break);
// - at most bounds::kPastedDigits digits.
// The number comes back as the keypad would have it typed: upper-case digits, no leading
// zeros ("007" is "7", ".5" is "0.5") and no "-" on a zero.
Result<std::string> ReadPastedNumber(std::string_view text, int base);

// Lines shorter than this are taken for cells of a column ("123\n456"), not for the
// lines of one wrapped number: nothing wraps text that narrow.
inline constexpr std::size_t kShortestWrappedLine = 20;
