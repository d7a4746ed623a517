#include "calculator/keypad.hpp"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "app/number_text.hpp"
#include "calculator/convert_radix.hpp"
#include "engine/bignum/unl_num.hpp"
#include "engine/bounds.hpp"

namespace {

// Length in bytes of the last UTF-8 character of a non-empty text, so that deleting
// from a message text never leaves half a Chinese character behind.
std::size_t LastCharacterLength(std::string_view text) {
  std::size_t length = 1;
  while (length < text.size() &&
         (static_cast<unsigned char>(text[text.size() - length]) & 0xC0) == 0x80) {
    ++length;
  }
  return length;
}

std::size_t FirstCharacterLength(std::string_view text) {
  std::size_t length = 1;
  while (length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) {
    ++length;
  }
  return length;
}

bool DigitOfBase(char c, int base) {
  switch (base) {
    case 2:
      return c == '0' || c == '1';
    case 8:
      return c >= '0' && c <= '7';
    case 16:
      return std::isxdigit(static_cast<unsigned char>(c)) != 0;
    default:
      return c >= '0' && c <= '9';
  }
}

// A display text as an operand: a text that is not a number counts as 0.
UnlNum ParseOperand(const std::string &text) {
  UnlNum value;
  UnlNum::FromText(text, value);
  return value;
}

UnlNum Compute(std::string_view operation, const UnlNum &a, const UnlNum &b, std::int32_t places) {
  if (operation == operation::kAdd) return UnlNum::Add(a, b);
  if (operation == operation::kSubtract) return UnlNum::Subtract(a, b);
  if (operation == operation::kMultiply) return UnlNum::Multiply(a, b);
  if (operation == operation::kDivide) return UnlNum::Divide(a, b, places);
  if (operation == operation::kIntDivide) return UnlNum::IntDivide(a, b);
  if (operation == operation::kMod) return UnlNum::Mod(a, b);
  return UnlNum();
}

// a^n for n >= 1 by repeated squaring: the same value, and the same fraction groups, as
// n - 1 multiplications by a, in about log2(n) long multiplications.
UnlNum Power(const UnlNum &a, std::int64_t n) {
  if (n <= 1) return a;
  UnlNum r = a;
  for (int bit = std::bit_width(static_cast<std::uint64_t>(n)) - 2; bit >= 0; --bit) {
    r = UnlNum::Multiply(r, r);
    if ((n >> bit) & 1) r = UnlNum::Multiply(r, a);
  }
  return r;
}

// ---- The result bound ----------------------------------------------------------------
// Results of more than bounds::kResultDigits digits are refused: beyond that the
// computation and the display take longer than anyone waits, and memory runs out soon
// after. Nothing the user types reaches the bound; powers, squares and cubes of long
// operands and divisions with a huge decimal places setting do. The bound counts the
// digits a result is written with, not the zero groups it stores: 1.1 x^y 120000 has
// 120,000 fraction groups but only about 125,000 digits, and is computed.
//
// A result is refused before any work only where it certainly has more digits than the
// bound; otherwise it is computed and its digits counted, which near the bound costs one
// multiplication of about a million digits (tens of milliseconds).

std::int64_t DigitCount(UnlNum::Group g) {
  std::int64_t count = 1;
  for (; g >= 10; g /= 10) ++count;
  return count;
}

// The digits x is written with, without its sign, before and after the point: "0" and
// "0.5" one and two, "120.25" five (trailing fraction zeros are not written).
std::int64_t IntegerDigits(const UnlNum &x) {
  return 9 * static_cast<std::int64_t>(x.IntegerGroupCount() - 1) +
         DigitCount(x.IntegerGroups().back());
}

std::int64_t Decimals(const UnlNum &x) {
  const std::vector<UnlNum::Group> &fraction = x.FractionGroups();
  const auto last =
      std::find_if(fraction.rbegin(), fraction.rend(), [](UnlNum::Group g) { return g != 0; });
  if (last == fraction.rend()) return 0;
  std::int64_t decimals = 9 * static_cast<std::int64_t>(fraction.rend() - last);
  for (UnlNum::Group g = *last; g % 10 == 0; g /= 10) --decimals;
  return decimals;
}

std::int64_t WrittenDigits(const UnlNum &x) { return IntegerDigits(x) + Decimals(x); }

// log10 |x| for x != 0, from its three leading groups (as exact as a double can be).
double Log10Magnitude(const UnlNum &x) {
  // The groups from the most significant on.
  const std::vector<UnlNum::Group> &integer = x.IntegerGroups();
  const std::size_t count = integer.size() + x.FractionGroupCount();
  const auto group = [&](std::size_t k) {
    return k < integer.size() ? integer[integer.size() - 1 - k]
                              : x.FractionGroups()[k - integer.size()];
  };
  std::size_t first = 0;
  while (group(first) == 0) ++first;
  double mantissa = 0, scale = 1;
  for (std::size_t k = first; k < std::min(count, first + 3); ++k, scale /= UnlNum::kGroupBase) {
    mantissa += group(k) * scale;
  }
  return std::log10(mantissa) +
         9.0 * (static_cast<double>(integer.size()) - 1 - static_cast<double>(first));
}

// The fewest integer digits a value of magnitude 10^log10 can be written with, allowing
// for the rounding of the logarithm.
double LeastIntegerDigits(double log10) {
  const double margin = 1e-9 * std::abs(log10) + 1e-6;
  return log10 - margin < 0 ? 1 : std::floor(log10 - margin) + 1;
}

// Computes a result unless it certainly has more digits than the bound; counts the
// digits of what it computed.
template <class Compute>
Result<UnlNum> WithinResultBound(double leastDigits, Compute compute) {
  if (leastDigits > static_cast<double>(bounds::kResultDigits)) {
    return KeypadError{KeypadErrorCode::ResultTooLarge};
  }
  UnlNum result = compute();
  if (WrittenDigits(result) > bounds::kResultDigits)
    return KeypadError{KeypadErrorCode::ResultTooLarge};
  return result;
}

// a * b: its integer digits follow from log10 |a| + log10 |b|; its decimals may shrink
// (0.5 * 0.2 is 0.1), so only the integer digits refuse it before the work.
Result<UnlNum> BoundedProduct(const UnlNum &a, const UnlNum &b) {
  const bool zero = a.IsZero() || b.IsZero();
  const double least = zero ? 1 : LeastIntegerDigits(Log10Magnitude(a) + Log10Magnitude(b));
  return WithinResultBound(least, [&] { return UnlNum::Multiply(a, b); });
}

// a^n, n >= 1: a = A / 10^f with A no multiple of 10 when f > 0, so A^n is none either and
// a^n has exactly n f decimals, besides its integer digits from n log10 |a|.
Result<UnlNum> BoundedPower(const UnlNum &a, std::int64_t n) {
  double least = 1;
  if (n > 1 && !a.IsZero()) {
    least = static_cast<double>(n) * static_cast<double>(Decimals(a)) +
            LeastIntegerDigits(static_cast<double>(n) * Log10Magnitude(a));
  }
  return WithinResultBound(least, [&] { return Power(a, n); });
}

// The exponent of x^y from its base-10 text. Beyond the 32-bit range it stays at the
// largest 32-bit number of the same parity: only the powers of 1 and -1 (and 0) are that
// long and not refused, and their value depends on nothing but the parity.
std::int64_t ExponentOf(const std::string &text) {
  std::int64_t exponent = ToInteger(TextToNumber(text));
  const bool odd = !text.empty() && (text.back() - '0') % 2 == 1;
  if (exponent == std::numeric_limits<std::int32_t>::max() && !odd) --exponent;
  return exponent;
}

}  // namespace

