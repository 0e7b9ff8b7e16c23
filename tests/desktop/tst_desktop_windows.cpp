// The game's windows on a real X desktop, under a window manager as a player has one or under
// none: where their frames stand, where the keyboard goes, the maximise box, dragging the frame
// and the close command. What the window manager and the X server show is read from outside the
// program with the X tools, and the player's part is played with real keys and clicks.

#include "x_desktop.h"

#include "boxes/error_box.h"
#include "boxes/message_boxes.h"
#include "controls/dice_control.h"
#include "controls/digit_field.h"
#include "dialogs/about_box.h"
#include "dialogs/cross_out_dialog.h"
#include "dialogs/instructions_window.h"
#include "dialogs/names_dialog.h"
#include "dialogs/secondary_window_place.h"
#include "storage/game_store.h"
#include "support/fast_clock.h"
#include "support/modal.h"
#include "ui/main_window.h"
#include "ui/main_window_layout.h"

#include <QLineEdit>
#include <QMenuBar>
#include <QProcess>
#include <QScopeGuard>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

using namespace quintolo;
using namespace quintolo::desktop;
using namespace quintolo::test;

using Action = std::function<void()>;
// The test tables carry openers as data, so QTest::addColumn and QFETCH need Action to be known as
// a metatype.
Q_DECLARE_METATYPE(Action)

namespace {

constexpr QPoint SecondaryWindowAt = SecondaryWindowPosition;
constexpr QPoint MainWindowAt = MainWindowLayout::Position;
constexpr QSize ClientSize = MainWindowLayout::ClientSize;

// Device pixels per pixel of the game.
qreal Scale() {
    // The X tools count in device pixels and Qt in its own, so every comparison between the two
    // goes through this factor.
    return QGuiApplication::primaryScreen()->devicePixelRatio();
}

// Turns a point of a widget into the device pixels that the X tools take. At a scale of 1.5 a
// global position of 200,108 becomes 300,162.
QPoint OnScreen(QWidget* widget, QPoint local) {
    return (QPointF(widget->mapToGlobal(local)) * Scale()).toPoint();
}

std::optional<Frame> SettledFrame(QWidget* window) {
    return SettledFrameOf(window->winId());
}

// Closes a modal window that a failed check left open, so that the test goes on.
class CloseOnFailure {
public:
    // Made at the top of a script step. A failing QVERIFY returns from the step's lambda, which
    // runs the destructor and so leads to the close.
    explicit CloseOnFailure(QWidget* modal) : modal_(modal) {}
    ~CloseOnFailure() {
        // currentTestFailed() also holds for a check that failed earlier in the same test
        // function, not only in this step.
        if (QTest::currentTestFailed() && modal_) {
            // The close is queued, so the step has returned before the window goes. The lambda
            // takes its own copy of the QPointer because this object is gone by then, and with the
            // window as context the timer is dropped if the window dies first.
            QTimer::singleShot(0, modal_, [modal = modal_] {
                if (modal) {
                    modal->close();
                }
            });
        }
    }

private:
    QPointer<QWidget> modal_;
};

// Another program's window, which the player clicks into, so that the keyboard is no longer the
// game's; gone again with the object.
class OtherProgram {
public:
    OtherProgram() {
        process_.start(QStringLiteral("xmessage"),
                       {QStringLiteral("-geometry"), QStringLiteral("+0+0"),
                        QStringLiteral("-title"), Title, QStringLiteral("ein anderes Programm")});
    }
    ~OtherProgram() {
        process_.kill();
        process_.waitForFinished(5000);
    }
    // Whether the player could click into it.
    bool clickInto() {
        const WId window = FindWindow(Title);
        const std::optional<Frame> frame = window ? SettledFrameOf(window) : std::nullopt;
        if (!frame) {
            return false;
        }
        Click(frame->client.center());
        return QTest::qWaitFor([&] { return InputFocus() == window; }, 5000);
    }

private:
    // A title of its own: a window manager may show messages of its own through xmessage.
    static inline const QString Title = QStringLiteral("anderes Programm");
    QProcess process_;
};

// Every control of the window with its place in the client area, the status bar's included.
QList<std::pair<QString, QRect>> Places(TfrmQuintolo& w) {
    // The list follows the order of the children, and maximiseWorks compares two such lists entry
    // by entry.
    QList<std::pair<QString, QRect>> places;
    for (QWidget* child : w.clientArea()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        places.append({child->objectName(), child->geometry()});
    }
    return places;
}

// What the game holds and shows, to compare before and after something that must not touch it.
QStringList Snapshot(TfrmQuintolo& w) {
    // Everything is turned into text, so that one QCOMPARE of two lists covers the state of the
    // game and its display, and a failure names the first line that differs.
    QStringList seen;
    const Spielstand& s = w.Spiel;
    seen << QStringLiteral("Runde %1 Spieler %2/%3 Versuch %4")
                .arg(s.Runde)
                .arg(s.Spieler)
                .arg(s.Spielerzahl)
                .arg(s.Versuch);
    QString faces;
    for (auto face : s.Wurf) {
        faces += QString::number(face);
    }
    seen << QStringLiteral("Wurf ") + faces;
    // The dice as they show, each with its mark for the next roll and its colour.
    QList<TRxDice*> dice = w.clientArea()->findChildren<TRxDice*>();
    // findChildren gives the dice in the order of the object tree. Sorting by x ties each entry to
    // a place on the screen.
    std::sort(dice.begin(), dice.end(), [](TRxDice* a, TRxDice* b) { return a->x() < b->x(); });
    QStringList shown;
    for (TRxDice* die : dice) {
        // The colour is written as #rrggbb, and closeCommandAsks searches the snapshot for #ff0000
        // to know that a die is marked.
        shown << QStringLiteral("%1/%2/%3")
                     .arg(die->Value())
                     .arg(die->Tag())
                     .arg(die->Color().name());
    }
    seen << shown.join(QLatin1Char(' '));
    // Row 0 and column 0 are read too, so the heads of the grid, such as the player's name in
    // column 1 of row 0, are compared with the entries.
    for (int row = 0; row <= 16; ++row) {
        QStringList cells;
        for (int col = 0; col <= 8; ++col) {
            cells << w.StringGrid1->Cells(col, row);
        }
        seen << cells.join(QLatin1Char('|'));
    }
    seen << QStringLiteral("Würfeln %1 %2, nächster %3 %4")
                .arg(w.btnWuerfeln->isVisible())
                .arg(w.btnWuerfeln->isEnabled())
                .arg(w.btnNaechster->isVisible())
                .arg(w.btnNaechster->isEnabled());
    return seen;
}

bool Maximised(WId window) {
    // The window manager keeps one state for each direction. A window stretched in only one of
    // them does not count as maximised.
    const QStringList state = Atoms(window, QStringLiteral("_NET_WM_STATE"));
    return state.contains(QStringLiteral("_NET_WM_STATE_MAXIMIZED_VERT")) &&
           state.contains(QStringLiteral("_NET_WM_STATE_MAXIMIZED_HORZ"));
}

} // namespace

class DesktopWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void secondaryWindowFrames_data();
    void secondaryWindowFrames();
    void mainWindowFrame();
    void namesDialogTakesTheKeys_data();
    void namesDialogTakesTheKeys();
    void focusReturnsToTheMainWindow_data();
    void focusReturnsToTheMainWindow();
    void focusReturnsToTheCrossOutField();
    void maximiseWorks_data();
    void maximiseWorks();
    void draggingTheFrame_data();
    void draggingTheFrame();
    void closeCommandAsks_data();
    void closeCommandAsks();
    void boxesStandStillFromTheStart_data();
    void boxesStandStillFromTheStart();
    void boxesStandForTheMainWindow_data();
    void boxesStandForTheMainWindow();
    void resumeBoxCannotBeLost_data();
    void resumeBoxCannotBeLost();
    void windowsStayOnAShrinkingScreen_data();
    void windowsStayOnAShrinkingScreen();

private:
    // The game started as a player starts it: the names typed with real keys.
    bool Start();
    // Waits for the dice to rest, presses W and tells whether the game counted the roll.
    bool WRolls();

    // Declared before window_ and so destroyed after it; cleanup() keeps the same order.
    std::unique_ptr<ModalScript> script_;
    std::unique_ptr<TfrmQuintolo> window_;
};

void DesktopWindowsTest::initTestCase() {
    QApplication::setApplicationName(QStringLiteral("Quintolo")); // as main() sets it
    // The tests close one window after another, and the last one closed must not ask the
    // application to quit in the middle of the run.
    QApplication::setQuitOnLastWindowClosed(false);
    // winId() is handed to the X tools as an X window id, which it is only on the xcb platform.
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    qInfo("window manager: %s, scale %.2f, available area %d,%d %dx%d",
          WindowManagerRuns() ? "yes" : "none", Scale(), AvailableArea().x(), AvailableArea().y(),
          AvailableArea().width(), AvailableArea().height());
}

