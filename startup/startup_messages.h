#pragma once
// While the application object is made: the toolkit's own messages are held back, and a fatal one
// (a platform that cannot start: a name it does not know, a display that went away) ends the
// program with one line and exit status 1 instead of the toolkit's page and an abort. Once the
// application object stands, what was held is passed on, unless the platform started without
// a screen to show a window on: that ends the program with the same line.

#include <functional>
#include <string>

namespace quintolo {

class StartupMessages {
public:
    // `platform` names what was asked for, for the one line; `diagnosis`, asked only then, may
    // tell a line that names the cause instead.
    explicit StartupMessages(std::string platform, std::function<std::string()> diagnosis = {});
    ~StartupMessages();

    // Ends the program with the one line and exit status 1, passing on nothing that was held.
    [[noreturn]] void refuse() const;
    StartupMessages(const StartupMessages&) = delete;
    StartupMessages& operator=(const StartupMessages&) = delete;
};

} // namespace quintolo
