#pragma once
// The one door to the X server: the toolkit's own connection to it, through which this folder
// asks the X server and the window manager. Only Qt's xcb platform has one.

struct xcb_connection_t;

namespace quintolo {

// The toolkit's connection to the X server; nullptr where the platform is not X or while no
// application object exists.
xcb_connection_t* X11Connection();

} // namespace quintolo
