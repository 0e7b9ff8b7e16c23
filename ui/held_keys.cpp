#include "ui/held_keys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPointer>

namespace quintolo {
namespace {

class HeldKeyFilter : public QObject {
public:
    HeldKeyFilter(QWidget* window, const QList<QAbstractButton*>& buttons)
        : QObject(window), window_(window), buttons_(buttons.begin(), buttons.end()) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) {
            return false;
        }
        auto* key = static_cast<QKeyEvent*>(event);
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!key->isAutoRepeat() || !widget || widget->window() != window_ || !isAccessKey(key)) {
            return false;
        }
        // Taken before the shortcut map and before any control: the repeat does nothing.
        key->accept();
        return true;
    }

private:
    bool isAccessKey(const QKeyEvent* key) const {
        const Qt::KeyboardModifiers mods =
            key->modifiers() & ~(Qt::KeypadModifier | Qt::AltModifier);
        if (mods != Qt::NoModifier) {
            return false;
        }
        for (const QPointer<QAbstractButton>& button : buttons_) {
            if (!button) {
                continue;
            }
            const QKeySequence mnemonic = QKeySequence::mnemonic(button->text());
            if (!mnemonic.isEmpty() && mnemonic[0].key() == key->key()) {
                return true;
            }
        }
        return false;
    }

    QWidget* window_;
    QList<QPointer<QAbstractButton>> buttons_;
};

} // namespace

void IgnoreHeldAccessKeys(QWidget* window, const QList<QAbstractButton*>& buttons) {
    new HeldKeyFilter(window, buttons);
}

} // namespace quintolo
