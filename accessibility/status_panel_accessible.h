#pragma once
// What assistive technology reads of a status bar's panel: a label whose text, besides its name,
// is the panel's whole message. Orca 48 reads a status bar's labels by their text only.

#include <QAccessible>

namespace quintolo {

// The accessible object of a panel of a TStatusBar, for QAccessible::installFactory.
QAccessibleInterface* statusPanelAccessibleFactory(const QString& className, QObject* object);

} // namespace quintolo
