#pragma once
// Boxes and dialogs belong to the main window: the window manager is told that they stand for it
// (and so gives them no task-bar entry of their own), and a modal one that the window manager
// let the player minimise comes back as soon as the player turns to the main window, which it
// blocks; at once where no main window is left on the screen to turn to.

class QWidget;

namespace quintolo {

// From its next showing on, a dialog or modal window without a parent stands for the main window
// shown at the time: it is made transient for it, as it is shown, and watched, with every other,
// for being minimised while it blocks the main window. Does nothing for another window.
void keepWithMainWindow(QWidget* dialog);

} // namespace quintolo
