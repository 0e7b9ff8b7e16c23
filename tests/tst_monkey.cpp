// A monkey on the main window: seeded storms of real mouse clicks and keys on the real
// widgets, with every message box and dialog answered at random, and the game's rules checked
// after every single action. A failing storm is shrunk to a short list of actions that fails
// the same way, printed as readable lines.
//
// The storm comes in parts, the rows of storm(), each with a seed of its own and a fresh
// window, so that ctest can run them side by side (see tests/CMakeLists.txt); together they
// take a hundred thousand actions, well over 300 games.
//
// QUINTOLO_MONKEY_SEED   the seed of the first part (a fixed one by default); part n storms
//                        with this seed + n - 1
// QUINTOLO_MONKEY_EVENTS the number of actions of each part
// QUINTOLO_MONKEY_SHRINK the seconds the shrinking may take (60 by default)
// QUINTOLO_MONKEY_LOG    a file that gets every action and answer of the parts stormed
// QUINTOLO_MONKEY_STORMS "off" skips the storms (ctest runs each part as a test of its own)

#include "support/monkey_run.h"
#include "ui/main_window.h"

#include <QtTest>

using namespace quintolo;
using namespace quintolo::test;

namespace {

constexpr std::uint32_t DefaultSeed = 20240611;
// The parts come from the build, which makes a ctest test of each.
constexpr int StormParts = MONKEY_STORM_PARTS;
constexpr int StormEvents = 100000;
static_assert(StormEvents % StormParts == 0, "the parts share the storm's actions evenly");

std::uint32_t EnvNumber(const char* name, std::uint32_t fallback) {
    bool ok = false;
    const std::uint32_t value = qEnvironmentVariable(name).toUInt(&ok, 0);
    return ok ? value : fallback;
}

bool StormsOff() {
    return qEnvironmentVariable("QUINTOLO_MONKEY_STORMS") == QLatin1String("off");
}

// The columns seed and count, and a row for each part of a storm: part1, part2, ...
void StormRows() {
    QTest::addColumn<std::uint32_t>("seed");
    QTest::addColumn<int>("count");
    const std::uint32_t first = EnvNumber("QUINTOLO_MONKEY_SEED", DefaultSeed);
    const int count =
        static_cast<int>(EnvNumber("QUINTOLO_MONKEY_EVENTS", StormEvents / StormParts));
    for (int part = 1; part <= StormParts; ++part) {
        QTest::addRow("part%d", part) << first + static_cast<std::uint32_t>(part - 1) << count;
    }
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

QString Figures(const MonkeyResult& r) {
    const MonkeyCounts& n = r.counts;
    return QStringLiteral("%1 actions in %2 ms (%3 actions/s); games %4 started, %5 finished; "
                          "%6 turns, %7 scored picks, %8 modal widgets (%9 zero questions, "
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
        .arg(n.upperBonuses);
}

// Shrinks the failing storm and prints the short list with the answers given on the way.
QString Report(std::uint32_t seed, int count, const std::vector<MonkeyEvent>& events,
               const MonkeyFailure& failure, const MonkeyOptions& options) {
    const qint64 budget = EnvNumber("QUINTOLO_MONKEY_SHRINK", 60) * 1000;
    const std::vector<MonkeyEvent> shortest = ShrinkMonkey(events, failure, budget, options);
    QStringList lines;
    MonkeyOptions logged = options;
    logged.log = &lines;
    const MonkeyResult again = ReplayMonkey(shortest, logged);
    return QStringLiteral("seed %1 (QUINTOLO_MONKEY_SEED=%1 QUINTOLO_MONKEY_EVENTS=%2 tst_monkey "
                          "storm:part1): action %3 broke '%4': %5\n"
                          "shortest list found, %6 actions (%7):\n%8")
        .arg(seed)
        .arg(count)
        .arg(failure.action)
        .arg(failure.broken.rule, failure.broken.detail)
        .arg(shortest.size())
        .arg(again.failure ? QStringLiteral("fails again at action %1").arg(again.failure->action)
                           : QStringLiteral("did not fail again on this replay"))
        .arg(lines.join(QLatin1Char('\n')));
}

} // namespace

class MonkeyTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void aReplayRepeatsTheRunExactly();
    void shrinkingFindsAShortList();
    void storm_data();
    void storm();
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

// A rule made up for the purpose, which random play soon breaks: the shrunk list is short
// and still breaks it.
void MonkeyTest::shrinkingFindsAShortList() {
    MonkeyOptions options;
    options.extraRule = [](TfrmQuintolo& w) {
        const TWertung& column = w.Spiel.Wertung[1];
        return column.Zeilen[13] >= 0 && column.Zeilen[1] < 0
                   ? QStringLiteral("Chance before Einer")
                   : QString();
    };
    const std::vector<MonkeyEvent> events = MonkeyEvents(11, 5000);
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
    QVERIFY(shortest.size() <= 12);
}

void MonkeyTest::storm_data() {
    if (StormsOff()) {
        QSKIP("the storm's parts run as ctest tests of their own");
    }
    StormRows();
}

void MonkeyTest::storm() {
    QFETCH(std::uint32_t, seed);
    QFETCH(int, count);
    const std::vector<MonkeyEvent> events = MonkeyEvents(seed, count);
    QStringList lines;
    MonkeyOptions options;
    const QString logFile = qEnvironmentVariable("QUINTOLO_MONKEY_LOG");
    if (!logFile.isEmpty()) {
        options.log = &lines;
    }
    const MonkeyResult r = ReplayMonkey(events, options);
    if (!logFile.isEmpty()) {
        QVERIFY(AppendToLog(logFile, seed, lines));
    }
    qInfo("seed %u: %s", seed, qPrintable(Figures(r)));
    if (r.failure) {
        QFAIL(qPrintable(Report(seed, count, events, *r.failure, {})));
    }
    // A storm in which the games stop coming to their end has found a fault too; they end
    // about every 300 actions.
    QVERIFY2(r.counts.gamesFinished * 1000 >= count,
             qPrintable(QStringLiteral("only %1 games finished").arg(r.counts.gamesFinished)));
}

QTEST_MAIN(MonkeyTest)
#include "tst_monkey.moc"
