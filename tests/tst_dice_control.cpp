#include "controls/dice_control.h"
#include "controls/dice_face_pictures.h"
#include "controls/status_bar.h"
#include "game/random_source.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <vector>

using namespace quintolo;

namespace {

constexpr QRgb kMagenta = qRgb(255, 0, 255);

// Counts what a die reports during a roll.
struct RollLog {
    int starts = 0;
    int changes = 0;
    int stops = 0;
    int lastChangedTo = 0;
    int valueAtStop = 0;

    explicit RollLog(TRxDice& die) {
        QObject::connect(&die, &TRxDice::OnStart, [this](TRxDice*) { ++starts; });
        QObject::connect(&die, &TRxDice::OnChange, [this](TRxDice* d) {
            ++changes;
            lastChangedTo = d->Value();
        });
        QObject::connect(&die, &TRxDice::OnStop, [this](TRxDice* d) {
            ++stops;
            valueAtStop = d->Value();
        });
    }
};

// A die on a clock the test sets; the step timer is too slow ever to fire, so every step
// is one the test runs.
struct FakeClockDie {
    quint32 now = 0;
    TRxDice::Engine engine{20240501u};
    TRxDice die{nullptr, engine};

    FakeClockDie() {
        die.setClock([this] { return now; });
        die.setInterval(3600 * 1000);
        die.setAutoStopInterval(1000);
    }
};

// Steps the roll under way until it stops, at the given times after its start; returns the
// number of steps, or 0 when it has not stopped after `limit` steps.
int stepsUntilStop(FakeClockDie& f, RollLog& log, quint32 start, quint32 firstAt, quint32 spacing,
                   int limit = 500) {
    for (int i = 1; i <= limit; ++i) {
        f.now = start + firstAt + static_cast<quint32>(i - 1) * spacing;
        const int stopsBefore = log.stops;
        f.die.step();
        if (log.stops > stopsBefore) {
            return i;
        }
    }
    return 0;
}

// The earlier choice of a face, which loads the dice: r from 0 to 5; r + 1, unless that is
// the face shown, then one lower, or 2 when the face shown is 1.
int originalNextFace(int shown, TRxDice::Engine& engine) {
    std::uniform_int_distribution<int> draw(0, 5);
    const int face = draw(engine) + 1;
    if (face != shown) {
        return face;
    }
    return shown == 1 ? 2 : shown - 1;
}

// Pearson's statistic of counts against equally likely outcomes.
double chiSquare(std::span<const int> counts) {
    double total = 0;
    for (int c : counts) {
        total += c;
    }
    const double expected = total / static_cast<double>(counts.size());
    double statistic = 0;
    for (int c : counts) {
        statistic += (c - expected) * (c - expected) / expected;
    }
    return statistic;
}

// Upper 0.1 % points of the chi-square distribution with 5 and 4 degrees of freedom.
constexpr double kChiSquareCritical = 20.515;
constexpr double kChiSquareCritical4 = 18.467;

} // namespace

class DiceControlTest : public QObject {
    Q_OBJECT
private slots:
    void newDie();
    void rollLength_data();
    void rollLength();
    void rotateWhileRolling_data();
    void rotateWhileRolling();
    void rotateOff();
    void everyOtherFaceFollowsEquallyOften();
    void fairness();
    void realTimerRoll();
    void destroyedWhileRolling();
    void clicks_data();
    void clicks();
    void takesNoFocus();
    void drawing_data();
    void drawing();
    void accessibleDescription();
    void descriptionIsNeverInTheName_data();
    void descriptionIsNeverInTheName();
    void clickThatChangesTheDieIsAnnounced_data();
    void clickThatChangesTheDieIsAnnounced();
};

void DiceControlTest::newDie() {
    QWidget window;
    QPalette palette = window.palette();
    palette.setColor(QPalette::Button, QColor(10, 20, 30));
    window.setPalette(palette);
    TRxDice::Engine engine;
    TRxDice die(&window, engine);
    QCOMPARE(die.Value(), 1);
    QCOMPARE(die.Rotate(), false);
    QCOMPARE(die.rolling(), false);
    QCOMPARE(die.Interval(), 60u);
    QCOMPARE(die.AutoStopInterval(), 0u);
    QCOMPARE(die.Tag(), 0);
    QCOMPARE(die.Color(), QColor(10, 20, 30)); // the parent's button colour
    QCOMPARE(die.focusPolicy(), Qt::NoFocus);
    QCOMPARE(die.Description(), QStringLiteral("1, nicht rot"));
    QCOMPARE(die.size(), QSize(66, 66));
    die.resize(120, 30);
    die.setGeometry(0, 0, 10, 200);
    QCOMPARE(die.size(), QSize(66, 66));

    TRxDice alone(nullptr, engine);
    QCOMPARE(alone.Color(), clBtnFace());
    QCOMPARE(clBtnFace(), QGuiApplication::palette().color(QPalette::Button));
}

