// A test program of the window starts as the game does: its controls are read to assistive
// technology through the accessible objects of accessibility/.

#include "accessibility/accessible_factories.h"

#include <QCoreApplication>

namespace {

void provideAccessibleObjectsAtStart() {
    quintolo::provideAccessibleObjects();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(provideAccessibleObjectsAtStart)
