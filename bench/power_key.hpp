#pragma once

// "2", x^y, the exponent, "=" on the keypad model in base 10; the display it leaves.

#include <string>
#include <string_view>

#include "calculator/keypad.hpp"

inline std::string PowerKeyDisplay(std::string_view exponent) {
  CalculatorState calculator;
  calculator.decimalPlacesText = "5";
  Keypad keypad(calculator);
  keypad.Digit('2');
  keypad.Operator(Keypad::Operation::Power);
  for (char digit : exponent) keypad.Digit(digit);
  keypad.Equals();
  return keypad.Display();
}