std::string TrimDecimals(std::string_view result, std::string_view decimalPlacesText) {
  const auto point = result.find('.');
  if (point == std::string_view::npos) return std::string(result);
  const double n = static_cast<double>(result.size());
  const double kept = n - static_cast<double>(point + 1);  // digits after the point
  const double places = TextToNumber(decimalPlacesText);
  if (kept - places <= 0.0000001) return std::string(result);
  // A negative setting (only possible by editing the file) cuts into the integer digits.
  const double length = std::clamp(std::trunc(n - (kept - places)), 0.0, n);
  return std::string(result.substr(0, static_cast<std::size_t>(length)));
}

EnabledKeys KeysEnabledIn(int base) {
  return {base == 16, base != 2, base == 16 || base == 10, base == 10};
}

Keypad::Keypad(CalculatorState &state) : state_(state) {}

void Keypad::Digit(char digit) {
  if (!state_.entryFlag) {
    display_ = std::string(1, digit);
    state_.entryFlag = true;
  } else if (display_ == "0") {
    display_ = std::string(1, digit);
  } else {
    display_ += digit;
  }
}

void Keypad::Point() {
  if (display_.find('.') != std::string::npos) return;
  display_ += '.';
  state_.entryFlag = true;
}

void Keypad::Backspace() {
  if (display_ == "0") return;
  if (display_.size() <= LastCharacterLength(display_)) {
    display_ = "0";
  } else {
    display_.resize(display_.size() - LastCharacterLength(display_));
  }
}

