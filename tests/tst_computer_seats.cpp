// Seats named "Computer" in the real window: they play their turns by themselves, people's
// clicks change nothing of them, boxes make them wait, and a resumed game keeps them.

#include "game/game_listener.h"
#include "game/saved_game.h"
#include "storage/game_store.h"
#include "support/fast_clock.h"
#include "support/modal.h"
#include "support/window_fixtures.h"
#include "ui/computer_seats.h"
#include "ui/main_window.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace quintolo;
using namespace quintolo::test;

namespace {

// The moments of a computer's turn, as the session tells them.
class Uhr : public SpielZuhoerer {
public:
    QElapsedTimer clock;
    QList<qint64> steps; // marks, rolls, picks, turns
    QList<qint64> rollEnds;
    Uhr() { clock.start(); }
    void dieMarked(int, bool) override { note(); }
    void rollStarted() override { note(); }
    void rollEnded(bool) override { rollEnds << clock.elapsed(); }
    void pickScored(int) override { note(); }
    void turnStarted() override { note(); }

private:
    void note() {
        // The marks of one step come together.
        if (steps.isEmpty() || clock.elapsed() - steps.last() > 5) {
            steps << clock.elapsed();
        }
    }
};

int FilledRows(const TWertung& w) {
    int n = 0;
    for (int r = 1; r <= 13; ++r) {
        n += w.Zeilen[static_cast<std::size_t>(r)] >= 0 ? 1 : 0;
    }
    return n;
}

} // namespace

class ComputerSeatsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init() { ComputerSeats::DefaultPace = 2; }
    void computerSeatsPlayAGameToItsEnd();
    void peoplesClicksChangeNothingOfItsTurn();
    void aBoxMakesItWait();
    void aNewGameDropsTheOldTurn();
    void aResumedGameKeepsItsComputerSeat();
    void itPlaysAtAPacePeopleCanFollow();
};

void ComputerSeatsTest::initTestCase() {
    QApplication::setApplicationName(QStringLiteral("Quintolo"));
    QApplication::setQuitOnLastWindowClosed(false);
}

void ComputerSeatsTest::computerSeatsPlayAGameToItsEnd() {
    ModalScript script;
    auto w = StartWindow(script, {QStringLiteral("Computer"), QStringLiteral("computer 2")});
    QVERIFY(w);
    QTRY_VERIFY_WITH_TIMEOUT(SpielBeendet(w->Spiel), 60000);
    // No box was shown: the seats answered their own questions.
    QCOMPARE(script.seenTitles().size(), 1);
    for (int p = 1; p <= 2; ++p) {
        const TWertung& s = w->Spiel.Wertung[static_cast<std::size_t>(p)];
        QVERIFY(FilledRows(s) >= 12);
        QCOMPARE(w->StringGrid1->Cells(p, 16), QString::number(s.Summe));
        QVERIFY(s.Summe > 0);
    }
}

void ComputerSeatsTest::peoplesClicksChangeNothingOfItsTurn() {
    ModalScript script;
    script.otherwise(clickJaOrOk);
    auto w = StartWindow(script, {QStringLiteral("Anna"), QStringLiteral("Computer")});
    QVERIFY(w);
    ComputerSeats::DefaultPace = 2;
    w->Computer->setPace(30);
    QVERIFY(WaitForRest(*w));
    ClickCell(*w, 1, 13);
    const TWertung anna = w->Spiel.Wertung[1];
    QTest::keyClick(w.get(), Qt::Key_N);
    QCOMPARE(int(w->Spiel.Spieler), 2);

    // Clicks, keys and picks of a person all through the computer's turn.
    int round = 0;
    while (w->Spiel.Spieler == 2 && round < 400) {
        QTest::mouseClick(w->Wuerfelreihe->Wuerfel(1 + round % 5), Qt::LeftButton);
        QTest::keyClick(w.get(), Qt::Key_W);
        ClickCell(*w, 2, 1 + round % 13);
        ClickCell(*w, 1, 1 + round % 13);
        QTest::keyClick(w.get(), Qt::Key_N);
        QTest::keyClick(w.get(), Qt::Key_Z, Qt::ControlModifier);
        QTest::qWait(5);
        ++round;
    }
    QCOMPARE(int(w->Spiel.Spieler), 1);
    QCOMPARE(int(w->Spiel.Runde), 2);
    QCOMPARE(FilledRows(w->Spiel.Wertung[2]), 1);
    QCOMPARE(w->Spiel.Wertung[1].Summe, anna.Summe);
    QCOMPARE(FilledRows(w->Spiel.Wertung[1]), 1);
}

