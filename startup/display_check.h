#pragma once
// Before the application object exists. The game runs on X, directly or through XWayland, because
// its windows stand at fixed places on the screen and only X lets a program place them; a platform
// that the user chose stands.

#include <string>

struct xcb_connection_t;

namespace quintolo {

// Asks for the X platform unless the command line or the environment names one, and where X is
// to be used, connects to its display and screen. The connection is held until the toolkit has
// its own (release()): an X server without another client resets when its last client leaves,
// and a toolkit connecting during that reset would fail.
class XDisplayCheck {
public:
    XDisplayCheck(int argc, char** argv);
    ~XDisplayCheck();
    XDisplayCheck(const XDisplayCheck&) = delete;
    XDisplayCheck& operator=(const XDisplayCheck&) = delete;

    // The one line that names the display or screen which is missing or does not answer; empty
    // where it answers or another platform was chosen.
    const std::string& problem() const { return problem_; }

    // The platform asked for: on the command line, in the environment, or X by default.
    const std::string& platform() const { return platform_; }

    // Lets the connection go, once the toolkit is connected.
    void release();

private:
    std::string platform_;
    std::string problem_;
    xcb_connection_t* connection_ = nullptr;
};

} // namespace quintolo
