// The game program itself, started as a player starts it: on an X desktop with a window manager
// or without one, at a scale factor, in a Wayland session; and where there is no display at all.
// Everything is seen from outside: its windows through the X tools, its words on the terminal,
// its exit status.

#include "x_desktop.h"

#include "dialogs/secondary_window_place.h"
#include "ui/main_window_layout.h"

#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

using namespace quintolo::desktop;

namespace {

const QString Program = QStringLiteral(QUINTOLO_PROGRAM);

// The environment of a start from a terminal on the test's desktop: nothing chosen for the
// toolkit, so that the program chooses for itself.
QProcessEnvironment Terminal() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
                             "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"}) {
        env.remove(QString::fromLatin1(name));
    }
    // A state folder of its own for every start: no kept game of an earlier one is offered.
    static QTemporaryDir states;
    static int starts = 0;
    env.insert(QStringLiteral("XDG_STATE_HOME"), states.filePath(QString::number(++starts)));
    return env;
}

// A started program that is stopped again however the test ends.
class Game {
public:
    explicit Game(const QProcessEnvironment& env) {
        process_.setProcessEnvironment(env);
        process_.start(Program, {});
    }
    ~Game() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(5000);
        }
    }
    QProcess& process() { return process_; }
    // Why a window did not come: the exit status if the program ended, and what it said.
    QString whyNoWindow(const char* window) {
        QString why = QStringLiteral("the %1 never came").arg(QLatin1String(window));
        if (process_.state() == QProcess::NotRunning) {
            why += QStringLiteral("; the game ended with status %1").arg(process_.exitCode());
        }
        process_.waitForReadyRead(100);
        return why + QStringLiteral("; it said on stderr:\n") +
               QString::fromLocal8Bit(process_.readAllStandardError());
    }

private:
    QProcess process_;
};

const char* const PluginWarning = "Could not find the Qt platform plugin";

} // namespace

class DesktopStartTest : public QObject {
    Q_OBJECT
private slots:
    void withoutADisplay_data();
    void withoutADisplay();
    void startsAsAPlayerSeesIt_data();
    void startsAsAPlayerSeesIt();
    void mainWindowStaysOnAShrinkingScreen_data();
    void mainWindowStaysOnAShrinkingScreen();
    void waylandSessionRunsOnX();
};

void DesktopStartTest::withoutADisplay_data() {
    QTest::addColumn<QStringList>("settings"); // NAME=value, or NAME alone to remove it
    QTest::addColumn<QStringList>("named");    // what the one line names

    QTest::newRow("no display at all")
        << QStringList{"DISPLAY", "WAYLAND_DISPLAY"} << QStringList{"DISPLAY", "WAYLAND_DISPLAY"};
    QTest::newRow("empty DISPLAY")
        << QStringList{"DISPLAY=", "WAYLAND_DISPLAY"} << QStringList{"DISPLAY", "WAYLAND_DISPLAY"};
    QTest::newRow("Wayland without XWayland") << QStringList{"DISPLAY", "WAYLAND_DISPLAY=wayland-0"}
                                              << QStringList{"DISPLAY", "XWayland"};
    // A socket path in an empty directory: no X server can answer there.
    QTest::newRow("X server that does not answer")
        << QStringList{"DISPLAY=@empty@/X:0", "WAYLAND_DISPLAY"}
        << QStringList{"DISPLAY=@empty@/X:0"};
    QTest::newRow("X chosen, no display")
        << QStringList{"QT_QPA_PLATFORM=xcb", "DISPLAY", "WAYLAND_DISPLAY"}
        << QStringList{"DISPLAY"};
}