void Keypad::ChangeSign() {
  if (display_.find('-') == std::string::npos) {
    if (display_ != "0") display_.insert(0, "-");
  } else {
    // Normally the leading "-"; a "-" inside a message text still takes the first
    // character, as the key always has.
    display_.erase(0, FirstCharacterLength(display_));
  }
}

void Keypad::ClearEntry() {
  display_ = "0";
  if (!state_.firstOperand.empty()) {
    state_.firstOperand.clear();
    state_.entryFlag = false;
  }
}

void Keypad::ClearAll() {
  display_ = "0";
  state_.firstOperand.clear();
  state_.pendingOperator.clear();
  state_.entryFlag = false;
}

void Keypad::Operator(std::string_view name) {
  state_.firstOperand = display_;
  display_ = "0";
  state_.entryFlag = false;
  state_.pendingOperator = std::string(name);
}

Keypad::Typed Keypad::TypeCharacter(int code) {
  const bool decimal = state_.currentBase == 10;
  switch (code) {
    case 8:
      Backspace();
      return {true, std::nullopt};
    case 27:
      ClearEntry();
      return {true, std::nullopt};
    case 13:
    case '=':
      return {true, Equals()};
    default:
      break;
  }
  // The operator keys; Mod, like its key, only in base 10.
  const std::pair<int, std::string_view> operators[] = {
      {'+', operation::kAdd},    {'-', operation::kSubtract},   {'*', operation::kMultiply},
      {'/', operation::kDivide}, {'\\', operation::kIntDivide}, {'^', operation::kPower},
      {'%', operation::kMod}};
  for (const auto &[character, name] : operators) {
    if (code != character) continue;
    if (name == operation::kMod && !decimal) return {false, std::nullopt};
    Operator(name);
    return {true, std::nullopt};
  }
  if (code == '.' && decimal) {
    Point();
    return {true, std::nullopt};
  }
  if (code < 0 || code > 0x7f || !DigitOfBase(static_cast<char>(code), state_.currentBase)) {
    return {false, std::nullopt};
  }
  Digit(static_cast<char>(std::toupper(code)));
  return {true, std::nullopt};
}

namespace {

// The pending operation on two base-10 operands.
Result<UnlNum> Calculate(std::string_view operation, const std::string &first,
                         const std::string &second, std::int32_t places) {
  if (operation == operation::kPower) {
    if (second.find_first_of(".-") != std::string::npos) {
      return KeypadError{KeypadErrorCode::ExponentNotWhole};
    }
    return BoundedPower(ParseOperand(first), ExponentOf(second));
  }
  const UnlNum a = ParseOperand(first);
  const UnlNum b = ParseOperand(second);
  const bool division = operation == operation::kDivide || operation == operation::kIntDivide;
  if (division && b.IsZero()) return KeypadError{KeypadErrorCode::ZeroDivisor};
  if (operation == operation::kMultiply) return BoundedProduct(a, b);
  if (operation == operation::kDivide && places > bounds::kResultDigits) {
    return KeypadError{KeypadErrorCode::ResultTooLarge};
  }
  return Compute(operation, a, b, places);
}

}  // namespace

