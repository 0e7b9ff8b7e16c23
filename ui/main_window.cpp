#include "ui/main_window.h"

#include "boxes/message_boxes.h"
#include "desktop/frame_keeper.h"
#include "desktop/size_keeper.h"
#include "dialogs/about_box.h"
#include "dialogs/instructions_window.h"
#include "fonts/app_font.h"
#include "input/guarded_connect.h"
#include "input/menu_alt_guard.h"
#include "input/modal_guard.h"
#include "speech/spoken_game.h"
#include "storage/game_store.h"
#include "ui/best_list_keeper.h"
#include "ui/close_query.h"
#include "ui/computer_seats.h"
#include "ui/dice_keys.h"
#include "ui/held_keys.h"
#include "ui/hint.h"
#include "ui/main_window_layout.h"
#include "ui/window_screen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeySequence>
#include <QMenuBar>
#include <QSessionManager>

#include <chrono>

namespace quintolo {
namespace {

using MainWindowLayout::ClientSize;
using MainWindowLayout::Position;
using MainWindowLayout::StatusHeight;

// Keeps the status bar along the bottom edge of the client area, however large it is.
class BottomDock : public QObject {
public:
    // As a child of the area the dock is destroyed with it; the bar is only borrowed.
    BottomDock(QWidget* area, QWidget* bar) : QObject(area), bar_(bar) {
        area->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        // An area 600 high puts the bar at y = 600 - 19 = 581.
        if (event->type() == QEvent::Resize) {
            auto* area = static_cast<QWidget*>(watched);
            bar_->setGeometry(0, area->height() - StatusHeight, area->width(), StatusHeight);
        }
        // False passes the event on, so the area still handles its own resize.
        return false;
    }

private:
    QWidget* bar_;
};

// The kept game and the menu's "&Rückgängig" follow every change that the session reports,
// from one place.
class FollowChanges : public SpielZuhoerer {
public:
    explicit FollowChanges(TfrmQuintolo& window) : w_(window) {}
    void changed() override {
        w_.mnuRueckgaengig->setEnabled(w_.Sitzung.KannZuruecknehmen());
        w_.Merken();
    }

private:
    TfrmQuintolo& w_;
};

} // namespace

TfrmQuintolo::TfrmQuintolo(QWidget* parent, TRxDice::Clock clock, Spielablage* Ablage,
                           Bestenlistendatei* Liste)
    : QMainWindow(parent), ablage_(Ablage) {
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
    createDiceRow(std::move(clock));
    // The game's end is entered in the best list before it is said, with its places.
    Bestenliste = std::make_unique<BestListKeeper>(Sitzung, Liste);
    Sitzung.addListener(*Bestenliste);
    BindDiceKeys(this, [this](int i) { return Wuerfelreihe->Wuerfel(i); });
    auto* spoken = new SpokenGame(*this, Sitzung, *StringGrid1, *Statuszeile,
                                  [this] { return Bestenliste->newPlaces(); });
    // The browse keys are Alt combinations, which a screen reader's bridge may deliver late.
    new MenuAltGuard(this);
    Computer = new ComputerSeats(*this);
    IgnoreHeldAccessKeys(this, {btnWuerfeln, btnNaechster});
    setTabOrder(btnWuerfeln, btnNaechster);
    setTabOrder(btnNaechster, StringGrid1);
    screen_ = std::make_unique<FensterOberflaeche>(*StringGrid1, *Statuszeile, *Wuerfelreihe,
                                                   *btnWuerfeln, *btnNaechster);
    screen_->setBoxNote([spoken](bool question) { return spoken->boxNote(question); });
    screen_->setCrossOutHint([this] { return StreichTipp(*this); });
    screen_->setCrossOutState([this]() -> const Spielstand& { return Sitzung.Spiel(); });
    Sitzung.setScreen(*screen_);
    keeper_ = std::make_unique<FollowChanges>(*this);
    Sitzung.addListener(*keeper_);

    closeQuery_ = new CloseQuery(this, [this] {
        bool canClose = false;
        guarded([this, &canClose] { FormCloseQuery(canClose); }, this);
        return canClose;
    });
#ifndef QT_NO_SESSIONMANAGER
    connect(qApp, &QGuiApplication::commitDataRequest, this, &TfrmQuintolo::commitData);
#endif

    // Dragging the frame does not resize the window; the maximise box does.
    resize(sizeHint());
    keepSizeButAllowMaximise(this, sizeHint());

    guarded([this] { Starten(); }, this);
    // Placed once the start's boxes and dialog have closed, before the window first shows: what
    // the placing asks of the X server and the window manager does not keep the first of them.
    placeAt(this, Position);
}

// Defined here, where FensterOberflaeche is a complete type; the unique_ptr could not delete it
// from the header, which only declares it.
TfrmQuintolo::~TfrmQuintolo() = default;

void TfrmQuintolo::createMenus() {
    // The menu bar is the window's own. Said before the bar exists, which otherwise asks the
    // session bus whether a desktop shows menus of its own: a round trip to the bus before the
    // names dialog can show.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QMenuBar* bar = menuBar();
    bar->setNativeMenuBar(false);
    mnuSpiel = bar->addMenu(QStringLiteral("&Spiel"));
    mnuNeu = mnuSpiel->addAction(QStringLiteral("&Neu"));
    mnuRueckgaengig = mnuSpiel->addAction(QStringLiteral("&Rückgängig"));
    mnuRueckgaengig->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    mnuRueckgaengig->setShortcutContext(Qt::WindowShortcut);
    mnuRueckgaengig->setEnabled(false);
    addAction(mnuRueckgaengig); // Ctrl+Z works with the menu closed
    mnuBestenliste = mnuSpiel->addAction(QStringLiteral("Bes&tenliste"));
    mnuSpiel->addSeparator();
    mnuBeenden = mnuSpiel->addAction(QStringLiteral("&Beenden"));
    mnuHilfe = bar->addMenu(QStringLiteral("&Hilfe"));
    mnuSpielanleitung = mnuHilfe->addAction(QStringLiteral("&Spielanleitung"));
    mnuSpielanleitung->setShortcut(QKeySequence(Qt::Key_F1));
    mnuSpielanleitung->setShortcutContext(Qt::WindowShortcut);
    addAction(mnuSpielanleitung); // F1 works with the menu closed
    mnuTipp = mnuHilfe->addAction(QStringLiteral("&Tipp"));
    mnuTipp->setShortcut(QKeySequence(Qt::Key_H));
    mnuTipp->setShortcutContext(Qt::WindowShortcut);
    addAction(mnuTipp);
    mnuHilfe->addSeparator();
    mnuInfo = mnuHilfe->addAction(QStringLiteral("&Info"));
    // F10 opens the first menu, as on the desktops; a lone Alt still goes to the menu bar.
    auto* menuKey = new QAction(this);
    menuKey->setShortcut(QKeySequence(Qt::Key_F10));
    menuKey->setShortcutContext(Qt::WindowShortcut);
    addAction(menuKey);
    connectUnblocked(menuKey, &QAction::triggered, this,
                     [this] { menuBar()->setActiveAction(mnuSpiel->menuAction()); });

    // "&Neu" runs the window's creation steps again: a new dice row, a new seed, a new game.
    connectUnblocked(mnuNeu, &QAction::triggered, this, [this] { FormCreate(); });
    // "&Beenden" only asks the window to close; the close query decides.
    connectUnblocked(mnuRueckgaengig, &QAction::triggered, this, [this] { Zuruecknehmen(); });
    connectUnblocked(mnuBestenliste, &QAction::triggered, this,
                     [this] { Bestenliste->Zeigen(this); });
    connectUnblocked(mnuBeenden, &QAction::triggered, this, [this] { close(); });
    connectUnblocked(mnuSpielanleitung, &QAction::triggered, this, [] { ZeigeAnleitung(); });
    connectUnblocked(mnuInfo, &QAction::triggered, this, [] { ZeigeInfo(); });
    connectUnblocked(mnuTipp, &QAction::triggered, this, [this] { GibTipp(*this); });
}

void TfrmQuintolo::createButtons() {
    btnWuerfeln = new TBitBtn(QStringLiteral("&Würfeln"), QStringLiteral(":/images/roll.png"),
                              QStringLiteral(":/images/roll_disabled.png"),
                              TBitBtn::Layout::GlyphTop, client_);
    btnWuerfeln->setObjectName(QStringLiteral("btnWuerfeln"));
    btnWuerfeln->setGeometry(MainWindowLayout::TurnButton);
    connectUnblocked(btnWuerfeln, &QAbstractButton::clicked, this, [this] { Sitzung.Wuerfeln(); });

    btnNaechster = new TBitBtn(QStringLiteral("&nächster"), QStringLiteral(":/images/next.png"),
                               QStringLiteral(":/images/next_disabled.png"),
                               TBitBtn::Layout::GlyphTop, client_);
    btnNaechster->setObjectName(QStringLiteral("btnNaechster"));
    btnNaechster->setGeometry(MainWindowLayout::TurnButton);
    btnNaechster->hide();
    connectUnblocked(btnNaechster, &QAbstractButton::clicked, this,
                     [this] { Sitzung.Naechster(); });
}

void TfrmQuintolo::createGrid() {
    StringGrid1 = new TStringGrid(client_);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->move(MainWindowLayout::GridPosition);
    // The pick is the grid's current row.
    connectUnblocked(StringGrid1, &TStringGrid::OnClick, this, [this] {
        cellBeforePick_ = StringGrid1->pickStartCell();
        Sitzung.Waehlen(StringGrid1->Row());
    });
}

void TfrmQuintolo::createStatusBar() {
    Statuszeile = new TStatusBar({60, 100}, client_);
    Statuszeile->setObjectName(QStringLiteral("Statuszeile"));
    // At the starting size y is 491 - 19 = 472; from the first resize on BottomDock sets the
    // geometry.
    Statuszeile->setGeometry(0, ClientSize.height() - StatusHeight, ClientSize.width(),
                             StatusHeight);
    Statuszeile->setPanelText(0, QStringLiteral("Runde:"));
    Statuszeile->setPanelText(1, QStringLiteral("Spieler:"));
    Statuszeile->setPanelText(2, QStringLiteral("Wurf:"));
    new BottomDock(client_, Statuszeile);
}

void TfrmQuintolo::createDiceRow(TRxDice::Clock clock) {
    Wuerfelreihe = new DiceRow(client_, engine_);
    if (clock) {
        Wuerfelreihe->setClock(std::move(clock));
    }
    // Guarded as every handler of the window is, with the signal's argument.
    connect(Wuerfelreihe, &DiceRow::Geklickt, this,
            [this](int Nr) { guarded([this, Nr] { Sitzung.WuerfelKlick(Nr); }, this); });
    // Every stop of a die goes to the session, with the faces the five show.
    connect(Wuerfelreihe, &DiceRow::Gestoppt, this, [this](int Nr, const TWurf& Gezeigt) {
        guarded([this, Nr, &Gezeigt] { Sitzung.WuerfelGestoppt(Nr, Gezeigt); }, this);
    });
}

void TfrmQuintolo::FormCreate() {
    Wuerfelreihe->Bauen();
    const auto jetzt = std::chrono::system_clock::now().time_since_epoch();
    Saeen(static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(jetzt).count()));
    Sitzung.Neu();
}