void DesktopWindowsTest::cleanup() {
    // The window goes first, while its script still exists.
    window_.reset();
    script_.reset();
    // Carries out the deletions put off with deleteLater, so that no widget of one test lives on
    // into the next.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Returns true once the names dialog has been answered, the main window's frame has come to rest
// and the keyboard is on it. The script must exist before the window is made, because the dialog
// opens on the way to the shown window and waits for its answer there.
bool DesktopWindowsTest::Start() {
    script_ = std::make_unique<ModalScript>();
    bool typed = false;
    // The reference to the local variable is good only while Start() runs, which is enough since
    // the dialog is over before typed is read below. A failed check leaves the step early, typed
    // stays false and Start() reports the failure.
    script_->then([&typed](QWidget* dialog) {
        CloseOnFailure closer(dialog);
        QVERIFY(SettledFrame(dialog));
        QTRY_COMPARE(InputFocus(), dialog->winId());
        Type(QStringLiteral("Anna"));
        Keys({QStringLiteral("Return")});
        typed = true;
    });
    // The pointer leaves the place where the last test put it, so it does not lie over the windows
    // about to open.
    ParkPointer();
    window_ = std::make_unique<TfrmQuintolo>(nullptr, FastClock());
    // As main() shows it.
    window_->show();
    window_->activateWindow();
    if (!typed || !SettledFrame(window_.get())) {
        return false;
    }
    // The keyboard on the window, and the toolkit told so.
    return QTest::qWaitFor(
        [&] {
            // The X server moves the focus first and Qt learns of it by an event, so either answer
            // alone could be early. A key sent between the two could be lost.
            return InputFocus() == window_->winId() &&
                   QApplication::activeWindow() == window_.get();
        },
        5000);
}

bool DesktopWindowsTest::WRolls() {
    // The dice roll for a while after a throw or a new turn, so the key is held back until they
    // rest.
    if (!QTest::qWaitFor([&] { return !window_->Wuerfelreihe->Rollt(); }, 5000)) {
        return false;
    }
    // The count is taken before the key goes out. From 0 the wait ends at exactly 1, and a key
    // that the game ignores ends in false after three seconds.
    const int before = window_->Spiel.Versuch;
    Keys({QStringLiteral("w")});
    return QTest::qWaitFor([&] { return window_->Spiel.Versuch == before + 1; }, 3000);
}

void DesktopWindowsTest::secondaryWindowFrames_data() {
    QTest::addColumn<Action>("open");
    QTest::addColumn<bool>("centred");

    // The openers call the game's own functions directly and without a main window. Each call
    // returns only when its window has closed, so the test can look at the result straight after
    // it.
    QTest::newRow("names dialog") << Action([] { FrageNamen(); }) << false;
    QTest::newRow("cross-out dialog") << Action([] { FrageSpalte(); }) << false;
    QTest::newRow("instructions window") << Action([] { ZeigeAnleitung(); }) << false;
    QTest::newRow("About box") << Action([] { ZeigeInfo(); }) << true;
    QTest::newRow("close query") << Action([] {
        // The message boxes are centred, unlike the first three windows, which have a fixed place.
        MessageDlg(QStringLiteral("Wollen Sie das Spiel wirklich beenden?"),
                   TMsgDlgType::mtConfirmation, mbOK | mbCancel);
    }) << true;
    QTest::newRow("cross-out question") << Action([] {
        MessageDlg(QStringLiteral("Sind Sie sicher, daß Sie die Spalte streichen wollen?"),
                   TMsgDlgType::mtConfirmation, mbYes | mbNo);
    }) << true;
    QTest::newRow("filled-row notice") << Action([] {
        MessageDlg(QStringLiteral("Die Spalte ist schon belegt!"), TMsgDlgType::mtInformation,
                   mbOK);
    }) << true;
    QTest::newRow("names refusal") << Action([] {
        MessageDlg(QStringLiteral("Sie müssen mindestens 1 Spieler eingeben!"),
                   TMsgDlgType::mtError, mbOK);
    }) << true;
    QTest::newRow("error box") << Action([] {
        ShowErrorBox(QStringLiteral("'  ' ist kein gültiger Integerwert"));
    }) << true;
}

void DesktopWindowsTest::secondaryWindowFrames() {
    QFETCH(Action, open);
    QFETCH(bool, centred);
    ModalScript script;
    std::optional<Frame> seen;
    QPoint told;
    script.then([&](QWidget* modal) {
        seen = SettledFrame(modal);
        // Where the program places the window, which is what it tells the accessibility bus.
        told = OnScreen(modal, QPoint(0, 0));
        modal->close();
    });
    open();
    QVERIFY2(seen, "the window was shown and framed");
    const int slack = Scale() == 1 ? 0 : 2;
    QVERIFY2((told - seen->client.topLeft()).manhattanLength() <= slack,
             qPrintable(QStringLiteral("told %1,%2, on the screen %3,%4")
                            .arg(told.x())
                            .arg(told.y())
                            .arg(seen->client.x())
                            .arg(seen->client.y())));
    CheckPlaced(*seen, centred ? std::nullopt : std::optional<QPoint>(SecondaryWindowAt), Scale());
}

void DesktopWindowsTest::mainWindowFrame() {
    QVERIFY(Start());
    const std::optional<Frame> frame = SettledFrame(window_.get());
    QVERIFY(frame);
    CheckPlaced(*frame, MainWindowAt, Scale());
    // The roll button, the grid and the status bar, which the bottom of the window holds, are
    // on the screen with the rest.
    const QRect area = AvailableArea();
    for (QWidget* control : std::initializer_list<QWidget*>{
             window_->btnWuerfeln, window_->StringGrid1, window_->Statuszeile}) {
        // The second corner lies one pixel past the control, and QRect counts both corners as
        // inside. A control 100 wide at x 300 gives 300 to 400 at scale 1, and taking one off
        // below makes it 300 to 399.
        const QRect onScreen(OnScreen(control, QPoint(0, 0)),
                             OnScreen(control, QPoint(control->width(), control->height())));
        QVERIFY2(area.contains(onScreen.adjusted(0, 0, -1, -1)), qPrintable(control->objectName()));
    }
}

void DesktopWindowsTest::namesDialogTakesTheKeys_data() {
    QTest::addColumn<bool>("fromTheMenu");
    QTest::newRow("at start-up") << false;
    QTest::newRow("Neu from the menu") << true;
}

void DesktopWindowsTest::namesDialogTakesTheKeys() {
    QFETCH(bool, fromTheMenu);
    if (fromTheMenu) {
        // Here Start() has already answered the dialog of the start-up, so the script below meets
        // the second one.
        QVERIFY(Start());
    }
    ModalScript script;
    QString typedInto;
    // Kept outside the step, because a failed check in there ends only the step and the test would
    // otherwise run on.
    bool keyboardOnDialog = false;
    script.then([&](QWidget* modal) {
        CloseOnFailure closer(modal);
        auto* dialog = qobject_cast<TfrmNamen*>(modal);
        QVERIFY(dialog);
        QVERIFY(SettledFrame(dialog));
        // The result is stored before it is checked, so the test body can tell a dialog without
        // the keyboard from other failures.
        keyboardOnDialog = QTest::qWaitFor([&] { return InputFocus() == dialog->winId(); }, 5000);
        QVERIFY(keyboardOnDialog);
        // Nobody clicks into the dialog: the first key goes to the first field.
        Type(QStringLiteral("Bert"));
        QTRY_COMPARE(dialog->Edit1->text(), QStringLiteral("Bert"));
        // Read before Return, which closes the dialog.
        typedInto = dialog->focusWidget()->objectName();
        Keys({QStringLiteral("Return")});
    });
    if (fromTheMenu) {
        // Alt+S opens the menu and N picks the entry. The tool returns before the game has handled
        // the keys, hence the wait for the script; at start-up the dialog is over once the window
        // has been shown.
        Keys({QStringLiteral("alt+s"), QStringLiteral("n")});
        QTRY_COMPARE(script.pending(), 0);
    } else {
        // The same steps as in Start(), but with this test's own script answering the dialog.
        ParkPointer();
        window_ = std::make_unique<TfrmQuintolo>(nullptr, FastClock());
        window_->show();
        window_->activateWindow();
    }
    QVERIFY(keyboardOnDialog);
    QCOMPARE(typedInto, QStringLiteral("Edit1"));
    // Column 1 of row 0 is the head of the first player's column, so the typed name has gone all
    // the way from the dialog to the grid.
    QTRY_COMPARE(window_->StringGrid1->Cells(1, 0), QStringLiteral("Bert"));
    // The window takes the keyboard over from the dialog.
    QTRY_COMPARE(InputFocus(), window_->winId());
    // The roll needs no click first, which shows that the focus inside the window is right as well
    // as the window's own.
    QVERIFY2(WRolls(), "W rolls straight away");
}

void DesktopWindowsTest::focusReturnsToTheMainWindow_data() {
    QTest::addColumn<Action>("open");
    QTest::addColumn<QStringList>("answer"); // keys, or "close box"
    QTest::addColumn<bool>("rollsAfter");

    // The list is captured by value, since the action runs long after this function has returned.
    const auto keys = [](QStringList k) { return Action([k] { Keys(k); }); };
    const QString closeBox = QStringLiteral("close box");
    QTest::newRow("About box, OK")
        << keys({QStringLiteral("alt+h"), QStringLiteral("i")}) << QStringList{"Return"} << true;
    QTest::newRow("About box, close box")
        << keys({QStringLiteral("alt+h"), QStringLiteral("i")}) << QStringList{closeBox} << true;
    // Tab moves the focus on first, so that Return is not pressed where the window puts the focus
    // at the start.
    QTest::newRow("instructions, OK")
        << keys({QStringLiteral("F1")}) << QStringList{"Tab", "Return"} << true;
    QTest::newRow("instructions, close box")
        << keys({QStringLiteral("F1")}) << QStringList{closeBox} << true;
    QTest::newRow("close query, Abbrechen")
        << keys({QStringLiteral("alt+s"), QStringLiteral("b")}) << QStringList{"Escape"} << true;
    QTest::newRow("close query by its close box")
        << keys({QStringLiteral("alt+s"), QStringLiteral("b")}) << QStringList{closeBox} << true;
    // A second pick of a filled row, after the first pick and the next player's turn.
    QTest::newRow("filled-row notice") << Action([this] {
        // The action runs in the test itself, after Start(), so window_ is set by then. With Anna
        // as the only player the next turn is hers again, and the same cell of column 1 is filled
        // when it is clicked for the second time.
        const QRect chance = window_->StringGrid1->cellRect(1, 13);
        QVERIFY(QTest::qWaitFor([&] { return !window_->Wuerfelreihe->Rollt(); }, 5000));
        Click(OnScreen(window_->StringGrid1, chance.center()));
        // The button for the next player shows that the first pick was entered. Without this wait
        // the N could arrive too early.
        QVERIFY(QTest::qWaitFor([&] { return window_->btnNaechster->isVisible(); }, 3000));
        Keys({QStringLiteral("n")});
        QVERIFY(QTest::qWaitFor([&] { return !window_->Wuerfelreihe->Rollt(); }, 5000));
        // Not so soon that the two clicks make a double click.
        QTest::qWait(QApplication::doubleClickInterval() + 100);
        Click(OnScreen(window_->StringGrid1, chance.center()));
    }) << QStringList{"Return"} << false;
}

void DesktopWindowsTest::focusReturnsToTheMainWindow() {
    QFETCH(Action, open);
    QFETCH(QStringList, answer);
    QFETCH(bool, rollsAfter);
    // The words "close box" stand in the key list as a marker and are never sent as keys.
    const bool byCloseBox = answer == QStringList{QStringLiteral("close box")};
    if (byCloseBox && !WindowManagerRuns()) {
        QSKIP("only a window manager draws a close box");
    }
    QVERIFY(Start());
    QString title;
    // Joins the script that Start() made, whose first step is used up by now.
    script_->then([&](QWidget* modal) {
        CloseOnFailure closer(modal);
        // Taken first, so that a title at the end proves that a window opened even if a later
        // check in the step fails.
        title = modal->windowTitle();
        QVERIFY(SettledFrame(modal));
        QTRY_COMPARE(InputFocus(), modal->winId());
        if (byCloseBox) {
            // The buttons belong to the window manager and not to Qt, so their places are looked
            // up in the X window tree.
            const std::optional<TitleButtons> buttons = TitleButtonsOf(modal->winId());
            QVERIFY(buttons);
            Click(buttons->close);
        } else {
            Keys(answer);
        }
    });
    open();
    // The waits follow the order of events: the step is taken, the modal window goes, and only
    // then can the keyboard come back.
    QTRY_COMPARE(script_->pending(), 0);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QVERIFY2(!title.isEmpty(), "a modal window opened");
    // Both the X server and Qt must name the main window, as in Start().
    QTRY_COMPARE(InputFocus(), window_->winId());
    QTRY_COMPARE(QApplication::activeWindow(), window_.get());
    if (rollsAfter) {
        QVERIFY2(WRolls(), "W rolls straight away");
    }
}

void DesktopWindowsTest::focusReturnsToTheCrossOutField() {
    QVERIFY(Start());
    // Two steps are queued, because the refusal box opens on top of the dialog while the first
    // step is still running.
    ModalScript script;
    QString refusal;
    bool refused = false;
    script.then([&](QWidget* modal) {
        CloseOnFailure closer(modal);
        auto* dialog = qobject_cast<TfrmStreichen*>(modal);
        QVERIFY(dialog);
        QVERIFY(SettledFrame(dialog));
        QTRY_COMPARE(InputFocus(), dialog->winId());
        // The field has the focus without any click, so the digit below goes into it.
        QCOMPARE(dialog->focusWidget(), static_cast<QWidget*>(dialog->meSpalte));
        // A digit typed and taken back, then a click on OK: the field check refuses.
        Type(QStringLiteral("5"));
        Keys({QStringLiteral("BackSpace")});
        Click(OnScreen(dialog->BitBtn1, dialog->BitBtn1->rect().center()));
        // This wait runs the event loop, in which the refusal box opens and the second step
        // answers it. The first step goes on only after that.
        QTRY_VERIFY(refused);
        // Back in the field, without a click: the next digit lands there.
        QTRY_COMPARE(InputFocus(), dialog->winId());
        QTRY_COMPARE(dialog->focusWidget(), static_cast<QWidget*>(dialog->meSpalte));
        Type(QStringLiteral("7"));
        // This time the entry is complete, so Return closes the dialog and FrageSpalte() returns.
        Keys({QStringLiteral("Return")});
    });
    script.then([&](QWidget* box) {
        CloseOnFailure closer(box);
        refusal = messageText(box);
        QVERIFY(SettledFrame(box));
        QTRY_COMPARE(InputFocus(), box->winId());
        Keys({QStringLiteral("Return")});
        // Set after the key has been sent, so the first step does not type on while the box still
        // waits for its answer.
        refused = true;
    });
    // Blocks until the dialog is closed, with both steps running inside the call.
    const std::string entry = FrageSpalte();
    QVERIFY2(refusal.startsWith(QStringLiteral("Ungültiger Eingabewert.")), qPrintable(refusal));
    // The entry comes back at the full width of two places: the single digit 7 is followed by a
    // blank.
    QCOMPARE(QString::fromStdString(entry), QStringLiteral("7 "));
    QTRY_COMPARE(InputFocus(), window_->winId());
}

void DesktopWindowsTest::maximiseWorks_data() {
    QTest::addColumn<bool>("byTheBox");
    QTest::newRow("maximise box") << true;
    QTest::newRow("maximise request") << false;
}

void DesktopWindowsTest::maximiseWorks() {
    QFETCH(bool, byTheBox);
    if (!WindowManagerRuns()) {
        QSKIP("only a window manager maximises");
    }
    QVERIFY(Start());
    TfrmQuintolo& w = *window_;
    const WId id = w.winId();
    // The window manager offers maximise. It lists resizing as well, as it does for every
    // window that it may maximise; that dragging does not resize is checked by dragging.
    const QStringList offered = Atoms(id, QStringLiteral("_NET_WM_ALLOWED_ACTIONS"));
    QVERIFY2(offered.contains(QStringLiteral("_NET_WM_ACTION_MAXIMIZE_HORZ")) &&
                 offered.contains(QStringLiteral("_NET_WM_ACTION_MAXIMIZE_VERT")),
             qPrintable(offered.join(QLatin1Char(' '))));
    const std::optional<Frame> normal = SettledFrame(&w);
    QVERIFY(normal);
    const QList<std::pair<QString, QRect>> places = Places(w);

    const auto toggle = [&](bool on) {
        if (byTheBox) {
            const std::optional<TitleButtons> buttons = TitleButtonsOf(id);
            QVERIFY(buttons);
            if (buttons->maximise) {
                Click(*buttons->maximise);
            } else {
                DoubleClick(buttons->title);
            }
        } else {
            RequestMaximised(id, on);
        }
    };

    toggle(true);
    QTRY_VERIFY(Maximised(id));
    QTRY_VERIFY(w.isMaximized());
    const std::optional<Frame> maximised = SettledFrame(&w);
    QVERIFY(maximised);
    // The window fills the area; a window manager may put the frame's borders past its edges
    // (icewm), so that only the title bar stays in view.
    const QRect area = AvailableArea();
    QVERIFY2(maximised->outer() == area ||
                 (maximised->outer().contains(area) && area.contains(maximised->client) &&
                  maximised->client.width() == area.width() &&
                  maximised->client.bottom() == area.bottom()),
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                            .arg(maximised->outer().x())
                            .arg(maximised->outer().y())
                            .arg(maximised->outer().width())
                            .arg(maximised->outer().height())));
    QTRY_COMPARE(w.size(), QSizeF(QSizeF(maximised->client.size()) / Scale()).toSize());
    QVERIFY(w.clientArea()->height() > ClientSize.height());
    // The status bar lies along the bottom edge, across the whole width.
    const QRect bar = w.Statuszeile->geometry();
    QCOMPARE(bar.bottom(), w.clientArea()->height() - 1);
    QCOMPARE(bar.left(), 0);
    QCOMPARE(bar.width(), w.clientArea()->width());
    QCOMPARE(OnScreen(w.Statuszeile, QPoint(0, w.Statuszeile->height())).y(),
             maximised->client.bottom() + 1);
    // Every other control keeps its place.
    const QList<std::pair<QString, QRect>> maximisedPlaces = Places(w);
    QCOMPARE(maximisedPlaces.size(), places.size());
    for (qsizetype i = 0; i < places.size(); ++i) {
        if (places[i].first != QStringLiteral("Statuszeile")) {
            QCOMPARE(maximisedPlaces[i], places[i]);
        }
    }

    toggle(false);
    QTRY_VERIFY(!Maximised(id));
    QTRY_VERIFY(!w.isMaximized());
    QTRY_COMPARE(w.clientArea()->size(), ClientSize);
    QCOMPARE(w.clientArea()->y(), w.menuBar()->height());
    QCOMPARE(Places(w), places);
    const std::optional<Frame> restored = SettledFrame(&w);
    QVERIFY(restored);
    QCOMPARE(restored->outer(), normal->outer());
    QCOMPARE(restored->client, normal->client);
}

