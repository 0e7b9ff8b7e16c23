#include "toolkit/window_frame.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace quintolo {

void placeAt(QWidget* window, QPoint topLeftOfFrame) {
    // A top-level widget's position is that of its frame.
    window->move(topLeftOfFrame);
}

QSize clientSizeForOuter(QSize outer) {
    return outer - QSize(FrameWidthExtra, FrameHeightExtra);
}

void centerOnScreen(QWidget* window) {
    QScreen* screen = window->screen();
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    if (!screen) {
        return;
    }
    const QRect area = screen->availableGeometry();
    // Before the window manager has framed the window its frame is not known yet; the
    // frame geometry then equals the client geometry, which is close enough for centring.
    const QSize outer = window->frameGeometry().size();
    window->move(area.x() + (area.width() - outer.width()) / 2,
                 area.y() + (area.height() - outer.height()) / 2);
}

} // namespace quintolo
