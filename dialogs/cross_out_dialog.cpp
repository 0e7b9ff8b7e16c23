#include "dialogs/cross_out_dialog.h"

#include "controls/bit_button.h"
#include "controls/digit_field.h"
#include "desktop/frame_keeper.h"
#include "desktop/secondary_window.h"
#include "desktop/window_frame.h"
#include "dialogs/secondary_window_place.h"
#include "fonts/app_font.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollArea>
#include <QShortcut>
#include <QTimer>

#include <memory>
#include <utility>

namespace quintolo {

namespace {

// The label's rectangle is made for "MS Sans Serif"; a wider fallback family is narrowed
// until the caption fits, so that it is not cut off.
void FitCaption(QLabel* label) {
    QFont font = label->font();
    for (int stretch = 100; stretch >= 75; stretch -= 5) {
        font.setStretch(stretch);
        if (QFontMetrics(font).horizontalAdvance(label->text()) <= label->width()) {
            break;
        }
    }
    label->setFont(font);
}

} // namespace

TfrmStreichen::TfrmStreichen(QWidget* parent)
    : NoCancelDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                 Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmStreichen"));
    setWindowTitle(QStringLiteral("Spalte streichen"));
    setFont(appFont());

    ScrollBox = new QScrollArea(this);
    ScrollBox->setObjectName(QStringLiteral("ScrollBox"));
    ScrollBox->setFrameShape(QFrame::NoFrame);
    ScrollBox->setFocusPolicy(Qt::NoFocus);
    ScrollBox->setWidgetResizable(false);
    Client = new QWidget;
    Client->setObjectName(QStringLiteral("Client"));
    Client->setFixedSize(ClientSize);
    ScrollBox->setWidget(Client);

    Label1 = new QLabel(QStringLiteral("Welchen Spalte Streichen?"), Client);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setGeometry(8, 8, 130, 13);
    FitCaption(Label1);

    meSpalte = new TDigitField(Client);
    meSpalte->setObjectName(QStringLiteral("meSpalte"));
    meSpalte->setGeometry(144, 8, 33, 21);
    // Assistive technology names the field after the question beside it.
    Label1->setBuddy(meSpalte);

    BitBtn1 = new TBitBtn(QStringLiteral("OK"), QStringLiteral(":/images/check.png"),
                          QStringLiteral(":/images/check_disabled.png"), TBitBtn::Layout::GlyphLeft,
                          Client);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(56, 48, 75, 25);
    BitBtn1->setDefault(true);
    // A click takes the focus through eventFilter, after the field check.
    BitBtn1->setFocusPolicy(Qt::TabFocus);
    BitBtn1->installEventFilter(this);
    connect(BitBtn1, &QAbstractButton::clicked, this, &QDialog::accept);

    setTabOrder(meSpalte, BitBtn1);
    meSpalte->setFocus();

    resize(clientSizeForOuter(QSize(196, 116)));
    placeAt(this, SecondaryWindowPosition);
}

void TfrmStreichen::resizeEvent(QResizeEvent* event) {
    ScrollBox->setGeometry(rect());
    NoCancelDialog::resizeEvent(event);
}

void TfrmStreichen::changeEvent(QEvent* event) {
    NoCancelDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && whenActive_) {
        // The focus that the activation gives the field is told in this same turn of the
        // event loop; what follows it waits for the next.
        QTimer::singleShot(0, this,
                           [whenActive = std::exchange(whenActive_, {})] { whenActive(); });
    }
}

bool TfrmStreichen::eventFilter(QObject* watched, QEvent* event) {
    if (watched == BitBtn1 &&
        (event->type() == QEvent::MouseButtonPress ||
         event->type() == QEvent::MouseButtonDblClick) &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (focusWidget() == meSpalte && !meSpalte->ValidateEdit()) {
            return true; // the button is not pressed, so the click has no effect
        }
        BitBtn1->setFocus(Qt::MouseFocusReason);
    }
    return NoCancelDialog::eventFilter(watched, event);
}

std::string FrageSpalte(QWidget* parent, std::function<int()> Tipp, CrossOutSpeech Speech) {
    auto dialog = std::make_unique<TfrmStreichen>(parent);
    const QPointer<TfrmStreichen> alive = dialog.get();
    dialog->meSpalte->setAccessibleDescription(Speech.description);
    dialog->setWhenActive(std::move(Speech.whenActive));
    if (Tipp) {
        auto* hint = new QShortcut(QKeySequence(Qt::Key_H), dialog.get());
        QObject::connect(hint, &QShortcut::activated, dialog.get(), [&dialog, Tipp] {
            if (const int zeile = Tipp(); zeile > 0) {
                dialog->meSpalte->SetText(
                    QString::number(zeile).leftJustified(2, QLatin1Char(' ')));
            }
        });
    }
    ShowSecondaryWindow(*dialog);
    if (!alive) {
        // Destroyed with its parent while it was shown: nothing left to read or release.
        (void)dialog.release();
        return std::string(2, ' ');
    }
    return dialog->meSpalte->Text().toUtf8().toStdString();
}

} // namespace quintolo