void DesktopWindowsTest::draggingTheFrame_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<bool>("resizes");

    const QStringList gestures{QStringLiteral("corner"), QStringLiteral("right edge"),
                               QStringLiteral("bottom edge"), QStringLiteral("size request")};
    // One row for each way to ask for a new size, three with the mouse and one by a message to the
    // window manager. The main window must withstand them all.
    for (const QString& gesture : gestures) {
        QTest::addRow("main window, %s", qPrintable(gesture))
            << QStringLiteral("main") << gesture << false;
    }
    // The same drag resizes the windows that have an ordinary frame.
    QTest::newRow("instructions window, corner")
        << QStringLiteral("instructions") << QStringLiteral("corner") << true;
    QTest::newRow("cross-out dialog, corner")
        << QStringLiteral("cross-out") << QStringLiteral("corner") << true;
}

void DesktopWindowsTest::draggingTheFrame() {
    QFETCH(QString, window);
    QFETCH(QString, gesture);
    QFETCH(bool, resizes);
    if (!WindowManagerRuns()) {
        QSKIP("only a window manager resizes");
    }
    QVERIFY(Start());
    std::optional<Frame> before;
    std::optional<Frame> after;
    const auto drag = [&](QWidget* target) {
        before = SettledFrame(target);
        QVERIFY(before);
        const QRect outer = before->outer();
        const QPoint by(120, 90);
        if (gesture == QStringLiteral("corner")) {
            // Where the frame has no border of its own, the window manager takes the drag just
            // outside it (metacity, mutter).
            const QPoint corner =
                outer.bottomRight() + (before->extents.right() == 0 ? QPoint(3, 3) : -QPoint(2, 1));
            Drag(corner, corner + by);
        } else if (gesture == QStringLiteral("right edge")) {
            const QPoint edge(outer.right(), outer.center().y());
            Drag(edge, edge + QPoint(by.x(), 0));
        } else if (gesture == QStringLiteral("bottom edge")) {
            const QPoint edge(outer.center().x(), outer.bottom());
            Drag(edge, edge + QPoint(0, by.y()));
        } else {
            RequestSize(target->winId(), before->client.size() + QSize(by.x(), by.y()));
        }
        QTest::qWait(300);
        after = SettledFrame(target);
    };
    if (window == QStringLiteral("main")) {
        drag(window_.get());
        QVERIFY(!window_->isMaximized());
        QCOMPARE(window_->clientArea()->size(), ClientSize);
    } else {
        ModalScript script;
        script.then([&](QWidget* modal) {
            CloseOnFailure closer(modal);
            drag(modal);
            modal->close();
        });
        window == QStringLiteral("instructions") ? ZeigeAnleitung() : (void)FrageSpalte();
    }
    QVERIFY(before && after);
    QCOMPARE(after->client.size() != before->client.size(), resizes);
    // Under fluxbox the edges move the window: they are no handles for resizing there.
    if (gesture.endsWith(QStringLiteral("edge")) &&
        WindowManagerName() == QStringLiteral("fluxbox")) {
        return;
    }
    QCOMPARE(after->outer().topLeft(), before->outer().topLeft());
}

