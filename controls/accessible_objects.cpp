#include "controls/accessible_objects.h"

namespace quintolo {

namespace {

void (*installer)() = nullptr;

} // namespace

void setAccessibleObjectsInstaller(void (*install)()) {
    installer = install;
}

void installAccessibleObjects() {
    if (installer) {
        installer();
    }
}

} // namespace quintolo
