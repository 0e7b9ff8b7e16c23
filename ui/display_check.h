#pragma once
// Before the application object exists. The game runs on X, directly or through XWayland, because
// its windows stand at fixed places on the screen and only X lets a program place them; a platform
// that the user chose stands.

#include <string>

namespace quintolo {

// Asks for the X platform unless the command line or the environment names one. Where X is to be
// used, returns the one line that names the display which is missing or does not answer; an empty
// string where the display answers or another platform was chosen.
std::string ChooseXDisplay(int argc, char** argv);

} // namespace quintolo
