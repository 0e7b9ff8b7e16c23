#include "speech/spoken_texts.h"

#include "game/row_rules.h"
#include "game/score_sheet.h"

#include <QStringList>

#include <algorithm>
#include <vector>

namespace quintolo {
namespace {

QString Name(const Spielstand& S, int Spieler) {
    return QString::fromStdString(S.Namen.at(static_cast<std::size_t>(Spieler)));
}

QString Label(int Zeile) {
    return QString::fromStdString(Zeilenname(Zeile));
}

QString Faces(const TWurf& Wurf) {
    QStringList faces;
    for (const auto face : Wurf) {
        faces << QString::number(face);
    }
    return faces.join(QStringLiteral(", "));
}

const TWertung& Column(const Spielstand& S, int Spieler) {
    return S.Wertung.at(static_cast<std::size_t>(Spieler));
}

// What a screen reader hears for a scored or crossed-out row's value.
QString Read(std::int32_t Punkte) {
    return Punkte == 0 ? QStringLiteral("gestrichen") : QString::fromStdString(Zellentext(Punkte));
}

// The words for "A, B und C".
QString Listed(const QStringList& names) {
    if (names.size() < 2) {
        return names.join(QString());
    }
    return names.mid(0, names.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" und ") +
           names.last();
}

} // namespace

QString RowOf(const Spielstand& S, int Zeile, int Spieler) {
    return Label(Zeile) + QStringLiteral(", ") + Name(S, Spieler);
}

QString RollText(const Spielstand& S, bool rolled) {
    const QString count = QStringLiteral("Wurf %1 von 3").arg(S.Versuch);
    if (!rolled) {
        return count + QStringLiteral(", kein Würfel rot: ") + Faces(S.Wurf);
    }
    return count + QStringLiteral(": ") + Faces(S.Wurf) + QStringLiteral(", alle nicht rot");
}

QString DiceText(const Spielstand& S, bool Rollt) {
    if (S.Spieler == 0) {
        return QStringLiteral("Würfel: kein Spiel");
    }
    const QString count = QStringLiteral("Wurf %1 von 3: ").arg(S.Versuch);
    if (Rollt) {
        return count + QStringLiteral("die Würfel rollen");
    }
    QStringList red;
    for (std::size_t i = 0; i < S.Rot.size(); ++i) {
        if (S.Rot[i]) {
            red << QString::number(i + 1);
        }
    }
    const QString marks = red.isEmpty() ? QStringLiteral("kein Würfel rot")
                                        : QStringLiteral("rot: Würfel ") + Listed(red);
    return count + Faces(S.Wurf) + QStringLiteral("; ") + marks;
}

QString StateText(const Spielstand& S, bool Rollt) {
    if (S.Spieler == 0) {
        return QStringLiteral("Stand: kein Spiel");
    }
    if (SpielBeendet(S)) {
        return GameOverText(S);
    }
    QString text = QStringLiteral("Runde %1, ").arg(S.Runde) + Name(S, S.Spieler) +
                   QStringLiteral(", ") + DiceText(S, Rollt);
    if (S.Gewertet) {
        text += QStringLiteral("; gewertet: ") + Label(S.Zeile);
    }
    text += QStringLiteral("; Summe %1").arg(Column(S, S.Spieler).Summe);
    if (S.Spielerzahl < 2) {
        return text;
    }
    std::int32_t best = Column(S, 1).Summe;
    for (int p = 2; p <= S.Spielerzahl; ++p) {
        best = std::max(best, Column(S, p).Summe);
    }
    QStringList leaders;
    for (int p = 1; p <= S.Spielerzahl; ++p) {
        if (Column(S, p).Summe == best) {
            leaders << Name(S, p);
        }
    }
    if (leaders.size() == S.Spielerzahl) {
        return text + QStringLiteral("; alle gleichauf mit %1").arg(best);
    }
    return text + QStringLiteral("; vorn: ") + Listed(leaders) + QStringLiteral(" %1").arg(best);
}

QString KeysText() {
    return QStringLiteral("Tasten: 1 bis 5 Würfel, W würfeln, n nächster, A Augen, S Stand, "
                          "O offene Zeilen, H Tipp, Strg+Z rückgängig, Pfeile wählen, "
                          "Alt+Pfeile blättern, Alt+Umschalt+Pfeil oder Bild offene Zeile, "
                          "Alt+Pfeil links oder rechts Mitspieler, Eingabe wählt, F10 Menü, "
                          "F1 Anleitung");
}

QString FilledCellText(int Zeile, const QString& Gezeigt) {
    if (Zeile >= ErsteZeile && Zeile <= LetzteZeile &&
        Gezeigt == QString::fromStdString(Zellentext(0))) {
        return Read(0);
    }
    return QString();
}

QString PickText(const Spielstand& S, std::int32_t BonusVorher) {
    const TWertung& spalte = Column(S, S.Spieler);
    QString text =
        RowOf(S, S.Zeile, S.Spieler) + QStringLiteral(": ") + Read(Wert(spalte, S.Zeile));
    if (spalte.Bonus > BonusVorher) {
        text += QStringLiteral(", Bonus %1").arg(spalte.Bonus - BonusVorher);
    }
    return text + QStringLiteral(", Summe %1").arg(spalte.Summe);
}

QString GameOverText(const Spielstand& S) {
    QStringList totals;
    QStringList winners;
    std::int32_t best = 0;
    for (int p = 1; p <= S.Spielerzahl; ++p) {
        best = p == 1 ? Column(S, p).Summe : std::max(best, Column(S, p).Summe);
    }
    for (int p = 1; p <= S.Spielerzahl; ++p) {
        totals << Name(S, p) + QStringLiteral(" %1").arg(Column(S, p).Summe);
        if (Column(S, p).Summe == best) {
            winners << Name(S, p);
        }
    }
    const QString verb =
        winners.size() == 1 ? QStringLiteral(" gewinnt") : QStringLiteral(" gewinnen");
    return QStringLiteral("Spielende: ") + totals.join(QStringLiteral(", ")) +
           QStringLiteral(". ") + Listed(winners) + verb;
}

QString BoxNote(const Spielstand& S, bool question) {
    if (S.Spieler < 1 || S.Spieler > MaxSpieler || S.Zeile < ErsteZeile || S.Zeile > Zeilenzahl) {
        return QString();
    }
    const QString where = RowOf(S, S.Zeile, S.Spieler);
    if (question) {
        return where;
    }
    if (IstSummenzeile(S.Zeile)) {
        return where + QStringLiteral(": Summenzeile");
    }
    const std::int32_t v = Wert(Column(S, S.Spieler), S.Zeile);
    return where + (v == 0 ? QStringLiteral(": schon gestrichen")
                           : QStringLiteral(": schon belegt mit ") + Read(v));
}

QString UndoText(const Spielstand& S, int Zeile) {
    if (S.Spieler < 1 || S.Spieler > MaxSpieler || Zeile < ErsteZeile || Zeile > Zeilenzahl) {
        return QStringLiteral("Rückgängig");
    }
    const QString where = QStringLiteral("Rückgängig: ") + RowOf(S, Zeile, S.Spieler);
    if (IstSummenzeile(Zeile)) {
        return where + QStringLiteral(": Summenzeile");
    }
    const std::int32_t v = Wert(Column(S, S.Spieler), Zeile);
    return where + QStringLiteral(": ") + (v == Offen ? QStringLiteral("frei") : Read(v));
}

QString HintRollText(const TWuerfelBits& Nochmal) {
    QStringList dice;
    for (std::size_t i = 0; i < Nochmal.size(); ++i) {
        if (Nochmal[i]) {
            dice << QString::number(i + 1);
        }
    }
    return QStringLiteral("Tipp: Würfel ") + Listed(dice) + QStringLiteral(" würfeln");
}

QString HintRowText(const Spielstand& S, int Zeile, bool WeitererQuintolo, int Streichen) {
    if (WeitererQuintolo) {
        const QString text =
            QStringLiteral("Tipp: ") + Label(Zeile) + QStringLiteral(", 100 Punkte");
        return Streichen > 0 ? text + QStringLiteral(", dann ") + Label(Streichen) +
                                   QStringLiteral(" streichen")
                             : text;
    }
    return QStringLiteral("Tipp: ") + Label(Zeile) +
           QStringLiteral(", %1").arg(BerechnePunkte(S.Wurf, Zeile));
}

QString RefusedHintText(const Spielstand& S, bool Rollt) {
    if (S.Spieler == 0) {
        return QStringLiteral("Tipp: kein Spiel");
    }
    if (SpielBeendet(S)) {
        return QStringLiteral("Tipp: Spielende");
    }
    if (S.Gewertet) {
        return QStringLiteral("Tipp: schon gewertet");
    }
    if (Rollt) {
        return QStringLiteral("Tipp: die Würfel rollen noch");
    }
    return QString();
}

QString OpenCellText(const Spielstand& S, int Spalte, int Zeile, bool Rollt) {
    if (S.Spieler == 0 || S.Gewertet || Spalte != S.Spieler || Zeile < ErsteZeile ||
        Zeile > LetzteZeile || Wert(Column(S, Spalte), Zeile) >= 0) {
        return QString();
    }
    // The dice on their way show no roll yet: no points that the stop would make stale.
    if (Rollt) {
        return QStringLiteral("frei");
    }
    return QStringLiteral("frei, %1").arg(BerechnePunkte(S.Wurf, Zeile));
}

bool IsOpenRow(const Spielstand& S, int Zeile) {
    return S.Spieler >= 1 && S.Spieler <= MaxSpieler && Zeile >= ErsteZeile &&
           Zeile <= LetzteZeile && Wert(Column(S, S.Spieler), Zeile) == Offen;
}

QString OpenRowsText(const Spielstand& S, bool Rollt) {
    std::vector<int> open;
    for (int Zeile = ErsteZeile; Zeile <= LetzteZeile; ++Zeile) {
        if (IsOpenRow(S, Zeile)) {
            open.push_back(Zeile);
        }
    }
    if (open.empty()) {
        return QStringLiteral("keine offene Zeile");
    }
    QStringList rows;
    // While the dice roll, or once the turn's row is picked, no roll is on offer.
    if (Rollt || S.Gewertet) {
        for (const int Zeile : open) {
            rows << Label(Zeile);
        }
        return QStringLiteral("offen: ") + rows.join(QStringLiteral(", "));
    }
    std::stable_sort(open.begin(), open.end(), [&S](int a, int b) {
        return BerechnePunkte(S.Wurf, a) > BerechnePunkte(S.Wurf, b);
    });
    for (const int Zeile : open) {
        rows << Label(Zeile) + QStringLiteral(" %1").arg(BerechnePunkte(S.Wurf, Zeile));
    }
    return rows.join(QStringLiteral(", "));
}

QString NoOtherPlayerText() {
    return QStringLiteral("kein anderer Spieler");
}

QString NoOpenRowText(bool up) {
    return up ? QStringLiteral("keine offene Zeile darüber")
              : QStringLiteral("keine offene Zeile darunter");
}

QString RefusedKeyText(const Spielstand& S, Knopf K) {
    if (S.Spieler == 0) {
        return QString();
    }
    if (K == Knopf::Wuerfeln) {
        if (S.WuerfelnKnopf.Bedienbar() && S.Versuch < 3) {
            return QString();
        }
        if (SpielBeendet(S)) {
            return QStringLiteral("Würfeln: Spielende");
        }
        if (S.Gewertet) {
            return QStringLiteral("Würfeln: schon gewertet");
        }
        return S.Versuch >= 3 ? QStringLiteral("Würfeln: kein Wurf mehr")
                              : QStringLiteral("Würfeln: erst eine Zeile wählen");
    }
    if (S.NaechsterKnopf.Bedienbar()) {
        return QString();
    }
    if (SpielBeendet(S)) {
        return QStringLiteral("nächster: Spielende");
    }
    return QStringLiteral("nächster: erst eine Zeile wählen");
}

} // namespace quintolo
