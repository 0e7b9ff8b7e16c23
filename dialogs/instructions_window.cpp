#include "dialogs/instructions_window.h"

#include "controls/bit_button.h"
#include "desktop/frame_keeper.h"
#include "desktop/secondary_window.h"
#include "desktop/window_frame.h"
#include "dialogs/instructions_text.h"
#include "dialogs/secondary_window_place.h"
#include "fonts/app_font.h"

#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTextCursor>
#include <QVBoxLayout>

namespace quintolo {

TfrmAnleitung::TfrmAnleitung(QWidget* parent)
    : NoCancelDialog(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                 Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                                 Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmAnleitung"));
    setWindowTitle(QStringLiteral("Quintolo - Spielanleitung"));
    setFont(appFont());

    // The controls sit on a page of fixed size; the window only shows more or less of it.
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("Client"));
    page->setFixedSize(536, 348);

    Memo1 = new QPlainTextEdit(page);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(0, 0, 536, 305);
    Memo1->setFont(appFont(16));
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Lines break at a blank; a run without one that is wider than the field breaks anywhere,
    // since nothing scrolls sideways.
    Memo1->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setTabChangesFocus(true);
    Memo1->setAccessibleName(QStringLiteral("Spielanleitung"));
    Memo1->setPlainText(InstructionsText());
    Memo1->moveCursor(QTextCursor::Start);

    BitBtn1 = new TBitBtn(QStringLiteral("OK"), QStringLiteral(":/images/check.png"),
                          QStringLiteral(":/images/check_disabled.png"), TBitBtn::Layout::GlyphLeft,
                          page);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(231, 314, 75, 25);
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QAbstractButton::clicked, this, &QDialog::accept);

    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(false);
    scroll_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setWidget(page);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll_);

    setTabOrder(Memo1, BitBtn1);
    Memo1->setFocus();

    resize(clientSizeForOuter(QSize(544, 375)));
    placeAt(this, SecondaryWindowPosition);
}

void ZeigeAnleitung(QWidget* parent) {
    // Owned by this scope, so the window is released however showing it ends.
    TfrmAnleitung window(parent);
    ShowSecondaryWindow(window);
}

} // namespace quintolo
