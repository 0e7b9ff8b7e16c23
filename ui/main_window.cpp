#include "ui/main_window.h"

#include "dialogs/about_box.h"
#include "dialogs/instructions_window.h"
#include "game/game_flow.h"
#include "toolkit/app_font.h"
#include "toolkit/error_box.h"
#include "toolkit/message_boxes.h"
#include "toolkit/window_frame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QSessionManager>

#include <chrono>

namespace quintolo {
namespace {

constexpr QSize ClientSize(526, 491);
constexpr QPoint Position(221, 145);
constexpr int StatusHeight = 19;

// Keeps the status bar along the bottom edge of the client area, however large it is.
class BottomDock : public QObject {
public:
    BottomDock(QWidget* area, QWidget* bar) : QObject(area), bar_(bar) {
        area->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize) {
            auto* area = static_cast<QWidget*>(watched);
            bar_->setGeometry(0, area->height() - StatusHeight, area->width(), StatusHeight);
        }
        return false;
    }

private:
    QWidget* bar_;
};

} // namespace

TfrmQuintolo::TfrmQuintolo(QWidget* parent, TRxDice::Clock clock) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmQuintolo"));
    setWindowTitle(QStringLiteral("Quintolo"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(appFont());

    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    client_->setMinimumSize(ClientSize);
    client_->setAutoFillBackground(true);
    QPalette pal = client_->palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Button));
    client_->setPalette(pal);
    setCentralWidget(client_);

    createMenus();
    createButtons();
    createGrid();
    createStatusBar();
    setTabOrder(btnWuerfeln, btnNaechster);
    setTabOrder(btnNaechster, StringGrid1);

    Wuerfelreihe = new DiceRow(client_, engine_, Spiel.Wurf,
                               [this](const std::function<void()>& h) { guard(h); });
    if (clock) {
        Wuerfelreihe->setClock(std::move(clock));
    }

#ifndef QT_NO_SESSIONMANAGER
    connect(qApp, &QGuiApplication::commitDataRequest, this, &TfrmQuintolo::commitData);
#endif

    // Dragging the frame does not resize the window; the maximise box does.
    resize(sizeHint());
    keepSizeButAllowMaximise(this, sizeHint());
    placeAt(this, Position);

    guard([this] { FormCreate(); });
}

TfrmQuintolo::~TfrmQuintolo() = default;

void TfrmQuintolo::createMenus() {
    QMenuBar* bar = menuBar();
    bar->setNativeMenuBar(false);
    mnuSpiel = bar->addMenu(QStringLiteral("&Spiel"));
    mnuNeu = mnuSpiel->addAction(QStringLiteral("&Neu"));
    mnuSpiel->addSeparator();
    mnuBeenden = mnuSpiel->addAction(QStringLiteral("&Beenden"));
    mnuHilfe = bar->addMenu(QStringLiteral("&Hilfe"));
    mnuSpielanleitung = mnuHilfe->addAction(QStringLiteral("&Spielanleitung"));
    mnuSpielanleitung->setShortcut(QKeySequence(Qt::Key_F1));
    mnuSpielanleitung->setShortcutContext(Qt::WindowShortcut);
    addAction(mnuSpielanleitung); // F1 works with the menu closed
    mnuHilfe->addSeparator();
    mnuInfo = mnuHilfe->addAction(QStringLiteral("&Info"));

    connect(mnuNeu, &QAction::triggered, this, [this] { guard([this] { FormCreate(); }); });
    connect(mnuBeenden, &QAction::triggered, this,
            [this] { guard([this] { mnuBeendenClick(); }); });
    connect(mnuSpielanleitung, &QAction::triggered, this,
            [this] { guard([this] { mnuSpielanleitungClick(); }); });
    connect(mnuInfo, &QAction::triggered, this, [this] { guard([this] { mnuInfoClick(); }); });
}

void TfrmQuintolo::createButtons() {
    btnWuerfeln = new TBitBtn(QStringLiteral("&Würfeln"), QStringLiteral(":/images/roll.png"),
                              QStringLiteral(":/images/roll_disabled.png"),
                              TBitBtn::Layout::GlyphTop, client_);
    btnWuerfeln->setObjectName(QStringLiteral("btnWuerfeln"));
    btnWuerfeln->setGeometry(228, 88, 49, 49);
    connect(btnWuerfeln, &QAbstractButton::clicked, this,
            [this] { guard([this] { btnWuerfelnClick(); }); });

    btnNaechster = new TBitBtn(QStringLiteral("&nächster"), QStringLiteral(":/images/next.png"),
                               QStringLiteral(":/images/next_disabled.png"),
                               TBitBtn::Layout::GlyphTop, client_);
    btnNaechster->setObjectName(QStringLiteral("btnNaechster"));
    btnNaechster->setGeometry(228, 88, 49, 49);
    btnNaechster->hide();
    connect(btnNaechster, &QAbstractButton::clicked, this,
            [this] { guard([this] { btnNaechsterClick(); }); });
}

