// What a screen reader hears of a game's state, made from a state set up by hand: the dice with
// their marks, the whole state with who leads, the bonus a pick earned, crossed-out rows heard
// as "gestrichen", and open rows that offer no points while the dice roll.

#include "game/score_sheet.h"
#include "speech/spoken_texts.h"

#include <QtTest>

using namespace quintolo;

namespace {

// Anna's turn in round 3 between Anna, Bert and Cora, the second roll showing 5, 3, 5, 6, 2.
Spielstand Round3() {
    Spielstand S;
    S.Spielerzahl = 3;
    S.Runde = 3;
    S.Versuch = 2;
    S.Spieler = 1;
    S.Namen = {"", "Anna", "Bert", "Cora"};
    for (TWertung& spalte : S.Wertung) {
        SpalteLeeren(spalte);
    }
    S.Wurf = {5, 3, 5, 6, 2};
    return S;
}

void SetTotal(Spielstand& S, int Spieler, std::int32_t Summe) {
    S.Wertung[static_cast<std::size_t>(Spieler)].Summe = Summe;
}

} // namespace

class SpokenTextsTest : public QObject {
    Q_OBJECT
private slots:
    void theDiceAreHeard_data();
    void theDiceAreHeard();
    void theStateIsHeard_data();
    void theStateIsHeard();
    void picksNameTheBonusTheyEarned_data();
    void picksNameTheBonusTheyEarned();
    void crossedOutRowsAreHeardAsCrossedOut_data();
    void crossedOutRowsAreHeardAsCrossedOut();
    void openRowsOfferNoPointsWhileTheDiceRoll();
    void openRowsByWorth_data();
    void openRowsByWorth();
};

void SpokenTextsTest::theDiceAreHeard_data() {
    QTest::addColumn<QString>("red"); // the dice shown red, as "13"
    QTest::addColumn<bool>("rolling");
    QTest::addColumn<QString>("heard");
    QTest::newRow("none red") << "" << false << "Wurf 2 von 3: 5, 3, 5, 6, 2; kein Würfel rot";
    QTest::newRow("one red") << "4" << false << "Wurf 2 von 3: 5, 3, 5, 6, 2; rot: Würfel 4";
    QTest::newRow("two red") << "13" << false << "Wurf 2 von 3: 5, 3, 5, 6, 2; rot: Würfel 1 und 3";
    QTest::newRow("three red") << "125" << false
                               << "Wurf 2 von 3: 5, 3, 5, 6, 2; rot: Würfel 1, 2 und 5";
    // The faces of the last stop are no roll while the dice are on their way.
    QTest::newRow("rolling") << "13" << true << "Wurf 2 von 3: die Würfel rollen";
}

void SpokenTextsTest::theDiceAreHeard() {
    QFETCH(QString, red);
    QFETCH(bool, rolling);
    QFETCH(QString, heard);
    Spielstand S = Round3();
    for (const QChar die : red) {
        S.Rot[static_cast<std::size_t>(die.digitValue() - 1)] = true;
    }
    QCOMPARE(DiceText(S, rolling), heard);
}

void SpokenTextsTest::theStateIsHeard_data() {
    QTest::addColumn<QList<int>>("totals"); // Anna, Bert, Cora
    QTest::addColumn<int>("players");
    QTest::addColumn<bool>("scored");
    QTest::addColumn<QString>("heard");
    const QString turn = QStringLiteral("Runde 3, Anna, Wurf 2 von 3: 5, 3, 5, 6, 2; "
                                        "kein Würfel rot; Summe ");
    QTest::newRow("another leads")
        << QList<int>{45, 52, 30} << 3 << false << turn + "45; vorn: Bert 52";
    QTest::newRow("the player leads")
        << QList<int>{60, 52, 30} << 3 << false << turn + "60; vorn: Anna 60";
    QTest::newRow("two lead") << QList<int>{45, 52, 52} << 3 << false
                              << turn + "45; vorn: Bert und Cora 52";
    QTest::newRow("all even") << QList<int>{0, 0, 0} << 3 << false
                              << turn + "0; alle gleichauf mit 0";
    QTest::newRow("alone") << QList<int>{45, 0, 0} << 1 << false << turn + "45";
    QTest::newRow("picked") << QList<int>{45, 52, 30} << 3 << true
                            << "Runde 3, Anna, Wurf 2 von 3: 5, 3, 5, 6, 2; kein Würfel rot; "
                               "gewertet: Chance; Summe 45; vorn: Bert 52";
}

