#include "ui/dice_keys.h"

#include "controls/dice_control.h"

#include <QShortcut>
#include <QWidget>

namespace quintolo {

void BindDiceKeys(QWidget* window, std::function<TRxDice*(int)> die) {
    for (int i = 1; i <= 5; ++i) {
        const auto key = static_cast<Qt::Key>(Qt::Key_0 + i);
        // The digit row and the keypad alike.
        for (const QKeySequence& keys :
             {QKeySequence(key), QKeySequence(Qt::KeypadModifier | key)}) {
            auto* shortcut = new QShortcut(keys, window);
            shortcut->setContext(Qt::WindowShortcut);
            // Every click flips the die's mark, so a held key would flicker between marked and
            // held.
            shortcut->setAutoRepeat(false);
            QObject::connect(shortcut, &QShortcut::activated, window, [die, i] {
                if (TRxDice* d = die(i)) {
                    d->click();
                }
            });
        }
    }
}

} // namespace quintolo
