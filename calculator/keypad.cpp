#include "calculator/keypad.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <new>
#include <stdexcept>
#include <utility>

#include "calculator/convert_radix.hpp"
#include "calculator/keypad_result_bound.hpp"
#include "calculator/pasted_number.hpp"
#include "engine/bignum/radix.hpp"
#include "engine/bounds.hpp"
#include "platform/characters.hpp"
#include "services/number_text.hpp"

namespace {

using Operation = Keypad::Operation;

bool HasPointOrSign(std::string_view text) { return text.find_first_of(".-") != text.npos; }

// The exponent of x^y. Beyond the 32-bit range it stays at the largest 32-bit number of
// the same parity: only the powers of 1 and -1 (and 0) are that long and not refused, and
// their value depends on nothing but the parity.
std::int64_t ExponentOf(const UnlNum &y) {
  constexpr std::int64_t kLargest = std::numeric_limits<std::int32_t>::max();
  const std::vector<UnlNum::Group> &groups = y.IntegerGroups();
  const bool odd = groups.front() % 2 == 1;
  std::int64_t exponent = groups.front();
  if (groups.size() == 2) exponent += std::int64_t{groups[1]} * UnlNum::kGroupBase;
  if (groups.size() > 2 || exponent > kLargest) exponent = odd ? kLargest : kLargest - 1;
  return exponent;
}

UnlNum Compute(Operation operation, const UnlNum &a, const UnlNum &b, std::int32_t places) {
  switch (operation) {
    case Operation::Add:
      return UnlNum::Add(a, b);
    case Operation::Subtract:
      return UnlNum::Subtract(a, b);
    case Operation::Multiply:
      return UnlNum::Multiply(a, b);
    case Operation::Divide:
      return UnlNum::Divide(a, b, places);
    case Operation::IntDivide:
      return UnlNum::IntDivide(a, b);
    case Operation::Mod:
      return UnlNum::Mod(a, b);
    case Operation::Power:
      break;
  }
  return UnlNum();
}

const KeypadError kOutOfMemory{KeypadErrorCode::OutOfMemory};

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

Keypad::Keypad(CalculatorState &state) : state_(state), display_("0") {
  state_.currentBase = 10;
  state_.entryFlag = false;
  state_.firstOperand = display_;
  state_.pendingOperator.reset();
  state_.degreesShown = false;
}

void Keypad::UseSettings(std::string precisionText, std::string decimalPlacesText) {
  state_.precisionText = std::move(precisionText);
  state_.decimalPlacesText = std::move(decimalPlacesText);
}

// ---- Running a key ---------------------------------------------------------------------

template <class Key>
Keypad::Outcome Keypad::Computing(Key key) {
  // The work may fail half-way: it runs on the state after a copy of it is kept, and the
  // copy comes back when memory ran out, whether the engine said so by a 0 it counted
  // (UnlNum::Exhaustions) or by an exception.
  const std::uint64_t exhaustions = UnlNum::Exhaustions();
  std::optional<std::pair<CalculatorState, std::string>> before;
  try {
    before.emplace(state_, display_);
    Outcome outcome = key();
    if (UnlNum::Exhaustions() == exhaustions) return outcome;
  } catch (const std::bad_alloc &) {
  } catch (const std::length_error &) {
  }
  if (before) {
    state_ = std::move(before->first);
    display_ = std::move(before->second);
  }
  return {kOutOfMemory};
}

// ---- Entry keys --------------------------------------------------------------------------
// Each of them allocates at most once, before it changes anything: when that fails,
// nothing has changed.

Keypad::Outcome Keypad::Digit(char digit) {
  if (!state_.entryFlag) {
    display_ = std::string(1, digit);
    state_.entryFlag = true;
  } else if (display_ == "0") {
    display_ = std::string(1, digit);
  } else {
    display_ += digit;
  }
  return {};
}

Keypad::Outcome Keypad::Point() {
  if (display_.find('.') != std::string::npos) return {};
  display_ += '.';
  state_.entryFlag = true;
  return {};
}

Keypad::Outcome Keypad::Backspace() {
  if (display_ == "0") return {};
  // A whole character of a message text, never half of a Chinese one.
  const std::size_t last = utf8::LengthBefore(display_, display_.size());
  if (display_.size() <= last) {
    display_ = "0";
  } else {
    display_.resize(display_.size() - last);
  }
  return {};
}

Keypad::Outcome Keypad::ChangeSign() {
  if (display_.find('-') == std::string::npos) {
    if (display_ != "0") display_.insert(0, "-");
  } else {
    // Normally the leading "-"; a "-" inside a message text still takes the first
    // character, as the key always has.
    display_.erase(0, utf8::At(display_, 0).length);
  }
  return {};
}

Keypad::Outcome Keypad::ClearEntry() {
  display_ = "0";
  if (!state_.firstOperand.empty()) {
    state_.firstOperand.clear();
    state_.entryFlag = false;
  }
  return {};
}

Keypad::Outcome Keypad::ClearAll() {
  display_ = "0";
  state_.firstOperand.clear();
  state_.pendingOperator.reset();
  state_.entryFlag = false;
  return {};
}

Keypad::Outcome Keypad::Enter(std::string number) {
  display_ = std::move(number);
  state_.entryFlag = true;
  return {};
}

Keypad::Outcome Keypad::Paste(std::string_view text) {
  return Computing([&]() -> Outcome {
    Result<std::string> number = ReadPastedNumber(text, state_.currentBase);
    if (!number) return {number.error()};
    return Enter(std::move(*number));
  });
}

Keypad::Outcome Keypad::Operator(Operation operation) {
  try {
    state_.firstOperand = display_;
  } catch (const std::bad_alloc &) {
    return {kOutOfMemory};
  }
  display_ = "0";
  state_.entryFlag = false;
  state_.pendingOperator = operation;
  return {};
}

std::optional<Keypad::Outcome> Keypad::TypeCharacter(int code) {
  const bool decimal = state_.currentBase == 10;
  switch (code) {
    case 8:
      return Backspace();
    case 27:
      return ClearEntry();
    case 13:
    case '=':
      return Equals();
    case '.':
      if (decimal) return Point();
      return std::nullopt;
    default:
      break;
  }
  // The operator keys; Mod, like its key, only in base 10.
  const std::pair<int, Operation> operators[] = {
      {'+', Operation::Add},    {'-', Operation::Subtract},   {'*', Operation::Multiply},
      {'/', Operation::Divide}, {'\\', Operation::IntDivide}, {'^', Operation::Power},
      {'%', Operation::Mod}};
  for (const auto &[character, operation] : operators) {
    if (code != character) continue;
    if (operation == Operation::Mod && !decimal) return std::nullopt;
    return Operator(operation);
  }
  const int value = code < 0 ? -1 : DigitValue(static_cast<char32_t>(code), state_.currentBase);
  if (value < 0) return std::nullopt;
  return Digit(DigitCharacter(value));
}

// ---- Equals ------------------------------------------------------------------------------

Keypad::Outcome Keypad::Equals() {
  if (state_.firstOperand.empty() || !state_.pendingOperator) return {};
  return Computing([&] {
    const Result<UnlNum> value = Calculate(*state_.pendingOperator, state_.firstOperand, display_);
    return value ? ShowResult(*value) : Refuse(value.error());
  });
}

UnlNum Keypad::Operand(const std::string &text) const {
  // Only a base-10 text holds a point or a sign; any other text, a message left in the
  // display for one, counts as 0.
  const int base = state_.currentBase;
  UnlNum value;
  if (base == 10 || HasPointOrSign(text)) {
    UnlNum::FromText(text, value);
  } else if (const std::optional<radix::Digits> digits = DigitsOfText(text, base)) {
    value = radix::NumberOf(*digits, base);
  }
  return value;
}

Result<UnlNum> Keypad::Calculate(Operation operation, const std::string &first,
                                 const std::string &second) const {
  if (operation == Operation::Power) {
    if (HasPointOrSign(second)) return KeypadError{KeypadErrorCode::ExponentNotWhole};
    return BoundedPower(Operand(first), ExponentOf(Operand(second)));
  }
  const UnlNum a = Operand(first);
  const UnlNum b = Operand(second);
  const std::int32_t places = ToInteger(TextToNumber(state_.decimalPlacesText));
  switch (operation) {
    case Operation::Divide:
      if (places > bounds::kResultDigits) return KeypadError{KeypadErrorCode::ResultTooLarge};
      [[fallthrough]];
    case Operation::IntDivide:
      if (b.IsZero()) return KeypadError{KeypadErrorCode::ZeroDivisor};
      break;
    case Operation::Multiply:
      return BoundedProduct(a, b);
    default:
      break;
  }
  return Compute(operation, a, b, places);
}

Keypad::Written Keypad::InBase(const UnlNum &value) const {
  const int base = state_.currentBase;
  // No negative numbers in the other bases.
  if (base != 10 && value.IsNegative()) return {"Error", false};
  if (base != 10 && Decimals(value) == 0) {
    return {TextOfDigits(radix::DigitsOf(value, base)), true};
  }
  std::string text = TrimDecimals(value.ToText(), state_.decimalPlacesText);
  if (base == 10) {
    // A negative decimal places setting may cut a result down to nothing or a lone "-".
    const bool number = !text.empty() && text != "-";
    return {std::move(text), number};
  }
  // A fraction has no digits in the other bases: the display says so, as a conversion of
  // its decimal text does.
  Result<std::string> converted = ConvertRadix(text, 10, base);
  if (converted) return {std::move(*converted), true};
  return {ErrorText(converted.error()), false};
}

Keypad::Outcome Keypad::ShowResult(const UnlNum &value) {
  Written written = InBase(value);
  state_.pendingOperator.reset();
  if (state_.currentBase != 10 && value.IsNegative()) {
    // "Error", and the result in base 10 as the first operand of what follows.
    state_.firstOperand = value.ToText();
    state_.entryFlag = false;
  } else {
    if (written.text.empty()) written.text = "0";
    state_.firstOperand = written.text;
  }
  display_ = std::move(written.text);
  return {std::nullopt, written.number};
}

Keypad::Outcome Keypad::Refuse(KeypadError error) {
  display_ = "0";
  state_.firstOperand = display_;
  state_.pendingOperator.reset();
  return {std::move(error)};
}

// ---- Base buttons and function keys ----------------------------------------------------

Keypad::Outcome Keypad::ChangeBase(int target) {
  if (target != 10 && HasPointOrSign(display_)) {
    return {KeypadError{KeypadErrorCode::BaseChangeRefused, target}};
  }
  return Computing([&] {
    // A display that is no number of its base shows why, as the conversion words it.
    Result<std::string> converted = ConvertRadix(display_, state_.currentBase, target);
    display_ = converted ? std::move(*converted) : ErrorText(converted.error());
    state_.currentBase = target;
    return Outcome{};
  });
}

Keypad::Outcome Keypad::Function(FunctionKey key) {
  if (key == FunctionKey::DegreesRadians) {
    // Double arithmetic with the ten-decimal pi the key has always used.
    constexpr double kPi = 3.1415926535;
    const double v = TextToNumber(display_);
    const double w = state_.degreesShown ? (v * kPi) / 180 : (v * 180) / kPi;
    display_ = NumberToText(w);
    state_.degreesShown = !state_.degreesShown;
    // A number unless it took an exponent or is no number at all ("1.#INF").
    return {std::nullopt, display_.find_first_not_of("-.0123456789") == std::string::npos};
  }
  const std::int32_t places = ToInteger(TextToNumber(state_.precisionText));
  const bool trigonometric = key == FunctionKey::Sin || key == FunctionKey::Cos ||
                             key == FunctionKey::Tan || key == FunctionKey::Cot;
  // The settings window keeps the precision small; a hand-edited file could ask for
  // thousands of series terms of ever longer powers, which would freeze the keypad for
  // hours. Cutting it silently would show fewer decimals than the setting promises.
  if (trigonometric && places > bounds::kTrigonometryPlaces) {
    return {KeypadError{KeypadErrorCode::TrigonometryPlaces}};
  }
  return Computing([&]() -> Outcome {
    // Squares and cubes, the keys enabled in every base, compute on the number in the
    // base shown, as "=" does; the other keys work in base 10 only.
    const UnlNum x = Operand(display_);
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
    if (!y) return {y.error()};
    Written written = InBase(*y);
    display_ = std::move(written.text);
    return {std::nullopt, written.number};
  });
}
