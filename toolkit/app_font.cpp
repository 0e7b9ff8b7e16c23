#include "toolkit/app_font.h"

#include <QStringList>

namespace quintolo {

QFont appFont(int pixelSize) {
    QFont font;
    // Liberation Sans keeps the classic font's widths closest, so labels fit their cells.
    font.setFamilies(QStringList{QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                                 QStringLiteral("DejaVu Sans Condensed"),
                                 QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace quintolo
