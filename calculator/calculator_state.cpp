#include "calculator/calculator_state.hpp"

std::string_view NameOf(CalculatorState::Operation operation) {
  using Operation = CalculatorState::Operation;
  switch (operation) {
    case Operation::Add:
      return "加";
    case Operation::Subtract:
      return "减";
    case Operation::Multiply:
      return "乘";
    case Operation::Divide:
      return "除";
    case Operation::IntDivide:
      return "整除";
    case Operation::Mod:
      return "求余";
    case Operation::Power:
      return "N次方";
  }
  return {};
}

std::string_view CalculatorState::PendingName() const {
  return pendingOperator ? NameOf(*pendingOperator) : std::string_view();
}
