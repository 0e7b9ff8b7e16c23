/*
 * Plays single picks against Werten and compares the answer, the game state, the grid cells and
 * the order of everything the screen was asked to show. A Tisch holds the state and a fake screen;
 * a test fills the current column, scripts the answers to questions and the cross-out entries,
 * then calls werte and reads the log. Scripting has to come before the call, because the boxes are
 * answered while Werten runs. State and grid are prepared together, so that a refused or aborted
 * pick can be checked for leaving both untouched.
 */
#include "game/scoring.h"

#include "support/fake_screen.h"
#include "support/game_fixtures.h"

#include <QtTest>

#include <optional>

using namespace quintolo;
using namespace quintolo::test;

// Lets a roll be a column of test data; the macro has to stand outside any namespace and before
// the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(TWurf)

namespace {

// The log entry for one opening of the cross-out dialog; it appears once for each entry asked for.
const QString Streichen = "Streichen";

// As a QStringList the log can be compared in one QCOMPARE, which reports the first differing
// entry.
QStringList L(const std::vector<std::string>& log) {
    QStringList liste;
    for (const auto& eintrag : log) {
        liste << QString::fromStdString(eintrag);
    }
    return liste;
}

// The whole game state as one line, so that a comparison shows what differs.
QString Beschreibe(const Spielstand& S) {
    QString t = QString("Spielerzahl=%1 Runde=%2 Versuch=%3 Spieler=%4 Zeile=%5 Punkte=%6 "
                        "Gewertet=%7 Wurf=")
                    .arg(S.Spielerzahl)
                    .arg(S.Runde)
                    .arg(S.Versuch)
                    .arg(S.Spieler)
                    .arg(S.Zeile)
                    .arg(S.Punkte)
                    .arg(S.Gewertet);
    for (auto w : S.Wurf) {
        t += QString::number(w);
    }
    // Goes through the columns of absent players too, so a write into the wrong column does not go
    // unnoticed.
    for (int p = 1; p <= MaxSpieler; ++p) {
        const TWertung& s = S.Wertung[p];
        t += QString(" | %1:").arg(p);
        for (int z = 1; z <= 13; ++z) {
            t += QString(" %1").arg(s.Zeilen[z]);
        }
        t += QString(" / %1 %2 %3").arg(s.Summe16).arg(s.Bonus).arg(s.Summe);
    }
    return t;
}

// The cross-out dialog's entry goes on to Werten only through LiesZeile.
QString Fehlertext(const std::string& Eintrag) {
    // Gives the message of the exception, or an empty string when the entry could be read.
    try {
        LiesZeile(Eintrag);
    } catch (const KeinIntegerwert& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

// A fake screen that can turn the dice while one of its boxes is open, as a die that stops
// during a message box does.
class RollenderSchirm : public FakeScreen {
public:
    // Not owned: Tisch points it at its own Spielstand, and it has to be set before a box opens
    // with neuerWurf filled.
    Spielstand* S = nullptr;
    // Empty means that the dice stay as they are. It is not cleared after use, so each further box
    // sets the same roll again.
    std::optional<TWurf> neuerWurf;

    std::string FrageSpalte() override {
        // The dice turn before the scripted answer is given, so Werten finds the new roll in the
        // state as soon as the box returns.
        Drehe();
        return FakeScreen::FrageSpalte();
    }
    void ZeigeInformation(const std::string& Text) override {
        Drehe();
        FakeScreen::ZeigeInformation(Text);
    }
    bool FrageBestaetigung(const std::string& Text) override {
        Drehe();
        return FakeScreen::FrageBestaetigung(Text);
    }

private:
    void Drehe() {
        if (neuerWurf) {
            S->Wurf = *neuerWurf;
        }
    }
};

// Player 2 of three in round 5; the other columns are fresh.
struct Tisch {
    Spielstand S;
    RollenderSchirm O;

    Tisch() {
        // The screen points into this very object. A copied Tisch would still turn the dice of the
        // original, so tests build one in place.
        O.S = &S;
        S.Spielerzahl = 3;
        S.Runde = 5;
        S.Versuch = 2;
        S.Spieler = 2;
        for (int p = 1; p <= 3; ++p) {
            SpalteLeeren(S.Wertung[p]);
        }
        // Row 0 of the grid holds the names. With these cells filled, a stray write to row 0 can
        // be noticed.
        for (int p = 1; p <= 3; ++p) {
            O.zellen[{p, 0}] = "Spieler " + std::to_string(p);
        }
    }

    // Follows S.Spieler at each call and refers into S, so a test that needs the earlier values
    // has to take a copy before werte.
    TWertung& spalte() { return S.Wertung[S.Spieler]; }
    QString zelle(int zeile) const { return QString::fromStdString(O.zelle(S.Spieler, zeile)); }

    // Fills the current player's column as earlier turns would have: the rows given as
    // (row, value) pairs, plus the given number of extra five of a kinds, with sheet and
    // grid agreeing.
    void vorlage(const QList<int>& paare, int extra = 0) {
        // The pairs {12, 50, 3, 9, 7, 0} put 50 in row 12, 9 in row 3 and cross out row 7. That
        // gives Summe16 = 9, Bonus = 0 and Summe = 59.
        TWertung& s = spalte();
        for (int i = 0; i + 1 < paare.size(); i += 2) {
            s.Zeilen[paare[i]] = paare[i + 1];
            O.zellen[{S.Spieler, paare[i]}] = Zellentext(paare[i + 1]);
        }
        s.Summe16 = 0;
        s.Summe = 0;
        for (int z = 1; z <= 13; ++z) {
            // Open rows hold -1 and would lower the sums if they were added.
            if (s.Zeilen[z] >= 0) {
                s.Summe += s.Zeilen[z];
                s.Summe16 += z <= 6 ? s.Zeilen[z] : 0;
            }
        }
        // Both kinds of bonus share one field: one extra five of a kind and 66 upper points give
        // 100 + 35 = 135. Summe includes it.
        s.Bonus = 100 * extra + (s.Summe16 >= 63 ? 35 : 0);
        s.Summe += s.Bonus;
        // A column with nothing scored keeps its three sum cells empty in the grid, although the
        // sheet already reads 0 there.
        if (!paare.isEmpty() || extra > 0) {
            O.zellen[{S.Spieler, 14}] = std::to_string(s.Summe16);
            O.zellen[{S.Spieler, 15}] = std::to_string(s.Bonus);
            O.zellen[{S.Spieler, 16}] = std::to_string(s.Summe);
        }
    }

    bool werte(const TWurf& wurf, int zeile) {
        S.Wurf = wurf;
        S.Zeile = static_cast<std::uint8_t>(zeile);
        // Drops what an earlier pick logged, so a test with two picks compares only the second
        // one's entries.
        O.log.clear();
        return Werten(S, O);
    }

    // Replaces answers still waiting, whereas eintraege adds to the end of the entries.
    void antworte(std::initializer_list<bool> antworten) {
        O.bestaetigungen.assign(antworten.begin(), antworten.end());
    }
    void eintraege(const QStringList& texte) {
        for (const auto& t : texte) {
            O.spalten.push_back(t.toStdString());
        }
    }

    QStringList log() const { return L(O.log); }
    // The four cell writes of an accepted pick, in their order.
    QStringList schreibt(int zeile, const QString& text, int s16, int bonus, int summe) const {
        QStringList l;
        // Row 0 stands for a pick that writes no row cell, only the three sums.
        if (zeile > 0) {
            l << QString("Zelle(%1,%2)=%3").arg(S.Spieler).arg(zeile).arg(text);
        }
        return l << QString("Zelle(%1,14)=%2").arg(S.Spieler).arg(s16)
                 << QString("Zelle(%1,15)=%2").arg(S.Spieler).arg(bonus)
                 << QString("Zelle(%1,16)=%2").arg(S.Spieler).arg(summe);
    }
};

} // namespace

class ScoringTest : public QObject {
    Q_OBJECT
private slots:
    void refusals_data();
    void refusals();
    void zeroPoints_data();
    void zeroPoints();
    void rowTwelveCrossedOutRefusesLaterFiveOfAKind();
    void points_data();
    void points();
    void upperBonus_data();
    void upperBonus();
    void extraFiveOfAKind_data();
    void extraFiveOfAKind();
    void extraFiveOfAKindInLastRound();
    void fiveZeros_data();
    void fiveZeros();
    void unreadableEntry_data();
    void unreadableEntry();
    void rollReadBeforeAnyBox_data();
    void rollReadBeforeAnyBox();
    void liesZeile_data();
    void liesZeile();
};

void ScoringTest::refusals_data() {
    QTest::addColumn<QList<int>>("vorlage");
    QTest::addColumn<int>("zeile");
    QTest::addColumn<TWurf>("wurf");

    QTest::newRow("row with points") << QList<int>{3, 9} << 3 << W(3, 3, 3, 1, 2);
    QTest::newRow("row crossed out") << QList<int>{7, 0} << 7 << W(6, 6, 6, 1, 2);
    QTest::newRow("chance filled") << QList<int>{13, 22} << 13 << W(6, 6, 6, 1, 2);
    QTest::newRow("row 12 holding 50, four of a kind")
        << QList<int>{12, 50} << 12 << W(6, 6, 6, 6, 1);
    // Five equal zeros are no five of a kind: the filled row 12 is refused instead of earning
    // another 100.
    QTest::newRow("row 12 holding 50, five zeros") << QList<int>{12, 50} << 12 << W(0, 0, 0, 0, 0);
    // Only a row 12 holding 50 opens the way to the extra 100; one holding 0 is refused like any
    // other filled row.
    QTest::newRow("row 12 crossed out, five of a kind")
        << QList<int>{12, 0} << 12 << W(6, 6, 6, 6, 6);
    // The sum rows are refused whether the column is empty, has points or has only a crossed-out
    // row, so the test must not depend on the sums being above 0.
    for (int zeile = 14; zeile <= 16; ++zeile) {
        QTest::addRow("row %d before the first scoring", zeile)
            << QList<int>{} << zeile << W(6, 6, 6, 6, 6);
        QTest::addRow("row %d after a scoring", zeile)
            << QList<int>{1, 3} << zeile << W(1, 1, 1, 1, 1);
        QTest::addRow("row %d after a crossed-out row only", zeile)
            << QList<int>{2, 0} << zeile << W(2, 2, 2, 2, 2);
    }
}

void ScoringTest::refusals() {
    QFETCH(QList<int>, vorlage);
    QFETCH(int, zeile);
    QFETCH(TWurf, wurf);

    Tisch t;
    t.vorlage(vorlage);
    // werte sets these two itself. Setting them before the snapshot keeps them from counting as a
    // change made by the refused pick.
    t.S.Wurf = wurf;
    t.S.Zeile = static_cast<std::uint8_t>(zeile);
    const QString vorher = Beschreibe(t.S);
    const auto zellen = t.O.zellen;

    QVERIFY(!t.werte(wurf, zeile));
    QCOMPARE(t.log(), QStringList{Belegt});
    QCOMPARE(Beschreibe(t.S), vorher);
    QVERIFY(t.O.zellen == zellen);
}

void ScoringTest::zeroPoints_data() {
    QTest::addColumn<int>("zeile");
    QTest::addColumn<TWurf>("wurf");
    QTest::addColumn<bool>("ja");

    struct Fall {
        int zeile;
        TWurf wurf;
        const char* name;
    };
    // Several rolls miss narrowly: 3,3,3,5,5 has only three alike for row 8, 4,4,4,4,4 does not
    // count as a full house, and 1,2,3,4,6 is one face short of a large straight.
    const Fall faelle[] = {
        {1, W(2, 2, 3, 4, 5), "Einer, no one"},
        {2, W(1, 3, 4, 5, 6), "Zweier, no two"},
        {3, W(1, 2, 4, 5, 6), "Dreier, no three"},
        {4, W(1, 2, 3, 5, 6), "Vierer, no four"},
        {5, W(1, 2, 3, 4, 6), "Fuenfer, no five"},
        {6, W(1, 2, 3, 4, 5), "Sechser, no six"},
        {7, W(1, 2, 3, 4, 6), "3er-Pasch, no three alike"},
        {8, W(3, 3, 3, 5, 5), "4er-Pasch, full house"},
        {9, W(4, 4, 4, 4, 4), "Full House, 4,4,4,4,4"},
        {10, W(1, 2, 4, 5, 6), "kl. Strasse, a gap"},
        {11, W(1, 2, 3, 4, 6), "gr. Strasse, small straight only"},
        {12, W(6, 6, 6, 6, 1), "Quintolo open, four of a kind"},
    };
    for (const Fall& f : faelle) {
        QTest::addRow("%s, Ja", f.name) << f.zeile << f.wurf << true;
        QTest::addRow("%s, Nein", f.name) << f.zeile << f.wurf << false;
    }
}

void ScoringTest::zeroPoints() {
    QFETCH(int, zeile);
    QFETCH(TWurf, wurf);
    QFETCH(bool, ja);

    Tisch t;
    t.S.Wurf = wurf;
    t.S.Zeile = static_cast<std::uint8_t>(zeile);
    const QString vorher = Beschreibe(t.S);
    const auto zellen = t.O.zellen;
    t.antworte({ja});

    // The player's answer is also the result: "Ja" completes the pick, while "Nein" leaves it open
    // for another choice.
    QCOMPARE(t.werte(wurf, zeile), ja);
    if (!ja) {
        QCOMPARE(t.log(), QStringList{Frage});
        QCOMPARE(Beschreibe(t.S), vorher);
        QVERIFY(t.O.zellen == zellen);
        return;
    }
    // The sums are written even though they stay 0, so cells that were empty before now show "0".
    QCOMPARE(t.log(), QStringList{Frage} + t.schreibt(zeile, "---", 0, 0, 0));
    QCOMPARE(t.spalte().Zeilen[zeile], 0);
    QCOMPARE(t.zelle(zeile), "---");
    QCOMPARE(t.zelle(14), "0");
    QCOMPARE(t.zelle(15), "0");
    QCOMPARE(t.zelle(16), "0");
}

void ScoringTest::rowTwelveCrossedOutRefusesLaterFiveOfAKind() {
    Tisch t;
    t.antworte({true});
    QVERIFY(t.werte(W(6, 6, 6, 6, 1), 12));
    QCOMPARE(t.zelle(12), "---");

    // Row 12 now holds 0, so the refusal comes at once, without a question, and neither 50 nor 100
    // points are given.
    QVERIFY(!t.werte(W(6, 6, 6, 6, 6), 12));
    QCOMPARE(t.log(), QStringList{Belegt});
    QCOMPARE(t.spalte().Zeilen[12], 0);
    QCOMPARE(t.spalte().Bonus, 0);
    QCOMPARE(t.spalte().Summe, 0);
}

void ScoringTest::points_data() {
    QTest::addColumn<QList<int>>("vorlage");
    QTest::addColumn<int>("zeile");
    QTest::addColumn<TWurf>("wurf");
    QTest::addColumn<int>("punkte");
    QTest::addColumn<QList<int>>("summen"); // Summe16, Bonus, Summe afterwards

    QTest::newRow("4,4,4,4,4 into open Quintolo")
        << QList<int>{1, 3} << 12 << W(4, 4, 4, 4, 4) << 50 << QList<int>{3, 0, 53};
    // The extra 100 belongs to a pick of row 12. Here Chance just takes 5 * 4 = 20, and 50 + 20 =
    // 70.
    QTest::newRow("4,4,4,4,4 into Chance, Quintolo holding 50")
        << QList<int>{12, 50} << 13 << W(4, 4, 4, 4, 4) << 20 << QList<int>{0, 0, 70};
    QTest::newRow("4,4,4,4,4 into Vierer")
        << QList<int>{} << 4 << W(4, 4, 4, 4, 4) << 20 << QList<int>{20, 0, 20};
    QTest::newRow("4,4,4,4,4 into 4er-Pasch")
        << QList<int>{} << 8 << W(4, 4, 4, 4, 4) << 20 << QList<int>{0, 0, 20};
    // The lower rows count towards Summe only: Summe16 becomes 2, while Summe becomes 25 + 17 + 2
    // = 44.
    QTest::newRow("Einer into a column with lower rows")
        << QList<int>{9, 25, 13, 17} << 1 << W(1, 1, 3, 4, 5) << 2 << QList<int>{2, 0, 44};
    QTest::newRow("full house") << QList<int>{2, 4} << 9 << W(3, 3, 3, 5, 5) << 25
                                << QList<int>{4, 0, 29};
    // The second 2 does not break the run 2,3,4,5.
    QTest::newRow("small straight with a doubled face")
        << QList<int>{} << 10 << W(2, 2, 3, 4, 5) << 30 << QList<int>{0, 0, 30};
    // The dice lie unsorted; 2 to 6 has to be found in any order.
    QTest::newRow("large straight")
        << QList<int>{} << 11 << W(6, 2, 4, 3, 5) << 40 << QList<int>{0, 0, 40};
    QTest::newRow("Chance") << QList<int>{} << 13 << W(1, 1, 1, 1, 2) << 6 << QList<int>{0, 0, 6};
}

void ScoringTest::points() {
    QFETCH(QList<int>, vorlage);
    QFETCH(int, zeile);
    QFETCH(TWurf, wurf);
    QFETCH(int, punkte);
    QFETCH(QList<int>, summen);

    Tisch t;
    t.vorlage(vorlage);
    QVERIFY(t.werte(wurf, zeile)); // no question may come: none is scripted
    QCOMPARE(t.log(), t.schreibt(zeile, QString::number(punkte), summen[0], summen[1], summen[2]));
    QCOMPARE(int(t.S.Punkte), punkte);
    QCOMPARE(t.spalte().Zeilen[zeile], punkte);
    QCOMPARE((QList<int>{t.spalte().Summe16, t.spalte().Bonus, t.spalte().Summe}), summen);
}

void ScoringTest::upperBonus_data() {
    QTest::addColumn<QList<int>>("vorlage");
    QTest::addColumn<int>("extra"); // extra five of a kinds already scored
    QTest::addColumn<int>("zeile");
    QTest::addColumn<TWurf>("wurf");
    QTest::addColumn<QList<int>>("summen"); // Summe16, Bonus, Summe afterwards

    // 6 + 9 + 12 + 15 + 18 = 60, with Einer left open, so three ones reach the limit of 63 exactly
    // and two ones miss it by one.
    const QList<int> sechzig{2, 6, 3, 9, 4, 12, 5, 15, 6, 18};
    QTest::newRow("60 + 3 = 63 earns 35")
        << sechzig << 0 << 1 << W(1, 1, 1, 2, 3) << QList<int>{63, 35, 98};
    QTest::newRow("60 + 2 = 62 earns nothing")
        << sechzig << 0 << 1 << W(1, 1, 2, 3, 4) << QList<int>{62, 0, 62};
    QTest::newRow("42 + 24 = 66 earns 35") << QList<int>{2, 6, 3, 9, 4, 12, 5, 15} << 0 << 6
                                           << W(6, 6, 6, 6, 2) << QList<int>{66, 35, 101};
    const QList<int> sechsundsechzig{2, 6, 3, 9, 4, 12, 5, 15, 6, 24};
    QTest::newRow("35 already: no second")
        << sechsundsechzig << 0 << 1 << W(1, 1, 1, 2, 3) << QList<int>{69, 35, 104};
    // Before the pick the column has 66 + 50 + 135 = 251. The pick adds its 3 points and nothing
    // else, giving 254, even though the upper sum is again at least 63.
    QTest::newRow("135 already: no second") << sechsundsechzig + QList<int>{12, 50} << 1 << 1
                                            << W(1, 1, 1, 2, 3) << QList<int>{69, 135, 254};
    // A Bonus of 100 from an extra five of a kind must not pass for the 35 already given: 60 + 6 =
    // 66 makes 135, and 66 + 50 + 135 = 251.
    QTest::newRow("100, then 60 to 66 earns 35")
        << QList<int>{1, 4, 3, 12, 4, 12, 5, 20, 6, 12, 12, 50} << 1 << 2 << W(2, 2, 2, 5, 6)
        << QList<int>{66, 135, 251};
    QTest::newRow("100, then 60 to 62 earns nothing")
        << QList<int>{1, 4, 3, 12, 4, 12, 5, 20, 6, 12, 12, 50} << 1 << 2 << W(2, 3, 4, 5, 6)
        << QList<int>{62, 100, 212};
}

void ScoringTest::upperBonus() {
    QFETCH(QList<int>, vorlage);
    QFETCH(int, extra);
    QFETCH(int, zeile);
    QFETCH(TWurf, wurf);
    QFETCH(QList<int>, summen);

    Tisch t;
    t.vorlage(vorlage, extra);
    // The points come from the tested code here, so this value only checks that the cell shows
    // them; the expected sums are fixed numbers of their own.
    const int punkte = BerechnePunkte(wurf, zeile);
    QVERIFY(t.werte(wurf, zeile));
    QCOMPARE(t.log(), t.schreibt(zeile, QString::number(punkte), summen[0], summen[1], summen[2]));
    QCOMPARE((QList<int>{t.spalte().Summe16, t.spalte().Bonus, t.spalte().Summe}), summen);
}

void ScoringTest::extraFiveOfAKind_data() {
    QTest::addColumn<int>("runde");
    QTest::addColumn<QStringList>("eintraege");
    QTest::addColumn<QStringList>("gezeigt"); // the boxes, in order
    QTest::addColumn<int>("gestrichen");

    // Row 12 and numbers outside 1 to 13 bring the dialog back without a message. Only 13 is an
    // open row and ends the asking.
    QTest::newRow("12, 00, 14, 13")
        << 5 << QStringList{"12", "00", "14", "13"}
        << QStringList{Streichen, Streichen, Streichen, Streichen} << 13;
    // Rows 3 and 7 are filled by the test, row 7 with 0. Each brings the "Belegt" message before
    // the dialog opens again.
    QTest::newRow("filled rows first")
        << 5 << QStringList{"3 ", "07", "13"}
        << QStringList{Streichen, Belegt, Streichen, Belegt, Streichen} << 13;
    QTest::newRow("row 12 itself, then 99")
        << 5 << QStringList{"12", "99", "1 "} << QStringList{Streichen, Streichen, Streichen} << 1;
    QTest::newRow("' 5'") << 5 << QStringList{" 5"} << QStringList{Streichen} << 5;
    QTest::newRow("'5 '") << 5 << QStringList{"5 "} << QStringList{Streichen} << 5;
    QTest::newRow("'05'") << 5 << QStringList{"05"} << QStringList{Streichen} << 5;
    QTest::newRow("lower row") << 1 << QStringList{"11"} << QStringList{Streichen} << 11;
    // The last round in which a row must still be crossed out; round 13 has its own test.
    QTest::newRow("round 12 still asks") << 12 << QStringList{"6 "} << QStringList{Streichen} << 6;
}

void ScoringTest::extraFiveOfAKind() {
    QFETCH(int, runde);
    QFETCH(QStringList, eintraege);
    QFETCH(QStringList, gezeigt);
    QFETCH(int, gestrichen);

    Tisch t;
    t.S.Runde = static_cast<std::uint8_t>(runde);
    t.vorlage({12, 50, 3, 9, 7, 0}); // 9 upper points, Summe 59
    // A copy, since spalte() refers to the column that werte is about to change.
    const TWertung vorher = t.spalte();
    t.eintraege(eintraege);

    QVERIFY(t.werte(W(5, 5, 5, 5, 5), 12));
    // The 100 goes into Bonus and Summe, 59 + 100 = 159, while the crossed-out row adds nothing
    // and the upper sum stays 9.
    QCOMPARE(t.log(), gezeigt + t.schreibt(gestrichen, "---", 9, 100, 159));
    QVERIFY(t.O.spalten.empty());
    // Zeile and Punkte end up describing the crossed-out row, not row 12 that was picked.
    QCOMPARE(int(t.S.Zeile), gestrichen);
    QCOMPARE(int(t.S.Punkte), 0);
    for (int z = 1; z <= 13; ++z) {
        QCOMPARE(t.spalte().Zeilen[z], z == gestrichen ? 0 : vorher.Zeilen[z]);
    }
    QCOMPARE(t.zelle(12), "50");
    QCOMPARE(t.spalte().Summe16, 9);
    QCOMPARE(t.spalte().Bonus, vorher.Bonus + 100);
    QCOMPARE(t.spalte().Summe, vorher.Summe + 100);
}

void ScoringTest::extraFiveOfAKindInLastRound() {
    Tisch t;
    // In round 13 the extra five of a kind costs no row: the 100 is booked and the open row stays
    // open.
    t.S.Runde = 13;
    // Every row but Vierer filled; 57 upper points, no upper bonus.
    t.vorlage({1, 3, 2, 6, 3, 9, 5, 15, 6, 24, 7, 20, 8, 0, 9, 25, 10, 30, 11, 40, 12, 50, 13, 21});
    const TWertung vorher = t.spalte();
    const auto zellen = t.O.zellen;

    // No cross-out entry is scripted: a dialog would fail the test.
    QVERIFY(t.werte(W(2, 2, 2, 2, 2), 12));
    // The column had 57 + 20 + 25 + 30 + 40 + 50 + 21 = 243 points and ends with 343. No row cell
    // is among the writes.
    QCOMPARE(t.log(), t.schreibt(0, "", 57, 100, vorher.Summe + 100));
    QCOMPARE(t.spalte().Zeilen, vorher.Zeilen);
    QCOMPARE(t.spalte().Zeilen[4], Offen);
    QCOMPARE(t.zelle(4), "");
    QCOMPARE(t.zelle(0), "Spieler 2");
    QCOMPARE(t.spalte().Bonus, 100);
    QCOMPARE(t.spalte().Summe, vorher.Summe + 100);
    // Stops at 13, because the sum cells below do change. Cells missing from the map count as
    // empty.
    for (int z = 0; z <= 13; ++z) {
        QCOMPARE(t.zelle(z), QString::fromStdString(zellen.count({2, z}) ? zellen.at({2, z}) : ""));
    }
}

void ScoringTest::fiveZeros_data() {
    QTest::addColumn<int>("zeile");
    for (int zeile = 1; zeile <= 13; ++zeile) {
        QTest::addRow("row %d", zeile) << zeile;
    }
}

void ScoringTest::fiveZeros() {
    QFETCH(int, zeile);

    Tisch t;
    // Zeros score 0 in each of the 13 rows, but Chance takes them without a question. Row 12 does
    // ask, so five zeros are not worth 50 there.
    const bool fragt = zeile != 13;
    if (fragt) {
        t.antworte({true});
    }
    QVERIFY(t.werte(W(0, 0, 0, 0, 0), zeile));
    QCOMPARE(t.log(),
             (fragt ? QStringList{Frage} : QStringList{}) + t.schreibt(zeile, "---", 0, 0, 0));
    QCOMPARE(t.spalte().Zeilen[zeile], 0);
}

void ScoringTest::unreadableEntry_data() {
    QTest::addColumn<QStringList>("eintraege");
    QTest::addColumn<QStringList>("gezeigt");
    QTest::addColumn<int>("zeile"); // Zeile keeps the last number read

    QTest::newRow("blank entry") << QStringList{"  "} << QStringList{Streichen} << 12;
    QTest::newRow("after row 12") << QStringList{"12", "  "} << QStringList{Streichen, Streichen}
                                  << 12;
    // The 3 was read and refused before the blank entry came, so Zeile stays at 3 and not at the
    // 12 first picked.
    QTest::newRow("after a filled row")
        << QStringList{"3 ", "  "} << QStringList{Streichen, Belegt, Streichen} << 3;
}

void ScoringTest::unreadableEntry() {
    QFETCH(QStringList, eintraege);
    QFETCH(QStringList, gezeigt);
    QFETCH(int, zeile);

    Tisch t;
    t.vorlage({12, 50, 3, 9});
    t.eintraege(eintraege);
    t.S.Wurf = W(3, 3, 3, 3, 3);
    t.S.Zeile = 12;
    // A full copy in which only Zeile differs: when the exception leaves Werten, the extra 100
    // must not have been booked yet.
    Spielstand erwartet = t.S;
    erwartet.Zeile = static_cast<std::uint8_t>(zeile);
    const auto zellen = t.O.zellen;

    QString meldung;
    try {
        t.werte(W(3, 3, 3, 3, 3), 12);
        QFAIL("the unreadable entry did not escape");
    } catch (const KeinIntegerwert& e) {
        meldung = QString::fromUtf8(e.what());
    }
    // Compared after the handler, together with the state, which also shows that the entry is
    // quoted with its blanks.
    QCOMPARE(meldung, QString::fromUtf8("'  ' ist kein gültiger Integerwert"));
    QCOMPARE(t.log(), gezeigt);
    QCOMPARE(Beschreibe(t.S), Beschreibe(erwartet));
    QVERIFY(t.O.zellen == zellen);
}

void ScoringTest::rollReadBeforeAnyBox_data() {
    QTest::addColumn<QList<int>>("vorlage");
    QTest::addColumn<int>("zeile");
    QTest::addColumn<TWurf>("wurf");
    QTest::addColumn<TWurf>("neu"); // the dice while a box is open
    QTest::addColumn<QStringList>("eintraege");
    QTest::addColumn<int>("gestrichen");
    QTest::addColumn<QList<int>>("summen");

    // The roll is worth 0 in Zweier, but turns to five twos while the question is open. Scoring
    // the new dice would give 10; the row has to take the 0 that was asked about.
    QTest::newRow("zero question, Zweier")
        << QList<int>{} << 2 << W(1, 3, 4, 5, 6) << W(2, 2, 2, 2, 2) << QStringList{} << 2
        << QList<int>{0, 0, 0};
    QTest::newRow("zero question, Quintolo")
        << QList<int>{} << 12 << W(6, 6, 6, 6, 1) << W(6, 6, 6, 6, 6) << QStringList{} << 12
        << QList<int>{0, 0, 0};
    // The five sixes become 1,2,3,4,5 at the first dialog, yet the extra 100 still counts: 50 + 9
    // + 100 = 159.
    QTest::newRow("cross-out dialog and message")
        << QList<int>{12, 50, 3, 9} << 12 << W(6, 6, 6, 6, 6) << W(1, 2, 3, 4, 5)
        << QStringList{"3 ", "13"} << 13 << QList<int>{9, 100, 159};
}

void ScoringTest::rollReadBeforeAnyBox() {
    QFETCH(QList<int>, vorlage);
    QFETCH(int, zeile);
    QFETCH(TWurf, wurf);
    QFETCH(TWurf, neu);
    QFETCH(QStringList, eintraege);
    QFETCH(int, gestrichen);
    QFETCH(QList<int>, summen);

    Tisch t;
    t.vorlage(vorlage);
    t.eintraege(eintraege);
    // Cases without entries run into the zero question instead of the cross-out dialog and need
    // its "Ja".
    if (eintraege.isEmpty()) {
        t.antworte({true});
    }
    t.O.neuerWurf = neu;

    QVERIFY(t.werte(wurf, zeile));
    // Guards the test itself: without this, a pick that opened no box would pass without having
    // tried anything.
    QCOMPARE(t.S.Wurf, neu); // the dice did turn meanwhile
    QCOMPARE(t.spalte().Zeilen[gestrichen], 0);
    QCOMPARE(t.zelle(gestrichen), "---");
    QCOMPARE((QList<int>{t.spalte().Summe16, t.spalte().Bonus, t.spalte().Summe}), summen);
}

void ScoringTest::liesZeile_data() {
    QTest::addColumn<QString>("eintrag");
    QTest::addColumn<int>("zeile"); // -1: cannot be read

    QTest::newRow("'5 '") << "5 " << 5;
    QTest::newRow("' 5'") << " 5" << 5;
    QTest::newRow("'05'") << "05" << 5;
    QTest::newRow("'12'") << "12" << 12;
    QTest::newRow("'13'") << "13" << 13;
    QTest::newRow("'00'") << "00" << 0;
    QTest::newRow("'99'") << "99" << 99;
    QTest::newRow("'1 '") << "1 " << 1;
    // 123 comes back as 99, which is no row, so the cross-out dialog asks again instead of taking
    // it.
    QTest::newRow("three digits") << "123" << 99;
    QTest::newRow("two blanks") << "  " << -1;
    QTest::newRow("nothing") << "" << -1;
    QTest::newRow("a letter") << "x " << -1;
}

void ScoringTest::liesZeile() {
    QFETCH(QString, eintrag);
    QFETCH(int, zeile);

    const std::string text = eintrag.toStdString();
    if (zeile < 0) {
        // The text is read twice, once for the type of the exception and once for its message.
        QVERIFY_THROWS_EXCEPTION(KeinIntegerwert, LiesZeile(text));
        QCOMPARE(Fehlertext(text),
                 "'" + eintrag + QString::fromUtf8("' ist kein gültiger Integerwert"));
    } else {
        QCOMPARE(int(LiesZeile(text)), zeile);
    }
}

QTEST_APPLESS_MAIN(ScoringTest)
#include "tst_scoring.moc"