void TfrmQuintolo::Zuruecknehmen() {
    if (!Sitzung.KannZuruecknehmen()) {
        return;
    }
    StringGrid1->setCurrentCell(cellBeforePick_.x(), cellBeforePick_.y());
    Sitzung.Zuruecknehmen();
}

void TfrmQuintolo::Starten() {
    if (ablage_) {
        const std::optional<GespeichertesSpiel> G = ablage_->Angebot();
        const bool fortsetzen = G && FrageFortsetzen();
        if (G) {
            ablage_->Gestartet();
        }
        if (fortsetzen) {
            Fortsetzen(*G);
            return;
        }
    }
    FormCreate();
    if (ablage_) {
        ablage_->Gestartet();
    }
}

void TfrmQuintolo::Fortsetzen(const GespeichertesSpiel& G) {
    Wuerfelreihe->Bauen();
    // The dice's own generator only draws the faces shown on the way; the game's source goes
    // on where it stood.
    engine_.seed(static_cast<TRxDice::Engine::result_type>(
        std::chrono::steady_clock::now().time_since_epoch().count()));
    // The turn is heard with the grid's current cell, where the player's keys go on from.
    StringGrid1->setCurrentCell(G.Spalte, G.Zeile);
    Sitzung.Fortsetzen(G.Spiel);
}

