#pragma once
// Every box, dialog and help window of the game, its secondary windows, is shown from here,
// modally, in steps of their own:
//   1. Where it stands is its own: it places itself by its rule (desktop/frame_keeper.h: at a
//      point, or centred) as it is built, or as it is shown where only then its size is known,
//      and the frame keeper keeps it there while the window manager frames it.
//   2. It stands for the main window (desktop/modal_return.h): transient for it, and brought back
//      when it was minimised.
//   3. Once it has closed, the focus goes back to the window that had it (desktop/focus_return.h).

class QDialog;

namespace quintolo {

// Shows the placed window modally, with steps 2 and 3, and returns what QDialog::exec() returns.
// The window may be destroyed while it is shown (with its parent): it is not touched after.
int ShowSecondaryWindow(QDialog& window);

} // namespace quintolo
