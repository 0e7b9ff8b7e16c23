"""A whole game of two players played by ear: every decision is taken from what Orca says.

Each turn the player listens to the roll, presses O for the open rows sorted by what the roll
scores there ("Full House 25, Chance 19, Dreier 9"), takes the best that scores (keeping
"Chance" for a roll that scores nowhere else), steps to it with
Alt+Shift+PgUp or Alt+Shift+PgDn (from open row to open row, each heard as the player's own cell
alone) and picks it with Enter. Along the way it checks what a blind player must hear: the
steps pick nothing, the zero-score question and the refusal name the row and the player and
the grid is heard again with its cell once after them, each pick carries the new total, Alt+Right
reads another player's cell of the row, A and S say the dice and the state, F10 opens the
menu, a roll that moves no die and keys the game does not offer say so, each turn says where
the grid's current cell stands, and the game ends with "Spielende", both totals and the winner.
"""

import re
import time

from game_layout import ROW_LABELS

SCORING_ROWS = 13
WAIT_S = 8  # what one key makes Orca say
ROLL_S = 12  # a roll to stop and be heard
ROLL = r"^Wurf ([123]) von 3: ([1-6](?:, [1-6]){4}), alle nicht rot\.?$"
# A cell of the sheet, read with its row and player. Where Orca takes a move for one into
# another column, it names that column's header first.
CELL = r"^(?:{name} column header )?{label}, {name}: (.+?)\.?$"
MENU = r"\bmenu\b"
# What Orca says of the main window and the table when it comes to them from outside.
CONTEXT = r"\bRahmen\b|\bframe\b|Tabelle mit|table with|^Punktetabelle\.?$"


