#pragma once

#include <QString>

// Where the program runs and which settings file it uses, fixed at start-up.
struct ProgramFiles {
  QString runDirectory;  // the directory the program runs from
  QString settingsPath;  // the settings file in use
};
