// "&Tipp" (H) in the real window: the dice the strategy rolls again marked, or its row made the
// grid's current cell, never a pick and never a roll.

#include "controls/digit_field.h"
#include "game/strategy_advice.h"
#include "support/fast_clock.h"
#include "support/heard_messages.h"
#include "support/modal.h"
#include "support/window_fixtures.h"
#include "tipp/built_in_strategy.h"
#include "ui/computer_seats.h"
#include "ui/main_window.h"

#include <QMenu>
#include <QtTest>

using namespace quintolo;
using namespace quintolo::test;

namespace {

// Loaded dice: faces a roll could have left, as the game decided them, shown and in Wurf.
void Load(TfrmQuintolo& w, const TWurf& faces) {
    for (int i = 1; i <= 5; ++i) {
        const std::uint8_t face = faces[static_cast<std::size_t>(i - 1)];
        w.Wuerfelreihe->Wuerfel(i)->setValue(face);
        w.Spiel.Wurf[static_cast<std::size_t>(i - 1)] = face;
        w.Spiel.Ziel[static_cast<std::size_t>(i - 1)] = face;
    }
}

TWurf W(int a, int b, int c, int d, int e) {
    return {std::uint8_t(a), std::uint8_t(b), std::uint8_t(c), std::uint8_t(d), std::uint8_t(e)};
}

} // namespace

class HintTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void theMenuOffersIt();
    void itMarksTheDiceToRollAgain();
    void itPutsTheCellOnTheBestRow();
    void itSaysWhyItGivesNothing();
    void nothingDuringAComputersTurn();
    void itFillsTheCrossOutEntry();
};

void HintTest::initTestCase() {
    QApplication::setApplicationName(QStringLiteral("Quintolo"));
    QApplication::setQuitOnLastWindowClosed(false);
}

void HintTest::theMenuOffersIt() {
    ModalScript script;
    auto w = StartWindow(script, {QStringLiteral("Anna")});
    QVERIFY(w);
    QStringList texts;
    for (QAction* a : w->mnuHilfe->actions()) {
        texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
    }
    QCOMPARE(texts, (QStringList{"&Spielanleitung", "&Tipp", "-", "&Info"}));
    QCOMPARE(w->mnuTipp->shortcut(), QKeySequence(Qt::Key_H));
}

void HintTest::itMarksTheDiceToRollAgain() {
    ModalScript script;
    auto w = StartWindow(script, {QStringLiteral("Anna")});
    QVERIFY(w);
    QVERIFY(WaitForRest(*w));
    // Three sixes of the first roll are kept; the 1 and the 2 go again. Die 1 marked by hand
    // is unmarked.
    Load(*w, W(6, 1, 6, 6, 2));
    QTest::mouseClick(w->Wuerfelreihe->Wuerfel(1), Qt::LeftButton);
    Heard heard(*w);
    QTest::keyClick(w.get(), Qt::Key_H);
    QCOMPARE(w->Spiel.Markiert, (TWuerfelBits{false, true, false, false, true}));
    QCOMPARE(heard.take().last(), QStringLiteral("Tipp: Würfel 2 und 5 würfeln"));
    QCOMPARE(w->Wuerfelreihe->Wuerfel(2)->Tag(), 1);
    QCOMPARE(int(w->Spiel.Versuch), 1);
    QVERIFY(!w->Wuerfelreihe->Rollt());

    // W rolls them.
    QTest::keyClick(w.get(), Qt::Key_W);
    QVERIFY(w->Wuerfelreihe->Wuerfel(2)->rolling() && w->Wuerfelreihe->Wuerfel(5)->rolling());
    QVERIFY(!w->Wuerfelreihe->Wuerfel(1)->rolling());
}

