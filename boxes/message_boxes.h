#pragma once
// Message boxes by kind: the caption and icon follow the kind, the buttons are chosen by a
// set of flags, and the answer comes back as the button pressed.

#include <QMessageBox>
#include <QString>

class QWidget;

namespace quintolo {

enum class TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation };
enum TMsgDlgBtn : unsigned { mbYes = 1, mbNo = 2, mbOK = 4, mbCancel = 8 };
enum class TModalResult { mrNone, mrYes, mrNo, mrOK, mrCancel };

// Shows the box modally over the whole application, centred on the screen. The buttons
// appear in the order "&Ja", "&Nein", "OK", "Abbrechen"; Enter presses "OK" if present,
// else "&Ja"; Esc and the close box answer "Abbrechen" if present, else "&Nein", else "OK".
// Buttons of 0 show "OK" alone.
TModalResult MessageDlg(const QString& Msg, TMsgDlgType DlgType, unsigned Buttons,
                        QWidget* parent = nullptr);

// The same box with a caption of its own instead of the kind's.
TModalResult MessageDlgWithCaption(const QString& Caption, const QString& Msg, TMsgDlgType DlgType,
                                   unsigned Buttons, QWidget* parent = nullptr);

// The same box, of which a screen reader reads Spoken after the text; nothing else changes.
TModalResult MessageDlgSpoken(const QString& Msg, const QString& Spoken, TMsgDlgType DlgType,
                              unsigned Buttons, QWidget* parent = nullptr);

// What a box of a kind shows: its caption (UTF-8) and its icon, one of the standard icons, of
// which the boxes show our own pictures (boxes/message_icons.h).
struct MessageKind {
    TMsgDlgType type;
    const char* caption;
    QMessageBox::Icon icon;
};

// The entry of a kind: "Warnung" with the exclamation mark, "Fehler" with the stop sign,
// "Information" with the information sign, "Bestätigen" with the question mark.
const MessageKind& KindOf(TMsgDlgType DlgType);

// The caption of a kind: "Warnung", "Fehler", "Information" or "Bestätigen".
QString KindCaption(TMsgDlgType DlgType);

} // namespace quintolo
