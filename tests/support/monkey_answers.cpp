#include "support/monkey_answers.h"

#include "controls/bit_button.h"
#include "controls/digit_field.h"
#include "dialogs/about_box.h"
#include "dialogs/cross_out_dialog.h"
#include "dialogs/instructions_window.h"
#include "dialogs/names_dialog.h"
#include "game/row_rules.h"
#include "game/score_sheet.h"
#include "support/modal.h"
#include "support/monkey_input.h"
#include "support/monkey_time.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMessageBox>

#include <utility>
#include <vector>

namespace quintolo::test {

namespace {

// The space in the pool means that a drawn name can begin or end with one, or hold nothing else,
// even outside the cases that RandomName makes on purpose.
const QString NameLetters = QStringLiteral("AaBbCcEeLlMmNnOoSsTtZz äöüß");

// One draw settles the shape: 0 to 4 gives one to three spaces and nothing else, 5 to 9 a name
// with a space on both sides, the rest the letters as drawn. The lengths start at 1, so the result
// is never empty.
QString RandomName(MonkeyContext& c) {
    const int r = c.Below(100);
    if (r < 5) {
        return QString(1 + c.Below(3), QLatin1Char(' '));
    }
    QString name;
    const int length = 1 + c.Below(7);
    for (int i = 0; i < length; ++i) {
        name += NameLetters.at(c.Below(static_cast<int>(NameLetters.size())));
    }
    if (r < 10) {
        name = QLatin1Char(' ') + name + QLatin1Char(' ');
    }
    return name;
}

// How many fields get a name: mostly one to three players, now and then none or up to eight.
int PlayersToName(MonkeyContext& c) {
    // The limits add up: 5 in 100 name nobody, 65 one player, 15 two, 7 three, 4 four and 4
    // between five and eight. The last draw ends at 5 + 3 = 8, the number of fields AnswerNames
    // reads back.
    const int r = c.Below(100);
    if (r < 5) {
        return 0;
    }
    if (r < 70) {
        return 1;
    }
    if (r < 85) {
        return 2;
    }
    if (r < 92) {
        return 3;
    }
    if (r < 96) {
        return 4;
    }
    return 5 + c.Below(4);
}

// Seats count from 1. The field is clicked before the typing, so that the keys find it focused, as
// they would for a player.
void TypeName(MonkeyContext& c, TfrmNamen* dialog, int seat) {
    QLineEdit* field = dialog->edit(seat);
    const QString name = RandomName(c);
    c.Note(QStringLiteral("type '%1' into field %2").arg(name).arg(seat));
    ClickOn(field);
    TypeOn(field, name);
}

void AnswerNames(MonkeyContext& c, TfrmNamen* dialog) {
    if (TfrmQuintolo* w = c.Window()) {
        // A new game has just built its dice and seeded their generator from the clock.
        c.diceSeed = static_cast<std::uint32_t>(c.answers());
        w->Saeen(c.diceSeed);
        if (!c.realTime) {
            StepDiceAtEveryPass(*w);
        }
    }
    QObject::connect(dialog, &QDialog::finished, dialog, [&c, dialog] {
        for (int n = 1; n <= 8; ++n) {
            c.names[static_cast<std::size_t>(n - 1)] = dialog->edit(n)->text();
        }
        ++c.namesDialogs;
        ++c.counts.gamesStarted;
    });

    const int players = PlayersToName(c);
    const int gap = players >= 3 && c.Percent(15) ? 2 + c.Below(players - 2) : 0;
    for (int seat = 1; seat <= players; ++seat) {
        if (seat != gap) {
            TypeName(c, dialog, seat);
        }
    }
    for (int attempt = 0; attempt < 6 && dialog->isVisible(); ++attempt) {
        if (attempt > 0 && c.Percent(60)) {
            TypeName(c, dialog, 1);
        }
        const int r = c.Below(100);
        if (r < 45) {
            c.Note(QStringLiteral("click OK"));
            ClickOn(dialog->btnOK);
        } else if (r < 75) {
            c.Note(QStringLiteral("key Enter"));
            KeyOn(dialog, Qt::Key_Return);
        } else if (r < 88) {
            c.Note(QStringLiteral("close box"));
            dialog->close();
        } else {
            c.Note(QStringLiteral("key Escape, then Enter"));
            KeyOn(dialog, Qt::Key_Escape);
            KeyOn(dialog, Qt::Key_Return);
        }
    }
    if (dialog->isVisible()) {
        c.Note(QStringLiteral("close box"));
        dialog->close();
    }
}

// The rows of the current player's column that still hold a value below 0, the mark of an open
// row. Row 12 is passed over, so at most twelve rows come back. The list is empty without a window
// or with a player outside 1 to 8, which also keeps the index into Wertung in range; a caller has
// to test for empty before it draws from the list.
std::vector<int> OpenRows(MonkeyContext& c) {
    std::vector<int> rows;
    TfrmQuintolo* w = c.Window();
    if (!w || w->Spiel.Spieler < 1 || w->Spiel.Spieler > 8) {
        return rows;
    }
    const TWertung& column = w->Spiel.Wertung[w->Spiel.Spieler];
    for (int r = 1; r <= 13; ++r) {
        if (r != 12 && column.Zeilen[static_cast<std::size_t>(r)] < 0) {
            rows.push_back(r);
        }
    }
    return rows;
}

// One to four characters to paste, with digits and spaces the most frequent. The pool is indexed
// by UTF-16 unit, in which the emoji takes two, so half of it can be drawn alone.
QString Junk(MonkeyContext& c) {
    static const QString pool = QStringLiteral("0123456789  ab_-+.,xä\t€🎲");
    QString junk;
    const int length = 1 + c.Below(4);
    for (int i = 0; i < length; ++i) {
        junk += pool.at(c.Below(static_cast<int>(pool.size())));
    }
    return junk;
}

// Positions count from 0 here, while the log counts from 1: "click position 2" goes with position
// 1.
void ClickPosition(TDigitField* field, int position) {
    ClickOn(field, field->PositionRect(position).center());
}

// Types an open row into the field in one of the shapes "d ", " d", "0d" or "dd".
void EnterOpenRow(MonkeyContext& c, TfrmStreichen* dialog, int row) {
    TDigitField* field = dialog->meSpalte;
    const QString digits = QString::number(row);
    // Only a single digit leaves a choice. Row 7 becomes " 7" in 30 of 100 cases, "07" in 30 of
    // the other 70, which makes 21, and "7 " in the remaining 49. For rows 10 and up the size test
    // fails first and neither Percent draws.
    if (digits.size() == 1 && c.Percent(30)) {
        c.Note(QStringLiteral("double-click the field, key Delete, click position 2, type %1")
                   .arg(digits));
        // The double click selects the whole content, so that Delete empties both positions before
        // the digit goes into the second.
        DoubleClickOn(field, field->rect().center());
        KeyOn(dialog, Qt::Key_Delete);
        ClickPosition(field, 1);
        TypeOn(dialog, digits);
    } else {
        const QString text =
            digits.size() == 1 && c.Percent(30) ? QLatin1Char('0') + digits : digits;
        c.Note(QStringLiteral("select all, type %1").arg(text));
        DoubleClickOn(field, field->rect().center());
        TypeOn(dialog, text);
    }
}

// Makes one edit without regard to whether a valid row comes of it. The limits add up: 30 in 100
// type a digit, 8 another character, 12 click a position, 8 press Backspace, 8 Delete, 6 Escape,
// 12 move the cursor, 10 paste and 6 double-click.
void RandomEdit(MonkeyContext& c, TfrmStreichen* dialog) {
    TDigitField* field = dialog->meSpalte;
    const int r = c.Below(100);
    if (r < 30) {
        const QString digit = QString::number(c.Below(10));
        c.Note(QStringLiteral("type %1").arg(digit));
        TypeOn(dialog, digit);
    } else if (r < 38) {
        // Takes one of the four characters 'a', space, 'x' and '-', each equally likely.
        const QString other = QStringLiteral("a x-").mid(c.Below(4), 1);
        c.Note(QStringLiteral("type '%1'").arg(other));
        TypeOn(dialog, other);
    } else if (r < 50) {
        const int position = c.Below(2);
        c.Note(QStringLiteral("click position %1").arg(position + 1));
        ClickPosition(field, position);
    } else if (r < 58) {
        c.Note(QStringLiteral("key Backspace"));
        KeyOn(dialog, Qt::Key_Backspace);
    } else if (r < 66) {
        c.Note(QStringLiteral("key Delete"));
        KeyOn(dialog, Qt::Key_Delete);
    } else if (r < 72) {
        c.Note(QStringLiteral("key Escape"));
        KeyOn(dialog, Qt::Key_Escape);
    } else if (r < 84) {
        constexpr Qt::Key moves[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End};
        const Qt::Key key = moves[c.Below(4)];
        const bool shift = c.Percent(30);
        c.Note(QStringLiteral("key %1%2")
                   .arg(shift ? QStringLiteral("Shift+") : QString())
                   .arg(QKeySequence(key).toString()));
        KeyOn(dialog, key, shift ? Qt::ShiftModifier : Qt::NoModifier);
    } else if (r < 94) {
        const QString junk = Junk(c);
        c.Note(QStringLiteral("paste '%1'").arg(junk));
        // Ctrl+V reads the application's clipboard, so the junk has to be there first. What the
        // clipboard held before is overwritten and not put back.
        QGuiApplication::clipboard()->setText(junk);
        KeyOn(dialog, Qt::Key_V, Qt::ControlModifier);
    } else {
        c.Note(QStringLiteral("double-click the field"));
        DoubleClickOn(field, field->rect().center());
    }
}

// Only the split between Enter and a plain click on OK depends on passesCheck: 60 to 5 with it, 35
// to 30 without. The other ways keep their shares: Tab and click 10, Tab and Space 10, the close
// box 15.
void CloseCrossOut(MonkeyContext& c, TfrmStreichen* dialog, bool passesCheck) {
    const int r = c.Below(100);
    if (r < 35 || (passesCheck && r < 60)) {
        c.Note(QStringLiteral("key Enter"));
        KeyOn(dialog, Qt::Key_Return);
    } else if (r < 65) {
        c.Note(QStringLiteral("click OK"));
        ClickOn(dialog->BitBtn1);
    } else if (r < 75) {
        c.Note(QStringLiteral("key Tab, click OK"));
        KeyOn(dialog, Qt::Key_Tab);
        // The Tab is an input of its own and the dialog may be gone after it, so the second half
        // of the answer waits for this test.
        if (dialog->isVisible()) {
            ClickOn(dialog->BitBtn1);
        }
    } else if (r < 85) {
        c.Note(QStringLiteral("key Tab, key Space"));
        KeyOn(dialog, Qt::Key_Tab);
        if (dialog->isVisible()) {
            KeyOn(dialog, Qt::Key_Space);
        }
    } else {
        c.Note(QStringLiteral("close box"));
        dialog->close();
    }
}

void AnswerCrossOut(MonkeyContext& c, TfrmStreichen* dialog) {
    ++c.counts.crossOutDialogs;
    ++c.crossOutsThisAction;
    // The entry is taken at the moment the dialog finishes, whichever input closed it, so that it
    // is the text the dialog ended with and not the text last typed.
    QObject::connect(dialog, &QDialog::finished, dialog, [&c, dialog] {
        c.crossOutEntry = dialog->meSpalte->Text();
        c.Note(QStringLiteral("(handed back '%1')").arg(c.crossOutEntry));
    });
    // A guided attempt enters an open row, an unguided one edits at random. From the fourth
    // cross-out dialog of one action on, guidance is certain, so that random entries cannot bring
    // the dialog back for long.
    bool guided = c.crossOutsThisAction >= 4 || c.Percent(40);
    for (int attempt = 0; attempt < 5 && dialog->isVisible(); ++attempt) {
        // Asked anew for each attempt, as the game's state is read live. With no open row even a
        // guided attempt falls back to random edits, because there would be nothing to draw from.
        const std::vector<int> open = OpenRows(c);
        if (guided && !open.empty()) {
            EnterOpenRow(c, dialog,
                         open[static_cast<std::size_t>(c.Below(static_cast<int>(open.size())))]);
            // A row typed as "7 " or "07" begins with a digit and makes Enter likelier; " 7" does
            // not. at(0) needs a text of at least one character.
            CloseCrossOut(c, dialog, dialog->meSpalte->Text().at(0).isDigit());
        } else {
            const int edits = 1 + c.Below(6);
            for (int i = 0; i < edits && dialog->isVisible(); ++i) {
                RandomEdit(c, dialog);
            }
            if (dialog->isVisible()) {
                CloseCrossOut(c, dialog, false);
            }
        }
        // Guidance once gained is kept, and each attempt that had none gains it half the time.
        guided = guided || c.Percent(50);
    }
    if (dialog->isVisible()) {
        c.Note(QStringLiteral("close box"));
        dialog->close();
    }
}

// A box the game has no reason for: an unknown text, or a question that does not fit the pick.
QString UnexpectedBox(MonkeyContext& c, QMessageBox* box) {
    // Returns an empty string for a box that fits the game's state, otherwise a description that
    // AnswerBox turns into a fault.
    const QString title = box->windowTitle();
    const QString text = box->text();
    TfrmQuintolo* w = c.Window();
    // Title and text must both match to the letter, so a message reworded in the game counts as
    // unexpected until it is changed here too.
    const auto known = [&](const char* t, const char* m) {
        return title == QString::fromUtf8(t) && text == QString::fromUtf8(m);
    };
    // These four are accepted whatever the pick was, which is why they are settled before the
    // window is looked at.
    if (known("Fehler", "Sie müssen mindestens 1 Spieler eingeben!") ||
        known("Bestätigen", "Wollen Sie das Spiel wirklich beenden?") ||
        known("Quintolo", "'  ' ist kein gültiger Integerwert.") ||
        known("Quintolo", "Ungültiger Eingabewert. Benutzen Sie die ESC-Taste, um die "
                          "Änderungen rückgängig zu machen.")) {
        return QString();
    }
    if (!w || w->Spiel.Spieler < 1 || w->Spiel.Spieler > 8) {
        return QStringLiteral("'%1': %2").arg(title, text);
    }
    const Spielstand& s = w->Spiel;
    const TWertung& column = s.Wertung[s.Spieler];
    const int row = s.Zeile;
    if (known("Information", "Die Spalte ist schon belegt!")) {
        // This refusal is right only for a row that already holds a value of 0 or more.
        return Wert(column, row) >= 0
                   ? QString()
                   : QStringLiteral("\"%1\" for the open row %2").arg(text).arg(row);
    }
    if (known("Bestätigen", "Sind Sie sicher, daß Sie die Spalte streichen wollen?")) {
        // The question fits only if the row is open and the roll is worth nothing there: on row 12
        // a roll that is not five of a kind, elsewhere a score of 0. A row worth 8 points should
        // have been scored without asking. The range test stands first so that Wert is not called
        // for a row outside 1 to 12.
        const bool open = row >= 1 && row <= 12 && Wert(column, row) < 0;
        const bool zero = row == 12 ? !IstQuintolo(s.Wurf) : BerechnePunkte(s.Wurf, row) == 0;
        return open && zero ? QString()
                            : QStringLiteral("\"%1\" for row %2 (%3) and the roll %4%5%6%7%8")
                                  .arg(text)
                                  .arg(row)
                                  .arg(Wert(column, row))
                                  .arg(s.Wurf[0])
                                  .arg(s.Wurf[1])
                                  .arg(s.Wurf[2])
                                  .arg(s.Wurf[3])
                                  .arg(s.Wurf[4]);
    }
    return QStringLiteral("'%1': %2").arg(title, text);
}

// Clicks the named button; a box without it is a fault.
void Press(MonkeyContext& c, QMessageBox* box, const QString& text) {
    if (QAbstractButton* button = findButton(box, text)) {
        ClickOn(button);
    } else if (c.fault.isEmpty()) {
        // With nothing clicked the box stays open, and AnswerBox closes it at its end. An earlier
        // fault is kept, since the first one is nearest to the cause.
        c.fault = QStringLiteral("the box '%1' has no button '%2'").arg(box->windowTitle(), text);
    }
}

// Tells the kinds of box apart by their buttons: "&Ja" marks the question about a zero,
// "Abbrechen" the close query, and all others count as plain notices.
void AnswerBox(MonkeyContext& c, QMessageBox* box) {
    const QString title = box->windowTitle();
    // The check comes before any input, because it compares the box with the row and the roll as
    // they are now, and the answer may change them. A fault does not stop the answer: the box
    // still has to go.
    if (const QString unexpected = UnexpectedBox(c, box);
        !unexpected.isEmpty() && c.fault.isEmpty()) {
        c.fault = QStringLiteral("an unexpected box: ") + unexpected;
    }
    const int r = c.Below(100);
    QString how;
    if (findButton(box, QStringLiteral("&Ja"))) {
        ++c.counts.zeroQuestions;
        if (r < 35) {
            how = QStringLiteral("click Ja");
            Press(c, box, QStringLiteral("&Ja"));
        } else if (r < 50) {
            how = QStringLiteral("key Enter");
            KeyOn(box, Qt::Key_Return);
        } else if (r < 70) {
            how = QStringLiteral("click Nein");
            Press(c, box, QStringLiteral("&Nein"));
        } else if (r < 85) {
            how = QStringLiteral("key Escape");
            KeyOn(box, Qt::Key_Escape);
        } else {
            how = QStringLiteral("close box");
            box->close();
        }
    } else if (QAbstractButton* cancel = findButton(box, QStringLiteral("Abbrechen"))) {
        // The close query: never "OK", the window stays.
        ++c.counts.closeQueries;
        TfrmQuintolo* w = c.Window();
        // On the virtual clock the first test fails and Percent draws nothing.
        if (c.realTime && w && c.Percent(35)) {
            // Asked again meanwhile: the question stays the one question.
            ++c.counts.closesWhileAsking;
            if (c.Percent(50)) {
                c.Note(QStringLiteral("close request to the main window"));
                CloseFromOutside(w);
            } else {
                c.Note(QStringLiteral("close box of the main window"));
                w->close();
            }
            // If the second request took the box with it, there is nothing left to answer, and the
            // check for a box that stayed open must not run.
            if (!box->isVisible()) {
                c.Note(QStringLiteral("(the close query has gone)"));
                return;
            }
        }
        if (r < 50) {
            how = QStringLiteral("click Abbrechen");
            ClickOn(cancel);
        } else if (r < 80) {
            how = QStringLiteral("key Escape");
            KeyOn(box, Qt::Key_Escape);
        } else {
            how = QStringLiteral("close box");
            box->close();
        }
    } else {
        if (box->text() == QStringLiteral("Die Spalte ist schon belegt!")) {
            ++c.counts.refusals;
        } else {
            ++c.counts.errorBoxes;
        }
        if (r < 45) {
            how = QStringLiteral("click OK");
            Press(c, box, QStringLiteral("OK"));
        } else if (r < 75) {
            how = QStringLiteral("key Enter");
            KeyOn(box, Qt::Key_Return);
        } else if (r < 85) {
            how = QStringLiteral("key Space");
            KeyOn(box, Qt::Key_Space);
        } else if (r < 93) {
            how = QStringLiteral("key Escape");
            KeyOn(box, Qt::Key_Escape);
        } else {
            how = QStringLiteral("close box");
            box->close();
        }
    }
    c.Note(how);
    // Each way above ought to close the box, so one still visible is a fault. It is closed all the
    // same, to let the game's code behind it go on.
    if (box->isVisible()) {
        if (c.fault.isEmpty()) {
            c.fault = QStringLiteral("the box '%1' (\"%2\") stayed open after: %3")
                          .arg(title, box->text(), how);
        }
        box->close();
    }
}

// Without an OK button the window can only be closed by its close box, whatever was drawn. With
// one, 60 in 100 click it, 20 press Escape first and 20 use the close box.
void AnswerHelp(MonkeyContext& c, QWidget* window) {
    const int r = c.Below(100);
    QString how;
    QAbstractButton* ok = findButton(window, QStringLiteral("OK"));
    if (ok && r < 60) {
        how = QStringLiteral("click OK");
        ClickOn(ok);
    } else if (ok && r < 80) {
        how = QStringLiteral("key Escape, click OK");
        KeyOn(window, Qt::Key_Escape);
        ClickOn(ok);
    } else {
        how = QStringLiteral("close box");
        window->close();
    }
    c.Note(how);
    if (window->isVisible()) {
        if (c.fault.isEmpty()) {
            c.fault = QStringLiteral("'%1' stayed open after: %2").arg(window->windowTitle(), how);
        }
        window->close();
    }
}

} // namespace

// The find is kept in a QPointer, which turns null when the window is destroyed, so the next call
// searches again. Should several match, the last in the list wins. The result can be null, and
// callers have to test for it.
TfrmQuintolo* MonkeyContext::Window() {
    if (!window) {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* w = qobject_cast<TfrmQuintolo*>(top)) {
                window = w;
            }
        }
    }
    return window;
}