void DiceControlTest::rollLength_data() {
    QTest::addColumn<quint32>("start");
    QTest::addColumn<quint32>("firstAt");
    QTest::addColumn<quint32>("spacing");
    QTest::addColumn<quint32>("autoStop");
    QTest::addColumn<int>("steps");

    // The step that first finds 1000 ms or more gone ends the roll; the next one stops it.
    QTest::newRow("60 ms apart") << 5000u << 60u << 60u << 1000u << 18;
    QTest::newRow("from tick 0") << 0u << 60u << 60u << 1000u << 18;
    QTest::newRow("a step exactly at 1000 ms") << 5000u << 50u << 50u << 1000u << 21;
    QTest::newRow("999 ms is not yet up") << 5000u << 999u << 1u << 1000u << 3;
    QTest::newRow("late steps") << 5000u << 400u << 400u << 1000u << 4;
    QTest::newRow("first step already late") << 5000u << 5000u << 60u << 1000u << 2;
    QTest::newRow("clock wraps") << 0xFFFFFF00u << 60u << 60u << 1000u << 6;
    QTest::newRow("short roll") << 5000u << 60u << 60u << 100u << 3;
    QTest::newRow("0 never stops") << 5000u << 60u << 60u << 0u << 0;
}

void DiceControlTest::rollLength() {
    QFETCH(quint32, start);
    QFETCH(quint32, firstAt);
    QFETCH(quint32, spacing);
    QFETCH(quint32, autoStop);
    QFETCH(int, steps);

    FakeClockDie f;
    f.die.setAutoStopInterval(autoStop);
    RollLog log(f.die);
    f.now = start;
    f.die.setRotate(true);
    QCOMPARE(log.starts, 1);
    QVERIFY(f.die.Rotate());
    QVERIFY(f.die.rolling());

    QCOMPARE(stepsUntilStop(f, log, start, firstAt, spacing), steps);
    QCOMPARE(log.starts, 1);
    if (steps == 0) {
        QCOMPARE(log.stops, 0);
        QVERIFY(f.die.Rotate());
        QVERIFY(f.die.rolling());
        return;
    }
    QCOMPARE(log.stops, 1);
    QCOMPARE(log.changes, steps); // the stopping step shows a new face too
    QCOMPARE(log.valueAtStop, log.lastChangedTo);
    QVERIFY(!f.die.Rotate());
    QVERIFY(!f.die.rolling());

    // A die at rest ignores steps.
    const int value = f.die.Value();
    f.die.step();
    QCOMPARE(f.die.Value(), value);
    QCOMPARE(log.changes, steps);
    QCOMPARE(log.stops, 1);
}

void DiceControlTest::rotateWhileRolling_data() {
    QTest::addColumn<int>("afterStep");
    QTest::addColumn<quint32>("at");
    QTest::addColumn<int>("starts");
    QTest::addColumn<int>("steps");

    // Steps come every 60 ms; Rotate is set once more after the given step, at the given
    // time since the start.
    QTest::newRow("before the first step") << 0 << 30u << 1 << 18;
    QTest::newRow("time running") << 5 << 310u << 1 << 18;
    QTest::newRow("last step before the time is up") << 16 << 999u << 1 << 18;
    // After step 17 (1020 ms) the time is up; from 1030 on the roll has 1000 ms again, so
    // step 34 (2040 ms) finds it up and step 35 stops.
    QTest::newRow("time up, last step pending") << 17 << 1030u << 2 << 35;
}

