#include "desktop/x11_frame.h"

#include "desktop/x11_connection.h"
#include "desktop/x11_reply.h"

#include <QElapsedTimer>
#include <QThread>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <map>
#include <tuple>
#include <vector>

namespace quintolo {

namespace {

// How long a window manager that offers to tell the frame of a window not yet shown may take.
constexpr int AnswerWaitMs = 250;

// Windows that a window manager frames alike: of one type and modality, and either of a fixed
// size or not (fluxbox gives the others a handle to resize them by).
using FrameKind = std::tuple<int, int, bool>;

FrameKind kindOf(const QWidget* window) {
    return {static_cast<int>(window->windowType()), static_cast<int>(window->windowModality()),
            window->minimumSize() == window->maximumSize()};
}

// The frame last drawn around a window of each kind. A window manager may frame a box otherwise
// than the stand-in it was asked about (kwin) or not tell in advance at all (fluxbox); the next
// window of the kind is placed by the frame its kind really got.
std::map<FrameKind, QMargins>& framesSeen() {
    static std::map<FrameKind, QMargins> frames;
    return frames;
}

enum Name {
    Supported,
    SupportingWmCheck,
    FrameExtents,
    RequestFrameExtents,
    WmState,
    MaximizedVert,
    MaximizedHorz,
    NameCount
};
constexpr std::array<const char*, NameCount> AtomNames{"_NET_SUPPORTED",
                                                       "_NET_SUPPORTING_WM_CHECK",
                                                       "_NET_FRAME_EXTENTS",
                                                       "_NET_REQUEST_FRAME_EXTENTS",
                                                       "_NET_WM_STATE",
                                                       "_NET_WM_STATE_MAXIMIZED_VERT",
                                                       "_NET_WM_STATE_MAXIMIZED_HORZ"};

// The X display as the window manager keeps it: the root window and the names of its properties.
class X11Desktop {
public:
    explicit X11Desktop(xcb_connection_t* connection) : c_(connection) {
        std::array<xcb_intern_atom_cookie_t, NameCount> cookies{};
        for (std::size_t i = 0; i < NameCount; ++i) {
            cookies[i] = xcb_intern_atom(
                c_, 0, static_cast<std::uint16_t>(std::strlen(AtomNames[i])), AtomNames[i]);
        }
        for (std::size_t i = 0; i < NameCount; ++i) {
            X11Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(c_, cookies[i], nullptr));
            atoms_[i] = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        }
        const xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c_));
        root_ = screens.rem > 0 ? screens.data->root : xcb_window_t{XCB_WINDOW_NONE};
    }

    bool valid() const {
        return root_ != XCB_WINDOW_NONE &&
               std::none_of(atoms_.begin(), atoms_.end(),
                            [](xcb_atom_t a) { return a == XCB_ATOM_NONE; });
    }

    // A compliant window manager keeps a window of its own that names itself.
    bool windowManagerRuns() const {
        const std::vector<std::uint32_t> check =
            values(root_, atoms_[SupportingWmCheck], XCB_ATOM_WINDOW);
        if (check.empty()) {
            return false;
        }
        const std::vector<std::uint32_t> self =
            values(check.front(), atoms_[SupportingWmCheck], XCB_ATOM_WINDOW);
        return !self.empty() && self.front() == check.front();
    }

    bool offersToTell() const {
        const std::vector<std::uint32_t> supported =
            values(root_, atoms_[Supported], XCB_ATOM_ATOM);
        return std::find(supported.begin(), supported.end(), atoms_[RequestFrameExtents]) !=
               supported.end();
    }

    std::optional<QMargins> extents(xcb_window_t window) const {
        const std::vector<std::uint32_t> v =
            values(window, atoms_[FrameExtents], XCB_ATOM_CARDINAL);
        if (v.size() < 4) {
            return std::nullopt;
        }
        // Left, right, top, bottom.
        return QMargins(static_cast<int>(v[0]), static_cast<int>(v[2]), static_cast<int>(v[1]),
                        static_cast<int>(v[3]));
    }

    // Asks the window manager which frame it would draw around a window not yet shown, and
    // waits a little for the answer.
    std::optional<QMargins> askedExtents(xcb_window_t window) const {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = window;
        event.type = atoms_[RequestFrameExtents];
        xcb_send_event(c_, 0, root_,
                       XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char*>(&event));
        xcb_flush(c_);
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < AnswerWaitMs) {
            if (const std::optional<QMargins> told = extents(window)) {
                return told;
            }
            QThread::msleep(1);
        }
        return std::nullopt;
    }

    // Whether the window carries no list of states at all: a manager may delete it when no
    // state is left (fluxbox).
    bool withoutStates(xcb_window_t window) const {
        const xcb_get_property_cookie_t cookie =
            xcb_get_property(c_, 0, window, atoms_[WmState], XCB_ATOM_ANY, 0, 0);
        X11Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(c_, cookie, nullptr));
        return reply && reply->type == XCB_ATOM_NONE;
    }

    // Where the window's top-left corner stands on the root window.
    std::optional<QPoint> origin(xcb_window_t window) const {
        X11Reply<xcb_get_window_attributes_reply_t> attributes(
            xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, window), nullptr));
        if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE) {
            return std::nullopt;
        }
        const xcb_translate_coordinates_cookie_t cookie =
            xcb_translate_coordinates(c_, window, root_, 0, 0);
        X11Reply<xcb_translate_coordinates_reply_t> reply(
            xcb_translate_coordinates_reply(c_, cookie, nullptr));
        if (!reply) {
            return std::nullopt;
        }
        return QPoint(reply->dst_x, reply->dst_y);
    }

    // Asks the window manager, as a pager does, to take the window out of its maximised state and
    // into it again.
    void remaximise(xcb_window_t window) const {
        for (const std::uint32_t action : {0U, 1U}) { // remove, add
            xcb_client_message_event_t event{};
            event.response_type = XCB_CLIENT_MESSAGE;
            event.format = 32;
            event.window = window;
            event.type = atoms_[WmState];
            event.data.data32[0] = action;
            event.data.data32[1] = atoms_[MaximizedVert];
            event.data.data32[2] = atoms_[MaximizedHorz];
            event.data.data32[3] = 1; // from an application
            xcb_send_event(c_, 0, root_,
                           XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY |
                               XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                           reinterpret_cast<const char*>(&event));
        }
        xcb_flush(c_);
    }

