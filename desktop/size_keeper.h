#pragma once
// A main window whose size a drag on its frame cannot change, which the window manager still
// maximises and restores.

class QSize;
class QWidget;

namespace quintolo {

// Lets the window manager maximise the window and restore it to the given size, which a drag on
// the frame cannot change: it may not shrink below it, and the next size it could grow to lies
// farther away than any screen reaches.
void keepSizeButAllowMaximise(QWidget* window, QSize size);

} // namespace quintolo
