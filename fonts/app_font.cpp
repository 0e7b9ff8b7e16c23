#include "fonts/app_font.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QPointer>
#include <QStringList>

namespace quintolo {

namespace {

// The families asked for. A family that is installed is asked for alone: for a family it does
// not have (MS Sans Serif, on nearly every Linux desktop), the toolkit works out a whole list of
// fallbacks at once before it tries the next one named, and it does so again for a family it
// finds while others follow it in the request, some 5 ms each at start-up. A single family has
// its fallbacks worked out only when a character is missing from it.
QStringList chooseFamilies() {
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

// The choice, made once for as long as the fonts stay as they are: each question for a family
// runs it through fontconfig's substitutions afresh, about a tenth of a millisecond, and every
// window and control asks. A font added or removed while the program runs, or a new
// application object, makes the choice anew.
const QStringList& appFamilies() {
    static QStringList chosen;
    static QPointer<QObject> watch;
    if (!watch && qGuiApp) {
        watch = new QObject(qGuiApp);
        QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, watch,
                         [] { chosen.clear(); });
        chosen.clear();
    }
    if (chosen.isEmpty()) {
        chosen = chooseFamilies();
    }
    return chosen;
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
