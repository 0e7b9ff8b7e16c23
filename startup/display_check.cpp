#include "startup/display_check.h"

#include "startup/platform_name.h"

#include <QByteArray>

#include <xcb/xcb.h>

#include <cstdlib>
#include <optional>
#include <string_view>

namespace quintolo {

namespace {

// The value given to an option of the toolkit on the command line ("-platform xcb", also with
// two dashes), or nothing.
std::optional<std::string> OptionValue(int argc, char** argv, std::string_view option) {
    for (int i = 1; i + 1 < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg.starts_with("--")) {
            arg.remove_prefix(1);
        }
        if (arg == option) {
            return std::string(argv[i + 1]);
        }
    }
    return std::nullopt;
}

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

} // namespace

XDisplayCheck::XDisplayCheck(int argc, char** argv) {
    std::optional<std::string> platform = OptionValue(argc, argv, "-platform");
    if (!platform && !Environment("QT_QPA_PLATFORM").empty()) {
        platform = Environment("QT_QPA_PLATFORM");
    }
    if (!platform) {
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("xcb"));
        platform = "xcb";
    }
    platform_ = *platform;
    if (!TriesXFirst(platform_)) {
        return;
    }

    display_ = OptionValue(argc, argv, "-display").value_or(Environment("DISPLAY"));
    if (display_.empty()) {
        if (!Environment("WAYLAND_DISPLAY").empty()) {
            problem_ = "quintolo: Keine X-Anzeige: DISPLAY ist nicht gesetzt (unter Wayland läuft "
                       "Quintolo über XWayland).";
        } else {
            problem_ = "quintolo: Keine Anzeige: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt.";
        }
    }
}

std::string XDisplayCheck::connectionProblem() const {
    if (!TriesXFirst(platform_) || display_.empty()) {
        return std::string();
    }
    // Given a place for the screen's number, the library also checks that the screen exists.
    int screen = 0;
    xcb_connection_t* connection = xcb_connect(display_.c_str(), &screen);
    const int error = xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    if (error == XCB_CONN_CLOSED_INVALID_SCREEN) {
        return "quintolo: Der X-Server unter DISPLAY=" + display_ +
               " hat keinen Bildschirm dieser Nummer.";
    }
    if (error != 0) {
        return "quintolo: Unter DISPLAY=" + display_ + " antwortet kein X-Server.";
    }
    return std::string();
}

} // namespace quintolo
