// What a screen reader hears of the cross-out dialog, made from a state set up by hand: which
// five of a kind it is, the rows the field takes with their numbers, the dialog that asks
// again, and why an entry that no box refuses is asked for again.

#include "game/score_sheet.h"
#include "speech/cross_out_texts.h"

#include <QtTest>

using namespace quintolo;

namespace {

// Bert's turn (the second of two players) with "Quintolo" holding 50 and the rows given
// filled; Anna's column is full but for "Einer", which must not count for Bert.
Spielstand BertsTurn(const QList<int>& filled, std::int32_t bonus) {
    Spielstand S;
    S.Spielerzahl = 2;
    S.Spieler = 2;
    S.Namen = {"", "Anna", "Bert"};
    SpalteLeeren(S.Wertung[1]);
    for (int zeile = 2; zeile <= LetzteZeile; ++zeile) {
        S.Wertung[1].Zeilen[zeile] = 0;
    }
    TWertung& spalte = S.Wertung[2];
    SpalteLeeren(spalte);
    spalte.Zeilen[ZeileQuintolo] = QuintoloPunkte;
    for (int zeile : filled) {
        spalte.Zeilen[zeile] = zeile % 2 == 0 ? 0 : 9; // crossed out and scored alike
    }
    spalte.Bonus = bonus;
    return S;
}

} // namespace

class CrossOutTextsTest : public QObject {
    Q_OBJECT
private slots:
    void theDialogSaysWhyAndWhatItTakes_data();
    void theDialogSaysWhyAndWhatItTakes();
    void refusedEntriesSayWhy_data();
    void refusedEntriesSayWhy();
};

void CrossOutTextsTest::theDialogSaysWhyAndWhatItTakes_data() {
    QTest::addColumn<QList<int>>("filled");
    QTest::addColumn<int>("bonus");
    QTest::addColumn<bool>("again");
    QTest::addColumn<QString>("heard");
    const QList<int> allButOneThreeAndChance{2, 4, 5, 6, 7, 8, 9, 10, 11};
    QTest::newRow("three rows open")
        << allButOneThreeAndChance << 0 << false
        << "Zweiter Quintolo: 100 Punkte. Welche Zeile streichen? Offen: 1 Einer, 3 Dreier, "
           "13 Chance";
    QTest::newRow("asked again")
        << allButOneThreeAndChance << 0 << true
        << "Zweiter Quintolo: 100 Punkte. Noch einmal: Welche Zeile streichen? Offen: 1 Einer, "
           "3 Dreier, 13 Chance";
    QTest::newRow("a fresh column: every row but Quintolo")
        << QList<int>{} << 0 << false
        << "Zweiter Quintolo: 100 Punkte. Welche Zeile streichen? Offen: 1 Einer, 2 Zweier, "
           "3 Dreier, 4 Vierer, 5 Fünfer, 6 Sechser, 7 3er-Pasch, 8 4er-Pasch, 9 Full House, "
           "10 kl. Straße, 11 gr. Straße, 13 Chance";
    QTest::newRow("none but Chance")
        << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11} << 0 << false
        << "Zweiter Quintolo: 100 Punkte. Welche Zeile streichen? Offen: 13 Chance";
    QTest::newRow("Chance filled, the last row is an upper one")
        << QList<int>{1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 13} << 0 << false
        << "Zweiter Quintolo: 100 Punkte. Welche Zeile streichen? Offen: 6 Sechser";
    // The bonus holds 100 for each further five of a kind before, and maybe the upper 35.
    QTest::newRow("the upper bonus alone") << allButOneThreeAndChance << 35 << false
                                           << "Zweiter Quintolo: 100 Punkte. Welche Zeile "
                                              "streichen? Offen: 1 Einer, 3 Dreier, 13 Chance";
    QTest::newRow("the third") << allButOneThreeAndChance << 100 << false
                               << "Dritter Quintolo: 100 Punkte. Welche Zeile streichen? Offen: "
                                  "1 Einer, 3 Dreier, 13 Chance";
    QTest::newRow("the fourth, with the upper bonus")
        << allButOneThreeAndChance << 235 << true
        << "Vierter Quintolo: 100 Punkte. Noch einmal: Welche Zeile streichen? Offen: 1 Einer, "
           "3 Dreier, 13 Chance";
    QTest::newRow("the twelfth, the most a game holds")
        << QList<int>{2} << 1035 << false
        << "Zwölfter Quintolo: 100 Punkte. Welche Zeile streichen? Offen: 1 Einer, 3 Dreier, "
           "4 Vierer, 5 Fünfer, 6 Sechser, 7 3er-Pasch, 8 4er-Pasch, 9 Full House, 10 kl. "
           "Straße, 11 gr. Straße, 13 Chance";
}

void CrossOutTextsTest::theDialogSaysWhyAndWhatItTakes() {
    QFETCH(QList<int>, filled);
    QFETCH(int, bonus);
    QFETCH(bool, again);
    QFETCH(QString, heard);
    QCOMPARE(CrossOutDescription(BertsTurn(filled, bonus), again), heard);
}

void CrossOutTextsTest::refusedEntriesSayWhy_data() {
    QTest::addColumn<QString>("entry"); // as the field hands it back
    QTest::addColumn<QString>("heard");
    QTest::newRow("14") << "14"
                        << "14: keine Zeile zum Streichen";
    QTest::newRow("a sum row") << "16"
                               << "16: keine Zeile zum Streichen";
    QTest::newRow("99") << "99"
                        << "99: keine Zeile zum Streichen";
    QTest::newRow("0, digit in position 1") << "0 "
                                            << "0: keine Zeile zum Streichen";
    QTest::newRow("0, digit in position 2") << " 0"
                                            << "0: keine Zeile zum Streichen";
    QTest::newRow("00, as typed") << "00"
                                  << "00: keine Zeile zum Streichen";
    QTest::newRow("12, the row of the five of a kind") << "12"
                                                       << "12: Quintolo schon belegt";
    // Taken, or refused by a box that says why.
    QTest::newRow("an open row") << "13" << QString();
    QTest::newRow("a row with a leading 0") << "05" << QString();
    QTest::newRow("no digits: the error box") << "  " << QString();
}

void CrossOutTextsTest::refusedEntriesSayWhy() {
    QFETCH(QString, entry);
    QFETCH(QString, heard);
    QCOMPARE(CrossOutRefusal(entry.toStdString()), heard);
}

QTEST_MAIN(CrossOutTextsTest)
#include "tst_cross_out_texts.moc"
