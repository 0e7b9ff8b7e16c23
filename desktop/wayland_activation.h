#pragma once
// Under a Wayland compositor the game is never told that one of its windows was minimised, and
// cannot map it again itself; what it may do is ask the compositor to activate a window
// (xdg-activation, with the serial of the player's latest press), and an activated window comes
// back from being minimised (mutter grants the request for the press that gave the requesting
// window the keyboard).

class QWindow;

namespace quintolo {

// Whether the toolkit runs on a Wayland compositor directly (not through XWayland).
bool OnWayland();

// Where the focus went to a window that the active modal window blocks (the player turned to the
// main window, or the compositor handed it the keyboard as the modal window was minimised), asks
// the compositor to activate the modal window. Does nothing off Wayland.
void askModalBackOnWayland(QWindow* focus);

} // namespace quintolo