// Has to run before the action's first draw, or the answers would go on from the previous action's
// generator. The counts, the fault, the names and the clock are left alone, as they belong to the
// whole run.
void MonkeyContext::BeginAction(int index, std::uint32_t answerSeed) {
    answers.seed(answerSeed);
    action = index;
    modalsThisAction = 0;
    crossOutsThisAction = 0;
    picks.clear();
    clickPicks.reset();
    pickedTwice = false;
    picksOnLateRelease.clear();
    gridTicksWhileWaiting = 0;
}

// Without a log the line is dropped. No draw depends on whether there is one, so a run can be
// repeated with the log on and answer alike.
void MonkeyContext::Note(const QString& line) {
    if (log) {
        log->append(QStringLiteral("      ") + line);
    }
}

// For n of 1 or less the result is 0 and nothing is drawn, as the distribution needs an upper
// bound no lower than 0. AnswerNames relies on it: three players make Below(1), so the gap is seat
// 2. The standard leaves the distribution's algorithm open, so a seed replays alike only with the
// same standard library.
int MonkeyContext::Below(int n) {
    return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(answers);
}

// An interval of 0 makes a timer due at every pass. A new game builds new dice, so this has to be
// called again for each game; dice that are missing or already set are passed over.
void StepDiceAtEveryPass(TfrmQuintolo& window) {
    for (int i = 1; i <= 5; ++i) {
        if (TRxDice* die = window.Wuerfelreihe->Wuerfel(i)) {
            if (die->Interval() != 0) {
                die->setInterval(0);
            }
        }
    }
}

