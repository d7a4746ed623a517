#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>

// Everything the keypad refuses or cannot do, as one type. The keypad, the paste reader
// and the radix conversion hand these on; the words the user reads are made from them in
// one place, ErrorText.
enum class KeypadErrorCode {
  // A paste into the display.
  NothingToPaste,     // the clipboard holds no text, or only blanks
  NotANumberOfBase,   // something else than digits of the base, a point, a sign
  MoreThanOneNumber,  // blanks, tabs or line breaks that separate numbers
  CommaNotThousands,  // "," anywhere but between groups of three before the point
  TooManyDigits,      // more than bounds::kPastedDigits digits
  NegativeInBase,     // a "-" in base 16, 8 or 2
  FractionInBase,     // a "." in base 16, 8 or 2
  // The keys.
  ZeroDivisor,         // "/" or "\" by 0
  ResultTooLarge,      // a result of more than bounds::kResultDigits digits
  ExponentNotWhole,    // x^y with a fractional or negative exponent
  TrigonometryPlaces,  // a precision setting above bounds::kTrigonometryPlaces
  BaseChangeRefused,   // a negative or fractional display to base 16, 8 or 2
  OutOfMemory,         // the work needed more memory than there is
  // The radix conversion; the keypad shows these texts in the display.
  NotADigitOfBase,  // a character of the text is no digit of the base
  BaseOutOfRange,   // a base outside 2 to 36
};

struct KeypadError {
  KeypadErrorCode code;
  int base = 10;          // the base the error speaks of, where it names one
  std::string subject{};  // the text it quotes, where it quotes one
  bool operator==(const KeypadError &) const = default;
};

// How a message box shows an error: as a plain note or with the warning sign.
enum class MessageKind { Plain, Warning };

// The one sentence the user reads, and how it is shown.
std::string ErrorText(const KeypadError &error);
MessageKind KindOf(KeypadErrorCode code);

// The base as the base radio buttons name it: "十六进制", "十进制", "八进制", "二进制".
std::string BaseName(int base);

// A whole number in words, the way an amount in words writes it: 2 is "二", 10 "一十",
// 16 "一十六", 36 "三十六", 1005 "一千零五", 65536 "六万五千五百三十六", 1000000 "一百万".
std::string NumberWords(std::int64_t n);

// A value, or the error that stands for it.
template <class T>
class Result {
 public:
  // Implicit both: a function returns its value or its error as it is.
  Result(T value) : value_(std::move(value)) {}
  Result(KeypadError error) : value_(error) {}

  bool has_value() const { return std::holds_alternative<T>(value_); }
  explicit operator bool() const { return has_value(); }
  const T &operator*() const { return std::get<T>(value_); }
  T &operator*() { return std::get<T>(value_); }
  const T *operator->() const { return &std::get<T>(value_); }
  const KeypadError &error() const { return std::get<KeypadError>(value_); }

 private:
  std::variant<T, KeypadError> value_;
};
