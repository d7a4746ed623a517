#pragma once

struct AppGlobals;
class QWidget;

// Opens a tool window as a dialog over the window it is opened from (centred over it, and
// kept above it by the window manager); returns when the user has closed it. Each opening
// builds the window afresh; what it keeps between openings lives in AppGlobals.
void OpenExpressionCurveWindow(AppGlobals &globals, QWidget *opener);
void OpenEquationStatsWindow(AppGlobals &globals, QWidget *opener);
void OpenCalculusWindow(AppGlobals &globals, QWidget *opener);
void OpenComplexWindow(AppGlobals &globals, QWidget *opener);
void OpenMatrixWindow(AppGlobals &globals, QWidget *opener);
void OpenFourierWindow(AppGlobals &globals, QWidget *opener);