void HintTest::itPutsTheCellOnTheBestRow() {
    ModalScript script;
    auto w = StartWindow(script, {QStringLiteral("Anna")});
    QVERIFY(w);
    QVERIFY(WaitForRest(*w));
    QTest::keyClick(w.get(), Qt::Key_W);
    QTest::keyClick(w.get(), Qt::Key_W);
    QCOMPARE(int(w->Spiel.Versuch), 3);
    // A large straight after the third roll: 40 in "gr. Straße", nothing better anywhere.
    Load(*w, W(2, 3, 4, 5, 6));
    w->btnNaechster->setFocus();
    Heard heard(*w);
    QTest::keyClick(w.get(), Qt::Key_H);
    QCOMPARE(QPoint(w->StringGrid1->Col(), w->StringGrid1->Row()), QPoint(1, 11));
    QVERIFY(w->StringGrid1->hasFocus());
    QVERIFY(!w->Spiel.Gewertet);
    QVERIFY(w->StringGrid1->Cells(1, 11).isEmpty());
    QVERIFY(heard.take().contains(QStringLiteral("Tipp: gr. Straße, 40")));

    // Enter picks it.
    QTest::keyClick(w->StringGrid1, Qt::Key_Return);
    QCOMPARE(w->StringGrid1->Cells(1, 11), QStringLiteral("40"));
}

void HintTest::itSaysWhyItGivesNothing() {
    ModalScript script;
    auto w = StartWindow(script, {QStringLiteral("Anna")});
    QVERIFY(w);
    Heard heard(*w);
    QVERIFY(w->Wuerfelreihe->Rollt());
    const TWuerfelBits marks = w->Spiel.Markiert;
    QTest::keyClick(w.get(), Qt::Key_H);
    QCOMPARE(heard.take(), QStringList{QStringLiteral("Tipp: die Würfel rollen noch")});
    QCOMPARE(w->Spiel.Markiert, marks);
    QVERIFY(WaitForRest(*w));
    ClickCell(*w, 1, 13);
    heard.take();
    w->StringGrid1->setCurrentCell(1, 2);
    QTest::keyClick(w.get(), Qt::Key_H);
    QCOMPARE(heard.take(), QStringList{QStringLiteral("Tipp: schon gewertet")});
    QCOMPARE(w->StringGrid1->Row(), 2);
}

void HintTest::nothingDuringAComputersTurn() {
    ComputerSeats::DefaultPace = 200;
    ModalScript script;
    auto w = StartWindow(script, {QStringLiteral("Computer")});
    ComputerSeats::DefaultPace = ComputerSeats::Takt;
    QVERIFY(w);
    QVERIFY(WaitForRest(*w));
    Heard heard(*w);
    const TWuerfelBits marks = w->Spiel.Markiert;
    QTest::keyClick(w.get(), Qt::Key_H);
    QCOMPARE(w->Spiel.Markiert, marks);
    QCOMPARE(heard.take(), QStringList{});
}

void HintTest::itFillsTheCrossOutEntry() {
    ModalScript script;
    auto w = StartWindow(script, {QStringLiteral("Anna")});
    QVERIFY(w);
    QVERIFY(WaitForRest(*w));
    Load(*w, W(6, 6, 6, 6, 6));
    ClickCell(*w, 1, 12);
    QTest::keyClick(w.get(), Qt::Key_N);
    QVERIFY(WaitForRest(*w));
    // A further five of a kind: "Quintolo" holds 50 since round 1.
    Load(*w, W(2, 2, 2, 2, 2));
    const int tipp = StreichenRaten(EingebauteStrategie(), w->Spiel);
    QVERIFY(tipp >= 1 && tipp <= 13 && tipp != 12);
    QString entry;
    script.then([&](QWidget* dialog) {
        QTest::keyClick(dialog, Qt::Key_H);
        entry = dialog->findChild<TDigitField*>()->Text();
        clickButton(dialog, QStringLiteral("OK"));
    });
    ClickCell(*w, 1, 12);
    QCOMPARE(entry, QString::number(tipp).leftJustified(2, QLatin1Char(' ')));
    QCOMPARE(w->Spiel.Wertung[1].Zeilen[tipp], 0);
    QCOMPARE(w->Spiel.Wertung[1].Bonus, 100);
}

QTEST_MAIN(HintTest)
#include "tst_hint.moc"
