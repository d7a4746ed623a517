#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calculator/calculator_state.hpp"
#include "calculator/keypad_error.hpp"
#include "engine/bignum/unl_num.hpp"

// Cuts the digits after the point of a result down to the decimal places the setting
// asks for; never rounds ("3.14159265" keeps "3.14159" with 5 places, "3.75" keeps "3."
// with 0 places, trailing zeros the cut exposes stay).
std::string TrimDecimals(std::string_view result, std::string_view decimalPlacesText);

// Which keys a base enables; every other key is always enabled.
struct EnabledKeys {
  bool letters;       // A to F
  bool twoToSeven;    // 2 to 7
  bool eightAndNine;  // 8 and 9
  bool decimalOnly;   // Mod, Sin, Cos, Tan, Cotan, Abs, Int, C/R, ".", "+/-"
};
EnabledKeys KeysEnabledIn(int base);

// The function keys, which act at once on the number in the display.
enum class FunctionKey { Sin, Cos, Tan, Cot, Abs, Int, Square, Cube, DegreesRadians };

// The keypad calculator without its window: the display text, the calculator's state and
// every rule of what a key does to them. The window forwards each key and shows what the
// key returns and the display; nothing else changes the state.
class Keypad {
 public:
  using Operation = CalculatorState::Operation;

  // What a key did, besides the new display.
  struct Outcome {
    // A message box to show before the new display.
    std::optional<KeypadError> message;
    // The display shows a new result, a number of the current base, for the history.
    bool result = false;
  };

  // Starts as the main window's creation step leaves the calculator: display "0", base
  // 10, first operand "0", nothing pending. The settings texts are the state's.
  explicit Keypad(CalculatorState &state);

  const std::string &Display() const { return display_; }
  const CalculatorState &State() const { return state_; }

  // The "计算精度" and "小数保留位数" settings, as stored: the next key uses them.
  void UseSettings(std::string precisionText, std::string decimalPlacesText);

  // Entry keys.
  Outcome Digit(char digit);  // "0" to "9", "A" to "F"
  Outcome Point();
  Outcome Backspace();
  Outcome ChangeSign();
  Outcome ClearEntry();
  Outcome ClearAll();

  // A number of the current base, as the paste reader gives it or the history keeps it,
  // entered as if typed: the next digit continues it, and a pending operation stays.
  Outcome Enter(std::string number);
  // Text from the clipboard: the number it holds (ReadPastedNumber), or why it holds none.
  Outcome Paste(std::string_view text);

  // Operator keys: remember the display as the first operand, and the operation.
  Outcome Operator(Operation operation);

  // "=": computes the pending operation. Refuses, showing "0" afterwards, an exponent x^y
  // does not take, a zero divisor of "/" and "\", and a result too large.
  Outcome Equals();

  // A base radio button. Refuses (and changes nothing) when the target is 16, 8 or 2 and
  // the display holds a "." or a "-". Numbers of any length convert.
  Outcome ChangeBase(int target);

  // Refuses (display unchanged) a result too large and a precision setting too large
  // for the trigonometric keys. X^2 and x^3 compute on the number in the base shown.
  Outcome Function(FunctionKey key);

  // A character typed into the display (Backspace 8, Enter 13, Esc 27, or the character):
  // the digits of the base, the point in base 10, "+" "-" "*" "/" "\" "^" for the operator
  // keys and "%" for Mod where it is enabled, Enter and "=" for equals. Nothing for a
  // character that is no key of the calculator in this base.
  std::optional<Outcome> TypeCharacter(int code);

 private:
  // Runs a key that computes. When the work runs out of memory the key changes nothing
  // and says so.
  template <class Key>
  Outcome Computing(Key key);

  // The steps of "=": the two operands as numbers, the operation on them, and the result
  // shown in the base.
  Result<UnlNum> Calculate(Operation operation, const std::string &first,
                           const std::string &second) const;
  Outcome ShowResult(const UnlNum &value);
  Outcome Refuse(KeypadError error);

  // A display text as an operand in the current base: a text that is no number is 0.
  UnlNum Operand(const std::string &text) const;
  // A result as the display writes it in the current base, and whether that is a number.
  struct Written {
    std::string text;
    bool number;
  };
  Written InBase(const UnlNum &value) const;

  CalculatorState &state_;
  std::string display_;
};
