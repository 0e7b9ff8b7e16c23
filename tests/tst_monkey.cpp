// A monkey on the main window: seeded storms of real mouse clicks and keys on the real
// widgets, with every message box and dialog answered at random, and the game's rules checked
// after every single action. A failing storm is shrunk to a short list of actions that fails
// the same way, printed as readable lines.
//
// The storm comes in parts, the rows of storm(), each with a seed of its own and a fresh
// window, so that ctest can run them side by side (see tests/CMakeLists.txt); together they
// take a hundred thousand actions, well over 300 games. They run on a virtual clock for the
// dice and wait for nothing, so that a replay repeats a run exactly.
//
// The real-time storm, realtime(), is the shorter one: its parts run on real timers, with real
// waits between the actions and the dice on their own clock or a quick one, and with what only
// real time brings: the access keys among the letters and clicks 0 to 30 ms apart, bursts of
// input with nothing processed in between, and presses held on the grid while a modal window
// opens. Its replays need not repeat exactly, so a failure prints the run as it went, and the
// shortest list that failed again when shrinking.
//
// QUINTOLO_MONKEY_SEED            the seed of the first part (a fixed one by default); part n
//                                 storms with this seed + n - 1
// QUINTOLO_MONKEY_EVENTS          the number of actions of each part of the storm
// QUINTOLO_MONKEY_REALTIME_EVENTS the most actions of each part of the real-time storm
// QUINTOLO_MONKEY_REALTIME_SECONDS the real time each part of it takes at most (4 by default)
// QUINTOLO_MONKEY_SHRINK          the seconds the shrinking may take (60 by default)
// QUINTOLO_MONKEY_LOG             a file that gets every action and answer of the parts stormed
// QUINTOLO_MONKEY_STORMS          "off" skips the storms (ctest runs each part as a test of its
//                                 own)

#include "support/monkey_run.h"
#include "ui/main_window.h"

#include <QtTest>

using namespace quintolo;
using namespace quintolo::test;

using ExtraRule = std::function<QString(TfrmQuintolo&)>;
Q_DECLARE_METATYPE(ExtraRule)