void DesktopWindowsTest::closeCommandAsks_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("ok");
    // Three ways to close with two answers each make six rows.
    for (const char* way : {"close box", "close request", "Alt+F4"}) {
        QTest::addRow("%s, OK", way) << QString::fromLatin1(way) << true;
        QTest::addRow("%s, Abbrechen", way) << QString::fromLatin1(way) << false;
    }
}

void DesktopWindowsTest::closeCommandAsks() {
    QFETCH(QString, way);
    QFETCH(bool, ok);
    if (!WindowManagerRuns()) {
        QSKIP("the close command is the window manager's");
    }
    QVERIFY(Start());
    TfrmQuintolo& w = *window_;
    const WId id = w.winId();
    // Mid-turn, with a die marked, so that there is something to lose.
    QVERIFY(WRolls());
    QTRY_VERIFY(!w.Wuerfelreihe->Rollt());
    Click(OnScreen(w.Wuerfelreihe->Wuerfel(1), w.Wuerfelreihe->Wuerfel(1)->rect().center()));
    QTest::qWait(200);
    const QStringList before = Snapshot(w);
    QVERIFY2(before.join(QLatin1Char('\n')).contains(QStringLiteral("#ff0000")), "a die is marked");
    const std::optional<Frame> frame = SettledFrame(&w);
    QVERIFY(frame);

    QString title;
    QString text;
    script_->then([&](QWidget* box) {
        CloseOnFailure closer(box);
        title = box->windowTitle();
        text = messageText(box);
        // Centred however it was asked for, though a window manager places a box that comes
        // from its own close command beside the window (mutter, metacity).
        const std::optional<Frame> boxFrame = SettledFrame(box);
        QVERIFY(boxFrame);
        CheckPlaced(*boxFrame, std::nullopt, Scale());
        QTRY_COMPARE(InputFocus(), box->winId());
        Keys({ok ? QStringLiteral("Return") : QStringLiteral("Escape")});
    });
    if (way == QStringLiteral("close box")) {
        const std::optional<TitleButtons> buttons = TitleButtonsOf(id);
        QVERIFY(buttons);
        Click(buttons->close);
    } else if (way == QStringLiteral("close request")) {
        RequestClose(id);
    } else {
        Keys({QStringLiteral("alt+F4")});
    }
    QTRY_COMPARE(script_->pending(), 0);
    QCOMPARE(title, QStringLiteral("Bestätigen"));
    QCOMPARE(text, QStringLiteral("Wollen Sie das Spiel wirklich beenden?"));
    if (ok) {
        QTRY_VERIFY(!w.isVisible());
        QTRY_VERIFY(!FrameOf(id));
        return;
    }
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QTest::qWait(300);
    QVERIFY(w.isVisible());
    QCOMPARE(Snapshot(w), before);
    const std::optional<Frame> still = SettledFrame(&w);
    QVERIFY(still);
    QCOMPARE(still->outer(), frame->outer());
    QTRY_COMPARE(InputFocus(), id);
}

