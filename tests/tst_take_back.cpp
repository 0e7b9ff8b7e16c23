// "&Rückgängig" in the real window: the turn's last pick taken back with Ctrl+Z or the menu,
// and the turn going on as if it had not been made.

#include "support/heard_messages.h"
#include "support/modal.h"
#include "support/window_fixtures.h"
#include "ui/main_window.h"

#include <QMenu>
#include <QtTest>

using namespace quintolo;
using namespace quintolo::test;

namespace {

QStringList MenuTexts(QMenu* menu) {
    QStringList texts;
    for (QAction* a : menu->actions()) {
        texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
    }
    return texts;
}

} // namespace

class TakeBackTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void theMenuOffersIt();
    void aSlipOnTheFirstRollIsTakenBack();
    void nothingAfterTheNextPlayer();
};

void TakeBackTest::initTestCase() {
    QApplication::setApplicationName(QStringLiteral("Quintolo"));
    QApplication::setQuitOnLastWindowClosed(false);
}

void TakeBackTest::theMenuOffersIt() {
    ModalScript script;
    auto w = StartWindow(script, {QStringLiteral("Anna")});
    QVERIFY(w);
    QCOMPARE(MenuTexts(w->mnuSpiel),
             (QStringList{"&Neu", QStringLiteral("&Rückgängig"), "Bes&tenliste", "-", "&Beenden"}));
    QCOMPARE(w->mnuRueckgaengig->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
    QVERIFY(!w->mnuRueckgaengig->isEnabled());
    QVERIFY(WaitForRest(*w));
    QVERIFY(!w->mnuRueckgaengig->isEnabled());
    ClickCell(*w, 1, 13);
    QVERIFY(w->mnuRueckgaengig->isEnabled());
}

void TakeBackTest::aSlipOnTheFirstRollIsTakenBack() {
    ModalScript script;
    auto w = StartWindow(script, {QStringLiteral("Anna"), QStringLiteral("Bert")});
    QVERIFY(w);
    QVERIFY(WaitForRest(*w));
    w->StringGrid1->setCurrentCell(1, 4);
    const Spielstand vorher = w->Spiel;
    Heard heard(*w);

    // A click on "Chance", meant for a look, scores there and ends the rolling.
    ClickCell(*w, 1, 13);
    QVERIFY(w->Spiel.Gewertet);
    QVERIFY(!w->StringGrid1->Cells(1, 13).isEmpty());
    QVERIFY(w->btnNaechster->isVisible());
    heard.take();

    QTest::keyClick(w.get(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(w->StringGrid1->Cells(1, 13).isEmpty());
    QVERIFY(w->StringGrid1->Cells(1, 16).isEmpty());
    QVERIFY(!w->Spiel.Gewertet);
    QCOMPARE(int(w->Spiel.Versuch), 1);
    QCOMPARE(w->Spiel.Wurf, vorher.Wurf);
    QVERIFY(w->btnWuerfeln->isVisible() && w->btnWuerfeln->isEnabled());
    QVERIFY(!w->btnNaechster->isVisible());
    QCOMPARE(QPoint(w->StringGrid1->Col(), w->StringGrid1->Row()), QPoint(1, 4));
    QVERIFY(!w->mnuRueckgaengig->isEnabled());
    QCOMPARE(heard.take(), QStringList{QStringLiteral("Rückgängig: Chance, Anna: frei")});

    // Then W rolls the second roll.
    QTest::mouseClick(w->Wuerfelreihe->Wuerfel(2), Qt::LeftButton);
    QTest::keyClick(w.get(), Qt::Key_W);
    QVERIFY(w->Wuerfelreihe->Wuerfel(2)->rolling());
    QCOMPARE(int(w->Spiel.Versuch), 2);
    QCOMPARE(w->Statuszeile->panelText(2), QStringLiteral("Versuch 2"));
    QVERIFY(WaitForRest(*w));
    ClickCell(*w, 1, 13);
    QCOMPARE(w->StringGrid1->Cells(1, 13), QString::number(w->Spiel.Wertung[1].Zeilen[13]));
}

void TakeBackTest::nothingAfterTheNextPlayer() {
    ModalScript script;
    auto w = StartWindow(script, {QStringLiteral("Anna"), QStringLiteral("Bert")});
    QVERIFY(w);
    QVERIFY(WaitForRest(*w));
    ClickCell(*w, 1, 13);
    const QString chance = w->StringGrid1->Cells(1, 13);
    QTest::keyClick(w.get(), Qt::Key_N);
    QVERIFY(WaitForRest(*w));
    QVERIFY(!w->mnuRueckgaengig->isEnabled());
    QTest::keyClick(w.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w->StringGrid1->Cells(1, 13), chance);
    QCOMPARE(int(w->Spiel.Spieler), 2);
}

QTEST_MAIN(TakeBackTest)
#include "tst_take_back.moc"
