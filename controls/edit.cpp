#include "controls/edit.h"

#include "controls/accessible_objects.h"

#include <QFontMetrics>

#include <algorithm>

namespace quintolo {

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
    installAccessibleObjects();
}

QRect TEdit::CharacterRect(int offset) const {
    const QString shown = displayText();
    if (offset < 0 || offset >= shown.size()) {
        return QRect();
    }
    // The cursor stands where the text before it ends: that tells where the text begins, as
    // far as it has scrolled.
    const QFontMetrics metrics = fontMetrics();
    const QRect cursor = cursorRect();
    const int origin =
        cursor.center().x() - metrics.horizontalAdvance(shown.left(cursorPosition()));
    const int left = origin + metrics.horizontalAdvance(shown.left(offset));
    const int width = metrics.horizontalAdvance(shown.left(offset + 1)) -
                      metrics.horizontalAdvance(shown.left(offset));
    return QRect(left, cursor.top(), std::max(width, 1), cursor.height());
}

} // namespace quintolo
