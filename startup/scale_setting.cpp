#include "startup/scale_setting.h"

#include <cmath>
#include <cstdlib>

namespace quintolo {

std::string DropUnusableScale() {
    const char* setting = std::getenv("QT_SCALE_FACTOR");
    if (!setting || !*setting) {
        return {};
    }
    // The toolkit reads the number in the C locale, as strtod does before setlocale().
    char* end = nullptr;
    const double scale = std::strtod(setting, &end);
    if (*end == '\0' && std::isfinite(scale) && scale >= SmallestScale && scale <= LargestScale) {
        return {};
    }
    std::string line = std::string("quintolo: QT_SCALE_FACTOR=") + setting +
                       " ist kein brauchbarer Maßstab (erlaubt: 0.25 bis 8) und bleibt unbeachtet.";
    unsetenv("QT_SCALE_FACTOR");
    return line;
}

} // namespace quintolo