namespace {

constexpr std::uint32_t DefaultSeed = 20240611;
// The parts come from the build, which makes a ctest test of each.
constexpr int StormParts = MONKEY_STORM_PARTS;
constexpr int StormEvents = 100000;
static_assert(StormEvents % StormParts == 0, "the parts share the storm's actions evenly");
// Each part of the real-time storm runs for a few seconds, as many of its actions as fit.
constexpr int RealTimeEvents = 3000;
constexpr int RealTimeSeconds = 4;
// The real-time parts with the dice on their own clock, a roll lasting a second, from the
// first round; the others run the dice's clock at this speed, so that the dice come to rest in
// the pauses of a bunch, and mostly begin late in a game.
constexpr int QuickDice = 8;
bool OwnDiceClock(int part) {
    return part % 5 == 1;
}

std::uint32_t EnvNumber(const char* name, std::uint32_t fallback) {
    bool ok = false;
    const std::uint32_t value = qEnvironmentVariable(name).toUInt(&ok, 0);
    return ok ? value : fallback;
}

bool StormsOff() {
    return qEnvironmentVariable("QUINTOLO_MONKEY_STORMS") == QLatin1String("off");
}

// The columns seed, count and speed (the real-time speed of the run, 0 for virtual time),
// and a row for each part of a storm: part1, part2, ...
void StormRows(bool realTime) {
    QTest::addColumn<std::uint32_t>("seed");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("speed");
    const std::uint32_t first = EnvNumber("QUINTOLO_MONKEY_SEED", DefaultSeed);
    const int count =
        static_cast<int>(realTime ? EnvNumber("QUINTOLO_MONKEY_REALTIME_EVENTS", RealTimeEvents)
                                  : EnvNumber("QUINTOLO_MONKEY_EVENTS", StormEvents / StormParts));
    for (int part = 1; part <= StormParts; ++part) {
        const int speed = !realTime ? 0 : OwnDiceClock(part) ? 1 : QuickDice;
        QTest::addRow("part%d", part)
            << first + static_cast<std::uint32_t>(part - 1) << count << speed;
    }
}

qint64 RealTimeMs() {
    return EnvNumber("QUINTOLO_MONKEY_REALTIME_SECONDS", RealTimeSeconds) * qint64(1000);
}

// How to run the part again.
QString Rerun(const char* storm, int count) {
    const bool realTime = qstrcmp(storm, "realtime") == 0;
    const QString limit = realTime ? QStringLiteral("QUINTOLO_MONKEY_REALTIME_EVENTS=%1 "
                                                    "QUINTOLO_MONKEY_REALTIME_SECONDS=%2")
                                         .arg(count)
                                         .arg(RealTimeMs() / 1000)
                                   : QStringLiteral("QUINTOLO_MONKEY_EVENTS=%1").arg(count);
    return QStringLiteral("QUINTOLO_MONKEY_SEED=%1 %2 tst_monkey %3:%4")
        .arg(EnvNumber("QUINTOLO_MONKEY_SEED", DefaultSeed))
        .arg(limit, QString::fromLatin1(storm), QString::fromLatin1(QTest::currentDataTag()));
}

// Every action and answer of the parts stormed so far, one part after the other.
bool AppendToLog(const QString& logFile, std::uint32_t seed, const QStringList& lines) {
    static bool first = true;
    QFile file(logFile);
    const QIODevice::OpenMode mode =
        QIODevice::WriteOnly | (first ? QIODevice::Truncate : QIODevice::Append);
    first = false;
    if (!file.open(mode)) {
        return false;
    }
    file.write(
        QStringLiteral("seed %1:\n%2\n").arg(seed).arg(lines.join(QLatin1Char('\n'))).toUtf8());
    return true;
}

QtMessageHandler previousHandler = nullptr;

// The offscreen platform says so whenever a menu opens; nothing to do with the game.
void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support"))) {
        return;
    }
    previousHandler(type, context, message);
}

QString Figures(const MonkeyResult& r, int speed) {
    const MonkeyCounts& n = r.counts;
    const QString realTime =
        speed == 0 ? QString()
                   : QStringLiteral("; real time, dice on %1: %2 access keys, %3 actions in "
                                    "bursts, %4 presses held for a modal window, %5 of them "
                                    "with the release taken (%6 released late), %7 close "
                                    "requests while the close query was open; begun after "
                                    "%8 turns played on quickly")
                         .arg(speed == 1 ? QStringLiteral("their own clock")
                                         : QStringLiteral("a clock %1 times as fast").arg(speed))
                         .arg(n.accessKeys)
                         .arg(n.bursts)
                         .arg(n.heldPresses)
                         .arg(n.swallowedReleases)
                         .arg(n.lateReleases)
                         .arg(n.closesWhileAsking)
                         .arg(n.turnsPlayedOn);
    return QStringLiteral(
               "%1 actions in %2 ms (%3 actions/s); games %4 started, %5 finished; "
               "%6 turns, %7 scored picks (%16 taken back), %8 modal widgets (%9 zero questions, "
               "%10 refusals, %11 cross-out dialogs, %12 error boxes, %13 close "
               "queries), %14 extra five of a kinds, %15 upper bonuses")
               .arg(n.events)
               .arg(r.ms)
               .arg(r.ms > 0 ? n.events * 1000 / r.ms : 0)
               .arg(n.gamesStarted)
               .arg(n.gamesFinished)
               .arg(n.turns)
               .arg(n.picksScored)
               .arg(n.modals)
               .arg(n.zeroQuestions)
               .arg(n.refusals)
               .arg(n.crossOutDialogs)
               .arg(n.errorBoxes)
               .arg(n.closeQueries)
               .arg(n.extraFiveOfAKind)
               .arg(n.upperBonuses)
               .arg(n.picksTakenBack) +
           realTime;
}

