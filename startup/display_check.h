#pragma once
// Before the application object exists. The game runs on X, directly or through XWayland, because
// its windows stand at fixed places on the screen and only X lets a program place them; a platform
// that the user chose stands.

#include <string>

namespace quintolo {

// Asks for the X platform unless the command line or the environment names one, and where X is
// to be used, checks that a display is named. Whether it answers is asked only once the toolkit
// could not start (connectionProblem()): a game that starts makes a single connection, the
// toolkit's.
class XDisplayCheck {
public:
    XDisplayCheck(int argc, char** argv);

    // The one line that says no display is named; empty where one is or another platform was
    // chosen.
    const std::string& problem() const { return problem_; }

    // The platform asked for: on the command line, in the environment, or X by default.
    const std::string& platform() const { return platform_; }

    // Connects to the display and screen named, and tells the one line that names the display or
    // screen which is missing or does not answer; empty where it answers or X is not tried first.
    std::string connectionProblem() const;

private:
    std::string platform_;
    std::string problem_;
    std::string display_;
};

} // namespace quintolo
