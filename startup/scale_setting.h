#pragma once
// Before the application object exists: a scale factor that no screen can use (zero, negative,
// not a number, infinite, or so large that the windows' sizes overflow) is dropped, so that the
// game starts at its own size instead of hanging or drawing windows of 65,000 pixels.

#include <string>

namespace quintolo {

// The smallest and largest QT_SCALE_FACTOR kept.
inline constexpr double SmallestScale = 0.25;
inline constexpr double LargestScale = 8;

// Removes a QT_SCALE_FACTOR outside SmallestScale to LargestScale, or one that is not a number,
// from the environment; returns the one line that says so, or an empty string where it stands.
std::string DropUnusableScale();

} // namespace quintolo
