#pragma once
// What assistive technology reads of a TEdit: an editable text, as the platform's line edit
// reads, whose attributes are one run over the whole text. Qt's own reading gives every
// offset a run that ends where it starts; a screen reader that reads a line in the runs of
// its language (Orca does, on the focus) then reads it up to the start of the last run, one
// character short.

#include <QAccessible>

namespace quintolo {

// The accessible object of a TEdit, for QAccessible::installFactory.
QAccessibleInterface* editAccessibleFactory(const QString& className, QObject* object);

} // namespace quintolo