void DiceControlTest::rotateWhileRolling() {
    QFETCH(int, afterStep);
    QFETCH(quint32, at);
    QFETCH(int, starts);
    QFETCH(int, steps);

    FakeClockDie f;
    RollLog log(f.die);
    const quint32 start = 70000;
    f.now = start;
    f.die.setRotate(true);
    int step = 0;
    for (; step < afterStep; ++step) {
        f.now = start + 60u * static_cast<quint32>(step + 1);
        f.die.step();
    }
    f.now = start + at;
    f.die.setRotate(true);
    QVERIFY(f.die.Rotate());
    QCOMPARE(log.stops, 0);
    const int more = stepsUntilStop(f, log, start, 60u * static_cast<quint32>(step + 1), 60u);
    QCOMPARE(step + more, steps);
    QCOMPARE(log.starts, starts);
    QCOMPARE(log.stops, 1);
}

void DiceControlTest::rotateOff() {
    FakeClockDie f;
    RollLog log(f.die);
    f.die.setRotate(false); // at rest: nothing happens
    QVERIFY(!f.die.rolling());
    QCOMPARE(log.starts + log.changes + log.stops, 0);

    f.die.setRotate(true);
    f.now = 60;
    f.die.step();
    f.die.setRotate(false);
    QVERIFY(f.die.rolling());
    QCOMPARE(log.stops, 0);
    f.now = 120;
    f.die.step();
    QCOMPARE(log.stops, 1);
    QCOMPARE(log.changes, 2);
    QVERIFY(!f.die.rolling());
}

// From every face, each of the five other faces follows about equally often, and the face
// itself never: Pearson's statistic of the faces that follow it, face by face, over many steps
// of a roll that never ends.
void DiceControlTest::everyOtherFaceFollowsEquallyOften() {
    constexpr int kSteps = 60000;
    FakeClockDie f;
    f.engine.seed(1703u);
    f.die.setAutoStopInterval(0);
    f.die.setRotate(true);
    std::array<std::array<int, 6>, 6> follows{}; // follows[from - 1][to - 1]
    int repeats = 0;
    for (int i = 0; i < kSteps; ++i) {
        const int shown = f.die.Value();
        f.die.step();
        const int next = f.die.Value();
        repeats += next == shown;
        ++follows[static_cast<std::size_t>(shown - 1)][static_cast<std::size_t>(next - 1)];
    }
    QCOMPARE(repeats, 0);
    // Every face's figures are printed before any is judged.
    QStringList loaded;
    for (int from = 1; from <= 6; ++from) {
        std::array<int, 5> others{};
        QStringList counts;
        int n = 0;
        for (int to = 1; to <= 6; ++to) {
            if (to != from) {
                const int count =
                    follows[static_cast<std::size_t>(from - 1)][static_cast<std::size_t>(to - 1)];
                others[static_cast<std::size_t>(n++)] = count;
                counts << QStringLiteral("%1:%2").arg(to).arg(count);
            }
        }
        const double statistic = chiSquare(others);
        const QString line = QStringLiteral("after %1: %2, chi-square %3")
                                 .arg(from)
                                 .arg(counts.join(QLatin1Char(' ')))
                                 .arg(statistic, 0, 'f', 2);
        qInfo("%s", qPrintable(line));
        if (!(statistic < kChiSquareCritical4)) {
            loaded << line;
        }
    }
    QVERIFY2(loaded.isEmpty(), qPrintable(loaded.join(QStringLiteral("; "))));
}

// The game decides a roll's face from its own random source as the roll starts, and the die
// only shows the way there: each roll ends on the face it was given, never showing one face at
// two steps in a row, and the faces that rolls end on are fair.
void DiceControlTest::fairness() {
    constexpr int kRolls = 12000;
    FakeClockDie f;
    f.engine.seed(4711u);
    Zufall game;
    game.Saeen(4711u);
    std::array<int, 6> counts{};
    int value = 0;
    int repeats = 0;
    QObject::connect(&f.die, &TRxDice::OnStop, [&value](TRxDice* d) { value = d->Value(); });
    for (int roll = 0; roll < kRolls; ++roll) {
        value = 0;
        const int target = game.Augen();
        const quint32 start = f.now;
        f.die.setTarget(target);
        f.die.setRotate(true);
        for (int i = 1; value == 0 && i <= 18; ++i) {
            f.now = start + 60u * static_cast<quint32>(i);
            const int shown = f.die.Value();
            f.die.step();
            repeats += f.die.Value() == shown;
        }
        QCOMPARE(value, target);
        ++counts[static_cast<std::size_t>(value - 1)];
    }
    QCOMPARE(repeats, 0);
    const double ours = chiSquare(counts);
    qInfo("fair rule: %d %d %d %d %d %d, chi-square %.2f", counts[0], counts[1], counts[2],
          counts[3], counts[4], counts[5], ours);
    QVERIFY2(ours < kChiSquareCritical, qPrintable(QString::number(ours)));

    // The same statistic over as many rolls of 18 steps tells the original rule's dice loaded.
    TRxDice::Engine engine(4711u);
    std::array<int, 6> loaded{};
    int shown = 1;
    for (int roll = 0; roll < kRolls; ++roll) {
        for (int i = 0; i < 18; ++i) {
            shown = originalNextFace(shown, engine);
        }
        ++loaded[static_cast<std::size_t>(shown - 1)];
    }
    const double original = chiSquare(loaded);
    qInfo("original rule: %d %d %d %d %d %d, chi-square %.2f", loaded[0], loaded[1], loaded[2],
          loaded[3], loaded[4], loaded[5], original);
    QVERIFY2(original > kChiSquareCritical, qPrintable(QString::number(original)));
}

