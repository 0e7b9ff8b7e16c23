#include "dialogs/no_cancel_dialog.h"

#include <QKeyEvent>

namespace quintolo {

void NoCancelDialog::keyPressEvent(QKeyEvent* event) {
    // QDialog rejects on the platform's cancel key; with no cancel button nothing happens.
    if (event->key() == Qt::Key_Escape || event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace quintolo