void ComputerSeatsTest::aBoxMakesItWait() {
    // "Abbrechen" in the close query leaves the computer's turn exactly as it was.
    ModalScript script;
    auto w = StartWindow(script, {QStringLiteral("Computer"), QStringLiteral("Bert")});
    QVERIFY(w);
    w->Computer->setPace(20);
    QString vorher;
    bool unchanged = false;
    script.then([&](QWidget* box) {
        // A roll under way goes on under the box, as the dice always do; the seat's next step
        // waits.
        QVERIFY(WaitForRest(*w));
        vorher = QString::fromStdString(SpielstandText({w->Spiel, 1, 1}));
        QTest::qWait(300);
        unchanged = vorher == QString::fromStdString(SpielstandText({w->Spiel, 1, 1}));
        clickButton(box, QStringLiteral("Abbrechen"));
    });
    QTimer::singleShot(10, w.get(), [&w] { w->close(); });
    QTRY_VERIFY(script.pending() == 0);
    QVERIFY(unchanged);
    QVERIFY(w->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(w->Spiel.Spieler == 2, 10000);
}

void ComputerSeatsTest::aNewGameDropsTheOldTurn() {
    ModalScript script;
    auto w = StartWindow(script, {QStringLiteral("Computer")});
    QVERIFY(w);
    // While the new game's names are asked, the old game's seat does nothing, even from its
    // first roll on, whose dice the new game's row has replaced.
    QString vorher;
    bool unchanged = false;
    script.then([&](QWidget* dialog) {
        vorher = QString::fromStdString(SpielstandText({w->Spiel, 1, 1}));
        QTest::qWait(200);
        unchanged = vorher == QString::fromStdString(SpielstandText({w->Spiel, 1, 1}));
        TypeNames({QStringLiteral("Anna")})(dialog);
    });
    w->mnuNeu->trigger();
    QVERIFY(unchanged);
    QVERIFY(WaitForRest(*w));
    QTest::qWait(300);
    QCOMPARE(FilledRows(w->Spiel.Wertung[1]), 0);
    QCOMPARE(int(w->Spiel.Versuch), 1);
    QCOMPARE(w->Spiel.Markiert, (TWuerfelBits{}));
}

void ComputerSeatsTest::aResumedGameKeepsItsComputerSeat() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    GespeichertesSpiel kept;
    {
        // A game of two where the computer's turn is next.
        ModalScript script;
        script.otherwise(clickJaOrOk);
        auto w = StartWindow(script, {QStringLiteral("Anna"), QStringLiteral("Computer")});
        QVERIFY(w);
        QVERIFY(WaitForRest(*w));
        ClickCell(*w, 1, 13);
        w->Computer->setPace(100000);
        QTest::keyClick(w.get(), Qt::Key_N);
        QVERIFY(WaitForRest(*w));
        kept = {w->Spiel, 2, 1};
    }
    {
        Spielablage ablage(dir.path().toStdString());
        ablage.Merken(kept);
    }
    Spielablage ablage(dir.path().toStdString());
    ModalScript script;
    script.then([](QWidget* box) { clickButton(box, QStringLiteral("&Ja")); });
    TfrmQuintolo w(nullptr, FastClock(), &ablage);
    w.show();
    QCOMPARE(int(w.Spiel.Spieler), 2);
    QTRY_VERIFY_WITH_TIMEOUT(w.Spiel.Spieler == 1, 10000);
    QCOMPARE(FilledRows(w.Spiel.Wertung[2]), 1);
    QCOMPARE(int(w.Spiel.Runde), 2);
}

void ComputerSeatsTest::itPlaysAtAPacePeopleCanFollow() {
    ComputerSeats::DefaultPace = ComputerSeats::Takt;
    ModalScript script;
    script.then(TypeNames({QStringLiteral("Computer")}));
    TfrmQuintolo w; // the dice on the real clock
    Uhr uhr;
    w.Sitzung.addListener(uhr);
    w.show();
    QTRY_VERIFY_WITH_TIMEOUT(w.Spiel.Runde == 2, 10000);
    const qint64 turn = uhr.steps.last() - uhr.steps.first();
    QVERIFY2(turn <= 8000, qPrintable(QString("a turn of %1 ms").arg(turn)));
    for (int i = 1; i < uhr.steps.size(); ++i) {
        QVERIFY2(uhr.steps[i] - uhr.steps[i - 1] >= ComputerSeats::Takt - 5,
                 qPrintable(QString("steps %1 ms apart").arg(uhr.steps[i] - uhr.steps[i - 1])));
    }
}

QTEST_MAIN(ComputerSeatsTest)
#include "tst_computer_seats.moc"
