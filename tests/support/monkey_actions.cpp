#include "support/monkey_actions.h"

#include "support/monkey_input.h"
#include "support/monkey_time.h"
#include "ui/main_window.h"
#include "ui/main_window_layout.h"

#include <QApplication>
#include <QMenu>
#include <QPointer>

#include <algorithm>

namespace quintolo::test {

namespace {

// A point of the grid, in the grid's coordinates, for a cell address that may lie beyond the
// cells (column -1 or 9, row -1 or 17): there it lies just outside the grid.
QPoint GridPoint(const TStringGrid& grid, int col, int row) {
    const QRect client = grid.contentsRect();
    constexpr int stepX = TStringGrid::ColWidth + TStringGrid::GridLine;
    constexpr int stepY = TStringGrid::RowHeight + TStringGrid::GridLine;
    const int line = row <= 0 ? row : row - grid.TopRow() + 1;
    int x = client.left() + col * stepX + stepX / 2;
    int y = client.top() + line * stepY + stepY / 2;
    // Beyond the cells the computed position is replaced by one 4 pixels outside the widget,
    // whatever the scroll position.
    if (col < 0) {
        x = -4;
    } else if (col > 8) {
        x = grid.width() + 4;
    }
    if (row < 0) {
        y = -4;
    } else if (row > 16) {
        y = grid.height() + 4;
    }
    return QPoint(x, y);
}

// The menu item of an Alt+letter menu, chosen with its letter while the menu is open.
void MenuByKeys(MonkeyContext& c, TfrmQuintolo& w, Qt::Key menu, Qt::Key item) {
    KeyOn(&w, menu, Qt::AltModifier);
    // The letter has to go to the open popup, not to the main window. If Alt+letter opened none,
    // the letter is not sent at all, as the window could take it as a key of its own.
    if (QWidget* popup = QApplication::activePopupWidget()) {
        KeyOn(popup, item);
    } else {
        c.Note(QStringLiteral("(no menu opened)"));
    }
}

bool GameOver(const TfrmQuintolo& w) {
    // The end of the game is read from the button: shown but disabled. isHidden is true only for a
    // widget hidden itself, so a window that is not on the screen does not change the answer.
    return !w.btnNaechster->isHidden() && !w.btnNaechster->isEnabled();
}

// A click; in real time its button may stay down a while, and the program runs meanwhile.
void Click(QWidget* widget, QPoint at, const MonkeyEvent& e) {
    if (e.hold == 0) {
        ClickOn(widget, at, e.button, e.modifiers);
        return;
    }
    // The wait runs the event loop, which may destroy the widget; the release then has no target
    // and is only accounted for.
    const QPointer<QWidget> alive = widget;
    PressOn(widget, at, e.button, e.modifiers);
    RealWait(static_cast<int>(e.hold));
    if (alive) {
        ReleaseOn(widget, at, e.button, e.modifiers);
    } else {
        ReleasedElsewhere(e.button);
    }
}

// What a left click on a cell must pick: a play cell's row, or with Shift the row of the
// current cell, which stays; a fixed cell and the other buttons pick nothing.
void ExpectPick(MonkeyContext& c, const TStringGrid& grid, int col, int row, Qt::MouseButton button,
                Qt::KeyboardModifiers modifiers) {
    const bool playCell = col >= 1 && col <= 8 && row >= 1 && row <= 16;
    if (button != Qt::LeftButton || !playCell) {
        c.clickPicks = -1;
    } else {
        // With Shift, a click on row 5 while row 3 is current must pick row 3. The row is read
        // now, before the click can change it.
        c.clickPicks = modifiers & Qt::ShiftModifier ? grid.Row() : row;
    }
    c.clickNote = QStringLiteral("cell %1,%2").arg(col).arg(row);
}

// What a greedy player would pick: the most points, an upper row only when it helps
// towards the bonus, and a further five of a kind into its row.
int BestRow(const Spielstand& s, const TStringGrid& grid, int col) {
    const TWertung& column = s.Wertung[s.Spieler];
    // Row 12 is the answer when no row gets a value above -1, even if it is already filled or out
    // of view.
    int best = 12, bestValue = -1;
    for (int r = 1; r <= 13; ++r) {
        const std::int32_t v = column.Zeilen[static_cast<std::size_t>(r)];
        int value = -1;
        // A negative entry marks a row that is still open.
        if (v < 0) {
            value = r == 12 ? (IstQuintolo(s.Wurf) ? 50 : 0) : BerechnePunkte(s.Wurf, r);
            if (r <= 6) {
                // The weight depends on the points against the row number: in row 5, 20 points
                // count as 50, 15 as 30 and 10 as 0. A result such as 2 - 10 = -8 in row 1 stays
                // below the starting value and is never chosen.
                value += value >= 4 * r ? 30 : value >= 3 * r ? 15 : -10;
            }
        } else if (r == 12 && v == 50 && IstQuintolo(s.Wurf)) {
            value = 100;
        }
        // On a tie the lower row number stays. A row scrolled out of view has an empty rectangle
        // and cannot be clicked, so it is passed over.
        if (value > bestValue && !grid.cellRect(col, r).isEmpty()) {
            best = r;
            bestValue = value;
        }
    }
    return best;
}

void ClickOpenRow(MonkeyContext& c, TfrmQuintolo& w, const MonkeyEvent& e) {
    TStringGrid* grid = w.StringGrid1;
    const Spielstand& s = w.Spiel;
    // Column 0 in the event stands for the current player's column. Another column may be clicked,
    // but the open rows are still those of the current player.
    const int col = e.a == 0 ? s.Spieler : e.a;
    std::vector<int> rows;
    if (e.b >= 0) {
        for (int r = 1; r <= 13; ++r) {
            if (s.Wertung[s.Spieler].Zeilen[static_cast<std::size_t>(r)] < 0 &&
                !grid->cellRect(col, r).isEmpty()) {
                rows.push_back(r);
            }
        }
    }
    // -2 asks for the greedy choice; any other negative number leaves the list empty and gives row
    // 12. Otherwise the number wraps round the list: with rows 2, 5 and 9 open, 4 % 3 = 1 gives
    // row 5.
    const int row = e.b == -2      ? BestRow(s, *grid, col)
                    : rows.empty() ? 12
                                   : rows[static_cast<std::size_t>(e.b) % rows.size()];
    c.Note(QStringLiteral("(cell %1,%2)").arg(col).arg(row));
    ExpectPick(c, *grid, col, row, Qt::LeftButton, Qt::NoModifier);
    Click(grid, grid->cellRect(col, row).center(), e);
}

// Loaded dice: faces that a roll could have left, as the game decided them, shown and in Wurf.
void Load(TfrmQuintolo& w, const std::array<int, 5>& faces) {
    for (int i = 1; i <= 5; ++i) {
        const auto face = static_cast<std::uint8_t>(faces[static_cast<std::size_t>(i - 1)]);
        w.Wuerfelreihe->Wuerfel(i)->setValue(face);
        w.Spiel.Wurf[static_cast<std::size_t>(i - 1)] = face;
        w.Spiel.Ziel[static_cast<std::size_t>(i - 1)] = face;
    }
    w.Merken();
}

void LuckyPick(MonkeyContext& c, TfrmQuintolo& w, const MonkeyEvent& e) {
    const Spielstand& s = w.Spiel;
    std::vector<int> upper;
    for (int r = 1; r <= 6; ++r) {
        if (s.Wertung[s.Spieler].Zeilen[static_cast<std::size_t>(r)] < 0) {
            upper.push_back(r);
        }
    }
    // Five of a kind for row 12 (e.b from 6 up) needs no open upper row; the other picks do.
    if (w.Wuerfelreihe->Rollt() || s.Gewertet || (upper.empty() && e.b < 6)) {
        c.Note(QStringLiteral("(no pick to be made)"));
        return;
    }
    if (e.b >= 6) {
        // Maps 6, 7 and 8 to the faces 4, 5 and 6, so e.b must not go above 8 here.
        const int f = e.b - 2;
        Load(w, {f, f, f, f, f});
        ExpectPick(c, *w.StringGrid1, s.Spieler, 12, Qt::LeftButton, Qt::NoModifier);
        ClickOn(w.StringGrid1, w.StringGrid1->cellRect(s.Spieler, 12).center());
        return;
    }
    const int f = upper[static_cast<std::size_t>(e.b) % upper.size()];
    // The next face, with 6 going round to 1, so it always differs from f: an f of 6 gives 6 6 6 6
    // 1, or five sixes when e.a is 5.
    const int g = f % 6 + 1;
    Load(w, {f, f, f, f, e.a == 5 ? f : g});
    c.Note(QStringLiteral("(dice %1 %1 %1 %1 %2, cell %3,%1)")
               .arg(f)
               .arg(e.a == 5 ? f : g)
               .arg(s.Spieler));
    const QRect cell = w.StringGrid1->cellRect(s.Spieler, f);
    // The dice keep their loaded faces even when no click follows.
    if (cell.isEmpty()) {
        c.Note(QStringLiteral("(the cell is scrolled out of view)"));
        return;
    }
    ExpectPick(c, *w.StringGrid1, s.Spieler, f, Qt::LeftButton, Qt::NoModifier);
    ClickOn(w.StringGrid1, cell.center());
}

// What raises a modal window while the button is held.
void OpenWhileHeld(MonkeyContext& c, TfrmQuintolo& w, const MonkeyEvent& e) {
    // These cases work with keys or close calls, not with clicks, because the left button is
    // already down.
    switch (HeldOpener(e.c)) {
    case HeldOpener::F1:
        KeyOn(&w, Qt::Key_F1);
        break;
    case HeldOpener::Instructions:
        MenuByKeys(c, w, Qt::Key_H, Qt::Key_S);
        break;
    case HeldOpener::Info:
        MenuByKeys(c, w, Qt::Key_H, Qt::Key_I);
        break;
    case HeldOpener::Quit:
        MenuByKeys(c, w, Qt::Key_S, Qt::Key_B);
        break;
    case HeldOpener::NewGame:
        MenuByKeys(c, w, Qt::Key_S, Qt::Key_N);
        break;
    case HeldOpener::CloseBox:
        w.close();
        break;
    case HeldOpener::CloseRequest:
        CloseFromOutside(&w);
        break;
    case HeldOpener::KeyPick:
        KeyOn(&w, Qt::Key(e.key), e.modifiers);
        break;
    }
}

// The left button goes down on a play cell and stays down while a modal window opens; the
// modal window takes the release, or the release comes once it has gone, or never.
void HeldPress(MonkeyContext& c, TfrmQuintolo& w, const MonkeyEvent& e) {
    TStringGrid* grid = w.StringGrid1;
    const int col = e.a == 0 ? w.Spiel.Spieler : e.a;
    const QRect cell = grid->cellRect(col, e.b);
    if (cell.isEmpty()) {
        c.Note(QStringLiteral("(the cell is scrolled out of view)"));
        return;
    }
    ++c.counts.heldPresses;
    const QPoint at = cell.center();
    c.Note(QStringLiteral("(cell %1,%2)").arg(col).arg(e.b));
    PressOn(grid, at);
    if (e.hold > 0) {
        RealWait(static_cast<int>(e.hold)); // the grid's drag steps run meanwhile
    }
    const HeldRelease release = HeldRelease(e.d);
    bool released = false;
    if (release == HeldRelease::OnModal || release == HeldRelease::OnBlocked) {
        // The hook refers to local variables, so it must be cleared before this function returns.
        // It is set before the opener, as the modal window may come and go within that call.
        c.whileModal = [&](QWidget* modal) {
            released = true;
            if (release == HeldRelease::OnModal) {
                c.Note(QStringLiteral("release on '%1'").arg(modal->windowTitle()));
                ReleaseOn(modal, modal->rect().center());
            } else {
                c.Note(QStringLiteral("release on the main window"));
                ReleaseOn(grid, at);
            }
        };
    }
    const int modalsBefore = c.counts.modals;
    OpenWhileHeld(c, w, e);
    c.whileModal = nullptr;
    // An unchanged count means that nothing opened. The button still has to come up, or the next
    // event would start with it held down.
    if (c.counts.modals == modalsBefore) {
        c.Note(QStringLiteral("(no modal window opened: released on the cell)"));
        ReleaseOn(grid, at);
        return;
    }
    ++c.counts.swallowedReleases;
    if (release == HeldRelease::Late) {
        ++c.counts.lateReleases;
        c.Note(QStringLiteral("release on the cell"));
        // Only the picks added by the release itself are copied. A position is kept rather than an
        // iterator, because the list may grow and move during the release.
        const std::size_t before = c.picks.size();
        ReleaseOn(grid, at);
        c.picksOnLateRelease.assign(c.picks.begin() + static_cast<std::ptrdiff_t>(before),
                                    c.picks.end());
    } else if (!released) {
        // Covers a release that never comes, and a planned release on a modal window or blocked
        // window whose hook did not run.
        ReleasedElsewhere(Qt::LeftButton);
    }
}

void Perform(MonkeyContext& c, TfrmQuintolo& w, const MonkeyEvent& e) {
    TStringGrid* grid = w.StringGrid1;
    switch (e.action) {
    case MonkeyAction::Start:
        break;
    case MonkeyAction::ClickCell:
    case MonkeyAction::DoubleClickCell: {
        const QRect cell = grid->cellRect(e.a, e.b);
        if (cell.isEmpty()) {
            c.Note(QStringLiteral("(the cell is scrolled out of view)"));
            break;
        }
        const QPoint at(std::clamp(cell.center().x() + e.c, cell.left(), cell.right()),
                        std::clamp(cell.center().y() + e.d, cell.top(), cell.bottom()));
        if (e.action == MonkeyAction::ClickCell) {
            ExpectPick(c, *grid, e.a, e.b, e.button, e.modifiers);
            Click(grid, at, e);
        } else {
            // The second press of a double click picks nothing, unless a modal window that
            // the first pick opened has made two single clicks of it.
            ExpectPick(c, *grid, e.a, e.b, Qt::LeftButton, Qt::NoModifier);
            const int modalsBefore = c.modalsThisAction;
            DoubleClickOn(grid, at);
            c.pickedTwice = c.modalsThisAction > modalsBefore;
        }
        break;
    }
    case MonkeyAction::ClickOpenRow:
        ClickOpenRow(c, w, e);
        break;
    case MonkeyAction::DragCell: {
        const QRect from = grid->cellRect(e.a, e.b);
        if (from.isEmpty()) {
            c.Note(QStringLiteral("(the cell is scrolled out of view)"));
            break;
        }
        PressOn(grid, from.center());
        MoveOn(grid, GridPoint(*grid, e.c, e.d));
        if (e.hold > 0) {
            RealWait(static_cast<int>(e.hold)); // beyond the cells the drag steps on its own
        }
        ReleaseOn(grid, GridPoint(*grid, e.c, e.d));
        break;
    }
    case MonkeyAction::ClickDie:
        Click(w.Wuerfelreihe->Wuerfel(e.a), QPoint(33, 33), e);
        break;
    case MonkeyAction::DoubleClickDie:
        DoubleClickOn(w.Wuerfelreihe->Wuerfel(e.a), QPoint(33, 33));
        break;
    case MonkeyAction::ClickButton:
        Click(w.clientArea(), MainWindowLayout::TurnButton.topLeft() + QPoint(e.a, e.b), e);
        break;
    case MonkeyAction::DoubleClickButton:
        DoubleClickOn(w.clientArea(), MainWindowLayout::TurnButton.topLeft() + QPoint(e.a, e.b));
        break;
    case MonkeyAction::ClickAt:
        ClickOn(w.clientArea(), QPoint(e.a, e.b), e.button);
        break;
    case MonkeyAction::Key:
        if (e.modifiers & Qt::AltModifier) {
            ++c.counts.accessKeys;
        }
        KeyOn(&w, Qt::Key(e.a), e.modifiers);
        break;
    case MonkeyAction::NewGame:
        if (e.a == 0) {
            w.mnuNeu->trigger();
        } else {
            MenuByKeys(c, w, Qt::Key_S, Qt::Key_N);
        }
        break;
    case MonkeyAction::NewGameIfOver:
        if (GameOver(w)) {
            c.Note(QStringLiteral("(the game is over: new game)"));
            w.mnuNeu->trigger();
        }
        break;
    case MonkeyAction::TryClose:
        if (e.a == 0) {
            w.mnuBeenden->trigger();
        } else if (e.a == 1) {
            MenuByKeys(c, w, Qt::Key_S, Qt::Key_B);
        } else {
            w.close();
        }
        break;
    case MonkeyAction::Help:
        if (e.a == 0) {
            KeyOn(&w, Qt::Key_F1);
        } else {
            MenuByKeys(c, w, Qt::Key_H, Qt::Key_I);
        }
        break;
    case MonkeyAction::LoadDice:
        if (w.Wuerfelreihe->Rollt()) {
            c.Note(QStringLiteral("(the dice roll: not loaded)"));
            break;
        }
        Load(w, {LoadedFace(e, 1), LoadedFace(e, 2), LoadedFace(e, 3), LoadedFace(e, 4),
                 LoadedFace(e, 5)});
        break;
    case MonkeyAction::LuckyPick:
        LuckyPick(c, w, e);
        break;
    case MonkeyAction::HeldPress:
        HeldPress(c, w, e);
        break;
    }
}

} // namespace

void PerformMonkeyAction(MonkeyContext& c, TfrmQuintolo& w, const MonkeyEvent& e) {
    Perform(c, w, e);
}

int PlayOnQuickly(MonkeyContext& c, TfrmQuintolo& w, int turnsLeft) {
    StepDiceAtEveryPass(w);
    const Spielstand& s = w.Spiel;
    const auto left = [&s] {
        // Counts the current turn too: in round 12 with three players and player 2 to move, (13 -
        // 12) * 3 + 3 - 2 + 1 = 5 turns are left.
        return (13 - s.Runde) * s.Spielerzahl + s.Spielerzahl - s.Spieler + 1;
    };
    int turns = 0;
    while (left() > turnsLeft && !GameOver(w)) {
        // Moves the test's clock on by hand and lets the dice take their steps. The limit of 100
        // passes keeps a roll that does not end from hanging the test.
        for (int pass = 0; pass < 100 && w.Wuerfelreihe->Rollt(); ++pass) {
            c.now += 100;
            QCoreApplication::processEvents();
        }
        MonkeyEvent pick;
        pick.action = MonkeyAction::ClickOpenRow;
        pick.b = -2;
        // The first attempt is the greedy one; the 13 that follow use the numbers 0 to 12, enough
        // to reach every open row in view even when all 13 are open. It stops as soon as a row is
        // scored.
        for (int attempt = 0; attempt < 14 && !w.Spiel.Gewertet; ++attempt) {
            ClickOpenRow(c, w, pick);
            pick.b = attempt;
        }
        // No attempt scored, so the turn cannot be passed on; leaving here avoids an endless loop,
        // and the returned count covers only the finished turns.
        if (!w.Spiel.Gewertet) {
            break;
        }
        KeyOn(&w, Qt::Key_N);
        ++turns;
    }
    return turns;
}

} // namespace quintolo::test
