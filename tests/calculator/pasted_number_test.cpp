/*
 * Feeds pasted text to ReadPastedNumber for bases 10, 16, 8 and 2 and checks either the digits the
 * display would take or the exact refusal text. Accepted forms include full-width digits and
 * signs, the Unicode minus, several kinds of thousands separators, base prefixes, invisible
 * characters, wrapped lines and bc-style line continuations; the refusals cover every
 * KeypadErrorCode used in the table.
 */
#include "calculator/pasted_number.hpp"

#include <gtest/gtest.h>

#include "engine/bounds.hpp"

namespace {

using Code = KeypadErrorCode;

// What a paste gives: the number as the display takes it, or the reason it is refused.
std::string Read(std::string_view text, int base) {
  // A refused read must report the base it was asked for; the refusal is turned into text so
  // accepted and refused results compare as one string.
  const Result<std::string> number = ReadPastedNumber(text, base);
  if (number) return *number;
  EXPECT_EQ(number.error().base, base) << text;
  return "refused: " + ErrorText(number.error());
}

// Builds the same string Read produces on refusal, so table rows can state the expected error by
// its code and base.
std::string Refused(Code code, int base = 10) { return "refused: " + ErrorText({code, base}); }

TEST(PastedNumber, ReadsOneNumberOfTheBaseOrSaysWhyNot) {
  // Lines of 30, 30 and 3 digits with mixed "\n" and "\r\n" endings read as one number; compare
  // the refused rows where a blank line splits the lines or the second line is longer than the
  // first.
  const std::string wrapped = std::string(30, '1') + "\n" + std::string(30, '2') + "\r\n" + "345\n";
  // 69 nines, a backslash and a newline, then "12": the continuation is dropped and the two parts
  // join into one number.
  const std::string bc = std::string(69, '9') + "\\\n" + "12";  // bc's continued line
  // Exactly kPastedDigits digits are accepted; one digit more is refused as too many.
  const std::string longest(static_cast<std::size_t>(bounds::kPastedDigits), '7');
  struct Case {
    int base;
    std::string text;
    std::string read;
  } cases[] = {
      // Forms of one number.
      {10, "１２３．５", "123.5"},
      {10, " 1,234,567.89\n", "1234567.89"},
      {10, "1,234,567.5", "1234567.5"},
      {10, "12,345", "12345"},
      {10, "1\u00A0000\u2009000", "1000000"},
      {10, "1_000'000", "1000000"},
      {10, "1 234 567.891 5", "1234567.8915"},
      {10, "+42", "42"},
      {10, "\u22127.25", "-7.25"},
      {10, "－８", "-8"},
      {10, "- 8", "-8"},
      {10, "007", "7"},
      {10, ".5", "0.5"},
      {10, "-0", "0"},
      {10, "12.", "12."},
      {10, "\u200B42\uFEFF", "42"},
      {10, wrapped, std::string(30, '1') + std::string(30, '2') + "345"},
      {10, bc, std::string(69, '9') + "12"},
      {10, longest, longest},
      {16, "0xff", "FF"},
      {16, "0XFF", "FF"},
      {16, "de ad be ef", "DEADBEEF"},
      {16, "FFFF_FFFF", "FFFFFFFF"},
      {16, "f ffff", "FFFFF"},
      {16, "0b101", "B101"},  // "0b" is a prefix in base 2 only
      {16, "+1A", "1A"},
      {8, "0o777", "777"},
      {2, "0b1010 1010", "10101010"},
      // "," is a thousands separator only: elsewhere it may be a decimal comma.
      {10, "1,5", Refused(Code::CommaNotThousands)},
      {10, "3,5", Refused(Code::CommaNotThousands)},
      {10, "1.234,56", Refused(Code::CommaNotThousands)},
      {10, "12 345,67", Refused(Code::CommaNotThousands)},
      {10, "1,2,3", Refused(Code::CommaNotThousands)},
      {10, "1234,567", Refused(Code::CommaNotThousands)},
      {10, "1,234,", Refused(Code::CommaNotThousands)},
      {10, ",5", Refused(Code::CommaNotThousands)},
      // Several numbers.
      {10, "123\n456", Refused(Code::MoreThanOneNumber)},
      {10, "1.5\r\n2.5\r\n", Refused(Code::MoreThanOneNumber)},
      {10, std::string(30, '1') + "\n\n" + std::string(30, '1'), Refused(Code::MoreThanOneNumber)},
      {10, std::string(30, '1') + "\n" + std::string(31, '1'), Refused(Code::MoreThanOneNumber)},
      {10, "3\t4", Refused(Code::MoreThanOneNumber)},
      {10, "12 34", Refused(Code::MoreThanOneNumber)},
      {10, "1  000", Refused(Code::MoreThanOneNumber)},
      {16, "FF 1", Refused(Code::MoreThanOneNumber, 16)},
      // Not a number of the base.
      {10, "1.2.3", Refused(Code::NotANumberOfBase)},
      {10, "1e5", Refused(Code::NotANumberOfBase)},
      {10, "0x1F", Refused(Code::NotANumberOfBase)},
      {10, "--5", Refused(Code::NotANumberOfBase)},
      {10, "5-", Refused(Code::NotANumberOfBase)},
      {10, "-", Refused(Code::NotANumberOfBase)},
      {10, ".", Refused(Code::NotANumberOfBase)},
      {10, "Error", Refused(Code::NotANumberOfBase)},
      {10, "一二三", Refused(Code::NotANumberOfBase)},
      {10, "1_2", Refused(Code::NotANumberOfBase)},
      {10, "12\n34x", Refused(Code::NotANumberOfBase)},
      {10, "\xFF", Refused(Code::NotANumberOfBase)},
      {16, "G1", Refused(Code::NotANumberOfBase, 16)},
      {8, "8", Refused(Code::NotANumberOfBase, 8)},
      {8, "0x7", Refused(Code::NotANumberOfBase, 8)},
      {2, "102", Refused(Code::NotANumberOfBase, 2)},
      {2, "0o1", Refused(Code::NotANumberOfBase, 2)},
      // Signs and fractions outside base 10, too many digits, nothing at all.
      {16, "-FF", Refused(Code::NegativeInBase, 16)},
      {2, "\u2212101", Refused(Code::NegativeInBase, 2)},
      {16, "1.5", Refused(Code::FractionInBase, 16)},
      {8, "7.", Refused(Code::FractionInBase, 8)},
      {10, longest + "7", Refused(Code::TooManyDigits)},
      {10, "", Refused(Code::NothingToPaste)},
      {10, " \n\t ", Refused(Code::NothingToPaste)},
  };
  // Only the first 80 characters of the text go into a failure message, which keeps the long rows
  // readable.
  for (const Case &c : cases) {
    EXPECT_EQ(Read(c.text, c.base), c.read) << c.base << " " << c.text.substr(0, 80);
  }
}

}  // namespace
