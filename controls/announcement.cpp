#include "controls/announcement.h"

#include "controls/status_bar.h"

#include <QWidget>

namespace quintolo {

void Announce(const QWidget* from, const QString& text) {
    if (!from) {
        return;
    }
    if (auto* bar = from->window()->findChild<TStatusBar*>()) {
        bar->announce(text);
    }
}

} // namespace quintolo
