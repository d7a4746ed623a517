#pragma once

#include <QString>

#include "services/number_text.hpp"

// The number texts for the Qt side, which reads its texts straight from the controls.
inline double TextToNumber(const QString &text) { return TextToNumber(text.toStdString()); }