void TfrmQuintolo::createGrid() {
    StringGrid1 = new TStringGrid(client_);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->move(8, 144);
    connect(StringGrid1, &TStringGrid::OnClick, this,
            [this] { guard([this] { StringGrid1Click(); }); });
}

void TfrmQuintolo::createStatusBar() {
    Statuszeile = new TStatusBar({60, 100}, client_);
    Statuszeile->setObjectName(QStringLiteral("Statuszeile"));
    Statuszeile->setGeometry(0, ClientSize.height() - StatusHeight, ClientSize.width(),
                             StatusHeight);
    Statuszeile->setPanelText(0, QStringLiteral("Runde:"));
    Statuszeile->setPanelText(1, QStringLiteral("Spieler:"));
    Statuszeile->setPanelText(2, QStringLiteral("Wurf:"));
    new BottomDock(client_, Statuszeile);
}

TBitBtn* TfrmQuintolo::Knopf(quintolo::Knopf K) const {
    return K == quintolo::Knopf::Wuerfeln ? btnWuerfeln : btnNaechster;
}

void TfrmQuintolo::guard(const std::function<void()>& handler) {
    guarded(handler, this);
}

void TfrmQuintolo::mnuInfoClick() {
    ZeigeInfo();
}

void TfrmQuintolo::mnuBeendenClick() {
    close();
}

void TfrmQuintolo::mnuSpielanleitungClick() {
    ZeigeAnleitung();
}

void TfrmQuintolo::mnuNeuClick() {
    quintolo::mnuNeuClick(Spiel, screen_);
}

void TfrmQuintolo::FormCreate() {
    Wuerfelreihe->Bauen();
    const auto jetzt = std::chrono::system_clock::now().time_since_epoch();
    engine_.seed(static_cast<TRxDice::Engine::result_type>(
        std::chrono::duration_cast<std::chrono::milliseconds>(jetzt).count()));
    mnuNeuClick();
}

void TfrmQuintolo::Wuerfeln() {
    Wuerfelreihe->Wuerfeln();
}

void TfrmQuintolo::btnWuerfelnClick() {
    quintolo::btnWuerfelnClick(Spiel, screen_);
}

void TfrmQuintolo::StringGrid1Click() {
    quintolo::StringGrid1Click(Spiel, screen_);
}

void TfrmQuintolo::btnNaechsterClick() {
    quintolo::btnNaechsterClick(Spiel, screen_);
}

void TfrmQuintolo::FormCloseQuery(bool& CanClose) {
    CanClose = MessageDlg(QStringLiteral("Wollen Sie das Spiel wirklich beenden?"),
                          TMsgDlgType::mtConfirmation, mbOK | mbCancel) == TModalResult::mrOK;
}

void TfrmQuintolo::closeEvent(QCloseEvent* event) {
    bool canClose = closeAgreed_;
    if (!canClose) {
        guard([this, &canClose] { FormCloseQuery(canClose); });
    }
    event->setAccepted(canClose);
}

void TfrmQuintolo::commitData(QSessionManager& manager) {
#ifndef QT_NO_SESSIONMANAGER
    // Logging out or shutting down asks the same question as closing the window.
    if (!manager.allowsInteraction()) {
        return;
    }
    bool canClose = false;
    guard([this, &canClose] { FormCloseQuery(canClose); });
    manager.release();
    if (canClose) {
        closeAgreed_ = true;
    } else {
        manager.cancel();
    }
#else
    Q_UNUSED(manager);
#endif
}

void TfrmQuintolo::keyPressEvent(QKeyEvent* event) {
    // A letter that no control takes acts as the access key of the button shown.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::NoModifier || mods == Qt::AltModifier) {
        const int code = event->key();
        const QString key = code > 0 && code < 0x10000 && QChar(code).isLetterOrNumber()
                                ? QString(QChar(code)).toLower()
                                : QString();
        for (TBitBtn* button : {btnWuerfeln, btnNaechster}) {
            const QString caption = button->text();
            const qsizetype amp = caption.indexOf('&');
            if (!key.isEmpty() && amp >= 0 && caption.mid(amp + 1, 1).toLower() == key &&
                button->isVisible() && button->isEnabled()) {
                button->click();
                return;
            }
        }
    }
    QMainWindow::keyPressEvent(event);
}

} // namespace quintolo
