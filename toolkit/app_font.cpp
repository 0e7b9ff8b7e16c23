#include "toolkit/app_font.h"

#include <QFontDatabase>
#include <QStringList>

namespace quintolo {

namespace {

// The first of the families preferred that is installed, alone: for a family it does not have,
// the toolkit works out a whole list of fallbacks at once (some 5 ms at start-up for each) before
// it tries the next one named, and so it does for a family found while others follow it in the
// request. A single family has its fallbacks worked out only if a character is missing.
const QStringList& appFamilies() {
    static const QStringList families = [] {
        // Liberation Sans keeps the classic font's widths closest, so labels fit their cells.
        for (const QString& family :
             {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
              QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")}) {
            if (QFontDatabase::hasFamily(family)) {
                return QStringList{family};
            }
        }
        return QStringList{QStringLiteral("Sans Serif")};
    }();
    return families;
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
