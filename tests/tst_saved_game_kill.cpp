// The real game killed (SIGKILL) at many points of real games: during a roll, with a question
// open, between turns, in the last round, at a moment of chance. The kept file is never torn;
// the game started again and answered "&Ja" shows every item as it was kept, and a question
// that was open comes back as before the pick that opened it.

#include "game/saved_game.h"

#include "support/kept_file.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace quintolo;

namespace {

const QString Player = QStringLiteral(QUINTOLO_PLAYER);

QProcessEnvironment Umgebung(const QTemporaryDir& dir) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_STATE_HOME"), dir.path());
    return env;
}

} // namespace

class SavedGameKillTest : public QObject {
    Q_OBJECT
private slots:
    void killedAndBroughtBack_data();
    void killedAndBroughtBack();
};

void SavedGameKillTest::killedAndBroughtBack_data() {
    QTest::addColumn<QString>("phase");  // the line after which the kill comes, or "" for a time
    QTest::addColumn<int>("occurrence"); // which of them, or the milliseconds
    QTest::addColumn<uint>("seed");
    const struct {
        const char* phase;
        int occurrence;
    } points[] = {{"PHASE rolling", 30},
                  {"PHASE rolling", 150},
                  {"PHASE question", 1},
                  {"PHASE question", 4},
                  {"PHASE between", 2},
                  {"PHASE between", 9},
                  {"PHASE last", 1},
                  {"PHASE last", 6},
                  {"", 700},
                  {"", 1900}};
    // The ctest tests saved_game_kill_1 to _3 run one seed each, side by side.
    const uint only = qEnvironmentVariableIntValue("QUINTOLO_KILL_SEED");
    for (uint seed = 1; seed <= 3; ++seed) {
        if (only != 0 && seed != only) {
            continue;
        }
        for (const auto& p : points) {
            QTest::addRow("%s %d, seed %u", *p.phase ? p.phase : "after ms", p.occurrence, seed)
                << QString::fromLatin1(p.phase) << p.occurrence << seed;
        }
    }
}

void SavedGameKillTest::killedAndBroughtBack() {
    QFETCH(QString, phase);
    QFETCH(int, occurrence);
    QFETCH(uint, seed);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("quintolo/saved-game"));

    QProcess game;
    game.setProcessEnvironment(Umgebung(dir));
    game.start(Player, {QStringLiteral("play"), QString::number(seed)});
    QVERIFY(game.waitForStarted(10000));
    QElapsedTimer clock;
    clock.start();
    QString keptBefore; // the last kept checksum before the kill's phase line
    int seen = 0;
    bool done = false;
    while (!done && clock.elapsed() < 60000) {
        if (phase.isEmpty() && clock.elapsed() >= occurrence) {
            break;
        }
        if (!game.canReadLine() && !game.waitForReadyRead(20)) {
            if (game.state() == QProcess::NotRunning) {
                break;
            }
            continue;
        }
        while (game.canReadLine()) {
            const QString line = QString::fromUtf8(game.readLine()).trimmed();
            if (line == QStringLiteral("DONE")) {
                done = true;
            } else if (line.startsWith(QStringLiteral("KEPT "))) {
                keptBefore = line.mid(5);
            } else if (!phase.isEmpty() && line == phase && ++seen == occurrence) {
                done = true;
                break;
            }
        }
    }
    game.kill();
    QVERIFY(game.waitForFinished(10000));
    if (!QFile::exists(file)) {
        QSKIP("killed before the first change was kept, or after the game ended");
    }
    const std::string text = test::DateiInhalt(file);
    const std::optional<GespeichertesSpiel> kept = SpielstandLesen(text);
    QVERIFY2(kept, "the kept file is torn or damaged");
    if (phase == QStringLiteral("PHASE question") && seen == occurrence) {
        // Nothing is kept while a question is open: the game as before the pick.
        const QString last = QString::fromStdString(text).trimmed().section(QLatin1Char('\n'), -1);
        QCOMPARE(last, keptBefore);
    }
    if (phase == QStringLiteral("PHASE last") && seen == occurrence) {
        QCOMPARE(int(kept->Spiel.Runde), 13);
    }

    QProcess again;
    again.setProcessEnvironment(Umgebung(dir));
    again.start(Player, {QStringLiteral("resume")});
    QVERIFY(again.waitForStarted(10000));
    QVERIFY(again.waitForFinished(30000));
    QCOMPARE(again.exitCode(), 0);
    QStringList shown;
    QStringList wanted;
    std::string state;
    QString cell;
    for (const QByteArray& raw : again.readAllStandardOutput().split('\n')) {
        const QString line = QString::fromUtf8(raw);
        if (line.startsWith(QStringLiteral("SHOWN "))) {
            shown << line.mid(6);
        } else if (line.startsWith(QStringLiteral("WANTED "))) {
            wanted << line.mid(7);
        } else if (line.startsWith(QStringLiteral("STATE "))) {
            state += line.mid(6).toStdString() + '\n';
        } else if (line.startsWith(QStringLiteral("CELL "))) {
            cell = line.mid(5);
        }
    }
    QCOMPARE(state, text);
    QCOMPARE(cell, QStringLiteral("%1 %2").arg(kept->Spalte).arg(kept->Zeile));
    QVERIFY(!shown.isEmpty());
    QCOMPARE(shown, wanted);
}

QTEST_GUILESS_MAIN(SavedGameKillTest)
#include "tst_saved_game_kill.moc"
