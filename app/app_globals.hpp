#pragma once

#include "calculator/calculator_state.hpp"
#include "windows/tool_window_values.hpp"

// Everything that lives for the whole run: the program's files and what the tool windows
// keep (ToolWindowValues), and the keypad calculator's state. The main window and the
// tool windows are handed the parts they use.
struct AppGlobals : ToolWindowValues {
  CalculatorState calculatorState;
};
