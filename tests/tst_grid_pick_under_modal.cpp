// A modal window that opens while the left button is held on the score grid takes the
// button's release with it. The release must not decide the next pick: the next click on the
// grid scores the row it is on. Driven through the real window, with input as the window
// system delivers it.

#include "controls/dice_control.h"
#include "support/fast_clock.h"
#include "support/modal.h"
#include "support/monkey_input.h"
#include "support/timer_ticks.h"
#include "ui/main_window.h"

#include <QAction>
#include <QKeySequence>
#include <QLineEdit>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

using namespace quintolo;
using namespace quintolo::test;

namespace {

constexpr int Sechser = 6;

// What the player does with the button held, and how the modal window that it opens is
// answered: the release goes somewhere, or nowhere, and the window is closed.
using WhileHeld = std::function<void(TfrmQuintolo& window)>;
using Answer = std::function<void(TfrmQuintolo& window, QWidget* modal)>;

QPoint CellCentre(TfrmQuintolo& w, int row) {
    return w.StringGrid1->cellRect(1, row).center();
}

void PressF1(TfrmQuintolo& w) {
    const QKeyCombination f1 = w.mnuSpielanleitung->shortcut()[0];
    KeyOn(w.StringGrid1, f1.key(), f1.keyboardModifiers());
}

void CloseWithOk(QWidget* modal) {
    clickButton(modal, QStringLiteral("OK"));
}

bool DiceAtRest(TfrmQuintolo& w) {
    const QList<TRxDice*> dice = w.findChildren<TRxDice*>();
    return !dice.isEmpty() &&
           std::none_of(dice.begin(), dice.end(), [](TRxDice* d) { return d->rolling(); });
}

} // namespace

Q_DECLARE_METATYPE(WhileHeld)
Q_DECLARE_METATYPE(Answer)

class GridPickUnderModalTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void theNextClickPicksItsOwnRow_data();
    void theNextClickPicksItsOwnRow();
};

void GridPickUnderModalTest::initTestCase() {
    QApplication::setApplicationName(QStringLiteral("Quintolo"));
    QApplication::setQuitOnLastWindowClosed(false);
}

void GridPickUnderModalTest::theNextClickPicksItsOwnRow_data() {
    QTest::addColumn<WhileHeld>("whileHeld");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<QString>("title"); // of the modal window

    const QString instructions = QStringLiteral("Quintolo - Spielanleitung");
    QTest::newRow("F1, the release lost")
        << WhileHeld(PressF1) << Answer([](TfrmQuintolo&, QWidget* modal) { CloseWithOk(modal); })
        << instructions;
    QTest::newRow("F1, the release on the instructions")
        << WhileHeld(PressF1) << Answer([](TfrmQuintolo&, QWidget* modal) {
               ReleaseOn(modal, modal->rect().center());
               CloseWithOk(modal);
           })
        << instructions;
    // The main window is blocked: Qt drops its input, as the desktop delivers it there.
    QTest::newRow("F1, the release on the main window")
        << WhileHeld(PressF1) << Answer([](TfrmQuintolo& w, QWidget* modal) {
               ReleaseOn(w.StringGrid1, CellCentre(w, ZeileChance));
               CloseWithOk(modal);
           })
        << instructions;
    QTest::newRow("the menu by keyboard") << WhileHeld([](TfrmQuintolo& w) {
        KeyOn(w.StringGrid1, Qt::Key_H, Qt::AltModifier);
        KeyOn(w.StringGrid1, Qt::Key_S);
    }) << Answer([](TfrmQuintolo& w, QWidget* modal) {
        ReleaseOn(w.StringGrid1, CellCentre(w, ZeileChance));
        CloseWithOk(modal);
    }) << instructions;
    // Down picks "S. 1-6", which is refused with a box.
    QTest::newRow("a refusal raised by a keyboard pick") << WhileHeld([](TfrmQuintolo& w) {
        KeyOn(w.StringGrid1, Qt::Key_Down);
    }) << Answer([](TfrmQuintolo& w, QWidget* modal) {
        QCOMPARE(messageText(modal), QStringLiteral("Die Spalte ist schon belegt!"));
        ReleaseOn(w.StringGrid1, CellCentre(w, ZeileChance));
        CloseWithOk(modal);
    }) << QStringLiteral("Information");
}

void GridPickUnderModalTest::theNextClickPicksItsOwnRow() {
    QFETCH(WhileHeld, whileHeld);
    QFETCH(Answer, answer);
    QFETCH(QString, title);

    ModalGuard guard;
    ModalScript script;
    script.then([](QWidget* dialog) {
        QList<QLineEdit*> fields = dialog->findChildren<QLineEdit*>();
        std::sort(fields.begin(), fields.end(),
                  [](QLineEdit* a, QLineEdit* b) { return a->y() < b->y(); });
        QTest::keyClicks(fields.value(0), QStringLiteral("Anna"));
        clickButton(dialog, QStringLiteral("OK"));
    });
    auto w = std::make_unique<TfrmQuintolo>(nullptr, FastClock());
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    QTRY_VERIFY(DiceAtRest(*w));

    TfrmQuintolo* window = w.get();
    script.then([window, answer](QWidget* modal) { answer(*window, modal); });
    // A zero score for "Sechser" is confirmed.
    script.otherwise([](QWidget* box) { clickButton(box, QStringLiteral("&Ja")); });

    PressOn(w->StringGrid1, CellCentre(*w, ZeileChance));
    QCOMPARE(w->StringGrid1->Row(), ZeileChance);
    whileHeld(*w);
    QCOMPARE(script.seenTitles().value(1), title);
    QVERIFY(!QTest::currentTestFailed());

    TimerTicks ticks(w->StringGrid1);
    QTest::qWait(4 * TStringGrid::DragStepMs);
    const int ticksAfterwards = ticks.count;

    ClickOn(w->StringGrid1, CellCentre(*w, Sechser));
    QCOMPARE(w->Spiel.Zeile, Sechser);
    QVERIFY(w->Spiel.Wertung[1].Zeilen[Sechser] != Offen);
    QCOMPARE(w->Spiel.Wertung[1].Zeilen[ZeileChance], Offen);
    // No drag step ran behind the closed window.
    QCOMPARE(ticksAfterwards, 0);
    QVERIFY(!guard.fired());
}

QTEST_MAIN(GridPickUnderModalTest)
#include "tst_grid_pick_under_modal.moc"