// A box stands where it belongs from the moment it shows: watched from outside, its window never
// moves before the player answers it. (The first window of the game, the names dialog, has shown
// by then: a window manager that frames a box otherwise than it announced has framed one.)
void DesktopWindowsTest::boxesStandStillFromTheStart_data() {
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("answer");
    QTest::newRow("About box") << QStringList{QStringLiteral("alt+h"), QStringLiteral("i")}
                               << QStringLiteral("Info") << QStringList{QStringLiteral("Return")};
    QTest::newRow("close query") << QStringList{QStringLiteral("alt+s"), QStringLiteral("b")}
                                 << QString::fromUtf8("Bestätigen")
                                 << QStringList{QStringLiteral("Escape")};
}

void DesktopWindowsTest::boxesStandStillFromTheStart() {
    QFETCH(QStringList, keys);
    QFETCH(QString, title);
    QFETCH(QStringList, answer);
    QVERIFY(Start());
    // The first box of its kind and the one after.
    for (int time = 1; time <= 2; ++time) {
        QProcess watch;
        watch.start(QStringLiteral(FRAME_WATCH), {title, QStringLiteral("10000")});
        QVERIFY(watch.waitForReadyRead(5000));
        QCOMPARE(watch.readLine().trimmed(), QByteArray("watching"));
        QPoint settled;
        script_->then([&](QWidget* box) {
            CloseOnFailure closer(box);
            const std::optional<Frame> frame = SettledFrame(box);
            QVERIFY(frame);
            settled = frame->client.topLeft();
            QTRY_COMPARE(InputFocus(), box->winId());
            Keys(answer);
        });
        Keys(keys);
        QTRY_COMPARE(script_->pending(), 0);
        QVERIFY(watch.waitForFinished(12000));
        QCOMPARE(watch.exitCode(), 0);
        const QList<QByteArray> places = watch.readAllStandardOutput().trimmed().split('\n');
        QVERIFY2(!places.isEmpty() && !places.front().isEmpty(), "the watch saw the box");
        for (const QByteArray& place : places) {
            const QList<QByteArray> seen = place.split(' ');
            QCOMPARE(seen.size(), 2);
            const QPoint at(seen[0].toInt(), seen[1].toInt());
            // kwin shows every new window, another program's too, at the screen's corner for a
            // few milliseconds before it places it.
            if (&place == &places.front() && at.isNull() && WindowManagerName() == "kwin") {
                continue;
            }
            QVERIFY2(at == settled,
                     qPrintable(QStringLiteral("box %1: shown at %2, settled at %3,%4")
                                    .arg(time)
                                    .arg(QString::fromLatin1(places.join(" -> ")))
                                    .arg(settled.x())
                                    .arg(settled.y())));
        }
        QTRY_VERIFY(!QApplication::activeModalWidget());
    }
}

