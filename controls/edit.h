#pragma once
// A one-line text field: the platform's line edit, read to assistive technology as a plain
// text without attributes, one run from its first character to its last (see
// accessibility/edit_accessible.h).

#include <QLineEdit>

namespace quintolo {

class TEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TEdit(QWidget* parent = nullptr);

    // Where the character at offset is drawn, in the field's coordinates, as the text stands
    // scrolled; an empty rectangle for an offset outside the text.
    QRect CharacterRect(int offset) const;
};

} // namespace quintolo