void DesktopStartTest::withoutADisplay() {
    QFETCH(QStringList, settings);
    QFETCH(QStringList, named);
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    QProcessEnvironment env = Terminal();
    for (QString setting : settings) {
        setting.replace(QStringLiteral("@empty@"), empty.path());
        const qsizetype equals = setting.indexOf(QLatin1Char('='));
        if (equals < 0) {
            env.remove(setting);
        } else {
            env.insert(setting.left(equals), setting.mid(equals + 1));
        }
    }
    Game game(env);
    QVERIFY(game.process().waitForFinished(10000));
    const QString said = QString::fromLocal8Bit(game.process().readAllStandardError());
    QCOMPARE(game.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(game.process().exitCode(), 1);
    QVERIFY2(said.endsWith(QLatin1Char('\n')) && said.count(QLatin1Char('\n')) == 1,
             qPrintable(said));
    for (QString word : named) {
        word.replace(QStringLiteral("@empty@"), empty.path());
        QVERIFY2(said.contains(word), qPrintable(said));
    }
    QVERIFY2(!said.contains(QStringLiteral("plugin")), qPrintable(said));
    QCOMPARE(game.process().readAllStandardOutput(), QByteArray());
}

void DesktopStartTest::startsAsAPlayerSeesIt_data() {
    QTest::addColumn<qreal>("scale");
    QTest::newRow("plain") << 1.0;
    // The main window at its place would reach past the bottom of a 1280 x 1024 screen.
    QTest::newRow("scale 1.75") << 1.75;
}

void DesktopStartTest::startsAsAPlayerSeesIt() {
    QFETCH(qreal, scale);
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        QSKIP("needs the X display of the desktop tests");
    }
    const bool managed = WindowManagerRuns();
    QProcessEnvironment env = Terminal();
    if (scale != 1) {
        env.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scale));
    }
    ParkPointer();
    Game game(env);

    const WId names = FindWindow(QStringLiteral("Namen der Spieler eingeben"));
    if (!names) {
        QFAIL(qPrintable(game.whyNoWindow("names dialog")));
    }
    const std::optional<Frame> namesFrame =
        PlacedFrameOf(names, quintolo::SecondaryWindowPosition, scale);
    QVERIFY(namesFrame);
    CheckPlaced(*namesFrame, quintolo::SecondaryWindowPosition, scale);
    QTRY_COMPARE(InputFocus(), names);
    Type(QStringLiteral("Anna"));
    Keys({QStringLiteral("Return")});

    const WId main = FindWindow(QStringLiteral("Quintolo"));
    if (!main) {
        QFAIL(qPrintable(game.whyNoWindow("main window")));
    }
    const std::optional<Frame> mainFrame =
        PlacedFrameOf(main, quintolo::MainWindowLayout::Position, scale);
    QVERIFY(mainFrame);
    CheckPlaced(*mainFrame, quintolo::MainWindowLayout::Position, scale);
    // The keyboard is the window's without a click.
    QTRY_COMPARE(InputFocus(), main);

    // Closing asks first; OK ends the program.
    if (managed) {
        RequestClose(main);
    } else {
        Keys({QStringLiteral("alt+s"), QStringLiteral("b")});
    }
    const WId query = FindWindow(QStringLiteral("Bestätigen"));
    QVERIFY2(query, "the close query came");
    QTRY_COMPARE(InputFocus(), query);
    Keys({QStringLiteral("Return")});
    QVERIFY(game.process().waitForFinished(10000));
    QCOMPARE(game.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(game.process().exitCode(), 0);
    const QString said = QString::fromLocal8Bit(game.process().readAllStandardError());
    QVERIFY2(!said.contains(QLatin1String(PluginWarning)), qPrintable(said));
}

void DesktopStartTest::mainWindowStaysOnAShrinkingScreen_data() {
    QTest::addColumn<QSize>("screen");
    // Too small for the window; large enough for it where it stands; between the two.
    QTest::newRow("640 x 480") << QSize(640, 480);
    QTest::newRow("800 x 600") << QSize(800, 600);
    QTest::newRow("1024 x 768") << QSize(1024, 768);
}

// Made smaller while the game runs, the screen keeps the main window, and however the window
// manager answers the change (icewm moves every window to the top-left corner), the window stands
// where the game put it, moved just so far that it lies on the screen.
void DesktopStartTest::mainWindowStaysOnAShrinkingScreen() {
    QFETCH(QSize, screen);
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        QSKIP("needs the X display of the desktop tests");
    }
    const QSize original = ScreenSize();
    const auto restore = qScopeGuard([original] {
        if (!ResizeScreen(original)) {
            qWarning("the screen did not take its size back");
        }
    });
    ParkPointer();
    Game game(Terminal());
    const WId names = FindWindow(QStringLiteral("Namen der Spieler eingeben"));
    if (!names) {
        QFAIL(qPrintable(game.whyNoWindow("names dialog")));
    }
    QTRY_COMPARE(InputFocus(), names);
    Type(QStringLiteral("Anna"));
    Keys({QStringLiteral("Return")});
    const WId main = FindWindow(QStringLiteral("Quintolo"));
    if (!main) {
        QFAIL(qPrintable(game.whyNoWindow("main window")));
    }
    QVERIFY(SettledFrameOf(main));
    // A player changes the screen long after the window came up, when the game no longer
    // places a window it has just shown.
    QTest::qWait(2000);
    QVERIFY2(ResizeScreen(screen), "xrandr made the screen smaller");
    // Past the moments in which the window manager and the game place it anew.
    QTest::qWait(2000);
    const std::optional<Frame> frame = SettledFrameOf(main);
    QVERIFY(frame);
    CheckPlaced(*frame, quintolo::MainWindowLayout::Position, 1);
}

void DesktopStartTest::waylandSessionRunsOnX() {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        QSKIP("needs the X display of the desktop tests");
    }
    // A Wayland session with XWayland: both displays are named, and the desktop says Wayland.
    QProcessEnvironment env = Terminal();
    env.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-quintolo-test"));
    env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    Game game(env);
    QVERIFY2(FindWindow(QStringLiteral("Namen der Spieler eingeben")),
             "the names dialog came up on the X display");
    game.process().terminate();
    QVERIFY(game.process().waitForFinished(5000));
    const QString said = QString::fromLocal8Bit(game.process().readAllStandardError());
    QVERIFY2(!said.contains(QLatin1String(PluginWarning)), qPrintable(said));
}

QTEST_GUILESS_MAIN(DesktopStartTest)
#include "tst_desktop_start.moc"
