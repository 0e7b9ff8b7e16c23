#pragma once
// The guard through which every handler of the main window runs, so that an error escaping a
// handler is shown in the application's error box and the application carries on.

#include <functional>

class QWidget;

namespace quintolo {

// Runs the handler; an exception escaping it ends the handler and its what() (UTF-8) is shown
// in the error box. Returns when the box has been answered.
void guarded(const std::function<void()>& handler, QWidget* parent = nullptr);

} // namespace quintolo
