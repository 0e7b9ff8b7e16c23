#include "desktop/x11_screen_size.h"

#include "desktop/x11_connection.h"
#include "desktop/x11_reply.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QObject>

#include <xcb/xcb.h>

#include <cstdint>
#include <utility>

namespace quintolo {

namespace {

// Hears of the root window's new size: its structure events are asked for as well as whatever
// the toolkit asks of the root window already.
class RootSizeWatch : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    static RootSizeWatch* instance() {
        static RootSizeWatch* watch = create();
        return watch;
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") {
            return false;
        }
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) == XCB_CONFIGURE_NOTIFY) {
            const auto* configure = static_cast<const xcb_configure_notify_event_t*>(message);
            if (configure->window == root_ && configure->event == root_) {
                changedTo_ = QSize(configure->width, configure->height);
                emit sizeChanged(*changedTo_);
            }
        }
        return false;
    }

    std::optional<QSize> changedTo() const { return changedTo_; }

signals:
    void sizeChanged(QSize size);

private:
    RootSizeWatch(xcb_connection_t* connection, xcb_window_t root) : QObject(qGuiApp), root_(root) {
        const xcb_get_window_attributes_cookie_t cookie =
            xcb_get_window_attributes(connection, root);
        const X11Reply<xcb_get_window_attributes_reply_t> reply(
            xcb_get_window_attributes_reply(connection, cookie, nullptr));
        const std::uint32_t mask =
            (reply ? reply->your_event_mask : 0) | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection);
        qGuiApp->installNativeEventFilter(this);
    }

    static RootSizeWatch* create() {
        xcb_connection_t* connection = X11Connection();
        if (!connection) {
            return nullptr;
        }
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        return screen ? new RootSizeWatch(connection, screen->root) : nullptr;
    }

    xcb_window_t root_;
    std::optional<QSize> changedTo_;
};

} // namespace

std::optional<QSize> X11ChangedScreenSize() {
    const RootSizeWatch* watch = RootSizeWatch::instance();
    return watch ? watch->changedTo() : std::nullopt;
}

void X11FollowScreenSize(QObject* context, std::function<void(QSize)> changed) {
    if (RootSizeWatch* watch = RootSizeWatch::instance()) {
        QObject::connect(watch, &RootSizeWatch::sizeChanged, context, std::move(changed));
    }
}

} // namespace quintolo

#include "x11_screen_size.moc"
