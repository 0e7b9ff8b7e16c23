#pragma once
// The small window with the product line, the version and a picture of a die.

#include "dialogs/no_cancel_dialog.h"

class QFrame;
class QLabel;
class QPushButton;

namespace quintolo {

class TAboutBox : public NoCancelDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

    QFrame* Panel1;
    QLabel* ProgramIcon;
    QLabel* ProductName;
    QLabel* Version;
    QLabel* Copyright;
    QLabel* Comments;
    QPushButton* OKButton;

    static constexpr QSize kIconSize{65, 65};

protected:
    // Centred again once the window has its frame.
    void showEvent(QShowEvent* event) override;
};

// Shows a new About box modally, centred on the screen; it is gone when this returns.
void ZeigeInfo(QWidget* parent = nullptr);

} // namespace quintolo
