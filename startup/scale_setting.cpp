#include "startup/scale_setting.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace quintolo {

namespace {

// Whether the text is a scale the windows can take. The toolkit reads the number in the C
// locale, as strtod does before setlocale().
bool UsableScale(std::string_view text) {
    const std::string number(text);
    char* end = nullptr;
    const double scale = std::strtod(number.c_str(), &end);
    return !number.empty() && *end == '\0' && std::isfinite(scale) && scale >= SmallestScale &&
           scale <= LargestScale;
}

// The toolkit skips empty entries and takes the factor after the last "=" of an entry.
bool UsableScreenScales(std::string_view setting) {
    while (!setting.empty()) {
        const std::string_view entry = setting.substr(0, setting.find(';'));
        setting.remove_prefix(std::min(setting.size(), entry.size() + 1));
        const std::size_t equals = entry.rfind('=');
        if (!entry.empty() &&
            !UsableScale(equals == std::string_view::npos ? entry : entry.substr(equals + 1))) {
            return false;
        }
    }
    return true;
}

// The toolkit reads it as a whole number in C's ways: decimal, 0x for hex, 0 for octal.
bool UsableFontDpi(std::string_view setting) {
    const std::string number(setting);
    char* end = nullptr;
    errno = 0;
    const long dpi = std::strtol(number.c_str(), &end, 0);
    return *end == '\0' && errno == 0 && dpi >= LowestFontDpi && dpi <= HighestFontDpi;
}

// Removes the setting where it is set and not usable; the line that says so, or nothing.
std::string Drop(const char* name, bool (*usable)(std::string_view), const char* why) {
    const char* value = std::getenv(name);
    if (!value || !*value || usable(value)) {
        return {};
    }
    std::string line =
        std::string("quintolo: ") + name + '=' + value + ' ' + why + " und bleibt unbeachtet.";
    unsetenv(name);
    return line;
}

} // namespace

std::string DropUnusableScale() {
    return Drop("QT_SCALE_FACTOR", UsableScale,
                "ist kein brauchbarer Maßstab (erlaubt: 0.25 bis 8)");
}

std::string DropUnusableScreenScales() {
    return Drop("QT_SCREEN_SCALE_FACTORS", UsableScreenScales,
                "enthält einen unbrauchbaren Maßstab (erlaubt: 0.25 bis 8 je Bildschirm)");
}

std::string DropUnusableFontDpi() {
    return Drop("QT_FONT_DPI", UsableFontDpi,
                "ist keine brauchbare Schriftauflösung (erlaubt: 24 bis 960)");
}

} // namespace quintolo
