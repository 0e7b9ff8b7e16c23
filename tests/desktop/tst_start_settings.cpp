// The game program started with odd settings, as a player may have them in a shell or a desktop
// file: a scale or a font resolution no screen can use, a display's screen that does not exist,
// the platform spelled in the ways the toolkit reads it, a platform that cannot start, and the
// toolkit's own -display and -platform options. Each start ends within seconds in one of two
// ways: the game's first window shown wholly on the screen, or exit status 1 with one line that
// begins "quintolo:". Settings at the edges of what is kept are kept, and the window takes their
// scale. Seen from outside: the windows through the X tools, the words on the terminal, the exit
// status.

#include "dialogs/secondary_window_place.h"
#include "x_desktop.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace quintolo::desktop;

namespace {

const QString Program = QStringLiteral(QUINTOLO_PROGRAM);
const QString NamesTitle = QStringLiteral("Namen der Spieler eingeben");

// A started program that is stopped again however the test ends.
class Game {
public:
    Game(const QProcessEnvironment& env, const QStringList& arguments) {
        process_.setProcessEnvironment(env);
        process_.start(Program, arguments);
    }
    ~Game() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(5000);
        }
    }
    QProcess& process() { return process_; }

private:
    QProcess process_;
};

// Fills in the test's display (@display@) and a socket folder where no server answers (@empty@).
QString Filled(QString text, const QString& empty) {
    return text.replace(QStringLiteral("@display@"), qEnvironmentVariable("DISPLAY"))
        .replace(QStringLiteral("@empty@"), empty);
}

// The test's own environment without the settings that the rows try, then with the row's
// settings: NAME=value, or NAME alone to remove it.
QProcessEnvironment Environment(const QStringList& settings, const QString& empty) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
                             "QT_FONT_DPI", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"}) {
        env.remove(QString::fromLatin1(name));
    }
    for (const QString& setting : settings) {
        const qsizetype equals = setting.indexOf(QLatin1Char('='));
        if (equals < 0) {
            env.remove(setting);
        } else {
            env.insert(setting.left(equals), Filled(setting.mid(equals + 1), empty));
        }
    }
    return env;
}

// The lines of what the game said that are its own.
QStringList Ours(const QString& said) {
    return said.split(QLatin1Char('\n')).filter(QRegularExpression(QStringLiteral("^quintolo:")));
}

} // namespace

class StartSettingsTest : public QObject {
    Q_OBJECT
private slots:
    void endsInOneOfTwoWays_data();
    void endsInOneOfTwoWays();
    void keepsTheEdgesOfWhatItAllows_data();
    void keepsTheEdgesOfWhatItAllows();
};