void DiceControlTest::realTimerRoll() {
    TRxDice::Engine engine(7u);
    TRxDice die(nullptr, engine);
    die.setAutoStopInterval(1000);
    RollLog log(die);
    QElapsedTimer elapsed;
    elapsed.start();
    die.setRotate(true);
    QTRY_COMPARE_WITH_TIMEOUT(log.stops, 1, 4000);
    const qint64 ms = elapsed.elapsed();
    qInfo("real roll: %d steps in %lld ms", log.changes, static_cast<long long>(ms));
    QVERIFY2(ms >= 1060 && ms < 2500, qPrintable(QString::number(ms)));
    // 18 steps when every step is on time; fewer only when steps come late.
    QVERIFY2(log.changes >= 12 && log.changes <= 18, qPrintable(QString::number(log.changes)));
    QCOMPARE(log.valueAtStop, die.Value());
    QVERIFY(!die.rolling());
    QTest::qWait(150);
    QCOMPARE(log.stops, 1);
    QCOMPARE(log.starts, 1);
}

void DiceControlTest::destroyedWhileRolling() {
    TRxDice::Engine engine(7u);
    auto die = std::make_unique<TRxDice>(nullptr, engine);
    die->setAutoStopInterval(200);
    int stops = 0;
    int changes = 0;
    connect(die.get(), &TRxDice::OnStop, this, [&stops] { ++stops; });
    connect(die.get(), &TRxDice::OnChange, this, [&changes] { ++changes; });
    die->setRotate(true);
    QTRY_VERIFY_WITH_TIMEOUT(changes >= 1, 2000);
    die.reset();
    const int changesAtDeath = changes;
    QTest::qWait(400);
    QCOMPARE(stops, 0);
    QCOMPARE(changes, changesAtDeath);
}

enum class Gesture { Click, DoubleClick, RightClick, MiddleClick, ReleasedOutside };
Q_DECLARE_METATYPE(Gesture)

void DiceControlTest::clicks_data() {
    QTest::addColumn<Gesture>("gesture");
    QTest::addColumn<bool>("whileRolling");
    QTest::addColumn<int>("clicks");

    QTest::newRow("left click") << Gesture::Click << false << 1;
    QTest::newRow("left click while rolling") << Gesture::Click << true << 1;
    QTest::newRow("double click") << Gesture::DoubleClick << false << 1;
    QTest::newRow("double click while rolling") << Gesture::DoubleClick << true << 1;
    QTest::newRow("right click") << Gesture::RightClick << false << 0;
    QTest::newRow("middle click") << Gesture::MiddleClick << false << 0;
    QTest::newRow("released outside") << Gesture::ReleasedOutside << false << 0;
}

