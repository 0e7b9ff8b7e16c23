#include "desktop/secondary_window.h"

#include "desktop/focus_return.h"
#include "desktop/modal_return.h"

#include <QDialog>

namespace quintolo {

int ShowSecondaryWindow(QDialog& window) {
    const FocusReturn focusReturn;
    keepWithMainWindow(&window);
    return window.exec();
}

} // namespace quintolo