void StartSettingsTest::endsInOneOfTwoWays_data() {
    QTest::addColumn<QStringList>("settings");  // NAME=value, or NAME alone to remove it
    QTest::addColumn<QStringList>("arguments"); // the program's command line
    QTest::addColumn<bool>("shown");            // the names dialog comes, else exit status 1
    QTest::addColumn<QString>("line");          // what the one line names; none when empty

    const QStringList none;
    for (const char* scale : {"0", "nan", "inf", "1e9", "-1", "-0.5", "0x10", "0.2499", "8.001"}) {
        const QString setting = QStringLiteral("QT_SCALE_FACTOR=%1").arg(QLatin1String(scale));
        QTest::addRow("scale %s", scale) << QStringList{setting} << none << true << setting;
    }
    QTest::newRow("scale 1.5 kept") << QStringList{"QT_SCALE_FACTOR=1.5"} << none << true << "";
    // One factor for each screen, by its place or by its name; one unusable factor drops all.
    for (const char* scales : {"100", "0", "0.2499", "8.001", "nan", "abc", "1.5;100", "1;;0",
                               "screen=100", "screen=1.5;other=1e9", "screen="}) {
        const QString setting =
            QStringLiteral("QT_SCREEN_SCALE_FACTORS=%1").arg(QLatin1String(scales));
        QTest::addRow("screen scales %s", scales)
            << QStringList{setting} << none << true << setting;
    }
    QTest::newRow("screen scales kept")
        << QStringList{"QT_SCREEN_SCALE_FACTORS=1.5;;screen=2"} << none << true << "";
    for (const char* dpi : {"100000", "0", "23", "961", "-96", "96dpi"}) {
        const QString setting = QStringLiteral("QT_FONT_DPI=%1").arg(QLatin1String(dpi));
        QTest::addRow("font DPI %s", dpi) << QStringList{setting} << none << true << setting;
    }
    QTest::newRow("font DPI 120 kept") << QStringList{"QT_FONT_DPI=120"} << none << true << "";

    QTest::newRow("X in capitals") << QStringList{"QT_QPA_PLATFORM=XCB"} << none << true << "";
    QTest::newRow("Wayland, then X")
        << QStringList{"QT_QPA_PLATFORM=wayland;xcb"} << none << true << "";
    QTest::newRow("X with an empty list entry")
        << QStringList{"QT_QPA_PLATFORM=;xcb;"} << none << true << "";
    QTest::newRow("X in capitals, no server")
        << QStringList{"QT_QPA_PLATFORM=XCB", "DISPLAY=@empty@/X:0"} << none << false
        << "DISPLAY=@empty@/X:0";
    QTest::newRow("Wayland, then X, neither there")
        << QStringList{"QT_QPA_PLATFORM=wayland;xcb", "DISPLAY=@empty@/X:0", "WAYLAND_DISPLAY"}
        << none << false << "wayland;xcb";
    QTest::newRow("a blank before X")
        << QStringList{"QT_QPA_PLATFORM= xcb"} << none << false << " xcb";
    QTest::newRow("a screen the server lacks")
        << QStringList{"DISPLAY=@display@.5"} << none << false << "DISPLAY=@display@.5";
    // Platforms that cannot start: one the toolkit does not know, and one that starts without
    // a screen.
    QTest::newRow("a platform there is not")
        << QStringList{"QT_QPA_PLATFORM=quintolofb"} << none << false << "quintolofb";
    QTest::newRow("a frame buffer that is not there")
        << QStringList{"QT_QPA_PLATFORM=linuxfb:fb=@empty@/fb0"} << none << false
        << "linuxfb:fb=@empty@/fb0";
    QTest::newRow("-platform without a frame buffer")
        << none << QStringList{"-platform", "linuxfb:fb=@empty@/fb0"} << false
        << "linuxfb:fb=@empty@/fb0";

    // The toolkit's options stand over the environment.
    QTest::newRow("-display, no DISPLAY")
        << QStringList{"DISPLAY"} << QStringList{"-display", "@display@"} << true << "";
    QTest::newRow("--display where no server answers")
        << none << QStringList{"--display", "@empty@/X:0"} << false << "DISPLAY=@empty@/X:0";
    QTest::newRow("-platform xcb over offscreen") << QStringList{"QT_QPA_PLATFORM=offscreen"}
                                                  << QStringList{"-platform", "xcb"} << true << "";
    QTest::newRow("--platform xcb over offscreen, no display")
        << QStringList{"QT_QPA_PLATFORM=offscreen", "DISPLAY"} << QStringList{"--platform", "xcb"}
        << false << "DISPLAY";
}