void SpokenTextsTest::theStateIsHeard() {
    QFETCH(QList<int>, totals);
    QFETCH(int, players);
    QFETCH(bool, scored);
    QFETCH(QString, heard);
    Spielstand S = Round3();
    S.Spielerzahl = static_cast<std::uint8_t>(players);
    for (int p = 1; p <= 3; ++p) {
        SetTotal(S, p, totals[p - 1]);
    }
    S.Gewertet = scored;
    S.Zeile = ZeileChance;
    QCOMPARE(StateText(S, false), heard);
}

void SpokenTextsTest::picksNameTheBonusTheyEarned_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("points"); // what the row holds after the pick
    QTest::addColumn<int>("bonusBefore");
    QTest::addColumn<int>("bonusAfter");
    QTest::addColumn<QString>("heard");
    QTest::newRow("no bonus") << 6 << 24 << 0 << 0 << "Sechser, Anna: 24, Summe 98";
    QTest::newRow("the upper bonus")
        << 6 << 24 << 0 << 35 << "Sechser, Anna: 24, Bonus 35, Summe 98";
    QTest::newRow("a bonus held before") << 13 << 20 << 35 << 35 << "Chance, Anna: 20, Summe 98";
    QTest::newRow("a further five of a kind")
        << 12 << 50 << 35 << 135 << "Quintolo, Anna: 50, Bonus 100, Summe 98";
    QTest::newRow("crossed out") << 3 << 0 << 0 << 0 << "Dreier, Anna: gestrichen, Summe 98";
}

void SpokenTextsTest::picksNameTheBonusTheyEarned() {
    QFETCH(int, row);
    QFETCH(int, points);
    QFETCH(int, bonusBefore);
    QFETCH(int, bonusAfter);
    QFETCH(QString, heard);
    Spielstand S = Round3();
    S.Zeile = static_cast<std::uint8_t>(row);
    S.Wertung[1].Zeilen[static_cast<std::size_t>(row)] = points;
    S.Wertung[1].Bonus = bonusAfter;
    SetTotal(S, 1, 98);
    S.Gewertet = true;
    QCOMPARE(PickText(S, bonusBefore), heard);
}

void SpokenTextsTest::crossedOutRowsAreHeardAsCrossedOut_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("read"); // empty: read as shown
    QTest::newRow("a row crossed out") << 3 << "---"
                                       << "gestrichen";
    QTest::newRow("Chance crossed out") << 13 << "---"
                                        << "gestrichen";
    QTest::newRow("points") << 3 << "9"
                            << "";
    QTest::newRow("a sum") << 15 << "0"
                           << "";
}

// The cell, the refusal of the row and the pick taken back alike.
void SpokenTextsTest::crossedOutRowsAreHeardAsCrossedOut() {
    QFETCH(int, row);
    QFETCH(QString, shown);
    QFETCH(QString, read);
    QCOMPARE(FilledCellText(row, shown), read);

    Spielstand S = Round3();
    S.Zeile = static_cast<std::uint8_t>(row);
    if (row <= LetzteZeile) {
        S.Wertung[1].Zeilen[static_cast<std::size_t>(row)] = shown.toInt();
        const QString value = read.isEmpty() ? QStringLiteral("belegt mit ") + shown : read;
        QCOMPARE(BoxNote(S, false), RowOf(S, row, 1) + QStringLiteral(": schon ") + value);
        QCOMPARE(UndoText(S, row), QStringLiteral("Rückgängig: ") + RowOf(S, row, 1) +
                                       QStringLiteral(": ") + (read.isEmpty() ? shown : read));
    }
}