void AnswerModal(MonkeyContext& c, QWidget* modal) {
    if (!modal || !modal->isVisible() || c.answering.contains(modal)) {
        return; // closed already, or its answer is under way further out
    }
    // Entered before any waiting or input, so that a nested call for the same widget finds it and
    // returns at the test above.
    c.answering.append(modal);
    ++c.counts.modals;
    ++c.modalsThisAction;
    // Time goes on while the widget is open: dice roll on and stop meanwhile.
    c.now += static_cast<std::uint32_t>(c.Percent(20) ? c.Below(1300) : c.Below(100));
    c.Note(QStringLiteral("answer '%1':").arg(modal->windowTitle()));
    // The answer comes at a human pace, whatever the input before it.
    const InputBurst paced(false);
    if (c.whileModal) {
        // The function is taken out of the context before it runs, so a modal widget that opens
        // during it does not set it off a second time.
        std::exchange(c.whileModal, {})(modal);
    }
    if (c.realTime) {
        // A moment to read it, in real time.
        const QPointer<QWidget> alive = modal;
        // Mostly under 20 ms, and 12 times in 100 between 40 and 249. The widget may be closed or
        // even deleted meanwhile, which is why it is watched through a QPointer.
        RealWait(c.Percent(12) ? 40 + c.Below(210) : c.Below(20));
        if (!alive || !alive->isVisible()) {
            c.Note(QStringLiteral("(closed meanwhile)"));
            // A deleted widget has left a null entry in the list, one merely closed is still there
            // under its own pointer; the two calls cover both cases.
            c.answering.removeAll(QPointer<QWidget>());
            c.answering.removeAll(alive);
            return;
        }
    }

    // A bound on widgets that keep opening one another: from the 301st on they are closed without
    // an answer, and the fault names the one that passed the limit.
    if (c.modalsThisAction > 300) {
        if (c.fault.isEmpty()) {
            c.fault = QStringLiteral("more than 300 modal widgets for one action, the last '%1'")
                          .arg(modal->windowTitle());
        }
        modal->close();
    } else if (auto* names = qobject_cast<TfrmNamen*>(modal)) {
        AnswerNames(c, names);
    } else if (auto* crossOut = qobject_cast<TfrmStreichen*>(modal)) {
        AnswerCrossOut(c, crossOut);
    } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        AnswerBox(c, box);
    } else if (qobject_cast<TfrmAnleitung*>(modal) || qobject_cast<TAboutBox*>(modal)) {
        AnswerHelp(c, modal);
    } else {
        // A widget of an unknown type is closed but not counted as a fault.
        c.Note(QStringLiteral("close box"));
        modal->close();
    }
    c.answering.removeAll(QPointer<QWidget>(modal));
    c.answering.removeAll(QPointer<QWidget>());
}

} // namespace quintolo::test
