#pragma once
// What assistive technology reads of the two-position digit field: an editable text, named
// after the label that belongs to it, whose value and text are what the field shows ("_" for
// an unfilled position), whose selection is what the cursor covers, and whose attributes are
// one run over both positions. Qt's own reading gives every offset a run that ends where it
// starts; a screen reader that reads a line in its runs (Orca does, on the focus) then reads
// the field one position short.

#include <QAccessible>

namespace quintolo {

// The accessible object of a TDigitField, for QAccessible::installFactory.
QAccessibleInterface* digitFieldAccessibleFactory(const QString& className, QObject* object);

} // namespace quintolo
