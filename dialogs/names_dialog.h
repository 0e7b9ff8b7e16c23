#pragma once
// The dialog in which the players type their names at the start of every game.

#include "dialogs/no_cancel_dialog.h"

#include <array>
#include <string>

class QLabel;
class QLineEdit;

namespace quintolo {

class TBitBtn;

class TfrmNamen : public NoCancelDialog {
    Q_OBJECT
public:
    explicit TfrmNamen(QWidget* parent = nullptr);

    // Refuses to close while the first field is empty; otherwise closes the dialog.
    void btnOKClick();

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label8;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QLineEdit* Edit4;
    QLineEdit* Edit5;
    QLineEdit* Edit6;
    QLineEdit* Edit7;
    QLineEdit* Edit8;
    TBitBtn* btnOK;

    // Seat n's label and field, n = 1 .. 8.
    QLabel* label(int n) const;
    QLineEdit* edit(int n) const;
};

// Shows a new names dialog modally and hands back the eight texts as typed (UTF-8, untrimmed),
// whichever way it was closed. The dialog is gone when this returns.
std::array<std::string, 8> FrageNamen(QWidget* parent = nullptr);

} // namespace quintolo
