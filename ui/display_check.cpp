/*
 * Settles the toolkit's platform and, where that is X, tries the display with a connection that is
 * closed again at once. For both the platform and the display the command line goes before the
 * environment. The platform variable works only if it is set before the application object is
 * built.
 */
#include "ui/display_check.h"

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
    // The bound i + 1 < argc skips an option in last place, which has no value after it.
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

std::string ChooseXDisplay(int argc, char** argv) {
    std::optional<std::string> platform = OptionValue(argc, argv, "-platform");
    if (!platform && !Environment("QT_QPA_PLATFORM").empty()) {
        platform = Environment("QT_QPA_PLATFORM");
    }
    // Only the part before a colon names the platform; without a colon, find gives npos and substr
    // takes the whole text.
    if (!platform) {
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("xcb"));
    } else if (platform->substr(0, platform->find(':')) != "xcb") {
        return {};
    }

    const std::string display =
        OptionValue(argc, argv, "-display").value_or(Environment("DISPLAY"));
    if (display.empty()) {
        if (!Environment("WAYLAND_DISPLAY").empty()) {
            return "quintolo: Keine X-Anzeige: DISPLAY ist nicht gesetzt (unter Wayland läuft "
                   "Quintolo über XWayland).";
        }
        return "quintolo: Keine Anzeige: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt.";
    }
    // xcb_connect returns an object even on failure, so the error is asked of it and it is
    // disconnected either way.
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    if (!answers) {
        return "quintolo: Unter DISPLAY=" + display + " antwortet kein X-Server.";
    }
    return {};
}

} // namespace quintolo
