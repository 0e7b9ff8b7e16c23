#include "desktop/wayland_activation.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

namespace quintolo {

bool OnWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void askModalBackOnWayland(QWindow* focus) {
    if (!focus || !OnWayland()) {
        return;
    }
    QWidget* modal = QApplication::activeModalWidget();
    QWindow* modalWindow = modal ? modal->windowHandle() : nullptr;
    if (!modalWindow || focus == modalWindow || !focus->isTopLevel() ||
        (focus->type() != Qt::Window && focus->type() != Qt::Dialog)) {
        return;
    }
    // Not activateWindow(): the toolkit takes the modal window for active while the window it is
    // transient for has the focus, and asks nothing then. The request takes the focus window and
    // the latest press: the compositor grants it to the window the player just clicked.
    modalWindow->requestActivate();
}

} // namespace quintolo
