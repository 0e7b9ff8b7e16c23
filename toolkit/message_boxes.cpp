#include "toolkit/message_boxes.h"

#include "toolkit/app_font.h"
#include "toolkit/window_frame.h"

#include <QMessageBox>
#include <QPushButton>
#include <QShowEvent>

#include <array>

namespace quintolo {

namespace {

// A message box that centres itself on the screen, not over its parent, and starts with the
// focus on its default button.
class TCenteredMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        centerOnScreen(this);
        if (QPushButton* button = defaultButton()) {
            button->setFocus(Qt::OtherFocusReason);
        }
    }
};

struct ButtonKind {
    TMsgDlgBtn flag;
    const char* caption;
    const char* name;
    TModalResult result;
};

// In the order in which the buttons stand in the box.
constexpr std::array<ButtonKind, 4> ButtonKinds{{
    {mbYes, "&Ja", "yes", TModalResult::mrYes},
    {mbNo, "&Nein", "no", TModalResult::mrNo},
    {mbOK, "OK", "ok", TModalResult::mrOK},
    {mbCancel, "Abbrechen", "cancel", TModalResult::mrCancel},
}};

QMessageBox::Icon KindIcon(TMsgDlgType DlgType) {
    switch (DlgType) {
    case TMsgDlgType::mtWarning:
        return QMessageBox::Warning;
    case TMsgDlgType::mtError:
        return QMessageBox::Critical;
    case TMsgDlgType::mtInformation:
        return QMessageBox::Information;
    case TMsgDlgType::mtConfirmation:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

} // namespace

QString KindCaption(TMsgDlgType DlgType) {
    switch (DlgType) {
    case TMsgDlgType::mtWarning:
        return QStringLiteral("Warnung");
    case TMsgDlgType::mtError:
        return QStringLiteral("Fehler");
    case TMsgDlgType::mtInformation:
        return QStringLiteral("Information");
    case TMsgDlgType::mtConfirmation:
        return QStringLiteral("Bestätigen");
    }
    return {};
}

TModalResult MessageDlg(const QString& Msg, TMsgDlgType DlgType, unsigned Buttons,
                        QWidget* parent) {
    return MessageDlgWithCaption(KindCaption(DlgType), Msg, DlgType, Buttons, parent);
}

TModalResult MessageDlgWithCaption(const QString& Caption, const QString& Msg, TMsgDlgType DlgType,
                                   unsigned Buttons, QWidget* parent) {
    if ((Buttons & (mbYes | mbNo | mbOK | mbCancel)) == 0) {
        Buttons = mbOK;
    }
    TCenteredMessageBox box(parent);
    box.setWindowModality(Qt::ApplicationModal);
    box.setFont(appFont());
    box.setWindowTitle(Caption);
    box.setIcon(KindIcon(DlgType));
    box.setTextFormat(Qt::PlainText);
    box.setText(Msg);

    std::array<QPushButton*, ButtonKinds.size()> buttons{};
    for (std::size_t i = 0; i < ButtonKinds.size(); ++i) {
        if (Buttons & ButtonKinds[i].flag) {
            // All of one role, so that every layout keeps them in the order of adding.
            buttons[i] =
                box.addButton(QString::fromUtf8(ButtonKinds[i].caption), QMessageBox::ActionRole);
            buttons[i]->setObjectName(QString::fromLatin1(ButtonKinds[i].name));
        }
    }
    const auto button = [&](TMsgDlgBtn flag) -> QPushButton* {
        for (std::size_t i = 0; i < ButtonKinds.size(); ++i) {
            if (ButtonKinds[i].flag == flag) {
                return buttons[i];
            }
        }
        return nullptr;
    };

    QPushButton* defaultButton = button(mbOK) ? button(mbOK) : button(mbYes);
    if (defaultButton) {
        box.setDefaultButton(defaultButton);
    }
    QPushButton* escapeButton = button(mbCancel);
    if (!escapeButton) {
        escapeButton = button(mbNo);
    }
    if (!escapeButton) {
        escapeButton = button(mbOK);
    }
    if (escapeButton) {
        box.setEscapeButton(escapeButton);
    }

    box.exec();

    QAbstractButton* clicked = box.clickedButton();
    if (!clicked) {
        clicked = escapeButton;
    }
    for (std::size_t i = 0; i < ButtonKinds.size(); ++i) {
        if (buttons[i] && buttons[i] == clicked) {
            return ButtonKinds[i].result;
        }
    }
    return TModalResult::mrNone;
}

} // namespace quintolo