void StartSettingsTest::endsInOneOfTwoWays() {
    QFETCH(QStringList, settings);
    QFETCH(QStringList, arguments);
    QFETCH(bool, shown);
    QFETCH(QString, line);
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        QSKIP("needs the X display of the desktop tests");
    }
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    const QProcessEnvironment env = Environment(settings, empty.path());
    for (QString& argument : arguments) {
        argument = Filled(argument, empty.path());
    }
    line = Filled(line, empty.path());

    Game game(env, arguments);
    QString said;
    if (shown) {
        const WId names = FindWindow(NamesTitle, 8000);
        said = QString::fromLocal8Bit(game.process().readAllStandardError());
        QVERIFY2(names, qPrintable(QStringLiteral("no window came; the game said: ") + said));
        const std::optional<Frame> frame = SettledFrameOf(names);
        QVERIFY(frame);
        QVERIFY2(AvailableArea().contains(frame->outer()),
                 qPrintable(QStringLiteral("the names dialog at %1,%2, %3 x %4")
                                .arg(frame->outer().x())
                                .arg(frame->outer().y())
                                .arg(frame->outer().width())
                                .arg(frame->outer().height())));
        QCOMPARE(game.process().state(), QProcess::Running);
        // The toolkit may warn of its own (a Wayland plugin missing); the game says one line
        // where it drops a setting, and nothing else.
        const QStringList ours = Ours(said);
        if (line.isEmpty()) {
            QVERIFY2(ours.isEmpty(), qPrintable(said));
        } else {
            QCOMPARE(ours.size(), 1);
            QVERIFY2(ours.front().contains(line), qPrintable(said));
        }
    } else {
        QVERIFY2(game.process().waitForFinished(5000), "the game ended within 5 s");
        said = QString::fromLocal8Bit(game.process().readAllStandardError());
        QCOMPARE(game.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(game.process().exitCode(), 1);
        QVERIFY2(said.startsWith(QStringLiteral("quintolo: ")) &&
                     said.count(QLatin1Char('\n')) == 1 && said.endsWith(QLatin1Char('\n')),
                 qPrintable(said));
        QVERIFY2(said.contains(line), qPrintable(said));
    }
}

// Each setting at an edge of the range it keeps: the game says nothing of it, and its first
// window comes at the scale the setting gives, at its place.
void StartSettingsTest::keepsTheEdgesOfWhatItAllows_data() {
    QTest::addColumn<QString>("setting");
    QTest::addColumn<qreal>("scale"); // device pixels per pixel of the game; 0: the toolkit's own
    QTest::newRow("scale 0.25") << "QT_SCALE_FACTOR=0.25" << 0.25;
    QTest::newRow("scale 8") << "QT_SCALE_FACTOR=8" << 8.0;
    // Qt 6.8 leaves a lone screen factor below 1 unapplied on this server (seen on Debian 13:
    // the window comes unscaled at its place); the game keeps the setting all the same.
    QTest::newRow("screen scale 0.25")
        << "QT_SCREEN_SCALE_FACTORS=0.25" << (QT_VERSION >= QT_VERSION_CHECK(6, 8, 0) ? 0.0 : 0.25);
    QTest::newRow("screen scales 8 and 0.25") << "QT_SCREEN_SCALE_FACTORS=8;0.25" << 8.0;
    QTest::newRow("font DPI 24") << "QT_FONT_DPI=24" << 0.0;
    QTest::newRow("font DPI 960") << "QT_FONT_DPI=960" << 0.0;
}

void StartSettingsTest::keepsTheEdgesOfWhatItAllows() {
    QFETCH(QString, setting);
    QFETCH(qreal, scale);
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        QSKIP("needs the X display of the desktop tests");
    }
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    Game game(Environment({setting}, empty.path()), {});
    const WId names = FindWindow(NamesTitle, 8000);
    const QString said = QString::fromLocal8Bit(game.process().readAllStandardError());
    QVERIFY2(names, qPrintable(QStringLiteral("no window came; the game said: ") + said));
    QVERIFY2(Ours(said).isEmpty(), qPrintable(said));
    if (scale > 0) {
        const std::optional<Frame> frame =
            PlacedFrameOf(names, quintolo::SecondaryWindowPosition, scale);
        QVERIFY(frame);
        CheckPlaced(*frame, quintolo::SecondaryWindowPosition, scale);
    } else {
        const std::optional<Frame> frame = SettledFrameOf(names);
        QVERIFY(frame);
        QVERIFY(AvailableArea().contains(frame->outer().topLeft()));
    }
    QCOMPARE(game.process().state(), QProcess::Running);
}

QTEST_GUILESS_MAIN(StartSettingsTest)
#include "tst_start_settings.moc"
