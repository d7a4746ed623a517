#pragma once

#include <optional>
#include <string>
#include <string_view>

// The keypad calculator's state, kept program-wide. Texts are UTF-8. The keypad
// (calculator/keypad.hpp) alone changes it; the main window hands it the two settings at
// start-up and when the user saves them.
struct CalculatorState {
  // The operations of the operator keys.
  enum class Operation { Add, Subtract, Multiply, Divide, IntDivide, Mod, Power };

  int currentBase = 10;    // base of the display text: 16, 10, 8 or 2
  bool entryFlag = false;  // true: the next digit continues the display; false: replaces it
  std::string firstOperand;
  std::optional<Operation> pendingOperator;
  std::string precisionText;      // the "计算精度" setting, as stored
  std::string decimalPlacesText;  // the "小数保留位数" setting, as stored
  bool degreesShown = false;      // which way the next C/R press converts

  // The pending operation by the name its key gives it ("加", "减", "乘", "除", "整除",
  // "求余", "N次方"), or "" when there is none.
  std::string_view PendingName() const;
};

std::string_view NameOf(CalculatorState::Operation operation);