void DesktopWindowsTest::boxesStandForTheMainWindow_data() {
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("answer");
    QTest::addColumn<bool>("elsewhere");
    const QStringList about{QStringLiteral("alt+h"), QStringLiteral("i")};
    const QStringList query{QStringLiteral("alt+s"), QStringLiteral("b")};
    QTest::newRow("About box") << about << QStringList{QStringLiteral("Return")} << false;
    QTest::newRow("instructions window")
        << QStringList{QStringLiteral("F1")}
        << QStringList{QStringLiteral("Tab"), QStringLiteral("Return")} << false;
    QTest::newRow("close query, Abbrechen")
        << query << QStringList{QStringLiteral("Escape")} << false;
    // As a pager does it while the player works in another program; the player then comes back
    // by a click on the main window.
    QTest::newRow("About box, minimised while another program has the keyboard")
        << about << QStringList{QStringLiteral("Return")} << true;
    QTest::newRow("close query, minimised while another program has the keyboard")
        << query << QStringList{QStringLiteral("Escape")} << true;
}

void DesktopWindowsTest::boxesStandForTheMainWindow() {
    QFETCH(QStringList, keys);
    QFETCH(QStringList, answer);
    QFETCH(bool, elsewhere);
    if (!WindowManagerRuns()) {
        QSKIP("only a window manager minimises");
    }
    QVERIFY(Start());
    const WId main = window_->winId();
    WId transientFor = 0;
    bool cameBack = false;
    std::optional<OtherProgram> other;
    script_->then([&](QWidget* box) {
        CloseOnFailure closer(box);
        QVERIFY(SettledFrame(box));
        transientFor = TransientFor(box->winId());
        QTRY_COMPARE(InputFocus(), box->winId());
        if (elsewhere) {
            QVERIFY2(other.emplace().clickInto(), "the player is in another program");
        }
        // Minimised where the window manager lets it, the box comes back when the player
        // clicks the main window: with no task bar, nothing else would bring it back.
        RequestMinimised(box->winId());
        if (!QTest::qWaitFor([&] { return !FrameOf(box->winId()); }, 2000)) {
            qInfo("the window manager does not minimise this box");
        } else {
            const std::optional<Frame> frame = SettledFrame(window_.get());
            QVERIFY(frame);
            // An empty spot beside the roll button.
            Click(OnScreen(window_->clientArea(), QPoint(400, 110)));
        }
        cameBack = QTest::qWaitFor([&] { return FrameOf(box->winId()).has_value(); }, 5000);
        QVERIFY(cameBack);
        // Back on the screen; a window manager that brings the box back itself may leave the
        // keyboard with the program the player came from (icewm), and the player clicks into
        // the box.
        if (elsewhere && !QTest::qWaitFor([&] { return InputFocus() == box->winId(); }, 1000)) {
            const std::optional<TitleButtons> title = TitleButtonsOf(box->winId());
            QVERIFY(title);
            Click(title->title);
        }
        QTRY_COMPARE(InputFocus(), box->winId());
        Keys(answer);
    });
    Keys(keys);
    QTRY_COMPARE(script_->pending(), 0);
    // The instructions window is an ordinary window of its own, with a minimise box.
    if (QByteArray(QTest::currentDataTag()) != "instructions window") {
        QCOMPARE(transientFor, main);
    }
    QVERIFY(cameBack);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QTRY_COMPARE(InputFocus(), main);
    QVERIFY2(WRolls(), "W rolls after the box");
}

