#pragma once
// How a die presents itself to assistive technology: as a button whose name the owner sets
// and whose description is the die's Description() (its face and whether it is red).

#include <QAccessible>

namespace quintolo {

// The accessible object of a die (TRxDice), for QAccessible::installFactory: the button role and
// a press action.
QAccessibleInterface* diceAccessibleFactory(const QString& className, QObject* object);

} // namespace quintolo
