#pragma once
// The short instructions text shown in the instructions window.

#include <QString>

namespace quintolo {

// The sixteen lines of the instructions, joined by "\n" (no line break after the last).
QString InstructionsText();

} // namespace quintolo
