#include "desktop/focus_return.h"

#include <QApplication>

namespace quintolo {

FocusReturn::FocusReturn() : window_(QApplication::activeWindow()) {}

FocusReturn::~FocusReturn() {
    if (window_ && window_->isVisible()) {
        window_->activateWindow();
    }
}

} // namespace quintolo
