#include "desktop/modal_return.h"

#include "desktop/wayland_activation.h"
#include "desktop/x11_connection.h"
#include "desktop/x11_reply.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdint>

namespace quintolo {

namespace {

// The shown top-level window that is no dialog: the game's main window.
QWidget* shownMainWindow(const QWidget* besides) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != besides && w->isVisible() && w->windowType() == Qt::Window && w->windowHandle()) {
            return w;
        }
    }
    return nullptr;
}

// A window that the toolkit shows and the X server does not: the window manager minimised it.
// The toolkit does not always hear of that (not for a window that had lost the keyboard to
// another program), and then takes it for shown.
bool minimised(QWidget* window) {
    if (window->isMinimized()) {
        return true;
    }
    xcb_connection_t* c = X11Connection();
    if (!c || !window->isVisible() || !window->testAttribute(Qt::WA_WState_Created)) {
        return false;
    }
    const auto id = static_cast<xcb_window_t>(window->winId());
    const X11Reply<xcb_get_window_attributes_reply_t> reply(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, id), nullptr));
    return reply && reply->map_state != XCB_MAP_STATE_VIEWABLE;
}

void bringBack(QWidget* modal) {
    // Mapped anew, the window leaves the minimised state (the window manager gives it back
    // when asked so); only then can the toolkit hand it the keyboard.
    if (xcb_connection_t* c = X11Connection(); c && modal->testAttribute(Qt::WA_WState_Created)) {
        xcb_map_window(c, static_cast<xcb_window_t>(modal->winId()));
        xcb_flush(c);
    }
    modal->showNormal();
    modal->raise();
    modal->activateWindow();
}

void bringBackMinimisedModal() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && minimised(modal)) {
        bringBack(modal);
    }
}

// A modal window minimised while no main window is on the screen comes back at once: before the
// main window is shown (the offer of the last game at the start), or where the window manager
// minimised the main window with it, there is no window of the game left to turn to, and where
// the player was in another program, the game does not even hear of leaving or coming back.
void bringBackModalAlone() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !minimised(modal)) {
        return;
    }
    QWidget* main = shownMainWindow(modal);
    if (!main || minimised(main)) {
        bringBack(modal);
    }
}

// The major opcode of the X input extension, by which the toolkit takes its pointer events where
// the server has it; 0 where it has not.
std::uint8_t inputExtension() {
    static const std::uint8_t opcode = [] {
        xcb_connection_t* c = X11Connection();
        if (!c) {
            return std::uint8_t(0);
        }
        static constexpr char name[] = "XInputExtension";
        const X11Reply<xcb_query_extension_reply_t> reply(
            xcb_query_extension_reply(c, xcb_query_extension(c, sizeof name - 1, name), nullptr));
        return reply && reply->present ? reply->major_opcode : std::uint8_t(0);
    }();
    return opcode;
}

// A press of a mouse button on one of the program's windows, as the core protocol or the input
// extension brings it.
bool buttonPress(const xcb_generic_event_t* event) {
    const auto type = event->response_type & 0x7f;
    if (type == XCB_BUTTON_PRESS) {
        return true;
    }
    // The extension's own event number for a button pressed on a window.
    constexpr std::uint16_t extensionButtonPress = 4;
    if (type != XCB_GE_GENERIC) {
        return false;
    }
    const auto* generic = reinterpret_cast<const xcb_ge_generic_event_t*>(event);
    return generic->extension != 0 && generic->extension == inputExtension() &&
           generic->event_type == extensionButtonPress;
}

// A click or the focus on any of the program's X windows: the toolkit itself drops both for a
// window that a modal one blocks, and its handing of the focus on to the modal window does
// nothing for one that is minimised. A window manager may keep the focus from the main window
// while its modal window is minimised (it hands it to the modal window, which cannot take it),
// and then the click is all the program hears of the player's coming back.
class TurnedTo : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t") {
            return false;
        }
        const auto* event = static_cast<xcb_generic_event_t*>(message);
        const auto type = event->response_type & 0x7f;
        if (type == XCB_FOCUS_IN || buttonPress(event)) {
            QTimer::singleShot(0, qApp, [] { bringBackMinimisedModal(); });
        } else if (type == XCB_UNMAP_NOTIFY) {
            QTimer::singleShot(0, qApp, [] { bringBackModalAlone(); });
        }
        return false;
    }
};

// For a dialog or modal window without a parent that is being shown: makes it transient for the
// main window shown, and watches, once for the program, for a minimised modal window to bring
// back.
void standForMainWindow(QWidget* dialog) {
    const bool secondary =
        dialog->windowType() == Qt::Dialog || dialog->windowModality() != Qt::NonModal;
    if (!secondary || dialog->parentWidget() || !dialog->windowHandle()) {
        return;
    }
    if (QWidget* main = shownMainWindow(dialog)) {
        dialog->windowHandle()->setTransientParent(main->windowHandle());
    }
    static bool watching = false;
    if (!watching && qApp) {
        watching = true;
        // A click on the blocked main window or its task-bar entry gives it the focus first.
        QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, [](QWindow* focus) {
            bringBackMinimisedModal();
            askModalBackOnWayland(focus);
        });
        QObject::connect(qApp, &QGuiApplication::applicationStateChanged, qApp,
                         [] { bringBackMinimisedModal(); });
        static TurnedTo turnedTo;
        qApp->installNativeEventFilter(&turnedTo);
    }
}

// Has the window stand for the main window at every showing, before the window manager is told of
// it.
class StandsForMainWindow : public QObject {
public:
    explicit StandsForMainWindow(QWidget* window) : QObject(window) {
        setObjectName(QStringLiteral("quintolo_stands_for_main_window"));
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            standForMainWindow(static_cast<QWidget*>(watched));
        }
        return false;
    }
};

} // namespace

void keepWithMainWindow(QWidget* dialog) {
    if (!dialog->findChild<QObject*>(QStringLiteral("quintolo_stands_for_main_window"),
                                     Qt::FindDirectChildrenOnly)) {
        new StandsForMainWindow(dialog);
    }
}

} // namespace quintolo
