#include "boxes/message_boxes.h"

#include "boxes/message_icons.h"
#include "desktop/frame_keeper.h"
#include "desktop/secondary_window.h"
#include "fonts/app_font.h"

#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QShowEvent>
#include <QWindow>

#include <array>
#include <optional>

namespace quintolo {

namespace {

// One entry for each kind, in the order of TMsgDlgType.
constexpr std::array<MessageKind, 4> MessageKinds{{
    {TMsgDlgType::mtWarning, "Warnung", QMessageBox::Warning},
    {TMsgDlgType::mtError, "Fehler", QMessageBox::Critical},
    {TMsgDlgType::mtInformation, "Information", QMessageBox::Information},
    {TMsgDlgType::mtConfirmation, "Bestätigen", QMessageBox::Question},
}};
static_assert([] {
    for (std::size_t i = 0; i < MessageKinds.size(); ++i) {
        if (static_cast<std::size_t>(MessageKinds[i].type) != i) {
            return false;
        }
    }
    return true;
}());

// A message box that centres itself on the screen, not over its parent, and starts with the
// focus on its default button. Its icon is our own drawing of the kind's sign, drawn for the
// box's screen; icon() still tells the kind's standard icon.
class TCenteredMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

    void setKind(TMsgDlgType kind) {
        kind_ = kind;
        setIcon(KindOf(kind).icon);
        showKindIcon();
    }

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        // Only now is the screen known, and with it the device pixel ratio to draw for.
        if (QWindow* window = windowHandle(); window && !followsScreen_) {
            followsScreen_ = true;
            connect(window, &QWindow::screenChanged, this, [this] { showKindIcon(); });
        }
        showKindIcon();
        centerOnScreen(this);
        if (QPushButton* button = defaultButton()) {
            button->setFocus(Qt::OtherFocusReason);
        }
    }

    void changeEvent(QEvent* event) override {
        // A change of style puts the style's standard icon back.
        QMessageBox::changeEvent(event);
        if (event->type() == QEvent::StyleChange) {
            showKindIcon();
        }
    }

private:
    // Puts the picture into the icon label without setIconPixmap(), which would forget icon().
    void showKindIcon() {
        if (!kind_) {
            return;
        }
        const QPixmap picture = messageIcon(*kind_, devicePixelRatioF());
        if (auto* label = findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"))) {
            label->setPixmap(picture);
        } else {
            setIconPixmap(picture);
        }
    }

    std::optional<TMsgDlgType> kind_;
    bool followsScreen_ = false;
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

TModalResult ShowMessageBox(const QString& Caption, const QString& Msg, const QString& Spoken,
                            TMsgDlgType DlgType, unsigned Buttons, QWidget* parent);

} // namespace

const MessageKind& KindOf(TMsgDlgType DlgType) {
    return MessageKinds.at(static_cast<std::size_t>(DlgType));
}

QString KindCaption(TMsgDlgType DlgType) {
    return QString::fromUtf8(KindOf(DlgType).caption);
}

TModalResult MessageDlg(const QString& Msg, TMsgDlgType DlgType, unsigned Buttons,
                        QWidget* parent) {
    return MessageDlgWithCaption(KindCaption(DlgType), Msg, DlgType, Buttons, parent);
}

TModalResult MessageDlgWithCaption(const QString& Caption, const QString& Msg, TMsgDlgType DlgType,
                                   unsigned Buttons, QWidget* parent) {
    return ShowMessageBox(Caption, Msg, QString(), DlgType, Buttons, parent);
}

TModalResult MessageDlgSpoken(const QString& Msg, const QString& Spoken, TMsgDlgType DlgType,
                              unsigned Buttons, QWidget* parent) {
    return ShowMessageBox(KindCaption(DlgType), Msg, Spoken, DlgType, Buttons, parent);
}

namespace {

TModalResult ShowMessageBox(const QString& Caption, const QString& Msg, const QString& Spoken,
                            TMsgDlgType DlgType, unsigned Buttons, QWidget* parent) {
    if ((Buttons & (mbYes | mbNo | mbOK | mbCancel)) == 0) {
        Buttons = mbOK;
    }
    TCenteredMessageBox box(parent);
    box.setWindowModality(Qt::ApplicationModal);
    box.setFont(appFont());
    box.setWindowTitle(Caption);
    box.setKind(DlgType);
    box.setTextFormat(Qt::PlainText);
    box.setText(Msg);
    if (!Spoken.isEmpty()) {
        if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
            label->setAccessibleName(Msg + QLatin1Char(' ') + Spoken);
        }
    }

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

    ShowSecondaryWindow(box);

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

} // namespace

} // namespace quintolo
