// The offer of the last game in the real program, on an X server without a window manager,
// answered by the window's close request (WM_DELETE_WINDOW, which a window manager sends for its
// close box): each time, the box closes as "&Nein" would, whether the request comes as soon as
// the box shows or once it stands still; the names dialog follows, and the new game takes the
// kept one's place. Seen from outside: the windows through the X tools, the file on the disk.

#include "x_desktop.h"

#include "desktop/x11_reply.h"
#include "support/kept_file.h"
#include "support/untrusted_saved_games.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <xcb/xcb.h>

#include <cstring>
#include <fstream>

using namespace quintolo;
using namespace quintolo::desktop;

namespace {

const QString Program = QStringLiteral(QUINTOLO_PROGRAM);
const QString OfferTitle = QStringLiteral("Bestätigen");
const QString NamesTitle = QStringLiteral("Namen der Spieler eingeben");

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    const X11Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// Sends the window its close request, as a window manager does. The request is waited on before
// the connection ends: the X server drops the requests that a client which hangs up has left
// unread, and so a request sent just before a sender ends may never reach the window at all.
bool RequestCloseDirectly(WId window) {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c) != 0) {
        xcb_disconnect(c);
        return false;
    }
    xcb_client_message_event_t event = {};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = static_cast<xcb_window_t>(window);
    event.type = Atom(c, "WM_PROTOCOLS");
    event.data.data32[0] = Atom(c, "WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    const X11Reply<xcb_generic_error_t> error(
        xcb_request_check(c, xcb_send_event_checked(c, 0, event.window, XCB_EVENT_MASK_NO_EVENT,
                                                    reinterpret_cast<const char*>(&event))));
    xcb_disconnect(c);
    return !error;
}

// Whether a window of the title is on the screen.
bool Shown(const QString& title) {
    return !Tool(QStringLiteral("xdotool"),
                 {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                  QStringLiteral("--name"),
                  QLatin1Char('^') + QRegularExpression::escape(title) + QLatin1Char('$')},
                 true)
                .trimmed()
                .isEmpty();
}

} // namespace

class ResumeOfferTest : public QObject {
    Q_OBJECT
private slots:
    void closeRequestSaysNein_data();
    void closeRequestSaysNein();
};

void ResumeOfferTest::closeRequestSaysNein_data() {
    QTest::addColumn<bool>("settled"); // the request once the box stands still, else at once
    for (int start = 1; start <= 4; ++start) {
        QTest::addRow("as soon as it shows, start %d", start) << false;
        QTest::addRow("once it stands still, start %d", start) << true;
    }
}

void ResumeOfferTest::closeRequestSaysNein() {
    QFETCH(bool, settled);
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        QSKIP("needs the X display of the desktop tests");
    }
    if (WindowManagerRuns()) {
        QSKIP("the close request is the window manager's to send");
    }
    QTemporaryDir states;
    QVERIFY(QDir(states.path()).mkdir(QStringLiteral("quintolo")));
    const QString file = states.filePath(QStringLiteral("quintolo/saved-game"));
    std::ofstream(file.toStdString(), std::ios::binary) << test::Mittendrin();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "QT_SCALE_FACTOR", "WAYLAND_DISPLAY"}) {
        env.remove(QString::fromLatin1(name));
    }
    env.insert(QStringLiteral("XDG_STATE_HOME"), states.path());

    QProcess game;
    game.setProcessEnvironment(env);
    game.start(Program, {});
    const auto stop = qScopeGuard([&game] {
        game.kill();
        game.waitForFinished(5000);
    });
    const WId offer = FindWindow(OfferTitle);
    QVERIFY2(offer, "the offer came");
    if (settled) {
        QVERIFY(SettledFrameOf(offer));
    }
    QVERIFY(RequestCloseDirectly(offer));
    QTRY_VERIFY_WITH_TIMEOUT(!Shown(OfferTitle), 3000);

    const WId names = FindWindow(NamesTitle, 5000);
    QVERIFY2(names, "the names dialog followed");
    QTRY_COMPARE(InputFocus(), names);
    Type(QStringLiteral("Neu"));
    Keys({QStringLiteral("Return")});
    QVERIFY(FindWindow(QStringLiteral("Quintolo")));
    QTRY_COMPARE_WITH_TIMEOUT(test::ErsterSpieler(file), std::string("Neu"), 5000);
    QCOMPARE(game.state(), QProcess::Running);
}

QTEST_GUILESS_MAIN(ResumeOfferTest)
#include "tst_resume_offer.moc"
