#include "input/modal_guard.h"

#include <QApplication>
#include <QWidget>

namespace quintolo {

bool BlockedByModal(const QWidget* widget) {
    const QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !widget) {
        return false;
    }
    // A window opened over the modal one (owned by it) is not blocked by it.
    for (const QWidget* w = widget->window(); w; w = w->parentWidget()) {
        if (w == modal) {
            return false;
        }
    }
    return true;
}

} // namespace quintolo
