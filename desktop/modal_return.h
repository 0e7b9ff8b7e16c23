#pragma once
// Boxes and dialogs belong to the main window: the window manager is told that they stand for it
// (and so gives them no task-bar entry of their own), and a modal one that the window manager
// let the player minimise comes back as soon as the player turns to the main window, which it
// blocks; at once where no main window is left on the screen to turn to.

class QWidget;

namespace quintolo {

// For a dialog or modal window without a parent, about to be shown: makes it transient for the
// main window shown, and watches, once for the program, for a minimised modal window to bring
// back.
void keepWithMainWindow(QWidget* dialog);

} // namespace quintolo
