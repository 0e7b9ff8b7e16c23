// The game as a client of a Wayland compositor (mutter, started by tests/desktop/wayland_run):
// a box minimised while the player works in another program comes back, with the keyboard, when
// the player clicks the blocked main window. The player's pointer is mutter's remote-desktop
// input, a press held as long as a person's; the other program is this program started once
// more, showing a window of its own.

#include "support/modal.h"
#include "support/window_fixtures.h"

#include <QApplication>
#include <QDBusInterface>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QProcess>
#include <QWindow>
#include <QtTest>

#include <cstdio>
#include <functional>
#include <optional>

using namespace quintolo;
using namespace quintolo::test;

namespace {

constexpr char OtherProgram[] = "QUINTOLO_OTHER_PROGRAM";
const QString RemoteDesktop = QStringLiteral("org.gnome.Mutter.RemoteDesktop");

// A pointer of mutter's remote-desktop service: moved by steps (it needs no screen cast, as a
// pointer placed by its position would), first to the screen's top-left corner.
class Pointer {
public:
    bool start() {
        QDBusInterface service(RemoteDesktop, QStringLiteral("/org/gnome/Mutter/RemoteDesktop"),
                               RemoteDesktop);
        const QDBusReply<QDBusObjectPath> session = service.call(QStringLiteral("CreateSession"));
        if (!session.isValid()) {
            qWarning("no remote-desktop session: %s", qPrintable(session.error().message()));
            return false;
        }
        session_ = session.value().path();
        if (!call("Start", {}) || !moveTo(0, 0)) {
            return false;
        }
        // The compositor makes the pointer as it first moves and tells its clients a moment
        // later, which the toolkit does not pass on; a press before then would reach no one.
        QTest::qWait(1000);
        return true;
    }

    bool moveTo(double x, double y) {
        return call("NotifyPointerMotionRelative", {-10000.0, -10000.0}) &&
               call("NotifyPointerMotionRelative", {x, y});
    }

    // The left button, held for a moment as a person holds it.
    bool click() {
        constexpr int left = 0x110; // the kernel's code of the left button
        if (!call("NotifyPointerButton", {left, true})) {
            return false;
        }
        QTest::qWait(150);
        return call("NotifyPointerButton", {left, false});
    }

private:
    bool call(const char* method, const QList<QVariant>& args) {
        QDBusInterface session(RemoteDesktop, session_, RemoteDesktop + QStringLiteral(".Session"));
        const QDBusMessage reply =
            session.callWithArgumentList(QDBus::Block, QString::fromLatin1(method), args);
        if (reply.type() == QDBusMessage::ErrorMessage) {
            qWarning("%s: %s", method, qPrintable(reply.errorMessage()));
            return false;
        }
        return true;
    }

    QString session_;
};

// Another program with a window of its own, which takes the keyboard as it shows.
class Elsewhere {
public:
    bool start() {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(OtherProgram), QStringLiteral("1"));
        process_.setProcessEnvironment(environment);
        process_.start(QCoreApplication::applicationFilePath(), {});
        // It says when its window has the keyboard.
        return process_.waitForStarted(5000) &&
               QTest::qWaitFor([&] { return process_.readAllStandardOutput().contains("aktiv"); },
                               10000);
    }
    ~Elsewhere() {
        process_.kill();
        process_.waitForFinished(5000);
    }

private:
    QProcess process_;
};

int RunOtherProgram(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Anderes Programm"));
    window.resize(200, 150);
    window.show();
    if (QTest::qWaitForWindowActive(&window, 10000)) {
        std::puts("aktiv");
        std::fflush(stdout);
    }
    return app.exec();
}

QWindow* Focus() {
    return QGuiApplication::focusWindow();
}

} // namespace

class WaylandBoxesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void boxComesBackFromAnotherProgram_data();
    void boxComesBackFromAnotherProgram();

private:
    Pointer pointer_;
};

void WaylandBoxesTest::initTestCase() {
    QApplication::setApplicationName(QStringLiteral("Quintolo")); // as main() sets it
    QApplication::setQuitOnLastWindowClosed(false);
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    QVERIFY2(pointer_.start(), "mutter's remote-desktop input");
}

void WaylandBoxesTest::boxComesBackFromAnotherProgram_data() {
    using Open = std::function<void(TfrmQuintolo&)>;
    QTest::addColumn<Open>("open");
    QTest::addColumn<int>("answer");
    QTest::newRow("About box") << Open([](TfrmQuintolo& w) { w.mnuInfo->trigger(); })
                               << int(Qt::Key_Return);
    QTest::newRow("close query, Abbrechen")
        << Open([](TfrmQuintolo& w) { w.close(); }) << int(Qt::Key_Escape);
}

void WaylandBoxesTest::boxComesBackFromAnotherProgram() {
    using Open = std::function<void(TfrmQuintolo&)>;
    QFETCH(Open, open);
    QFETCH(int, answer);
    ModalScript script;
    std::unique_ptr<TfrmQuintolo> window = StartWindow(script, {QStringLiteral("Anna")});
    QVERIFY(window);
    // Over the whole screen, so that the click lands on it wherever mutter puts the other
    // program's window.
    window->showMaximized();
    QTRY_COMPARE(Focus(), window->windowHandle());

    std::optional<Elsewhere> other;
    bool cameBack = false;
    script.then([&](QWidget* box) {
        QTRY_COMPARE(Focus(), box->windowHandle());
        // What the title bar's minimise button does: under mutter the toolkit draws the title
        // bar and asks the compositor itself.
        box->windowHandle()->setWindowState(Qt::WindowMinimized);
        QTRY_VERIFY(Focus() != box->windowHandle());
        QVERIFY2(other.emplace().start(), "the other program starts");
        QTRY_VERIFY(!Focus());
        // The bottom-left corner of the main window.
        QVERIFY(pointer_.moveTo(8, 760));
        QVERIFY(pointer_.click());
        cameBack = QTest::qWaitFor([&] { return Focus() == box->windowHandle(); }, 5000);
        QTest::keyClick(box, static_cast<Qt::Key>(answer));
    });
    QTimer::singleShot(0, window.get(), [&] { open(*window); });
    QTRY_COMPARE(script.pending(), 0);
    QVERIFY2(cameBack, "the box has the keyboard again");
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QVERIFY(window->isVisible());
}

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsSet(OtherProgram)) {
        return RunOtherProgram(argc, argv);
    }
    QApplication app(argc, argv);
    WaylandBoxesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_wayland_boxes.moc"