void DiceControlTest::clicks() {
    QFETCH(Gesture, gesture);
    QFETCH(bool, whileRolling);
    QFETCH(int, clicks);

    FakeClockDie f;
    f.die.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.die));
    if (whileRolling) {
        f.die.setRotate(true);
    }
    RollLog log(f.die);
    QSignalSpy clicked(&f.die, &TRxDice::OnClick);
    const QPoint centre(33, 33);
    switch (gesture) {
    case Gesture::Click:
        QTest::mouseClick(&f.die, Qt::LeftButton, {}, centre);
        break;
    case Gesture::DoubleClick:
        // As the system reports one: press, release, double-click press, release.
        QTest::mouseClick(&f.die, Qt::LeftButton, {}, centre);
        QTest::mouseDClick(&f.die, Qt::LeftButton, {}, centre);
        QTest::mouseRelease(&f.die, Qt::LeftButton, {}, centre);
        break;
    case Gesture::RightClick:
        QTest::mouseClick(&f.die, Qt::RightButton, {}, centre);
        break;
    case Gesture::MiddleClick:
        QTest::mouseClick(&f.die, Qt::MiddleButton, {}, centre);
        break;
    case Gesture::ReleasedOutside:
        QTest::mousePress(&f.die, Qt::LeftButton, {}, centre);
        QTest::mouseRelease(&f.die, Qt::LeftButton, {}, QPoint(80, 33));
        break;
    }
    QCOMPARE(clicked.count(), clicks);
    if (clicks > 0) {
        QCOMPARE(clicked.first().first().value<TRxDice*>(), &f.die);
    }
    // Clicks neither start, stop nor prolong a roll.
    QCOMPARE(f.die.rolling(), whileRolling);
    QCOMPARE(f.die.Rotate(), whileRolling);
    QCOMPARE(log.starts + log.stops + log.changes, 0);
}

void DiceControlTest::takesNoFocus() {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* before = new QLineEdit(&window);
    TRxDice::Engine engine;
    auto* die = new TRxDice(&window, engine);
    auto* after = new QLineEdit(&window);
    layout->addWidget(before);
    layout->addWidget(die);
    layout->addWidget(after);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    before->setFocus();
    QTRY_VERIFY(before->hasFocus());
    QTest::mouseClick(die, Qt::LeftButton, {}, QPoint(33, 33));
    QVERIFY(before->hasFocus());
    QTest::keyClick(before, Qt::Key_Tab);
    QVERIFY(after->hasFocus()); // the die is not in the tab chain
    QVERIFY(!die->hasFocus());
}

void DiceControlTest::drawing_data() {
    QTest::addColumn<int>("face");
    QTest::addColumn<QColor>("color");

    for (int face = 1; face <= 6; ++face) {
        QTest::addRow("face %d red", face) << face << QColor(255, 0, 0);
    }
    QTest::newRow("face 3 button face") << 3 << clBtnFace();
    QTest::newRow("face 6 green") << 6 << QColor(0, 128, 0);
}

void DiceControlTest::drawing() {
    QFETCH(int, face);
    QFETCH(QColor, color);

    const QImage picture = QImage(diceFacePath(face)).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(picture.size(), QSize(64, 64));
    const QRgb transparent = picture.pixel(0, 63);
    QCOMPARE(transparent, kMagenta);

    TRxDice::Engine engine;
    TRxDice die(nullptr, engine);
    die.setValue(face);
    die.setColor(QColor(1, 2, 3));
    die.grab(); // a picture in another colour is cached first; the change must show anyway
    die.setColor(color);
    const QImage shot = die.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shot.size(), QSize(66, 66));
    for (int i = 0; i < 66; ++i) {
        for (const QPoint p : {QPoint(i, 0), QPoint(i, 65), QPoint(0, i), QPoint(65, i)}) {
            QCOMPARE(shot.pixel(p), color.rgb()); // the margin
        }
    }
    int diePixels = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const QRgb source = picture.pixel(x, y);
            const QRgb drawn = shot.pixel(x + 1, y + 1);
            if (source == transparent) {
                QCOMPARE(drawn, color.rgb());
            } else {
                ++diePixels;
                QCOMPARE(drawn, source); // unscaled, at (1, 1)
            }
        }
    }
    QVERIFY(diePixels > 500);
}

