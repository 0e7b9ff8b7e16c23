#include "input/menu_alt_guard.h"

#include <QKeyEvent>
#include <QWidget>

namespace quintolo {

namespace {

bool IsModifierKey(int key) {
    return key == Qt::Key_Alt || key == Qt::Key_Shift || key == Qt::Key_Control ||
           key == Qt::Key_Meta || key == Qt::Key_AltGr;
}

} // namespace

MenuAltGuard::MenuAltGuard(QWidget* window) : QObject(window) {
    window->installEventFilter(this);
}

bool MenuAltGuard::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Alt) {
            // The press that would arm the menu bar: held back while an earlier release of
            // Alt is still on its way.
            return pending_.isActive();
        }
        if ((key->modifiers() & Qt::AltModifier) && !IsModifierKey(key->key())) {
            pending_.start(ReleaseWaitMs, this);
        }
    } else if (event->type() == QEvent::KeyRelease &&
               static_cast<QKeyEvent*>(event)->key() == Qt::Key_Alt) {
        pending_.stop();
    }
    return QObject::eventFilter(watched, event);
}

void MenuAltGuard::timerEvent(QTimerEvent* event) {
    if (event->timerId() == pending_.timerId()) {
        pending_.stop();
    } else {
        QObject::timerEvent(event);
    }
}

} // namespace quintolo
