#include "speech/cross_out_texts.h"

#include "game/score_sheet.h"
#include "game/scoring.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace quintolo {
namespace {

const TWertung& CurrentColumn(const Spielstand& S) {
    return S.Wertung.at(static_cast<std::size_t>(S.Spieler));
}

// "Zweiter" for the second five of a kind of the player: the one in "Quintolo" and one for
// every 100 of the bonus before this one (the upper rows' 35 stays below 100).
QString Ordinal(const TWertung& Spalte) {
    static const std::array<const char*, 11> ordinals{"Zweiter",  "Dritter", "Vierter", "Fünfter",
                                                      "Sechster", "Siebter", "Achter",  "Neunter",
                                                      "Zehnter",  "Elfter",  "Zwölfter"};
    const auto before = static_cast<std::size_t>(std::max(0, Spalte.Bonus / QuintoloBonus));
    return before < ordinals.size() ? QString::fromUtf8(ordinals[before])
                                    : QStringLiteral("Weiterer");
}

// "1 Einer, 3 Dreier, 13 Chance": the rows the entry may name, with the numbers to type.
QString OpenRows(const TWertung& Spalte) {
    QStringList open;
    for (int zeile = ErsteZeile; zeile <= LetzteZeile; ++zeile) {
        if (OffenZumStreichen(Spalte, zeile)) {
            open << QString::number(zeile) + QLatin1Char(' ') +
                        QString::fromStdString(Zeilenname(zeile));
        }
    }
    return open.isEmpty() ? QStringLiteral("keine") : open.join(QStringLiteral(", "));
}

} // namespace

QString CrossOutDescription(const Spielstand& S, bool again) {
    if (S.Spieler < 1 || S.Spieler > MaxSpieler) {
        return QString();
    }
    const TWertung& spalte = CurrentColumn(S);
    return Ordinal(spalte) + QStringLiteral(" Quintolo: %1 Punkte. ").arg(QuintoloBonus) +
           (again ? QStringLiteral("Noch einmal: ") : QString()) +
           QStringLiteral("Welche Zeile streichen? Offen: ") + OpenRows(spalte);
}

QString CrossOutRefusal(const std::string& Eintrag) {
    const QString typed = QString::fromStdString(Eintrag).trimmed();
    int zeile = 0;
    try {
        zeile = LiesZeile(Eintrag);
    } catch (const KeinIntegerwert&) {
        return QString();
    }
    if (zeile == ZeileQuintolo) {
        return typed + QStringLiteral(": ") + QString::fromStdString(Zeilenname(zeile)) +
               QStringLiteral(" schon belegt");
    }
    if (!DarfGestrichenWerden(zeile)) {
        return typed + QStringLiteral(": keine Zeile zum Streichen");
    }
    return QString();
}

} // namespace quintolo
