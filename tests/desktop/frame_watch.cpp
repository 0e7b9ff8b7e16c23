// Watches a window from outside the game, as a player's eye would: prints where the window's own
// area stands on the screen when it first shows and at every move after, until it is gone again.
//
//     frame_watch TITLE [LIMIT_MS]
//
// Prints "watching" once connected, then one "x y" line per place, in the X server's pixels.
// Ends when the window titled TITLE has shown and gone, or after LIMIT_MS (10,000 unless given).

#include "desktop/x11_reply.h"

#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using quintolo::X11Reply;

class Display {
public:
    Display() : c_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(c_) == 0) {
            root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
            netName_ = atom("_NET_WM_NAME");
            utf8_ = atom("UTF8_STRING");
        }
    }
    ~Display() { xcb_disconnect(c_); }
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    bool valid() const { return root_ != XCB_WINDOW_NONE; }

    // The viewable window of that title, framed by a window manager or not.
    std::optional<xcb_window_t> find(const std::string& title) const {
        return find(root_, title, 0);
    }

    std::optional<std::pair<int, int>> origin(xcb_window_t window) const {
        X11Reply<xcb_translate_coordinates_reply_t> reply(xcb_translate_coordinates_reply(
            c_, xcb_translate_coordinates(c_, window, root_, 0, 0), nullptr));
        if (!reply) {
            return std::nullopt;
        }
        return std::pair<int, int>{reply->dst_x, reply->dst_y};
    }

private:
    xcb_atom_t atom(const char* name) const {
        X11Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
            c_, xcb_intern_atom(c_, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
            nullptr));
        return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }

    bool titled(xcb_window_t window, const std::string& title) const {
        for (const auto& [property, type] :
             {std::pair{netName_, utf8_},
              std::pair{xcb_atom_t{XCB_ATOM_WM_NAME}, xcb_atom_t{XCB_GET_PROPERTY_TYPE_ANY}}}) {
            X11Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
                c_, xcb_get_property(c_, 0, window, property, type, 0, 1024), nullptr));
            if (reply) {
                const auto* text = static_cast<const char*>(xcb_get_property_value(reply.get()));
                const int length = xcb_get_property_value_length(reply.get());
                if (std::string(text, static_cast<std::size_t>(length)) == title) {
                    return true;
                }
            }
        }
        return false;
    }

    bool viewable(xcb_window_t window) const {
        X11Reply<xcb_get_window_attributes_reply_t> reply(
            xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, window), nullptr));
        return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
    }

    // The client windows lie at most a few frames deep below the root.
    std::optional<xcb_window_t> find(xcb_window_t parent, const std::string& title,
                                     int depth) const {
        if (depth > 3) {
            return std::nullopt;
        }
        X11Reply<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(c_, xcb_query_tree(c_, parent), nullptr));
        if (!tree) {
            return std::nullopt;
        }
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        const std::vector<xcb_window_t> all(children,
                                            children + xcb_query_tree_children_length(tree.get()));
        for (const xcb_window_t child : all) {
            if (!viewable(child)) {
                continue;
            }
            if (titled(child, title)) {
                return child;
            }
            if (const std::optional<xcb_window_t> found = find(child, title, depth + 1)) {
                return found;
            }
        }
        return std::nullopt;
    }

    xcb_connection_t* c_;
    xcb_window_t root_ = XCB_WINDOW_NONE;
    xcb_atom_t netName_ = XCB_ATOM_NONE;
    xcb_atom_t utf8_ = XCB_ATOM_NONE;
};

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s TITLE [LIMIT_MS]\n", argv[0]);
        return 2;
    }
    const std::string title = argv[1];
    const auto limit = std::chrono::milliseconds(argc > 2 ? std::atoi(argv[2]) : 10000);
    const Display display;
    if (!display.valid()) {
        std::fprintf(stderr, "%s: no X display\n", argv[0]);
        return 2;
    }
    std::printf("watching\n");
    std::fflush(stdout);
    const auto end = std::chrono::steady_clock::now() + limit;
    bool seen = false;
    std::optional<std::pair<int, int>> last;
    while (std::chrono::steady_clock::now() < end) {
        const std::optional<xcb_window_t> window = display.find(title);
        if (!window && seen) {
            return 0;
        }
        if (window) {
            seen = true;
            const std::optional<std::pair<int, int>> now = display.origin(*window);
            if (now && now != last) {
                std::printf("%d %d\n", now->first, now->second);
                std::fflush(stdout);
                last = now;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return seen ? 0 : 1;
}
