#include "desktop/window_frame.h"

#include "desktop/x11_frame.h"

#include <QWidget>

#include <algorithm>
#include <cmath>
#include <optional>

namespace quintolo {

namespace {

// The frame as the window manager announces it, in the window's own pixels.
std::optional<QMargins> announcedFrame(QWidget* window) {
    const std::optional<QMargins> device = X11FrameExtents(window);
    if (!device) {
        return std::nullopt;
    }
    // Rounded up, so that the frame in the window's pixels covers all of it.
    const qreal ratio = window->devicePixelRatioF();
    const auto own = [ratio](int px) { return static_cast<int>(std::ceil(px / ratio)); };
    return QMargins(own(device->left()), own(device->top()), own(device->right()),
                    own(device->bottom()));
}

// The frame as the toolkit knows it, which is once the window has been shown.
QMargins toolkitFrame(QWidget* window) {
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

} // namespace

QSize clientSizeForOuter(QSize outer) {
    return outer - QSize(FrameWidthExtra, FrameHeightExtra);
}

QMargins frameMargins(QWidget* window) {
    return announcedFrame(window).value_or(toolkitFrame(window));
}

QPoint keptInside(QRect frame, QRect area) {
    const auto along = [](int start, int length, int areaStart, int areaLength) {
        start = std::min(start, areaStart + areaLength - length);
        return std::max(start, areaStart);
    };
    return {along(frame.x(), frame.width(), area.x(), area.width()),
            along(frame.y(), frame.height(), area.y(), area.height())};
}

QPoint placedAt(QPoint topLeftOfFrame, QSize outer, QRect area) {
    return keptInside(QRect(topLeftOfFrame, outer), area);
}

QPoint centredIn(QSize outer, QRect area) {
    const QPoint centred(area.x() + (area.width() - outer.width()) / 2,
                         area.y() + (area.height() - outer.height()) / 2);
    return keptInside(QRect(centred, outer), area);
}

} // namespace quintolo
