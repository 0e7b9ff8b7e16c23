#pragma once
// The dialog that asks which row to cross out after a further five of a kind: a label, the
// two-position digit field and an OK button. Escape never closes it.

#include "dialogs/no_cancel_dialog.h"

#include <QString>

#include <functional>
#include <string>

class QLabel;
class QScrollArea;

namespace quintolo {

class TBitBtn;
class TDigitField;

class TfrmStreichen : public NoCancelDialog {
    Q_OBJECT
public:
    explicit TfrmStreichen(QWidget* parent = nullptr);

    // The controls lie on a client area of fixed size that scrolls when the window is
    // made smaller than it.
    QScrollArea* ScrollBox;
    QWidget* Client;
    QLabel* Label1;
    TDigitField* meSpalte;
    TBitBtn* BitBtn1;

    static constexpr QSize ClientSize{188, 89};

    // Called once, when the dialog has become active and a screen reader has been told of
    // its focus: what is said then comes after the dialog's opening.
    void setWhenActive(std::function<void()> whenActive) { whenActive_ = std::move(whenActive); }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    // A click on BitBtn1 takes the focus from meSpalte only when the field check passes.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> whenActive_;
};

// What the dialog tells a screen reader, from its owner: the field's accessible description
// (why the dialog came and what it takes), and what is said once the dialog is active.
struct CrossOutSpeech {
    QString description;
    std::function<void()> whenActive;
};

// A new dialog for every question: shown modally, its entry read, released in every case.
// Returns meSpalte's two-character text as UTF-8, whichever way the dialog was closed. With a
// hint, the key H fills the entry with the row it gives. What the dialog shows is the same with
// and without Speech.
std::string FrageSpalte(QWidget* parent = nullptr, std::function<int()> Tipp = {},
                        CrossOutSpeech Speech = {});

} // namespace quintolo
