#include "ui/scale_setting.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace quintolo {

namespace {

// Whether the text is a scale the windows can take. The toolkit reads the number in the C
// locale, as strtod does before setlocale().
bool UsableScale(const std::string& text) {
    char* end = nullptr;
    const double scale = std::strtod(text.c_str(), &end);
    return !text.empty() && *end == '\0' && std::isfinite(scale) && scale >= SmallestScale &&
           scale <= LargestScale;
}

// The setting's value, or nothing where it is not set or empty.
const char* Setting(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

// Removes the setting and returns the line that says so.
std::string Dropped(const char* name, const char* value, const std::string& why) {
    std::string line =
        std::string("quintolo: ") + name + '=' + value + ' ' + why + " und bleibt unbeachtet.";
    unsetenv(name);
    return line;
}

} // namespace

std::string DropUnusableScale() {
    const char* setting = Setting("QT_SCALE_FACTOR");
    if (!setting || UsableScale(setting)) {
        return {};
    }
    return Dropped("QT_SCALE_FACTOR", setting,
                   "ist kein brauchbarer Maßstab (erlaubt: 0.25 bis 8)");
}

std::string DropUnusableScreenScales() {
    const char* setting = Setting("QT_SCREEN_SCALE_FACTORS");
    if (!setting) {
        return {};
    }
    // The toolkit skips empty entries and takes the factor after the last "=" of an entry.
    std::string_view rest = setting;
    bool usable = true;
    while (usable && !rest.empty()) {
        const std::string_view entry = rest.substr(0, rest.find(';'));
        rest.remove_prefix(std::min(rest.size(), entry.size() + 1));
        if (!entry.empty()) {
            const std::size_t equals = entry.rfind('=');
            usable = UsableScale(
                std::string(equals == std::string_view::npos ? entry : entry.substr(equals + 1)));
        }
    }
    if (usable) {
        return {};
    }
    return Dropped("QT_SCREEN_SCALE_FACTORS", setting,
                   "enthält einen unbrauchbaren Maßstab (erlaubt: 0.25 bis 8 je Bildschirm)");
}

std::string DropUnusableFontDpi() {
    const char* setting = Setting("QT_FONT_DPI");
    if (!setting) {
        return {};
    }
    // The toolkit reads it as a whole number in C's ways: decimal, 0x for hex, 0 for octal.
    char* end = nullptr;
    errno = 0;
    const long dpi = std::strtol(setting, &end, 0);
    if (*end == '\0' && errno == 0 && dpi >= LowestFontDpi && dpi <= HighestFontDpi) {
        return {};
    }
    return Dropped("QT_FONT_DPI", setting,
                   "ist keine brauchbare Schriftauflösung (erlaubt: 24 bis 960)");
}

} // namespace quintolo