std::optional<KeypadError> Keypad::Equals() {
  std::optional<KeypadError> error;
  if (!state_.firstOperand.empty() && !state_.pendingOperator.empty()) {
    std::string first = state_.firstOperand;
    std::string second = display_;
    const int base = state_.currentBase;
    // Operands come to base 10 for the arithmetic; a text with "." or "-" can only be a
    // base-10 text already.
    const auto toDecimal = [base](std::string &operand) {
      if (operand.find_first_of(".-") == std::string::npos)
        operand = ConvertRadix(operand, base, 10);
    };
    toDecimal(first);
    toDecimal(second);

    const Result<UnlNum> value = Calculate(state_.pendingOperator, first, second,
                                           ToInteger(TextToNumber(state_.decimalPlacesText)));
    std::string result;
    if (value) {
      result = value->ToText();
    } else {
      error = value.error();
    }

    bool shown = false;
    if (base != 10) {
      if (result.find('-') != std::string::npos) {
        display_ = "Error";
        state_.firstOperand = result;
        state_.pendingOperator.clear();
        state_.entryFlag = false;
        shown = true;
      } else if (!result.empty()) {
        result = FromDecimal(result, base);
      }
    } else if (result.find('.') != std::string::npos) {
      result = TrimDecimals(result, state_.decimalPlacesText);
    }
    if (!shown) {
      display_ = result;
      state_.firstOperand = result;
      state_.pendingOperator.clear();
    }
  }
  if (display_.empty()) {
    display_ = "0";
    state_.firstOperand = "0";
  }
  return error;
}

std::optional<KeypadError> Keypad::ChangeBase(int target) {
  if (target != 10 && display_.find_first_of(".-") != std::string::npos) {
    return KeypadError{KeypadErrorCode::BaseChangeRefused, target};
  }
  display_ = ConvertRadix(display_, state_.currentBase, target);
  state_.currentBase = target;
  return std::nullopt;
}

std::optional<KeypadError> Keypad::Function(FunctionKey key) {
  if (key == FunctionKey::DegreesRadians) {
    // Double arithmetic with the ten-decimal pi the key has always used.
    constexpr double kPi = 3.1415926535;
    const double v = TextToNumber(display_);
    const double w = state_.degreesShown ? (v * kPi) / 180 : (v * 180) / kPi;
    display_ = NumberToText(w);
    state_.degreesShown = !state_.degreesShown;
    return std::nullopt;
  }
  // Squares and cubes, the keys enabled in every base, compute on the number in the base
  // shown, as "=" does; the other keys work in base 10 only.
  const int base = state_.currentBase;
  const UnlNum x = ParseOperand(base == 10 ? display_ : ConvertRadix(display_, base, 10));
  const std::int32_t places = ToInteger(TextToNumber(state_.precisionText));
  const bool trigonometric = key == FunctionKey::Sin || key == FunctionKey::Cos ||
                             key == FunctionKey::Tan || key == FunctionKey::Cot;
  // The settings window keeps the precision small; a hand-edited file could ask for
  // thousands of series terms of ever longer powers, which would freeze the keypad for
  // hours. Cutting it silently would show fewer decimals than the setting promises.
  if (trigonometric && places > bounds::kTrigonometryPlaces) {
    return KeypadError{KeypadErrorCode::TrigonometryPlaces};
  }
  Result<UnlNum> y = UnlNum();
  switch (key) {
    case FunctionKey::Sin:
      y = UnlNum::Sin(x, places);
      break;
    case FunctionKey::Cos:
      y = UnlNum::Cos(x, places);
      break;
    case FunctionKey::Tan:
      y = UnlNum::Tan(x, places);
      break;
    case FunctionKey::Cot:
      y = UnlNum::Cot(x, places);
      break;
    case FunctionKey::Abs:
      y = UnlNum::Abs(x);
      break;
    case FunctionKey::Int:
      y = UnlNum::IntPart(x);
      break;
    case FunctionKey::Square:
      y = BoundedPower(x, 2);
      break;
    case FunctionKey::Cube:
      y = BoundedPower(x, 3);
      break;
    case FunctionKey::DegreesRadians:
      break;
  }
  if (!y) return y.error();
  std::string result = y->ToText();
  if (base != 10) {
    display_ = FromDecimal(result, base);
  } else if (key != FunctionKey::Int && result.find('.') != std::string::npos) {
    display_ = TrimDecimals(result, state_.decimalPlacesText);
  } else {
    display_ = std::move(result);
  }
  return std::nullopt;
}

std::string Keypad::FromDecimal(const std::string &result, int base) const {
  // A fraction shows the conversion's refusal of the point, after the cut of its decimals.
  return ConvertRadix(result.find('.') == std::string::npos
                          ? result
                          : TrimDecimals(result, state_.decimalPlacesText),
                      10, base);
}
