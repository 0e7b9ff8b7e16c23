/*
 * Holds the scoring to fixed results: BerechnePunkte gives the points of a roll in one of the rows
 * 1 to 13, IstQuintolo tells whether it is five of a kind. Chosen rolls are compared with scores
 * written out by row. Then all 7776 ordered rolls are run through, once for totals per row and
 * once to show that the order of the dice does not matter.
 */
#include "game/row_rules.h"

#include <QtTest>

#include <algorithm>

using namespace quintolo;

Q_DECLARE_METATYPE(TWurf)

namespace {

// The casts are needed because a braced list does not accept an int that might not fit into a
// std::uint8_t.
TWurf W(int a, int b, int c, int d, int e) {
    return {static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b),
            static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(d),
            static_cast<std::uint8_t>(e)};
}

// Rows count from 1 and the list from 0, so punkte[6] holds row 7.
QList<int> AllePunkte(const TWurf& wurf) {
    QList<int> punkte;
    for (int zeile = 1; zeile <= 13; ++zeile) {
        punkte << BerechnePunkte(wurf, zeile);
    }
    return punkte;
}

// Every ordered roll of five dice with faces 1 to 6.
template <typename F> void FuerJedenWurf(F f) {
    TWurf wurf{};
    for (int i = 0; i < 7776; ++i) {
        // Reads i as a number of five digits in base 6, lowest first, one digit per die: 0 gives
        // 1,1,1,1,1 and 7 gives 2,2,1,1,1. As 7776 is 6 to the power of 5, each roll comes up
        // once.
        int rest = i;
        for (auto& w : wurf) {
            w = static_cast<std::uint8_t>(rest % 6 + 1);
            rest /= 6;
        }
        f(wurf);
    }
}

} // namespace

class RowRulesTest : public QObject {
    Q_OBJECT
private slots:
    void examplePoints_data();
    void examplePoints();
    void countsOverAllRolls();
    void orderOfDicePlaysNoPart();
    void istQuintolo_data();
    void istQuintolo();
};

void RowRulesTest::examplePoints_data() {
    QTest::addColumn<TWurf>("wurf");
    QTest::addColumn<QList<int>>("punkte"); // rows 1 to 13

    QTest::newRow("3,3,3,5,5") << W(3, 3, 3, 5, 5)
                               << QList<int>{0, 0, 9, 0, 10, 0, 19, 0, 25, 0, 0, 0, 19};
    QTest::newRow("5,5,2,2,2") << W(5, 5, 2, 2, 2)
                               << QList<int>{0, 6, 0, 0, 10, 0, 16, 0, 25, 0, 0, 0, 16};
    // Five alike score the sum 20 in rows 7 and 8 and 50 in row 12, but nothing in row 9, which
    // wants two different faces.
    QTest::newRow("4,4,4,4,4") << W(4, 4, 4, 4, 4)
                               << QList<int>{0, 0, 0, 20, 0, 0, 20, 20, 0, 0, 0, 50, 20};
    QTest::newRow("6,6,6,6,1") << W(6, 6, 6, 6, 1)
                               << QList<int>{1, 0, 0, 0, 0, 24, 25, 25, 0, 0, 0, 0, 25};
    QTest::newRow("1,2,3,4,5") << W(1, 2, 3, 4, 5)
                               << QList<int>{1, 2, 3, 4, 5, 0, 0, 0, 0, 30, 40, 0, 15};
    QTest::newRow("2,3,4,5,6") << W(2, 3, 4, 5, 6)
                               << QList<int>{0, 2, 3, 4, 5, 6, 0, 0, 0, 30, 40, 0, 20};
    QTest::newRow("1,2,3,4,6") << W(1, 2, 3, 4, 6)
                               << QList<int>{1, 2, 3, 4, 0, 6, 0, 0, 0, 30, 0, 0, 16};
    QTest::newRow("1,3,4,5,6") << W(1, 3, 4, 5, 6)
                               << QList<int>{1, 0, 3, 4, 5, 6, 0, 0, 0, 30, 0, 0, 19};
    // A double inside the run does no harm: 2,3,4,5 still earns 30 in row 10.
    QTest::newRow("2,2,3,4,5") << W(2, 2, 3, 4, 5)
                               << QList<int>{0, 4, 3, 4, 5, 0, 0, 0, 0, 30, 0, 0, 16};
    QTest::newRow("1,2,4,5,6") << W(1, 2, 4, 5, 6)
                               << QList<int>{1, 2, 0, 4, 5, 6, 0, 0, 0, 0, 0, 0, 18};
    QTest::newRow("1,1,2,2,3") << W(1, 1, 2, 2, 3)
                               << QList<int>{2, 4, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9};
    QTest::newRow("0,0,0,0,0") << W(0, 0, 0, 0, 0) << QList<int>(13, 0);
}