// The offer of the last game comes before any other window of the game: minimised, with no task
// bar and no window of the game to turn to, it would leave the player nothing to bring it back by.
void DesktopWindowsTest::resumeBoxCannotBeLost_data() {
    QTest::addColumn<bool>("elsewhere");
    QTest::newRow("minimised with the keyboard on it") << false;
    // As a pager does it while the player works in another program: the game is not told that
    // the player left it, nor that the player comes back.
    QTest::newRow("minimised while another program has the keyboard") << true;
}

void DesktopWindowsTest::resumeBoxCannotBeLost() {
    QFETCH(bool, elsewhere);
    if (!WindowManagerRuns()) {
        QSKIP("only a window manager minimises");
    }
    std::optional<OtherProgram> other;
    ModalScript script;
    bool cameBack = false;
    script.then([&](QWidget* box) {
        CloseOnFailure closer(box);
        QVERIFY(SettledFrame(box));
        QTRY_COMPARE(InputFocus(), box->winId());
        if (elsewhere) {
            QVERIFY2(other.emplace().clickInto(), "the player is in another program");
        }
        RequestMinimised(box->winId());
        if (!QTest::qWaitFor([&] { return !FrameOf(box->winId()); }, 2000)) {
            qInfo("the window manager does not minimise this box");
        }
        // Nothing done: there is nothing the player could do.
        cameBack = QTest::qWaitFor([&] { return FrameOf(box->winId()).has_value(); }, 5000);
        QVERIFY(cameBack);
        // Back on the screen; a window manager may leave the keyboard with the program the
        // player is in (icewm, mutter), and the player clicks into the box.
        if (elsewhere && !QTest::qWaitFor([&] { return InputFocus() == box->winId(); }, 1000)) {
            const std::optional<TitleButtons> title = TitleButtonsOf(box->winId());
            QVERIFY(title);
            Click(title->title);
        }
        QTRY_COMPARE(InputFocus(), box->winId());
        Keys({QStringLiteral("Return")});
    });
    ParkPointer();
    FrageFortsetzen();
    QTRY_COMPARE(script.pending(), 0);
    QVERIFY(cameBack);
    QTRY_VERIFY(!QApplication::activeModalWidget());
}

QTEST_MAIN(DesktopWindowsTest)
void DesktopWindowsTest::windowsStayOnAShrinkingScreen_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QSize>("screen");

    // At scale 1 the main window's frame (about 528 x 532 at 221,145) is too tall for the
    // smallest screen, moves up on the middle one and stays where it is on the largest; the
    // instructions window's (about 546 x 400 at 200,108) moves left and up on the smallest.
    for (const char* window : {"main", "instructions"}) {
        QTest::addRow("%s, 640 x 480", window) << QString::fromLatin1(window) << QSize(640, 480);
        QTest::addRow("%s, 800 x 600", window) << QString::fromLatin1(window) << QSize(800, 600);
        QTest::addRow("%s, 1024 x 768", window) << QString::fromLatin1(window) << QSize(1024, 768);
    }
}

void DesktopWindowsTest::windowsStayOnAShrinkingScreen() {
    QFETCH(QString, window);
    QFETCH(QSize, screen);
    const QSize original = ScreenSize();
    // The screen as it was for the tests after this one, whatever happens here.
    const auto restore = qScopeGuard([original] {
        if (!ResizeScreen(original)) {
            qWarning("the screen did not take its size back");
        }
    });
    QVERIFY(Start());
    // Each window once the screen is smaller: the frame on the screen where it fits, its
    // top-left corner on it where it does not, and in either case moved no further than that
    // from where the game put it.
    const auto onTheSmallerScreen = [&](const std::vector<std::pair<QWidget*, QPoint>>& windows) {
        for (const auto& [shown, at] : windows) {
            QVERIFY(SettledFrame(shown));
        }
        // Long after the windows came up, when the game no longer places a window it has just
        // shown.
        QTest::qWait(2000);
        QVERIFY2(ResizeScreen(screen), "xrandr made the screen smaller");
        for (const auto& [shown, at] : windows) {
            QTest::qWait(300);
            const std::optional<Frame> frame = SettledFrame(shown);
            QVERIFY(frame);
            CheckPlaced(*frame, at, Scale());
            if (QTest::currentTestFailed()) {
                qWarning("%s", qPrintable(shown->objectName()));
                return;
            }
        }
    };
    if (window == QStringLiteral("main")) {
        onTheSmallerScreen({{window_.get(), MainWindowAt}});
        return;
    }
    ModalScript script;
    script.then([&](QWidget* modal) {
        CloseOnFailure closer(modal);
        onTheSmallerScreen({{modal, SecondaryWindowAt}, {window_.get(), MainWindowAt}});
        modal->close();
    });
    ZeigeAnleitung();
}

#include "tst_desktop_windows.moc"
