#include "support/monkey_rules.h"

#include "storage/game_store.h"
#include "support/monkey_answers.h"
#include "ui/main_window.h"

#include <QApplication>

namespace quintolo::test {

namespace {

using Break = std::optional<MonkeyBreak>;

// Shrinking compares failures by the rule text alone, so the text has to stay constant for a rule.
// Whatever varies, such as players, rows and values, goes into the detail.
Break Broken(const QString& rule, const QString& detail) {
    return MonkeyBreak{rule, detail};
}

// Rows are numbered from 1 and used as the index directly, without a bounds check. Callers pass 1
// to 13; -1 in a row means that it is still empty.
std::int32_t Row(const TWertung& column, int row) {
    return column.Zeilen[static_cast<std::size_t>(row)];
}

// A row holding 0 was crossed out and counts as filled; only -1 counts as empty.
int FilledRows(const TWertung& column) {
    int filled = 0;
    for (int r = 1; r <= 13; ++r) {
        filled += Row(column, r) >= 0;
    }
    return filled;
}

bool SameColumn(const TWertung& a, const TWertung& b) {
    return a.Zeilen == b.Zeilen && a.Summe16 == b.Summe16 && a.Bonus == b.Bonus &&
           a.Summe == b.Summe;
}

QString ColumnText(const TWertung& column) {
    QStringList rows;
    for (int r = 1; r <= 13; ++r) {
        rows << QString::number(Row(column, r));
    }
    return QStringLiteral("rows [%1], Summe16 %2, Bonus %3, Summe %4")
        .arg(rows.join(QLatin1Char(' ')))
        .arg(column.Summe16)
        .arg(column.Bonus)
        .arg(column.Summe);
}

// Adds up the rows afresh and holds the stored sums against the result. The order matters: the
// bonus test relies on Summe16 having just been confirmed, and the test of Summe on a plausible
// Bonus.
Break CheckColumn(const TWertung& column, int p) {
    const QString who = QStringLiteral("player %1: ").arg(p);
    std::int32_t upper = 0, all = 0;
    for (int r = 1; r <= 13; ++r) {
        const std::int32_t v = Row(column, r);
        if (v < -1 || v > 50) {
            return Broken(QStringLiteral("row value"), who + ColumnText(column));
        }
        // Row 12 is all or nothing: empty, crossed out with 0, or 50. A 25 there passes the range
        // test above but breaks this rule.
        if (r == 12 && v != -1 && v != 0 && v != 50) {
            return Broken(QStringLiteral("row 12 value"), who + ColumnText(column));
        }
        // Empty rows are left out, as their -1 would lower the sums.
        if (v >= 0) {
            all += v;
            upper += r <= 6 ? v : 0;
        }
    }
    if (column.Summe16 != upper) {
        return Broken(QStringLiteral("Summe16"), who + ColumnText(column));
    }
    // Takes off the 35 that is due from 63 points in rows 1 to 6; what remains must be a whole
    // number of hundreds. With Summe16 65 and Bonus 135, extra is 100 and passes. With Bonus 100
    // it is 65 and fails, because the 35 is missing. The test for less than 0 catches a Bonus of 0
    // at 63 or more, where extra is -35.
    const std::int32_t extra = column.Bonus - (column.Summe16 >= 63 ? 35 : 0);
    if (extra < 0 || extra % 100 != 0) {
        return Broken(QStringLiteral("Bonus"), who + ColumnText(column));
    }
    if (column.Summe != all + column.Bonus) {
        return Broken(QStringLiteral("Summe"), who + ColumnText(column));
    }
    return std::nullopt;
}

// Decides whether the three sum rows of the grid show numbers or stay blank.
bool HasScored(const TWertung& column) {
    return FilledRows(column) > 0 || column.Bonus != 0;
}

// The text that a grid cell must show, worked out from the sheet alone. Rows 1 to 13 give an empty
// text for -1, dashes for 0 and otherwise the number, so 17 gives "17". Rows 14, 15 and 16 are
// Summe16, Bonus and Summe, and stay empty until the column has scored something, so that a new
// game doesn't show zeros.
QString Expected(const Spielstand& s, int col, int row) {
    if (col > s.Spielerzahl) {
        return QString(); // emptied by the new game and never written
    }
    const TWertung& column = s.Wertung[static_cast<std::size_t>(col)];
    if (row <= 13) {
        const std::int32_t v = Row(column, row);
        return v < 0 ? QString() : v == 0 ? QStringLiteral("---") : QString::number(v);
    }
    if (!HasScored(column)) {
        return QString();
    }
    return QString::number(row == 14 ? column.Summe16 : row == 15 ? column.Bonus : column.Summe);
}

Break CheckGrid(TfrmQuintolo& w, const MonkeyContext& c) {
    const TStringGrid& grid = *w.StringGrid1;
    const Spielstand& s = w.Spiel;
    // All eight columns are compared, not just those of the players, so that text left over from
    // an earlier game with more players is found.
    for (int col = 1; col <= 8; ++col) {
        for (int row = 1; row <= 16; ++row) {
            const QString shown = grid.Cells(col, row);
            const QString expected = Expected(s, col, row);
            if (shown != expected) {
                return Broken(QStringLiteral("grid shows the sheet"),
                              QStringLiteral("cell %1,%2 shows '%3', the sheet says '%4'; %5")
                                  .arg(col)
                                  .arg(row)
                                  .arg(shown, expected,
                                       col <= s.Spielerzahl
                                           ? ColumnText(s.Wertung[static_cast<std::size_t>(col)])
                                           : QStringLiteral("not playing")));
            }
        }
    }
    if (!grid.Cells(0, 0).isEmpty()) {
        return Broken(QStringLiteral("grid corner"), grid.Cells(0, 0));
    }
    for (int row = 1; row <= 16; ++row) {
        if (grid.Cells(0, row) != QString::fromStdString(Zeilenname(row))) {
            return Broken(QStringLiteral("grid labels"),
                          QStringLiteral("row %1 reads '%2'").arg(row).arg(grid.Cells(0, row)));
        }
    }
    // Before the first names dialog there are no given names to compare with, so the header and
    // the player count are left alone.
    if (c.namesDialogs > 0) {
        int players = 0;
        // Only the names before the first empty one make players. With "A", "", "C" the count is
        // 1, yet the header of column 3 must still show "C", as the loop below compares all eight.
        while (players < 8 && !c.names[static_cast<std::size_t>(players)].isEmpty()) {
            ++players;
        }
        for (int col = 1; col <= 8; ++col) {
            if (grid.Cells(col, 0) != c.names[static_cast<std::size_t>(col - 1)]) {
                return Broken(
                    QStringLiteral("names"),
                    QStringLiteral("cell %1,0 shows '%2', the dialog gave '%3'")
                        .arg(col)
                        .arg(grid.Cells(col, 0), c.names[static_cast<std::size_t>(col - 1)]));
            }
        }
        // If the first name is empty the count is 0, but the game still has one player.
        if (s.Spielerzahl != std::max(players, 1)) {
            return Broken(QStringLiteral("player count"),
                          QStringLiteral("Spielerzahl %1 for %2 names up to the first empty one")
                              .arg(s.Spielerzahl)
                              .arg(players));
        }
    }
    if (grid.Col() < 1 || grid.Col() > 8 || grid.Row() < 1 || grid.Row() > 16 ||
        (grid.TopRow() != 1 && grid.TopRow() != 2)) {
        return Broken(QStringLiteral("grid cursor"),
                      QStringLiteral("current cell %1,%2, top row %3")
                          .arg(grid.Col())
                          .arg(grid.Row())
                          .arg(grid.TopRow()));
    }
    return std::nullopt;
}

// The expected texts differ by turn. The very first turn reads "Runde 1" and "Versuch 1" without a
// colon; later turns read "Runde: 3" and "Versuch: 1", but from the second roll on "Versuch 2",
// again without one. The player's name comes from the grid's header, so this compares the two
// displays with each other.
Break CheckStatus(TfrmQuintolo& w) {
    const Spielstand& s = w.Spiel;
    const bool firstTurn = s.Runde == 1 && s.Spieler == 1;
    const QString round = firstTurn ? QStringLiteral("Runde %1").arg(s.Runde)
                                    : QStringLiteral("Runde: %1").arg(s.Runde);
    const QString roll = s.Versuch > 1 || firstTurn ? QStringLiteral("Versuch %1").arg(s.Versuch)
                                                    : QStringLiteral("Versuch: 1");
    const QString player = QStringLiteral("Spieler: ") + w.StringGrid1->Cells(s.Spieler, 0);
    const QString shown[3] = {w.Statuszeile->panelText(0), w.Statuszeile->panelText(1),
                              w.Statuszeile->panelText(2)};
    const QString expected[3] = {round, player, roll};
    for (int i = 0; i < 3; ++i) {
        if (shown[i] != expected[i]) {
            return Broken(QStringLiteral("status bar"),
                          QStringLiteral("panel %1 shows '%2', expected '%3'")
                              .arg(i)
                              .arg(shown[i], expected[i]));
        }
    }
    return std::nullopt;
}

Break CheckButtons(TfrmQuintolo& w) {
    const Spielstand& s = w.Spiel;
    const bool lastTurn = s.Runde == 13 && s.Spieler == s.Spielerzahl;
    // isHidden tells whether the button itself was hidden, and unlike isVisible it doesn't depend
    // on the parent widgets being shown.
    const bool rollShown = !w.btnWuerfeln->isHidden();
    const bool nextShown = !w.btnNaechster->isHidden();
    const auto state = [&] {
        return QStringLiteral("roll button %1 %2, next button %3 %4; Runde %5, Spieler "
                              "%6 of %7, Versuch %8, scored %9")
            .arg(rollShown ? "shown" : "hidden")
            .arg(w.btnWuerfeln->isEnabled() ? "enabled" : "disabled")
            .arg(nextShown ? "shown" : "hidden")
            .arg(w.btnNaechster->isEnabled() ? "enabled" : "disabled")
            .arg(s.Runde)
            .arg(s.Spieler)
            .arg(s.Spielerzahl)
            .arg(s.Versuch)
            .arg(s.Gewertet);
    };
    // Exactly one of the two buttons shows: the roll button until the turn is scored, the next
    // button afterwards.
    if (rollShown == nextShown || nextShown != s.Gewertet) {
        return Broken(QStringLiteral("one button shown"), state());
    }
    // The next button is disabled for the whole of the last player's turn in round 13, and enabled
    // in all other turns, even while it is hidden.
    if (w.btnNaechster->isEnabled() == lastTurn) {
        return Broken(QStringLiteral("next button in the last turn"), state());
    }
    // The roll button is hidden at this point, but must already be enabled for when the next turn
    // shows it again.
    if (s.Gewertet && !w.btnWuerfeln->isEnabled()) {
        return Broken(QStringLiteral("roll button ready for the next turn"), state());
    }
    if (!s.Gewertet && s.Versuch == 3 && w.btnWuerfeln->isEnabled()) {
        return Broken(QStringLiteral("three rolls at most"), state());
    }
    return std::nullopt;
}

Break CheckDice(TfrmQuintolo& w) {
    if (w.Wuerfelreihe->Rollt()) {
        return std::nullopt;
    }
    for (int i = 1; i <= 5; ++i) {
        const TRxDice* die = w.Wuerfelreihe->Wuerfel(i);
        const int face = w.Spiel.Wurf[static_cast<std::size_t>(i - 1)];
        if (face != die->Value()) {
            return Broken(QStringLiteral("Wurf holds the faces at rest"),
                          QStringLiteral("die %1 shows %2, Wurf holds %3")
                              .arg(i)
                              .arg(die->Value())
                              .arg(face));
        }
        const std::size_t k = static_cast<std::size_t>(i - 1);
        if (w.Spiel.Ziel[k] != w.Spiel.Wurf[k] && w.Spiel.Ziel[k] != 0) {
            return Broken(QStringLiteral("the dice stop on the faces the game decided"),
                          QStringLiteral("die %1 shows %2, the game decided %3")
                              .arg(i)
                              .arg(die->Value())
                              .arg(w.Spiel.Ziel[k]));
        }
        // The game's marks are the dice's: the game decides which dice roll.
        if (w.Spiel.Markiert[k] != (die->Tag() == 1) ||
            w.Spiel.Rot[k] != (die->Color() == QColor(255, 0, 0))) {
            return Broken(QStringLiteral("the game's marks are the dice's"),
                          QStringLiteral("die %1: Tag %2, the game %3")
                              .arg(i)
                              .arg(die->Tag())
                              .arg(w.Spiel.Markiert[k]));
        }
        const bool red = die->Color() == QColor(255, 0, 0);
        if ((die->Tag() != 0 && die->Tag() != 1) || red != (die->Tag() == 1) ||
            (!red && die->Color() != clBtnFace())) {
            return Broken(QStringLiteral("mark and colour at rest"),
                          QStringLiteral("die %1: Tag %2, colour %3")
                              .arg(i)
                              .arg(die->Tag())
                              .arg(die->Color().name()));
        }
    }
    return std::nullopt;
}

// At rest the kept file is the game (its current cell aside, which moves without a change of
// the game), and there is none once the game is over.
Break CheckKept(TfrmQuintolo& w, const MonkeyContext& c) {
    if (!c.ablage || w.Wuerfelreihe->Rollt()) {
        return std::nullopt;
    }
    std::string text;
    const SpielstandDatei::Inhalt inhalt = c.ablage->Datei().Lesen(text, MaxSpielstandgroesse);
    if (SpielBeendet(w.Spiel)) {
        if (inhalt != SpielstandDatei::Inhalt::Keiner) {
            return Broken(QStringLiteral("a game that is over leaves no file"),
                          QStringLiteral("the file is there"));
        }
        return std::nullopt;
    }
    const std::optional<GespeichertesSpiel> kept = SpielstandLesen(text);
    if (!kept) {
        return Broken(QStringLiteral("the kept file is the game"),
                      text.empty() ? QStringLiteral("no file")
                                   : QStringLiteral("unreadable: ") +
                                         QString::fromStdString(text).replace(
                                             QLatin1Char('\n'), QStringLiteral(" | ")));
    }
    const std::string game = SpielstandText({w.Spiel, kept->Spalte, kept->Zeile});
    if (game != text) {
        // The lines that differ, the file's first.
        const QStringList file = QString::fromStdString(text).split(QLatin1Char('\n'));
        const QStringList now = QString::fromStdString(game).split(QLatin1Char('\n'));
        QStringList differ;
        for (qsizetype i = 0; i < std::min(file.size(), now.size()); ++i) {
            if (file[i] != now[i]) {
                differ << file[i] + QStringLiteral(" / ") + now[i];
            }
        }
        return Broken(QStringLiteral("the kept file is the game"),
                      differ.join(QStringLiteral("; ")));
    }
    return std::nullopt;
}

QString Rows(const std::vector<int>& rows) {
    QStringList list;
    for (int row : rows) {
        list << QString::number(row);
    }
    return rows.empty() ? QStringLiteral("nothing") : QStringLiteral("row ") + list.join(", row ");
}

// Judges what the grid made of the last action, from the notes in the context. An unset clickPicks
// means there is no expectation, and a negative one that the click must pick nothing. For 4 the
// picks must be {4}; {4, 4} passes only with pickedTwice, and {4, 5} doesn't pass at all.
Break CheckInput(const MonkeyContext& c) {
    if (c.clickPicks) {
        const int row = *c.clickPicks;
        const bool right = row < 0 ? c.picks.empty()
                                   : c.picks == std::vector<int>{row} ||
                                         (c.pickedTwice && c.picks == std::vector<int>{row, row});
        if (!right) {
            return Broken(QStringLiteral("a click picks the row it is on"),
                          QStringLiteral("the click on %1 had to pick %2; the grid picked %3")
                              .arg(c.clickNote)
                              .arg(row < 0 ? QStringLiteral("nothing") : Rows({row}))
                              .arg(Rows(c.picks)));
        }
    }
    if (!c.picksOnLateRelease.empty()) {
        return Broken(QStringLiteral("a release a modal window took picks nothing"),
                      QStringLiteral("the release after the modal window picked %1")
                          .arg(Rows(c.picksOnLateRelease)));
    }
    if (c.gridTicksWhileWaiting > 0) {
        return Broken(
            QStringLiteral("the grid's timer rests while no button is held"),
            QStringLiteral("%1 timer events while the monkey waited").arg(c.gridTicksWhileWaiting));
    }
    return std::nullopt;
}

} // namespace

Break MonkeyRules::CheckTurn(TfrmQuintolo& w, MonkeyContext& c) {
    const Spielstand& s = w.Spiel;
    if (c.namesDialogs != game_ || s.Runde != round_ || s.Spieler != player_) {
        const bool sameGame = c.namesDialogs == game_;
        const bool inOrder =
            s.Spieler == player_ + 1 ? s.Runde == round_ : s.Spieler == 1 && s.Runde == round_ + 1;
        if (sameGame && (!scoredThisTurn_ || !inOrder)) {
            return Broken(
                QStringLiteral("turns in order, each after its pick"),
                QStringLiteral("from Runde %1, Spieler %2 (%3) to Runde %4, Spieler %5")
                    .arg(round_)
                    .arg(player_)
                    .arg(scoredThisTurn_ ? QStringLiteral("scored") : QStringLiteral("not scored"))
                    .arg(s.Runde)
                    .arg(s.Spieler));
        }
        for (int i = 1; i <= 5; ++i) {
            if (!w.Wuerfelreihe->Wuerfel(i)->rolling()) {
                return Broken(
                    QStringLiteral("a turn begins with all dice rolling"),
                    QStringLiteral("die %1 is at rest at the start of Runde %2, Spieler %3")
                        .arg(i)
                        .arg(s.Runde)
                        .arg(s.Spieler));
            }
        }
        game_ = c.namesDialogs;
        round_ = s.Runde;
        player_ = s.Spieler;
        atTurnStart_ = s.Wertung;
        scoredThisTurn_ = false;
        ++c.counts.turns;
        return std::nullopt;
    }
    // Ctrl+Z takes the turn's pick back: the turn goes on as if it had not been made, its
    // column as at the turn's start (checked below), its rolls left to roll.
    if (scoredThisTurn_ && !s.Gewertet) {
        scoredThisTurn_ = false;
        ++c.counts.picksTakenBack;
    }
    for (int p = 1; p <= s.Spielerzahl; ++p) {
        const TWertung& now = s.Wertung[static_cast<std::size_t>(p)];
        const TWertung& before = atTurnStart_[static_cast<std::size_t>(p)];
        if (p != s.Spieler) {
            if (!SameColumn(now, before)) {
                return Broken(QStringLiteral("only the player's column changes"),
                              QStringLiteral("player %1 during player %2's turn: %3, was %4")
                                  .arg(p)
                                  .arg(s.Spieler)
                                  .arg(ColumnText(now), ColumnText(before)));
            }
            continue;
        }
        const auto both = [&] {
            return QStringLiteral("player %1, Runde %2: %3, at the turn's start %4")
                .arg(p)
                .arg(s.Runde)
                .arg(ColumnText(now), ColumnText(before));
        };
        for (int r = 1; r <= 13; ++r) {
            if (Row(before, r) >= 0 && Row(now, r) != Row(before, r)) {
                return Broken(QStringLiteral("a filled row stays"), both());
            }
        }
        const int added = FilledRows(now) - FilledRows(before);
        if (added > 1) {
            return Broken(QStringLiteral("one scored row a turn"), both());
        }
        if (!s.Gewertet && !SameColumn(now, before)) {
            return Broken(QStringLiteral("no change before the turn's pick"), both());
        }
        if (s.Gewertet && added == 0 && (s.Runde != 13 || now.Bonus - before.Bonus != 100)) {
            return Broken(QStringLiteral("a scored pick writes the sheet"), both());
        }
        if (s.Gewertet && !c.scoredBefore && c.rollingBefore && w.Wuerfelreihe->Rollt()) {
            return Broken(QStringLiteral("no pick while the dice roll"), both());
        }
        if (s.Gewertet && w.Wuerfelreihe->Rollt()) {
            return Broken(
                QStringLiteral("nothing rolls after the turn's pick"),
                QStringLiteral("the dice roll, Versuch %1; %2").arg(s.Versuch).arg(both()));
        }
        if (s.Gewertet && scoredThisTurn_ && s.Versuch != rollsAtPick_) {
            return Broken(QStringLiteral("nothing rolls after the turn's pick"),
                          QStringLiteral("Versuch %1 after the pick at Versuch %2; %3")
                              .arg(s.Versuch)
                              .arg(rollsAtPick_)
                              .arg(both()));
        }
        if (s.Gewertet && !scoredThisTurn_) {
            scoredThisTurn_ = true;
            rollsAtPick_ = s.Versuch;
            ++c.counts.picksScored;
            if (now.Bonus - before.Bonus >= 100) {
                ++c.counts.extraFiveOfAKind;
                if (s.Runde < 13) {
                    // The row crossed out is the one the last cross-out dialog named.
                    const QString digits = c.crossOutEntry.trimmed();
                    int crossed = 0;
                    for (int r = 1; r <= 13; ++r) {
                        crossed = Row(now, r) != Row(before, r) ? r : crossed;
                    }
                    if (digits.toInt() != crossed || Row(now, crossed) != 0) {
                        return Broken(QStringLiteral("the row named is crossed out"),
                                      QStringLiteral("entry '%1', row %2 changed; %3")
                                          .arg(c.crossOutEntry)
                                          .arg(crossed)
                                          .arg(both()));
                    }
                }
            }
            if (now.Bonus % 100 == 35 && before.Bonus % 100 != 35) {
                ++c.counts.upperBonuses;
            }
        }
    }
    return std::nullopt;
}

Break MonkeyRules::Check(TfrmQuintolo& w, MonkeyContext& c) {
    const Spielstand& s = w.Spiel;
    if (s.Spielerzahl < 1 || s.Spielerzahl > 8 || s.Runde < 1 || s.Runde > 13 || s.Versuch < 1 ||
        s.Versuch > 3 || s.Spieler < 1 || s.Spieler > s.Spielerzahl) {
        return Broken(QStringLiteral("counters"),
                      QStringLiteral("Spielerzahl %1, Runde %2, Versuch %3, Spieler %4")
                          .arg(s.Spielerzahl)
                          .arg(s.Runde)
                          .arg(s.Versuch)
                          .arg(s.Spieler));
    }
    for (int p = 1; p <= s.Spielerzahl; ++p) {
        if (Break b = CheckColumn(s.Wertung[static_cast<std::size_t>(p)], p)) {
            return b;
        }
    }
    if (Break b = CheckTurn(w, c)) {
        return b;
    }
    for (auto check : {CheckStatus, CheckButtons, CheckDice}) {
        if (Break b = check(w)) {
            return b;
        }
    }
    if (Break b = CheckGrid(w, c)) {
        return b;
    }
    if (Break b = CheckKept(w, c)) {
        return b;
    }
    if (Break b = CheckInput(c)) {
        return b;
    }
    if (!w.isVisible()) {
        return Broken(QStringLiteral("the window stays open"), QStringLiteral("it was closed"));
    }
    if (QWidget* modal = QApplication::activeModalWidget()) {
        return Broken(QStringLiteral("no modal widget left open"), modal->windowTitle());
    }
    const bool over = s.Gewertet && s.Runde == 13 && s.Spieler == s.Spielerzahl;
    if (over && finishedGame_ != c.namesDialogs) {
        finishedGame_ = c.namesDialogs;
        ++c.counts.gamesFinished;
    }
    return std::nullopt;
}

} // namespace quintolo::test
