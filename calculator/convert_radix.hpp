#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calculator/keypad_error.hpp"
#include "engine/bignum/radix.hpp"

// The digits of the bases 2 to 36 as the keypad writes them: "0"-"9", then "A"-"Z".

// The value of c as a digit of the base, a letter in either case; -1 when it is none.
int DigitValue(char32_t c, int base);

// The character of a digit value from 0 to 35.
char DigitCharacter(int value);

// The digits a text writes in the base ("" writes none), or nothing when a character
// is no digit of the base.
std::optional<radix::Digits> DigitsOfText(std::string_view text, int base);
std::string TextOfDigits(const radix::Digits &digits);

// The digits, in base toBase, of the non-negative whole number that `text` writes in base
// fromBase (lower-case letters and full-width forms are accepted). Exact for any length.
// Refuses a base outside 2 to 36 (KeypadErrorCode::BaseOutOfRange) and a character that
// is no digit of fromBase (NotADigitOfBase, quoting the text in upper case). Leading
// zeros vanish; an empty text is "0" (or "" when the bases are equal, as any valid text
// is then returned as it is). Memory running out throws std::bad_alloc.
Result<std::string> ConvertRadix(std::string_view text, int fromBase, int toBase);