void TfrmQuintolo::Merken() {
    if (ablage_ && !Sitzung.Rollt() && !Sitzung.FrageOffen()) {
        ablage_->Merken({Spiel, StringGrid1->Col(), StringGrid1->Row()});
    }
}

void TfrmQuintolo::Saeen(std::uint64_t Saat) {
    engine_.seed(static_cast<TRxDice::Engine::result_type>(Saat));
    Sitzung.Saeen(Saat);
}

void TfrmQuintolo::FormCloseQuery(bool& CanClose) {
    CanClose = MessageDlg(QStringLiteral("Wollen Sie das Spiel wirklich beenden?"),
                          TMsgDlgType::mtConfirmation, mbOK | mbCancel) == TModalResult::mrOK;
    // The player has quit: nothing is left to offer at the next start.
    if (CanClose && ablage_) {
        ablage_->Vergessen();
    }
}

bool TfrmQuintolo::FrageVorAbmeldung() {
    return closeQuery_->askForShutdown();
}

void TfrmQuintolo::closeEvent(QCloseEvent* event) {
    event->setAccepted(closeQuery_->mayClose());
    // Dice still rolling as the window goes must not write the game back.
    if (event->isAccepted() && ablage_) {
        ablage_->Vergessen();
        ablage_ = nullptr;
    }
}