// Change events are sent too, but reach no handler without a platform accessibility bridge,
// which the headless test platform lacks; what a reader finds is checked here.
void DiceControlTest::accessibleDescription() {
    FakeClockDie f;
    f.die.setAccessibleName(QStringLiteral("Würfel 3"));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&f.die);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Button);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Würfel 3"));
    QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("1, nicht rot"));

    f.die.setRotate(true);
    // Each change and the description it leaves ("%1": the face shown), read while the die
    // rolls as well.
    const std::vector<std::pair<std::function<void()>, QString>> changes{
        {[&f] { f.die.setValue(4); }, QStringLiteral("4, nicht rot")},
        {[&f] { f.die.setColor(QColor(255, 0, 0)); }, QStringLiteral("4, rot")},
        {[&f] { f.die.step(); }, QStringLiteral("%1, rot")},
        {[&f] { f.die.setColor(QColor(254, 0, 0)); }, QStringLiteral("%1, nicht rot")},
        {[&f] { f.die.setColor(Qt::red); }, QStringLiteral("%1, rot")},
        {[&f] { f.die.setColor(clBtnFace()); }, QStringLiteral("%1, nicht rot")},
        {[&f] { f.die.step(); }, QStringLiteral("%1, nicht rot")},
    };
    for (const auto& [change, text] : changes) {
        change();
        const QString expected = text.contains('%') ? text.arg(f.die.Value()) : text;
        QCOMPARE(iface->text(QAccessible::Description), expected);
    }

    QSignalSpy clicked(&f.die, &TRxDice::OnClick);
    QAccessibleActionInterface* actions = iface->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(clicked.count(), 1);
    QVERIFY(f.die.rolling()); // like a click, it leaves the roll alone
}

void DiceControlTest::descriptionIsNeverInTheName_data() {
    QTest::addColumn<int>("face");
    QTest::addColumn<bool>("red");
    for (int face = 1; face <= 6; ++face) {
        QTest::addRow("%d", face) << face << false;
        QTest::addRow("%d red", face) << face << true;
    }
}

// A screen reader leaves out a description that the name contains: "Würfel 4" showing a 4
// must still say its face.
void DiceControlTest::descriptionIsNeverInTheName() {
    QFETCH(int, face);
    QFETCH(bool, red);
    FakeClockDie f;
    f.die.setValue(face);
    f.die.setColor(red ? QColor(255, 0, 0) : clBtnFace());
    const QString description = f.die.Description();
    QVERIFY(description.startsWith(QString::number(face) + QLatin1Char(',')));
    QCOMPARE(description.endsWith(QStringLiteral(", nicht rot")), !red);
    for (int n = 1; n <= 5; ++n) {
        const QString name = QStringLiteral("Würfel %1").arg(n);
        QVERIFY2(!name.toLower().contains(description.toLower()), qPrintable(description));
    }
}

void DiceControlTest::clickThatChangesTheDieIsAnnounced_data() {
    QTest::addColumn<QString>("how");     // "mouse", "click()" or "press action"
    QTest::addColumn<bool>("toggles");    // the owner turns the die red on the click
    QTest::addColumn<QString>("message"); // what the window's status bar says
    QTest::newRow("mouse, turned red") << "mouse" << true << "Würfel 2: 3, rot";
    QTest::newRow("click(), turned red") << "click()" << true << "Würfel 2: 3, rot";
    QTest::newRow("press action, turned red") << "press action" << true << "Würfel 2: 3, rot";
    QTest::newRow("mouse, left alone") << "mouse" << false << "";
    QTest::newRow("click(), left alone") << "click()" << false << "";
}

// A die never has the focus, so what a click did is told through the window's status bar.
void DiceControlTest::clickThatChangesTheDieIsAnnounced() {
    QFETCH(QString, how);
    QFETCH(bool, toggles);
    QFETCH(QString, message);
    QWidget window;
    window.resize(200, 100);
    TRxDice::Engine engine{7u};
    auto* die = new TRxDice(&window, engine);
    die->setAccessibleName(QStringLiteral("Würfel 2"));
    die->setValue(3);
    auto* bar = new TStatusBar({60, 100}, &window);
    bar->setGeometry(0, 80, 200, 19);
    QObject::connect(die, &TRxDice::OnClick, die, [toggles](TRxDice* d) {
        if (toggles) {
            d->setColor(QColor(255, 0, 0));
        }
    });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy announced(bar, &TStatusBar::announced);
    if (how == QLatin1String("mouse")) {
        QTest::mouseClick(die, Qt::LeftButton, Qt::NoModifier, die->rect().center());
    } else if (how == QLatin1String("click()")) {
        die->click();
    } else {
        QAccessible::queryAccessibleInterface(die)->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
    }
    QCOMPARE(announced.count(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty()) {
        QCOMPARE(announced.at(0).at(0).toString(), message);
    }
}

QTEST_MAIN(DiceControlTest)
#include "tst_dice_control.moc"