private:
    std::vector<std::uint32_t> values(xcb_window_t window, xcb_atom_t property,
                                      xcb_atom_t type) const {
        const xcb_get_property_cookie_t cookie =
            xcb_get_property(c_, 0, window, property, type, 0, 64);
        X11Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(c_, cookie, nullptr));
        if (!reply || reply->format != 32 || reply->type != type) {
            return {};
        }
        const auto count =
            static_cast<std::size_t>(std::max(0, xcb_get_property_value_length(reply.get())) / 4);
        std::vector<std::uint32_t> out(count);
        std::memcpy(out.data(), xcb_get_property_value(reply.get()), count * 4);
        return out;
    }

    xcb_connection_t* c_;
    xcb_window_t root_ = XCB_WINDOW_NONE;
    std::array<xcb_atom_t, NameCount> atoms_{};
};

} // namespace

namespace {

// The connection through which a top-level window is asked about.
xcb_connection_t* connectionFor(QWidget* window) {
    if (!window || !window->isWindow()) {
        return nullptr;
    }
    return X11Connection();
}

} // namespace

bool X11WithoutStates(QWidget* window) {
    xcb_connection_t* connection = connectionFor(window);
    if (!connection || !window->testAttribute(Qt::WA_WState_Created)) {
        return false;
    }
    const X11Desktop desktop(connection);
    return desktop.valid() && desktop.withoutStates(static_cast<xcb_window_t>(window->winId()));
}

std::optional<QPoint> X11ClientOrigin(QWidget* window) {
    xcb_connection_t* connection = connectionFor(window);
    if (!connection || !window->testAttribute(Qt::WA_WState_Created)) {
        return std::nullopt;
    }
    const X11Desktop desktop(connection);
    if (!desktop.valid()) {
        return std::nullopt;
    }
    return desktop.origin(static_cast<xcb_window_t>(window->winId()));
}

void X11Remaximise(QWidget* window) {
    xcb_connection_t* connection = connectionFor(window);
    if (!connection || !window->testAttribute(Qt::WA_WState_Created)) {
        return;
    }
    const X11Desktop desktop(connection);
    if (desktop.valid()) {
        desktop.remaximise(static_cast<xcb_window_t>(window->winId()));
    }
}

std::optional<QMargins> X11FrameExtents(QWidget* window) {
    xcb_connection_t* connection = connectionFor(window);
    if (!connection) {
        return std::nullopt;
    }
    const X11Desktop desktop(connection);
    if (!desktop.valid()) {
        return std::nullopt;
    }
    if (!desktop.windowManagerRuns()) {
        return QMargins();
    }
    // A window that has been shown carries its frame.
    if (window->testAttribute(Qt::WA_WState_Created)) {
        if (const std::optional<QMargins> known =
                desktop.extents(static_cast<xcb_window_t>(window->winId()))) {
            // A maximised window has a frame of its own (or none).
            if (window->testAttribute(Qt::WA_Mapped) &&
                !(window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
                framesSeen()[kindOf(window)] = *known;
            }
            return known;
        }
    }
    if (const auto seen = framesSeen().find(kindOf(window)); seen != framesSeen().end()) {
        return seen->second;
    }
    if (!desktop.offersToTell()) {
        return std::nullopt;
    }
    // The question is put for a stand-in of the same kind and size: the window manager answers
    // it by trying a frame on, and tells the window as if it had moved, which would mislead the
    // toolkit about where the real window stands.
    QWidget standIn(nullptr, window->windowFlags());
    standIn.setMinimumSize(window->minimumSize());
    standIn.setMaximumSize(window->maximumSize());
    standIn.resize(window->size());
    return desktop.askedExtents(static_cast<xcb_window_t>(standIn.winId()));
}

} // namespace quintolo