// The lines of the run's log from the given action on.
QStringList LogFrom(const QStringList& lines, int action) {
    const auto first = std::find_if(lines.begin(), lines.end(), [action](const QString& line) {
        bool ok = false;
        const int index = line.left(6).trimmed().toInt(&ok);
        return ok && index >= action;
    });
    return QStringList(first, lines.end());
}

// Shrinks the failing storm and prints the short list with the answers given on the way. A
// run in real time also prints its last actions as they went, since its replays need not
// repeat it.
QString Report(std::uint32_t seed, const QString& rerun, const std::vector<MonkeyEvent>& events,
               const MonkeyFailure& failure, const MonkeyOptions& options,
               const QStringList& asItWent = {}) {
    const qint64 budget = EnvNumber("QUINTOLO_MONKEY_SHRINK", 60) * 1000;
    const std::vector<MonkeyEvent> shortest = ShrinkMonkey(events, failure, budget, options);
    QStringList lines;
    MonkeyOptions logged = options;
    logged.log = &lines;
    const MonkeyResult again = ReplayMonkey(shortest, logged);
    QString report = QStringLiteral("seed %1 (%2): action %3 broke '%4': %5\n")
                         .arg(seed)
                         .arg(rerun)
                         .arg(failure.action)
                         .arg(failure.broken.rule, failure.broken.detail);
    if (options.realTime) {
        constexpr int Last = 40;
        report += QStringLiteral("the run as it went, from action %1 (seed %2):\n%3\n"
                                 "in real time a replay need not repeat a run exactly; ")
                      .arg(std::max(failure.action - Last, 0))
                      .arg(seed)
                      .arg(LogFrom(asItWent, failure.action - Last).join(QLatin1Char('\n')));
    }
    return report + QStringLiteral("shortest list found, %1 actions (%2):\n%3")
                        .arg(shortest.size())
                        .arg(again.failure ? QStringLiteral("fails again at action %1: '%2'")
                                                 .arg(again.failure->action)
                                                 .arg(again.failure->broken.rule)
                                           : QStringLiteral("did not fail again on this replay"))
                        .arg(lines.join(QLatin1Char('\n')));
}

} // namespace

class MonkeyTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void aReplayRepeatsTheRunExactly();
    void shrinkingFindsAShortList_data();
    void shrinkingFindsAShortList();
    void storm_data();
    void storm();
    void realtime_data();
    void realtime();

private:
    void runStorm(const char* name);
};

void MonkeyTest::initTestCase() {
    QApplication::setApplicationName(QStringLiteral("Quintolo"));
    QApplication::setQuitOnLastWindowClosed(false);
    previousHandler = qInstallMessageHandler(QuietHandler);
}

// Shrinking relies on it: the same list gives the same game, action for action.
void MonkeyTest::aReplayRepeatsTheRunExactly() {
    const std::vector<MonkeyEvent> events = MonkeyEvents(7, 3000);
    std::vector<std::uint64_t> first, second;
    MonkeyOptions options;
    options.trace = &first;
    const MonkeyResult a = ReplayMonkey(events, options);
    options.trace = &second;
    const MonkeyResult b = ReplayMonkey(events, options);
    if (a.failure) {
        QFAIL(qPrintable(a.failure->broken.detail));
    }
    QCOMPARE(first.size(), events.size());
    const auto differ = std::mismatch(first.begin(), first.end(), second.begin(), second.end());
    if (differ.first != first.end()) {
        const auto at = static_cast<std::size_t>(differ.first - first.begin());
        QFAIL(qPrintable(QStringLiteral("the replay went another way from action %1: %2")
                             .arg(at)
                             .arg(Describe(events[at]))));
    }
    QCOMPARE(a.counts.modals, b.counts.modals);
}

