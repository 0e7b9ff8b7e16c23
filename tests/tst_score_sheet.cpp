/*
 * Pins down the layout of one score column through the functions that empty it, read it and put it
 * into words. Rows 1 to 13 live in the Zeilen array and rows 14 to 16 in three separate sum
 * fields, so Wert has to join both behind one row number; the tests fill the fields directly to
 * check that. Each test builds its own column, so none depends on another's outcome.
 */
#include "game/score_sheet.h"

#include <QtTest>

#include <stdexcept>

using namespace quintolo;

class ScoreSheetTest : public QObject {
    Q_OBJECT
private slots:
    void resetOpensEveryRow();
    void rowValues_data();
    void rowValues();
    void rowValueOutsideTheSheet();
    void cellText_data();
    void cellText();
    void labels_data();
    void labels();
};

void ScoreSheetTest::resetOpensEveryRow() {
    // A column as an earlier game may have left it.
    TWertung spalte;
    // Even rows get 0 and odd rows points (row 2 holds 0, row 3 holds 9), so crossed-out and
    // scored rows both have to be reopened.
    for (int zeile = 1; zeile <= 13; ++zeile) {
        spalte.Zeilen[zeile] = zeile % 2 == 0 ? 0 : 3 * zeile;
    }
    spalte.Summe16 = 63;
    spalte.Bonus = 135;
    spalte.Summe = 400;

    SpalteLeeren(spalte);

    for (int zeile = 1; zeile <= 13; ++zeile) {
        QCOMPARE(Wert(spalte, zeile), Offen);
    }
    // The loop above compares with Offen itself; this fixes its value, which must differ from the
    // 0 of a crossed-out row.
    QCOMPARE(Offen, -1);
    QCOMPARE(spalte.Summe16, 0);
    QCOMPARE(spalte.Bonus, 0);
    QCOMPARE(spalte.Summe, 0);
    // The sum rows read 0 after a reset, not open: a pick of them is refused as filled.
    for (int zeile = 14; zeile <= 16; ++zeile) {
        QCOMPARE(Wert(spalte, zeile), 0);
    }
}

void ScoreSheetTest::rowValues_data() {
    QTest::addColumn<int>("zeile");
    QTest::addColumn<int>("wert");

    // The column filled below: row r of 1 to 13 holds 100 + r.
    for (int zeile = 1; zeile <= 13; ++zeile) {
        // Rows give 101 to 113, none of them equal to a sum below, so a wrong index shows.
        QTest::addRow("row %d", zeile) << zeile << 100 + zeile;
    }
    QTest::newRow("row 14 is Summe16") << 14 << 63;
    QTest::newRow("row 15 is Bonus") << 15 << 135;
    QTest::newRow("row 16 is Summe") << 16 << 298;
}

void ScoreSheetTest::rowValues() {
    QFETCH(int, zeile);
    QFETCH(int, wert);

    TWertung spalte;
    for (int z = 1; z <= 13; ++z) {
        spalte.Zeilen[z] = 100 + z;
    }
    spalte.Summe16 = 63;
    spalte.Bonus = 135;
    spalte.Summe = 298;
    QCOMPARE(Wert(spalte, zeile), wert);
}

void ScoreSheetTest::rowValueOutsideTheSheet() {
    TWertung spalte;
    SpalteLeeren(spalte);
    // 0 and 17 are the nearest numbers outside 1 to 16.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, Wert(spalte, 0));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, Wert(spalte, 17));
}

void ScoreSheetTest::cellText_data() {
    QTest::addColumn<int>("punkte");
    QTest::addColumn<QString>("text");

    QTest::newRow("crossed out") << 0 << "---";
    QTest::newRow("one") << 1 << "1";
    QTest::newRow("nine") << 9 << "9";
    QTest::newRow("two digits") << 25 << "25";
    QTest::newRow("largest") << 50 << "50";
}

void ScoreSheetTest::cellText() {
    QFETCH(int, punkte);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(Zellentext(punkte)), text);
}

void ScoreSheetTest::labels_data() {
    QTest::addColumn<int>("zeile");
    QTest::addColumn<QString>("label");

    // The array counts from 0 and the rows from 1: row 14 is labels[13], "S. 1-6".
    const char* labels[] = {"Einer",      "Zweier",     "Dreier",     "Vierer",
                            "Fünfer",     "Sechser",    "3er-Pasch",  "4er-Pasch",
                            "Full House", "kl. Straße", "gr. Straße", "Quintolo",
                            "Chance",     "S. 1-6",     "Bonus",      "Summe"};
    for (int zeile = 1; zeile <= 16; ++zeile) {
        QTest::addRow("row %d", zeile) << zeile << QString::fromUtf8(labels[zeile - 1]);
    }
}

void ScoreSheetTest::labels() {
    QFETCH(int, zeile);
    QFETCH(QString, label);
    QCOMPARE(QString::fromStdString(Zeilenname(zeile)), label);
}

QTEST_APPLESS_MAIN(ScoreSheetTest)
#include "tst_score_sheet.moc"
