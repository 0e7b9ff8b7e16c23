#pragma once
// The window that shows the short instructions text.

#include "dialogs/no_cancel_dialog.h"

class QPlainTextEdit;
class QScrollArea;

namespace quintolo {

class TBitBtn;

class TfrmAnleitung : public NoCancelDialog {
    Q_OBJECT
public:
    explicit TfrmAnleitung(QWidget* parent = nullptr);

    // Editable, but whatever is typed is gone with the window.
    QPlainTextEdit* Memo1;
    TBitBtn* BitBtn1;

    // The area that holds the controls at their fixed places; it scrolls when the window is
    // made smaller than the controls.
    QScrollArea* scrollArea() const { return scroll_; }

private:
    QScrollArea* scroll_;
};

// Shows a new instructions window modally; it is gone when this returns.
void ZeigeAnleitung(QWidget* parent = nullptr);

} // namespace quintolo
