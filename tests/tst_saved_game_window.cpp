// The kept game as a player meets it: offered back at the start, restored whole on "&Ja",
// left for a new game on "&Nein", a file that cannot be trusted set aside with one box, the
// file gone when the game ends or the player quits, and a second copy that keeps nothing.

#include "game/show_state.h"
#include "storage/game_store.h"

#include "support/fast_clock.h"
#include "support/modal.h"
#include "support/played_game.h"
#include "support/untrusted_saved_games.h"
#include "support/window_fixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QtTest>

#include <fstream>
#include <optional>

using namespace quintolo;
using namespace quintolo::test;

namespace {

const QString Fortsetzen =
    QStringLiteral("Das letzte Spiel wurde nicht beendet. Wollen Sie es fortsetzen?");
const QString Unlesbar = QStringLiteral("Das gespeicherte Spiel konnte nicht gelesen werden.");

void Schreibe(const QString& Pfad, const std::string& Text) {
    std::ofstream(Pfad.toStdString(), std::ios::binary) << Text;
}

std::string Lies(const QString& Pfad) {
    QFile f(Pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
}

// The files beside the kept game that were set aside.
QStringList Beiseite(const QTemporaryDir& dir) {
    return QDir(dir.path()).entryList({QStringLiteral("saved-game.unreadable-*")}, QDir::Files);
}

// A kept game: three players in round 5, a die marked, the current cell (2, 7).
GespeichertesSpiel KeptGame() {
    return *SpielstandLesen(Mittendrin());
}

// The window answering the question at the start, then the names dialog if it comes.
struct Start {
    QTemporaryDir dir;
    std::unique_ptr<Spielablage> ablage;
    std::unique_ptr<TfrmQuintolo> w;
    ModalScript script;
    // Closes a box no answer was scripted for after three seconds; a whole game played here
    // takes longer, with every box answered by its script.
    std::optional<ModalGuard> guard{std::in_place};

    QString pfad() const { return dir.filePath(QStringLiteral("saved-game")); }

    bool starte() {
        ablage = std::make_unique<Spielablage>(dir.path().toStdString());
        w = std::make_unique<TfrmQuintolo>(nullptr, FastClock(), ablage.get());
        w->show();
        return QTest::qWaitForWindowExposed(w.get());
    }
};

// Everything a player sees of the game, read from the controls.
QStringList Sichtbar(TfrmQuintolo& w) {
    QStringList seen;
    for (int row = 0; row <= 16; ++row) {
        QStringList cells;
        for (int col = 0; col <= 8; ++col) {
            cells << w.StringGrid1->Cells(col, row);
        }
        seen << cells.join(QLatin1Char('|'));
    }
    for (int p = 0; p < 3; ++p) {
        seen << w.Statuszeile->panelText(p);
    }
    for (TBitBtn* b : {w.btnWuerfeln, w.btnNaechster}) {
        seen << QStringLiteral("%1 %2 %3")
                    .arg(b->objectName())
                    .arg(b->isVisibleTo(&w) ? "shown" : "hidden")
                    .arg(b->isEnabled() ? "enabled" : "disabled");
    }
    for (int i = 1; i <= 5; ++i) {
        TRxDice* d = w.Wuerfelreihe->Wuerfel(i);
        seen << QStringLiteral("die %1: %2 tag %3 %4")
                    .arg(i)
                    .arg(d->Value())
                    .arg(d->Tag())
                    .arg(d->Color() == QColor(255, 0, 0) ? "red" : "face");
    }
    seen << QStringLiteral("cell %1,%2").arg(w.StringGrid1->Col()).arg(w.StringGrid1->Row());
    return seen;
}

} // namespace

class SavedGameWindowTest : public QObject {
    Q_OBJECT
private slots:
    void jaRestoresEverything();
    void declinedGivesTheNamesDialog_data();
    void declinedGivesTheNamesDialog();
    void untrustedFileIsSetAside_data();
    void untrustedFileIsSetAside();
    void keptAfterEveryChangeAndGoneAtTheEnd();
    void closeQueryOkRemovesTheFile_data();
    void closeQueryOkRemovesTheFile();
    void aSecondCopyKeepsNothing();
    void writeTime();
};

// "&Ja": the window shows what a window that played the game shows, and the game goes on with
// the faces it would have rolled.
void SavedGameWindowTest::jaRestoresEverything() {
    const GespeichertesSpiel kept = KeptGame();
    Start s;
    Schreibe(s.pfad(), SpielstandText(kept));
    s.script.then([](QWidget* box) {
        QCOMPARE(box->windowTitle(), QStringLiteral("Bestätigen"));
        QCOMPARE(messageText(box), Fortsetzen);
        QVERIFY(findButton(box, QStringLiteral("&Nein")));
        clickButton(box, QStringLiteral("&Ja"));
    });
    QVERIFY(s.starte());
    QCOMPARE(s.script.seenTitles(), QStringList{QStringLiteral("Bestätigen")});
    QCOMPARE(SpielstandText({s.w->Spiel, s.w->StringGrid1->Col(), s.w->StringGrid1->Row()}),
             SpielstandText(kept));

    // The same game shown on a window of its own, as the tests set one up.
    ModalScript other;
    std::unique_ptr<TfrmQuintolo> shown = StartWindow(other, {QStringLiteral("x")});
    QVERIFY(shown && WaitForRest(*shown));
    shown->Fortsetzen(kept);
    QCOMPARE(Sichtbar(*s.w), Sichtbar(*shown));
    const QStringList seen = Sichtbar(*s.w);
    QCOMPARE(seen[0], QStringLiteral("|Spieler 1|Spieler 2|Spieler 3|||||"));
    QCOMPARE(seen.mid(17, 3),
             (QStringList{QStringLiteral("Runde: 5"), QStringLiteral("Spieler: Spieler 2"),
                          QStringLiteral("Versuch: 1")}));
    QCOMPARE(seen.last(), QStringLiteral("cell 2,7"));
    QVERIFY(seen.contains(QStringLiteral("die 2: %1 tag 1 red").arg(kept.Spiel.Wurf[1])));

    // A roll brings the faces the kept game's source decides.
    GespielteRunde alone(3, 0);
    alone.S = kept.Spiel;
    btnWuerfelnClick(alone.S, alone.O);
    QTest::mouseClick(s.w->btnWuerfeln, Qt::LeftButton);
    QVERIFY(WaitForRest(*s.w));
    QCOMPARE(s.w->Wuerfelreihe->Wuerfel(2)->Value(), int(alone.O.ziele[1]));
    QCOMPARE(s.w->Spiel.Wurf[1], alone.O.ziele[1]);
}

void SavedGameWindowTest::declinedGivesTheNamesDialog_data() {
    QTest::addColumn<int>("how");
    QTest::newRow("&Nein") << 0;
    QTest::newRow("Esc") << 1;
    QTest::newRow("close box") << 2;
}

void SavedGameWindowTest::declinedGivesTheNamesDialog() {
    QFETCH(int, how);
    Start s;
    Schreibe(s.pfad(), Mittendrin());
    s.script.then([how](QWidget* box) {
        QCOMPARE(messageText(box), Fortsetzen);
        if (how == 0) {
            clickButton(box, QStringLiteral("&Nein"));
        } else if (how == 1) {
            QTest::keyClick(box, Qt::Key_Escape);
        } else {
            box->close();
        }
    });
    s.script.then(TypeNames({QStringLiteral("Neu")}));
    QVERIFY(s.starte());
    QCOMPARE(s.script.pending(), 0);
    QCOMPARE(s.w->StringGrid1->Cells(1, 0), QStringLiteral("Neu"));
    QCOMPARE(int(s.w->Spiel.Runde), 1);
    // The new game takes the file's place once its dice rest.
    QVERIFY(WaitForRest(*s.w));
    const std::optional<GespeichertesSpiel> now = SpielstandLesen(Lies(s.pfad()));
    QVERIFY(now);
    QCOMPARE(now->Spiel.Namen[1], std::string("Neu"));
}

void SavedGameWindowTest::untrustedFileIsSetAside_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("directory");
    UnglaubwuerdigeTexte([](const char* name, const std::string& text) {
        QTest::newRow(name) << QByteArray::fromStdString(text) << false;
    });
    QTest::newRow("a folder") << QByteArray() << true;
    // Damaged copies of real games, as many as the window can take in a few seconds.
    Beschaediger damaged(4711u);
    for (int n = 1, rows = 0; rows < 150; ++n) {
        const std::string text = damaged.Naechster();
        if (!SpielstandLesen(text)) {
            QTest::addRow("damaged %d", n) << QByteArray::fromStdString(text) << false;
            ++rows;
        }
    }
}