void TfrmQuintolo::commitData(QSessionManager& manager) {
#ifndef QT_NO_SESSIONMANAGER
    // Logging out or shutting down asks the same question as closing the window.
    if (!manager.allowsInteraction()) {
        // Without leave to interact no question may be shown; returning without cancel lets the
        // session end.
        return;
    }
    const bool canClose = FrageVorAbmeldung();
    // Gives the leave to interact back as soon as the question is answered, whatever the answer,
    // so that other programs can ask theirs.
    manager.release();
    if (!canClose) {
        manager.cancel();
    }
#else
    Q_UNUSED(manager);
#endif
}

void TfrmQuintolo::keyPressEvent(QKeyEvent* event) {
    // A plain letter that no control takes acts as the access key of the button shown; with
    // Alt the access key itself has clicked already, when the button was shown and enabled.
    if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        for (TBitBtn* button : {btnWuerfeln, btnNaechster}) {
            // "&Würfeln" gives Alt+W; key() drops the Alt, so that W alone compares equal to the
            // event's key. A text without an access key gives an empty sequence, and key[0] is
            // then not read.
            const QKeySequence key = QKeySequence::mnemonic(button->text());
            if (!key.isEmpty() && key[0].key() == event->key() && button->isVisible() &&
                button->isEnabled()) {
                button->click();
                // The key is used up here; any other goes on to the base class.
                return;
            }
        }
    }
    QMainWindow::keyPressEvent(event);
}

} // namespace quintolo
