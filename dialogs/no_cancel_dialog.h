#pragma once
// The base of the game's dialogs and help windows, none of which has a cancel button: Escape
// never closes them. A control that handles Escape itself (a field that undoes its edit on
// Escape) still receives it first; only an Escape that reaches the window is dropped here.

#include <QDialog>

namespace quintolo {

class NoCancelDialog : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;

protected:
    void keyPressEvent(QKeyEvent* event) final;
};

} // namespace quintolo