void SavedGameWindowTest::untrustedFileIsSetAside() {
    QFETCH(QByteArray, text);
    QFETCH(bool, directory);
    Start s;
    if (directory) {
        QVERIFY(QDir(s.dir.path()).mkdir(QStringLiteral("saved-game")));
    } else {
        Schreibe(s.pfad(), text.toStdString());
    }
    s.script.then([](QWidget* box) {
        QCOMPARE(box->windowTitle(), QStringLiteral("Information"));
        QCOMPARE(messageText(box), Unlesbar);
        clickButton(box, QStringLiteral("OK"));
    });
    s.script.then(TypeNames({QStringLiteral("Neu")}));
    QVERIFY(s.starte());
    QCOMPARE(s.script.pending(), 0);
    QCOMPARE(s.script.seenTitles().size(), 2);
    QCOMPARE(s.w->StringGrid1->Cells(1, 0), QStringLiteral("Neu"));
    const QStringList aside =
        QDir(s.dir.path())
            .entryList({QStringLiteral("saved-game.unreadable-*")}, QDir::Files | QDir::Dirs);
    QCOMPARE(aside.size(), 1);
    if (!directory) {
        QCOMPARE(Lies(s.dir.filePath(aside[0])), text.toStdString());
    }
}

// Every change while the dice rest is on disk at once; the last pick of the game removes it.
void SavedGameWindowTest::keptAfterEveryChangeAndGoneAtTheEnd() {
    Start s;
    s.guard.reset();
    s.script.then(TypeNames({QStringLiteral("Anna")}));
    s.script.otherwise(clickJaOrOk);
    QVERIFY(s.starte());
    TfrmQuintolo& w = *s.w;
    qint64 longest = 0;
    const auto kept = [&] {
        const std::optional<GespeichertesSpiel> g = SpielstandLesen(Lies(s.pfad()));
        longest = std::max<qint64>(longest, s.ablage->LetzteSchreibdauer().count());
        return g && SpielstandText(*g) ==
                        SpielstandText({w.Spiel, w.StringGrid1->Col(), w.StringGrid1->Row()});
    };
    for (int round = 1; round <= 13; ++round) {
        QVERIFY(WaitForRest(w));
        QVERIFY2(kept(), "after the roll");
        w.Wuerfelreihe->Wuerfel(3)->click();
        QVERIFY2(kept(), "after a die was marked");
        QTest::mouseClick(w.btnWuerfeln, Qt::LeftButton);
        QVERIFY(WaitForRest(w));
        QVERIFY2(kept(), "after the second roll");
        // The rows in turn; a zero score is confirmed by the box answerer.
        ClickCell(w, 1, round);
        if (round < 13) {
            QVERIFY2(kept(), "after the pick");
            QTest::mouseClick(w.btnNaechster, Qt::LeftButton);
        }
    }
    QVERIFY(w.Spiel.Gewertet);
    QVERIFY2(!QFile::exists(s.pfad()),
             qPrintable(QStringLiteral("the game is over: Runde %1, Spieler %2; file: %3")
                            .arg(w.Spiel.Runde)
                            .arg(w.Spiel.Spieler)
                            .arg(QString::fromStdString(Lies(s.pfad())))));
    qInfo("the longest write of a game: %lld us", longest);
}

