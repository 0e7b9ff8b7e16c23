#include "toolkit/window_frame.h"

#include "toolkit/x11_frame.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace quintolo {

namespace {

// A step of growth that no drag can reach: X coordinates end at 32767.
constexpr int UnreachableStep = 32767;

// Hands the base size and the step of growth to the window manager when the window is first
// shown: set before the window exists, the toolkit keeps them to itself.
class GrowthStep : public QObject {
public:
    GrowthStep(QWidget* window, QSize base) : QObject(window), base_(base) {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            auto* window = static_cast<QWidget*>(watched);
            window->removeEventFilter(this);
            window->setBaseSize(base_);
            window->setSizeIncrement(UnreachableStep, UnreachableStep);
        }
        return false;
    }

private:
    QSize base_;
};

QScreen* screenOf(QWidget* window, QPoint at) {
    if (QScreen* screen = QGuiApplication::screenAt(at)) {
        return screen;
    }
    if (QScreen* screen = window->screen()) {
        return screen;
    }
    return QGuiApplication::primaryScreen();
}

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

// Puts the frame's top-left corner at the point. Before the window exists, the toolkit hands a
// position on as that of the frame, and the window manager puts the frame there; afterwards it
// takes it for the window's own area, which then goes inside the frame.
void moveFrameTo(QWidget* window, QPoint topLeft, QMargins frame) {
    if (window->testAttribute(Qt::WA_WState_Created)) {
        window->setGeometry(QRect(topLeft + QPoint(frame.left(), frame.top()), window->size()));
    } else {
        window->move(topLeft);
    }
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

void placeAt(QWidget* window, QPoint topLeftOfFrame) {
    const QMargins frame = frameMargins(window);
    const QSize outer = window->size().grownBy(frame);
    QScreen* screen = screenOf(window, topLeftOfFrame);
    moveFrameTo(window,
                screen ? keptInside(QRect(topLeftOfFrame, outer), screen->availableGeometry())
                       : topLeftOfFrame,
                frame);
}

void centerOnScreen(QWidget* window) {
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        return;
    }
    const QMargins frame = frameMargins(window);
    const QSize outer = window->size().grownBy(frame);
    const QRect area = screen->availableGeometry();
    const QPoint centred(area.x() + (area.width() - outer.width()) / 2,
                         area.y() + (area.height() - outer.height()) / 2);
    moveFrameTo(window, keptInside(QRect(centred, outer), area), frame);
}

void keepSizeButAllowMaximise(QWidget* window, QSize size) {
    window->setMinimumSize(size);
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    new GrowthStep(window, size);
}

} // namespace quintolo
