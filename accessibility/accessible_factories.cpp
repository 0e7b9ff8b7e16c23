#include "accessibility/accessible_factories.h"

#include "accessibility/dice_accessible.h"
#include "accessibility/digit_field_accessible.h"
#include "accessibility/edit_accessible.h"
#include "accessibility/status_bar_accessible.h"
#include "accessibility/status_panel_accessible.h"
#include "accessibility/string_grid_accessible.h"
#include "controls/accessible_objects.h"

#include <QAccessible>

#include <mutex>

namespace quintolo {

namespace {

void installAccessibleFactories() {
    static std::once_flag once;
    std::call_once(once, [] {
        for (const QAccessible::InterfaceFactory factory :
             {diceAccessibleFactory, digitFieldAccessibleFactory, editAccessibleFactory,
              statusBarAccessibleFactory, statusPanelAccessibleFactory,
              stringGridAccessibleFactory}) {
            QAccessible::installFactory(factory);
        }
    });
}

} // namespace

void provideAccessibleObjects() {
    setAccessibleObjectsInstaller(&installAccessibleFactories);
}

} // namespace quintolo