void SavedGameWindowTest::closeQueryOkRemovesTheFile_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("rolling");
    QTest::addColumn<bool>("kept");
    QTest::newRow("OK") << QStringLiteral("OK") << false << false;
    QTest::newRow("Abbrechen") << QStringLiteral("Abbrechen") << false << true;
    QTest::newRow("OK while the dice roll") << QStringLiteral("OK") << true << false;
    QTest::newRow("Abbrechen while the dice roll") << QStringLiteral("Abbrechen") << true << true;
}

void SavedGameWindowTest::closeQueryOkRemovesTheFile() {
    QFETCH(QString, answer);
    QFETCH(bool, rolling);
    QFETCH(bool, kept);
    Start s;
    s.script.then(TypeNames({QStringLiteral("Anna")}));
    QVERIFY(s.starte());
    QVERIFY(WaitForRest(*s.w));
    QVERIFY(QFile::exists(s.pfad()));
    if (rolling) {
        s.w->Wuerfelreihe->Wuerfel(1)->click();
        QTest::mouseClick(s.w->btnWuerfeln, Qt::LeftButton);
        QVERIFY(s.w->Wuerfelreihe->Rollt());
    }
    s.script.then([answer](QWidget* box) { clickButton(box, answer); });
    s.w->close();
    // The dice that stop afterwards write nothing back.
    QVERIFY(WaitForRest(*s.w));
    QCOMPARE(QFile::exists(s.pfad()), kept);
}

