#include "dialogs/names_dialog.h"

#include "boxes/message_boxes.h"
#include "controls/bit_button.h"
#include "controls/edit.h"
#include "desktop/frame_keeper.h"
#include "desktop/secondary_window.h"
#include "dialogs/secondary_window_place.h"
#include "fonts/app_font.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <limits>

namespace quintolo {

namespace {

constexpr int kSeats = 8;
constexpr int kRowStep = 32;

} // namespace

TfrmNamen::TfrmNamen(QWidget* parent)
    : NoCancelDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmNamen"));
    setWindowTitle(QStringLiteral("Namen der Spieler eingeben"));
    setFont(appFont());
    setFixedSize(187, 308);

    QLabel** labels[kSeats] = {&Label1, &Label2, &Label3, &Label4,
                               &Label5, &Label6, &Label7, &Label8};
    QLineEdit** edits[kSeats] = {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6, &Edit7, &Edit8};
    for (int i = 0; i < kSeats; ++i) {
        const int top = 8 + kRowStep * i;
        auto* edit = new TEdit(this);
        edit->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        edit->setGeometry(56, top, 121, 21);
        // No limit of its own: a long name scrolls inside the field.
        edit->setMaxLength(std::numeric_limits<int>::max());
        edit->setAccessibleName(QStringLiteral("Spieler %1").arg(i + 1));
        // How a seat is given to the computer; the dialog shows nothing more of it.
        const QString computer = QStringLiteral("\"Computer\" (oder \"Computer 2\" und so fort) "
                                                "lässt den Computer diesen Platz spielen");
        edit->setToolTip(computer);
        edit->setAccessibleDescription(computer);
        *edits[i] = edit;

        // Every label reads the same; the seat number is in the accessible names. A screen
        // reader names the field after its label, so the label carries the seat as well.
        // The label is 35 pixels wide in the classic font and grows with a wider one, so
        // that the whole word shows; it never reaches the field.
        auto* label = new QLabel(QStringLiteral("Spieler "), this);
        label->setAccessibleName(edit->accessibleName());
        label->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        const int textWidth = label->fontMetrics().horizontalAdvance(label->text());
        label->setGeometry(8, top, std::clamp(textWidth, 35, 56 - 8 - 4), 13);
        label->setBuddy(edit);
        *labels[i] = label;
    }

    btnOK = new TBitBtn(QStringLiteral("OK"), QStringLiteral(":/images/check.png"),
                        QStringLiteral(":/images/check_disabled.png"), TBitBtn::Layout::GlyphLeft,
                        this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setGeometry(56, 272, 75, 25);
    btnOK->setDefault(true);
    connect(btnOK, &QAbstractButton::clicked, this, &TfrmNamen::btnOKClick);

    for (int n = 1; n < kSeats; ++n) {
        setTabOrder(edit(n), edit(n + 1));
    }
    setTabOrder(Edit8, btnOK);
    Edit1->setFocus();

    placeAt(this, SecondaryWindowPosition);
}

QLabel* TfrmNamen::label(int n) const {
    const std::array<QLabel*, kSeats> labels = {Label1, Label2, Label3, Label4,
                                                Label5, Label6, Label7, Label8};
    return n >= 1 && n <= kSeats ? labels[n - 1] : nullptr;
}

QLineEdit* TfrmNamen::edit(int n) const {
    const std::array<QLineEdit*, kSeats> edits = {Edit1, Edit2, Edit3, Edit4,
                                                  Edit5, Edit6, Edit7, Edit8};
    return n >= 1 && n <= kSeats ? edits[n - 1] : nullptr;
}

void TfrmNamen::btnOKClick() {
    if (Edit1->text().isEmpty()) {
        MessageDlg(QStringLiteral("Sie müssen mindestens 1 Spieler eingeben!"),
                   TMsgDlgType::mtError, mbOK, this);
        return;
    }
    accept();
}

std::array<std::string, 8> FrageNamen(QWidget* parent) {
    // Owned by this scope, so the dialog is released however the reading ends.
    TfrmNamen dialog(parent);
    ShowSecondaryWindow(dialog);
    std::array<std::string, 8> names;
    for (int n = 1; n <= kSeats; ++n) {
        names[n - 1] = dialog.edit(n)->text().toStdString();
    }
    return names;
}

} // namespace quintolo