void MonkeyTest::shrinkingFindsAShortList_data() {
    QTest::addColumn<int>("speed");
    QTest::addColumn<ExtraRule>("rule");
    QTest::addColumn<int>("most"); // actions of the shrunk list
    QTest::newRow("virtual clock: Chance before Einer") << 0 << ExtraRule([](TfrmQuintolo& w) {
        const TWertung& column = w.Spiel.Wertung[1];
        return column.Zeilen[13] >= 0 && column.Zeilen[1] < 0
                   ? QStringLiteral("Chance before Einer")
                   : QString();
    }) << 12;
    // In real time a list is shrunk by replays that need not repeat the run; a rule that the
    // same input breaks at any speed still comes down to a few actions.
    QTest::newRow("real time: a third roll") << QuickDice << ExtraRule([](TfrmQuintolo& w) {
        return w.Spiel.Versuch >= 3 ? QStringLiteral("a third roll") : QString();
    }) << 6;
}

// A rule made up for the purpose, which random play soon breaks: the shrunk list is short
// and still breaks it.
void MonkeyTest::shrinkingFindsAShortList() {
    QFETCH(int, speed);
    QFETCH(ExtraRule, rule);
    QFETCH(int, most);
    MonkeyOptions options;
    options.extraRule = rule;
    options.realTime = speed;
    const std::vector<MonkeyEvent> events =
        speed ? MonkeyRealTimeEvents(11, 1000, false) : MonkeyEvents(11, 5000);
    const MonkeyResult r = ReplayMonkey(events, options);
    QVERIFY(r.failure);
    const std::vector<MonkeyEvent> shortest = ShrinkMonkey(events, *r.failure, 30000, options);
    QStringList lines;
    MonkeyOptions logged = options;
    logged.log = &lines;
    const MonkeyResult again = ReplayMonkey(shortest, logged);
    qInfo("%d actions shrunk to %d:\n%s", r.failure->action + 1, int(shortest.size()),
          qPrintable(lines.join(QLatin1Char('\n'))));
    QVERIFY(again.failure);
    QCOMPARE(again.failure->broken.rule, r.failure->broken.rule);
    QVERIFY(int(shortest.size()) <= most);
}

void MonkeyTest::storm_data() {
    if (StormsOff()) {
        QSKIP("the storm's parts run as ctest tests of their own");
    }
    StormRows(false);
}

void MonkeyTest::storm() {
    runStorm("storm");
}

void MonkeyTest::realtime_data() {
    if (StormsOff()) {
        QSKIP("the storm's parts run as ctest tests of their own");
    }
    StormRows(true);
}

void MonkeyTest::realtime() {
    runStorm("realtime");
}

void MonkeyTest::runStorm(const char* name) {
    QFETCH(std::uint32_t, seed);
    QFETCH(int, count);
    QFETCH(int, speed);
    const std::vector<MonkeyEvent> events =
        speed ? MonkeyRealTimeEvents(seed, count, speed > 1) : MonkeyEvents(seed, count);
    QStringList lines;
    MonkeyOptions options;
    options.realTime = speed;
    options.stopAfterMs = speed ? RealTimeMs() : 0;
    const QString logFile = qEnvironmentVariable("QUINTOLO_MONKEY_LOG");
    // A run in real time is kept as it went, for the report.
    if (!logFile.isEmpty() || speed) {
        options.log = &lines;
    }
    const MonkeyResult r = ReplayMonkey(events, options);
    if (!logFile.isEmpty()) {
        QVERIFY(AppendToLog(logFile, seed, lines));
    }
    qInfo("seed %u: %s", seed, qPrintable(Figures(r, speed)));
    if (r.failure) {
        MonkeyOptions again;
        again.realTime = speed;
        QFAIL(qPrintable(Report(seed, Rerun(name, count), events, *r.failure, again, lines)));
    }
    if (speed) {
        // The game goes on under the storm: its few seconds see a pick scored at least, even
        // on a loaded machine, where fewer actions fit in.
        QVERIFY2(r.counts.picksScored >= 1,
                 qPrintable(QStringLiteral("no pick scored in %1 turns").arg(r.counts.turns)));
        return;
    }
    // A storm in which the games stop coming to their end has found a fault too; they end
    // about every 300 actions.
    QVERIFY2(r.counts.gamesFinished * 1000 >= count,
             qPrintable(QStringLiteral("only %1 games finished").arg(r.counts.gamesFinished)));
}

QTEST_MAIN(MonkeyTest)
#include "tst_monkey.moc"