void SpokenTextsTest::openRowsOfferNoPointsWhileTheDiceRoll() {
    const Spielstand S = Round3();
    QCOMPARE(OpenCellText(S, 1, ZeileChance, false), QStringLiteral("frei, 21"));
    QCOMPARE(OpenCellText(S, 1, 5, false), QStringLiteral("frei, 10"));
    QCOMPARE(OpenCellText(S, 1, ZeileChance, true), QStringLiteral("frei"));
    QCOMPARE(OpenCellText(S, 1, 5, true), QStringLiteral("frei"));
    // Another player's column offers nothing, rolling or not.
    QCOMPARE(OpenCellText(S, 2, ZeileChance, true), QString());
}

void SpokenTextsTest::openRowsByWorth_data() {
    QTest::addColumn<QString>("faces");
    QTest::addColumn<QList<int>>("open"); // Anna's open rows; the others hold 0 ("---") or 7
    QTest::addColumn<QString>("state");   // "rest", "rolling" or "picked"
    QTest::addColumn<QString>("heard");
    QTest::newRow("four open, by worth") << "33355" << QList<int>{1, 3, 9, 13} << "rest"
                                         << "Full House 25, Chance 19, Dreier 9, Einer 0";
    QTest::newRow("every row, ties in the sheet's order")
        << "53562" << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13} << "rest"
        << "Chance 21, Fünfer 10, Sechser 6, Dreier 3, Zweier 2, Einer 0, Vierer 0, "
           "3er-Pasch 0, 4er-Pasch 0, Full House 0, kl. Straße 0, gr. Straße 0, Quintolo 0";
    QTest::newRow("a tie between two rows") << "22416" << QList<int>{12, 4, 2, 1} << "rest"
                                            << "Zweier 4, Vierer 4, Einer 1, Quintolo 0";
    QTest::newRow("one open") << "12346" << QList<int>{10} << "rest"
                              << "kl. Straße 30";
    QTest::newRow("a further five of a kind") << "55555" << QList<int>{5, 9, 13} << "rest"
                                              << "Fünfer 25, Chance 25, Full House 0";
    QTest::newRow("while the dice roll") << "33355" << QList<int>{1, 3, 9, 13} << "rolling"
                                         << "offen: Einer, Dreier, Full House, Chance";
    QTest::newRow("after the pick") << "33355" << QList<int>{1, 2, 13} << "picked"
                                    << "offen: Einer, Zweier, Chance";
    QTest::newRow("none open") << "33355" << QList<int>{} << "rest"
                               << "keine offene Zeile";
    QTest::newRow("none open, rolling") << "33355" << QList<int>{} << "rolling"
                                        << "keine offene Zeile";
}

// Key O: the open rows of the player whose turn it is, highest worth first, each worth what
// the row's cell offers; no worth while the dice roll or once the turn's row is picked.
void SpokenTextsTest::openRowsByWorth() {
    QFETCH(QString, faces);
    QFETCH(QList<int>, open);
    QFETCH(QString, state);
    QFETCH(QString, heard);
    Spielstand S = Round3();
    for (int i = 0; i < 5; ++i) {
        S.Wurf[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(faces[i].digitValue());
    }
    for (int Zeile = ErsteZeile; Zeile <= LetzteZeile; ++Zeile) {
        if (!open.contains(Zeile)) {
            S.Wertung[1].Zeilen[static_cast<std::size_t>(Zeile)] = Zeile == 12 ? 50 : Zeile % 2 * 7;
        }
    }
    // Bert's rows are all open: only the player whose turn it is counts.
    S.Gewertet = state == "picked";
    const bool rolling = state == "rolling";
    QCOMPARE(OpenRowsText(S, rolling), heard);
    if (state != "rest") {
        return;
    }
    // Each worth is the one the row's cell offers.
    for (const int Zeile : open) {
        const QString offered = OpenCellText(S, 1, Zeile, false);
        QVERIFY2(offered.startsWith(QLatin1String("frei, ")), qPrintable(offered));
        QVERIFY2(heard.contains(QString::fromStdString(Zeilenname(Zeile)) + ' ' + offered.mid(6)),
                 qPrintable(offered));
    }
}

QTEST_MAIN(SpokenTextsTest)
#include "tst_spoken_texts.moc"