void RowRulesTest::examplePoints() {
    QFETCH(TWurf, wurf);
    QFETCH(QList<int>, punkte);
    QCOMPARE(AllePunkte(wurf), punkte);
}

void RowRulesTest::countsOverAllRolls() {
    QList<int> treffer(13, 0);
    QList<int> hoechste(13, 0);
    FuerJedenWurf([&](const TWurf& wurf) {
        const QList<int> punkte = AllePunkte(wurf);
        for (int i = 0; i < 13; ++i) {
            treffer[i] += punkte[i] > 0 ? 1 : 0;
            hoechste[i] = std::max(hoechste[i], punkte[i]);
        }
    });
    // Row 1 can be checked by hand: 5 to the power of 5, or 3125, rolls have no one, and 7776 -
    // 3125 = 4651.
    QCOMPARE(treffer,
             (QList<int>{4651, 4651, 4651, 4651, 4651, 4651, 1656, 156, 300, 1200, 240, 6, 7776}));
    // The largest points each row can give; none goes beyond 50.
    QCOMPARE(hoechste, (QList<int>{5, 10, 15, 20, 25, 30, 30, 30, 25, 30, 40, 50, 30}));
}

void RowRulesTest::orderOfDicePlaysNoPart() {
    int abweichend = 0;
    FuerJedenWurf([&](const TWurf& wurf) {
        TWurf sortiert = wurf;
        std::sort(sortiert.begin(), sortiert.end());
        if (AllePunkte(wurf) != AllePunkte(sortiert) ||
            IstQuintolo(wurf) != IstQuintolo(sortiert)) {
            // Differences are counted and compared once at the end, since QCOMPARE inside the
            // lambda would leave only the lambda.
            ++abweichend;
        }
    });
    QCOMPARE(abweichend, 0);
}

void RowRulesTest::istQuintolo_data() {
    QTest::addColumn<TWurf>("wurf");
    QTest::addColumn<bool>("quintolo");

    for (int f = 1; f <= 6; ++f) {
        QTest::addRow("five %d", f) << W(f, f, f, f, f) << true;
    }
    // Five equal zeros are no Quintolo, so equality alone is not enough.
    QTest::newRow("five zeros") << W(0, 0, 0, 0, 0) << false;
    QTest::newRow("four zeros and a one") << W(0, 0, 0, 0, 1) << false;
    QTest::newRow("four of a kind") << W(6, 6, 6, 6, 1) << false;
    QTest::newRow("four of a kind, odd die first") << W(2, 5, 5, 5, 5) << false;
    QTest::newRow("full house") << W(3, 3, 3, 5, 5) << false;
    QTest::newRow("large straight") << W(1, 2, 3, 4, 5) << false;
}

void RowRulesTest::istQuintolo() {
    QFETCH(TWurf, wurf);
    QFETCH(bool, quintolo);
    QCOMPARE(IstQuintolo(wurf), quintolo);
}

// Only plain functions are called, so no application object is created.
QTEST_APPLESS_MAIN(RowRulesTest)
#include "tst_row_rules.moc"
