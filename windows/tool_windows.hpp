#pragma once

struct ToolWindowValues;
class QWidget;

// Opens a tool window as a dialog over the window it is opened from (centred over it, and
// kept above it by the window manager); returns when the user has closed it. Each opening
// builds the window afresh; what it keeps between openings lives in ToolWindowValues.
void OpenExpressionCurveWindow(ToolWindowValues &values, QWidget *opener);
void OpenEquationStatsWindow(ToolWindowValues &values, QWidget *opener);
void OpenCalculusWindow(ToolWindowValues &values, QWidget *opener);
void OpenComplexWindow(ToolWindowValues &values, QWidget *opener);
void OpenMatrixWindow(ToolWindowValues &values, QWidget *opener);
void OpenFourierWindow(ToolWindowValues &values, QWidget *opener);