class WholeGame:
    def __init__(self, player, results, names):
        self.p = player  # check_screen_reader.Player
        self.speech = player.speech
        self.r = results
        self.names = names
        self.row = 1  # the grid's current row, as last heard
        self.totals = {name: 0 for name in names}
        self.problems = []
        self.context = []  # the words of the window and table named after each box

    # ---------------------------------------------------------------- listening

    def key(self, *keys):
        mark = self.speech.mark()
        self.p.person.key(*keys)
        return mark

    def wait(self, mark, pattern, timeout=WAIT_S):
        """The match of the first utterance since mark that matches pattern, or None."""
        deadline = time.monotonic() + timeout
        while True:
            for text in self.speech.since(mark):
                m = re.search(pattern, text)
                if m:
                    return m
            if time.monotonic() >= deadline:
                return None
            time.sleep(0.03)

    def expect(self, what, mark, pattern, timeout=WAIT_S):
        m = self.wait(mark, pattern, timeout)
        if m is None:
            self.problems.append(f"{what}: no /{pattern}/ in {self.speech.since(mark)!r}")
        return m

    def cell(self, row, name):
        return CELL.format(label=re.escape(ROW_LABELS[row - 1]), name=re.escape(name))

    def others_cells(self, said, name):
        """What of said reads a cell of a player other than name, or of no player."""
        others = [re.escape(n) for n in self.names if n != name] + ["kein Spieler"]
        labels = "|".join(re.escape(label) for label in ROW_LABELS)
        pattern = rf"^(?:{labels}), (?:{'|'.join(others)})\b"
        return [t for t in said if re.search(pattern, t)]

    def alone(self, what, mark, name):
        """After mark Orca read the player's own cell alone: no other player's cell, no
        window or table around it."""
        self.speech.settle()
        said = self.speech.since(mark)
        extra = self.others_cells(said, name) + [t for t in said if re.search(CONTEXT, t)]
        if extra:
            self.problems.append(f"{what}: more than the own cell: {extra!r} in {said!r}")
        return not extra

    def back_from_box(self, what, mark, row):
        """After a box the grid is heard again with its current cell once (whichever player's
        column it stands in), no other cell of the row. Orca 43 names the window, its
        description and the table before it as it does for any window activated anew; that
        context is counted in the words heard, and shown here."""
        self.speech.settle()
        said = self.speech.since(mark)
        names = "|".join([re.escape(n) for n in self.names] + ["kein Spieler"])
        cells = [t for t in said
                 if re.search(rf"^{re.escape(ROW_LABELS[row - 1])}, (?:{names}): ", t)
                 and not re.search(r", Summe \d+", t)]
        if len(cells) != 1:
            self.problems.append(f"{what}: not the cell once: {said!r}")
        context = [t for t in said if re.search(CONTEXT, t)]
        if context:
            self.context.append(len(" ".join(context).split()))
        return len(cells) == 1

    def browse(self, key, row, name):
        """A browse key moves the current cell to row; returns what the player's own cell
        says there. The move picks nothing, stays out of the menu bar, and is heard as the
        own cell alone."""
        mark = self.key(key)
        m = self.expect(f"{key} to {ROW_LABELS[row - 1]}", mark, self.cell(row, name))
        self.row = row
        self.alone(f"{key} to {ROW_LABELS[row - 1]}", mark, name)
        said = self.speech.since(mark)
        if any(re.search(r", Summe \d+", t) for t in said):
            self.problems.append(f"{key} picked: {said!r}")
        if any(re.search(MENU, t) for t in said):
            self.problems.append(f"{key} reached the menu bar: {said!r}")
        return m.group(1) if m else None

    # ---------------------------------------------------------------- a turn

    def open_rows(self, name):
        """O: the open rows with what the roll scores there, best first, as Orca says them."""
        mark = self.key("o")
        labels = "|".join(re.escape(label) for label in ROW_LABELS[:SCORING_ROWS])
        item = rf"(?:{labels}) \d+"
        m = self.expect(f"O, {name}'s open rows", mark, rf"^({item}(?:, {item})*)\.?$")
        self.speech.settle()
        if not m:
            return []
        offers = []
        for entry in m.group(1).split(", "):
            label, points = entry.rsplit(" ", 1)
            offers.append((ROW_LABELS.index(label) + 1, int(points)))
        if [p for _, p in offers] != sorted((p for _, p in offers), reverse=True):
            self.problems.append(f"O not sorted by points: {m.group(1)!r}")
        return offers

    def go_to(self, row, name, open_rows):
        """Alt+Shift+PgDn or PgUp from open row to open row until row: the same steps as
        Alt+Shift+Down and Up, which Orca 48 keeps for its own moves through a table."""
        while self.row != row:
            if self.row < row:
                step = min(r for r in open_rows if r > self.row)
                self.browse("alt+shift+Next", step, name)
            else:
                step = max(r for r in open_rows if r < self.row)
                self.browse("alt+shift+Prior", step, name)

    def step_rows(self, row, name):
        """Alt+Up or Down one row at a time until row."""
        while self.row > row:
            self.browse("alt+Up", self.row - 1, name)
        while self.row < row:
            self.browse("alt+Down", self.row + 1, name)

    def pick(self, row, points, name):
        """Enter on the current cell, with "Ja" to the zero-score question, after which the
        grid is heard again as the cell alone."""
        label = ROW_LABELS[row - 1]
        mark = self.key("Return")
        if points == 0 and row != SCORING_ROWS:
            question = rf"Sind Sie sicher, daß Sie die Spalte streichen wollen\? " \
                       rf"{re.escape(label)}, {re.escape(name)}"
            self.expect(f"the zero-score question for {label}", mark, question)
            self.speech.settle()
            mark = self.key("Return")
        crossed = points == 0 and row != SCORING_ROWS
        want = "gestrichen" if crossed else str(points)
        # A pick that earns a bonus names it before the total.
        m = self.expect(f"the pick of {label}", mark,
                        rf"^{re.escape(label)}, {re.escape(name)}: {re.escape(want)}, "
                        r"(?:Bonus \d+, )?Summe (\d+)\.?$")
        if crossed:
            self.back_from_box(f"back in the grid after the question for {label}", mark, row)
        if m:
            total = int(m.group(1))
            if total < self.totals[name] + (0 if crossed else points):
                self.problems.append(f"{name}'s total {total} after {self.totals[name]} "
                                     f"and {want}")
            self.totals[name] = total
        return mark

    def refusal(self, name, row, value):
        """Enter on a filled row: refused, with row, player and what it holds; the grid is
        heard again as the cell alone."""
        label = ROW_LABELS[row - 1]
        self.step_rows(row, name)
        mark = self.key("Return")
        held = "schon gestrichen" if value == "gestrichen" else f"schon belegt mit {value}"
        note = rf"Die Spalte ist schon belegt! {re.escape(label)}, {re.escape(name)}: " \
               rf"{re.escape(held)}"
        ok = self.expect(f"the refusal of {label}", mark, note) is not None
        self.speech.settle()
        mark = self.key("Return")
        ok = self.expect(f"back in the grid after the refusal of {label}", mark,
                         self.cell(row, name)) is not None and ok
        return self.back_from_box(f"back in the grid after the refusal of {label}", mark,
                                  row) and ok

    def turn(self, number, name, filled):
        """Returns the row picked and the mark of the pick."""
        offers = self.open_rows(name)
        if not offers:
            self.problems.append(f"turn {number}: no open row heard")
            return None, self.speech.mark()
        row, points = self.choose(offers)
        self.go_to(row, name, [r for r, _ in offers])
        mark = self.pick(row, points, name)
        filled[row] = "gestrichen" if points == 0 and row != SCORING_ROWS else str(points)
        return row, mark

    @staticmethod
    def choose(offers):
        """The row a player takes from what O said: the best that scores, "Chance" kept for a
        roll that scores nowhere else; with nothing scoring, the first row offered."""
        scoring = [(r, p) for r, p in offers if p > 0 and r != SCORING_ROWS]
        if scoring:
            return scoring[0]
        chance = [(r, p) for r, p in offers if r == SCORING_ROWS]
        return chance[0] if chance else offers[0]

    def next_turn(self, rnd, name):
        """n: the turn is heard with where the grid's current cell stands, then the roll."""
        self.speech.settle()
        mark = self.key("n")
        label = re.escape(ROW_LABELS[self.row - 1])
        self.expect(f"round {rnd}, {name}'s turn", mark,
                    rf"^Runde: {rnd}, Spieler: {re.escape(name)}; Tabelle: {label}\.?$")
        self.expect(f"round {rnd}, {name}'s first roll", mark, ROLL, ROLL_S)
        self.speech.settle()

    # ---------------------------------------------------------------- moments

    def idle_keys(self):
        """W with no die marked rolls nothing and says so; W after the third roll and n
        before the pick say why they do nothing."""
        mark = self.key("w")
        self.r.check("W with no die marked: heard as a roll that moved nothing",
                     self.wait(mark, r"^Wurf 2 von 3, kein Würfel rot: [1-6](, [1-6]){4}\.?$")
                     is not None, f"said {self.speech.since(mark)!r}")
        self.speech.settle()
        self.key("w")
        self.speech.settle()
        mark = self.key("w")
        self.r.check("W after the third roll: 'Würfeln: kein Wurf mehr'",
                     self.wait(mark, r"^Würfeln: kein Wurf mehr\.?$") is not None,
                     f"said {self.speech.since(mark)!r}")
        mark = self.key("n")
        self.r.check("n before the pick: 'nächster: erst eine Zeile wählen'",
                     self.wait(mark, r"^nächster: erst eine Zeile wählen\.?$") is not None,
                     f"said {self.speech.since(mark)!r}")
        self.speech.settle()

    def where_am_i(self, name):
        """After the pick: Where Am I (KP_Enter) reads the own cell alone, with its row and
        player, and the table's columns as many as the players; an arrow reads the cell
        moved to."""
        mark = self.key("KP_Enter")
        self.r.check("Where Am I on the picked cell: row and player",
                     self.wait(mark, self.cell(self.row, name)) is not None,
                     f"said {self.speech.since(mark)!r}")
        self.speech.settle()
        said = self.speech.since(mark)
        self.r.check("Where Am I: the own cell alone, and no more columns than players",
                     not self.others_cells(said, name) and
                     not any(re.search(r"\b(?:column|Spalte) \d+ (?:of|von) (?!2\b)\d+", t)
                             for t in said), f"said {said!r}")
        step = "Up" if self.row > 1 else "Down"
        mark = self.key(step)
        self.row += -1 if step == "Up" else 1
        self.r.check(f"{step} after the pick: the cell read with row and player",
                     self.wait(mark, self.cell(self.row, name)) is not None,
                     f"said {self.speech.since(mark)!r}")
        self.speech.settle()

    def others_row(self, name):
        """Alt+Right reads the next player's cell of the same row, and leaves the current cell
        where it was: Enter afterwards would still pick the own row."""
        other = self.names[(self.names.index(name) + 1) % len(self.names)]
        mark = self.key("alt+Right")
        heard = self.wait(mark, self.cell(self.row, other))
        self.speech.settle()
        said = self.speech.since(mark)
        self.r.check(f"Alt+Right: {other}'s cell of the row, the current cell unmoved",
                     heard is not None and not any(re.search(CONTEXT, t) for t in said),
                     f"said {said!r}")

    def dice_and_state(self, rnd, name):
        """A says the dice with the roll and the marks, S the whole state."""
        mark = self.key("a")
        self.r.check("A: the dice with the roll's number and the marks",
                     self.wait(mark, r"^Wurf 1 von 3: [1-6](, [1-6]){4}; kein Würfel rot\.?$")
                     is not None, f"said {self.speech.since(mark)!r}")
        self.speech.settle()
        mark = self.key("s")
        self.r.check("S: round, player, roll and total",
                     self.wait(mark, rf"^Runde {rnd}, {re.escape(name)}, Wurf 1 von 3: "
                                     r"[1-6](, [1-6]){4}; kein Würfel rot; Summe \d+")
                     is not None, f"said {self.speech.since(mark)!r}")
        self.speech.settle()

    def menu_key(self):
        """F10 opens the menu bar at its first menu; Esc twice goes back to the grid."""
        mark = self.key("F10")
        self.r.check("F10: the menu 'Spiel' opens",
                     self.wait(mark, r"^Spiel\b") is not None, f"said {self.speech.since(mark)!r}")
        self.speech.settle()
        self.key("Escape")
        self.speech.settle()
        mark = self.key("Escape")
        self.speech.settle()
        self.r.check("Esc twice after F10: back in the grid, on its current cell",
                     any(re.search(r"^(?:" + "|".join(re.escape(label) for label in ROW_LABELS) +
                                   r"), ", t) for t in self.speech.since(mark)),
                     f"said {self.speech.since(mark)!r}")

    # ---------------------------------------------------------------- the game

    def play(self, start_row, anna_filled):
        """From the start of the second player's first turn to the end of the game; returns
        the mark of the last pick and whether the end was heard as it should be."""
        self.row = start_row
        filled = {name: {} for name in self.names}
        filled[self.names[0]].update(anna_filled)
        refused = False
        for rnd in range(1, SCORING_ROWS + 1):
            for i, name in enumerate(self.names):
                if rnd == 1 and i == 0:
                    continue  # played before, by the checks of single moments
                before = len(self.problems)
                if rnd == 1:
                    self.idle_keys()
                if rnd == 2 and i == 0:
                    self.dice_and_state(rnd, name)
                    self.others_row(name)
                    self.menu_key()
                if rnd == 2 and not refused and filled[name]:
                    row, value = min(filled[name].items())
                    refused = self.refusal(name, row, value)
                    self.r.check(f"round 2, {name}: a filled row refused with row, player "
                                 "and what it holds; the grid heard again with the cell once",
                                 refused, "; ".join(self.problems[before:]))
                row, mark = self.turn(rnd, name, filled[name])
                if rnd == 1:
                    self.speech.settle()
                    self.where_am_i(name)
                last = rnd == SCORING_ROWS and i == len(self.names) - 1
                self.r.check(f"round {rnd}, {name}: chose a row by ear (O, "
                             f"Alt+Shift+PgUp/PgDn), picked "
                             f"{ROW_LABELS[row - 1] if row else '?'}, heard the new total",
                             len(self.problems) == before, "; ".join(self.problems[before:]))
                if last:
                    return mark, self.end(mark)
                nxt = self.names[(i + 1) % len(self.names)]
                self.next_turn(rnd + 1 if i == len(self.names) - 1 else rnd, nxt)
        return self.speech.mark(), False

    def end(self, mark):
        """After the last pick: 'Spielende', every total and the winner."""
        m = self.wait(mark, r"^Spielende: (.+?)\. (.+) (gewinnt|gewinnen)\.?$", WAIT_S)
        want = dict(self.totals)
        ok = m is not None
        if ok:
            heard = {n: int(t) for n, t in re.findall(r"([^,]+?) (\d+)(?:, |$)", m.group(1))}
            best = max(want.values())
            winners = [n for n, t in want.items() if t == best]
            words = winners[0] if len(winners) == 1 else \
                ", ".join(winners[:-1]) + " und " + winners[-1]
            ok = heard == want and m.group(2) == words
        self.r.check(f"the end of the game: 'Spielende', the totals {want} and the winner",
                     ok, f"said {self.speech.since(mark)!r}")
        print(f"      said {self.speech.since(mark)!r}", flush=True)
        if self.context:
            print(f"      window and table named again after {len(self.context)} boxes, "
                  f"{sum(self.context)} words", flush=True)
        return ok
