/*
 * Maps each pending operation to the name its key gives it, or an empty view when nothing is
 * pending.
 */
#include "calculator/calculator_state.hpp"

std::string_view NameOf(CalculatorState::Operation operation) {
  // In the order of the enumeration.
  static constexpr std::string_view kNames[] = {"加", "减", "乘", "除", "整除", "求余", "N次方"};
  return kNames[static_cast<int>(operation)];
}

std::string_view CalculatorState::PendingName() const {
  return pendingOperator ? NameOf(*pendingOperator) : std::string_view();
}
