#include "fonts/app_font.h"

#include <QFontDatabase>
#include <QStringList>

namespace quintolo {

namespace {

// The families asked for. A family that is installed is asked for alone: for a family it does
// not have (MS Sans Serif, on nearly every Linux desktop), the toolkit works out a whole list of
// fallbacks at once before it tries the next one named, and it does so again for a family it
// finds while others follow it in the request, some 5 ms each at start-up. A single family has
// its fallbacks worked out only when a character is missing from it.
QStringList appFamilies() {
    for (const QString& family :
         {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")}) {
        if (QFontDatabase::hasFamily(family)) {
            return {family};
        }
    }
    // Liberation Sans keeps the classic font's widths closest, so labels fit their cells; without
    // it, DejaVu Sans Condensed (a face of DejaVu Sans, found through the fallbacks) comes closest.
    return {QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans"),
            QStringLiteral("Sans Serif")};
}

} // namespace

QFont appFont(int pixelSize) {
    QFont font;
    font.setFamilies(appFamilies());
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace quintolo