// A second copy on the same folder finds the lock taken: it offers nothing, writes nothing,
// and the first copy's game stays as the first copy keeps it.
void SavedGameWindowTest::aSecondCopyKeepsNothing() {
    Start first;
    Schreibe(first.pfad(), Mittendrin());
    first.script.then([](QWidget* box) { clickButton(box, QStringLiteral("&Ja")); });
    QVERIFY(first.starte());
    const std::string before = Lies(first.pfad());

    Spielablage second(first.dir.path().toStdString());
    QVERIFY(first.ablage->Aktiv());
    QVERIFY(!second.Aktiv());
    ModalScript script;
    script.then(TypeNames({QStringLiteral("Zweiter")}));
    TfrmQuintolo w(nullptr, FastClock(), &second);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(script.seenTitles().size(), 1); // the names dialog, no question
    QVERIFY(WaitForRest(w));
    QTest::mouseClick(w.btnWuerfeln, Qt::LeftButton);
    QVERIFY(WaitForRest(w));
    QCOMPARE(Lies(first.pfad()), before);
    QVERIFY(Beiseite(first.dir).isEmpty());
}

// What a write of the largest game costs, flushes of file and folder included.
void SavedGameWindowTest::writeTime() {
    QTemporaryDir dir;
    Spielablage ablage(dir.path().toStdString());
    QVERIFY(ablage.Aktiv());
    GespielteRunde g(8, 2027);
    g.Spiele(8 * 12 + 7, true);
    std::vector<qint64> us;
    for (int i = 0; i < 200; ++i) {
        g.S.Punkte = static_cast<std::uint8_t>(i % 2); // a change, so that each one is written
        ablage.Merken(g.Gespeichert());
        us.push_back(ablage.LetzteSchreibdauer().count());
    }
    std::sort(us.begin(), us.end());
    qInfo("a write of an eight-player game in round 13 (%lld bytes): median %lld us, "
          "90th percentile %lld us, longest %lld us",
          static_cast<long long>(QFileInfo(dir.filePath(QStringLiteral("saved-game"))).size()),
          us[us.size() / 2], us[us.size() * 9 / 10], us.back());
    QVERIFY(us[us.size() / 2] < 50000);
}

QTEST_MAIN(SavedGameWindowTest)
#include "tst_saved_game_window.moc"
