#include "toolkit/modal_return.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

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

void bringBackMinimisedModal() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal->isMinimized()) {
        modal->showNormal();
        modal->raise();
        modal->activateWindow();
    }
}

// A click or the focus on any of the program's X windows: the toolkit itself drops both for a
// window that a modal one blocks, and its handing of the focus on to the modal window does
// nothing for one that is minimised.
class TurnedTo : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t") {
            return false;
        }
        const auto type = static_cast<xcb_generic_event_t*>(message)->response_type & 0x7f;
        if (type == XCB_BUTTON_PRESS || type == XCB_FOCUS_IN) {
            QTimer::singleShot(0, qApp, [] { bringBackMinimisedModal(); });
        }
        return false;
    }
};

} // namespace

void keepWithMainWindow(QWidget* dialog) {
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
        QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp,
                         [] { bringBackMinimisedModal(); });
        QObject::connect(qApp, &QGuiApplication::applicationStateChanged, qApp,
                         [] { bringBackMinimisedModal(); });
        static TurnedTo turnedTo;
        qApp->installNativeEventFilter(&turnedTo);
    }
}

} // namespace quintolo
