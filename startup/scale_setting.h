#pragma once
// Before the application object exists: a scale that no screen can use (zero, negative, not a
// number, infinite, or so large that the windows' sizes overflow or take gigabytes) is dropped,
// so that the game starts at its own size instead of hanging or drawing windows of 65,000
// pixels. The toolkit takes a scale from three settings: QT_SCALE_FACTOR for every screen,
// QT_SCREEN_SCALE_FACTORS for each screen, and QT_FONT_DPI, the dots per inch it then assumes.

#include <string>

namespace quintolo {

// The smallest and largest QT_SCALE_FACTOR kept, and each factor of QT_SCREEN_SCALE_FACTORS.
inline constexpr double SmallestScale = 0.25;
inline constexpr double LargestScale = 8;
// The lowest and highest QT_FONT_DPI kept.
inline constexpr long LowestFontDpi = 24;
inline constexpr long HighestFontDpi = 960;

// Removes a QT_SCALE_FACTOR outside SmallestScale to LargestScale, or one that is not a number,
// from the environment; returns the one line that says so, or an empty string where it stands.
std::string DropUnusableScale();

// The same for QT_SCREEN_SCALE_FACTORS, a list of factors separated by ";", each alone or after
// a screen's name and "=": the whole setting goes when one of its factors is unusable.
std::string DropUnusableScreenScales();

// The same for QT_FONT_DPI outside LowestFontDpi to HighestFontDpi, or not a whole number.
std::string DropUnusableFontDpi();

} // namespace quintolo
