#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/bounds.hpp"

// Reads text from the clipboard (UTF-8) as a number of the base, the way people copy
// numbers from elsewhere: full-width forms become ASCII; blanks (no-break and thin spaces
// too) and the digit separators "," "_" "'" go; a leading "+" goes; "−" is "-"; a prefix
// "0x", "0o" or "0b" is allowed in its own base; hex digits become upper case. What
// remains must be an optional "-" (base 10 only: the other bases hold no negative
// numbers) and digits of the base, with at most one "." in base 10, and at most
// bounds::kPastedDigits digits. The number comes back as the keypad would have it typed:
// no leading zeros ("007" is "7", ".5" is "0.5") and no "-" on a zero.
// Nothing when the text is no such number.
std::optional<std::string> ReadPastedNumber(std::string_view text, int base);
