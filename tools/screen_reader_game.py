"""A whole game of two players played by ear: every decision is taken from what Orca says.

Each turn the player listens to the roll, browses the sheet with Alt+Home and Alt+Down in
their own column (hearing "kl. Straße, Anna: frei, 30" for an open row), chooses the open row
that scores most, goes back to it with Alt+Up and picks it with Enter. Along the way it checks
what a blind player must hear: the browse picks nothing and leaves the menu bar alone, the
zero-score question and the refusal name the row and the player, each pick carries the new
total, a roll that moves no die and keys the game does not offer say so, each turn says where
the grid's current cell stands, and the game ends with "Spielende", both totals and the winner.
"""

import re
import time

from game_layout import ROW_LABELS

SCORING_ROWS = 13
WAIT_S = 8  # what one key makes Orca say
ROLL_S = 12  # a roll to stop and be heard
ROLL = r"^Wurf ([123]) von 3: ([1-6](?:, [1-6]){4}), alle nicht rot\.?$"
# Orca reads a table's whole row on a move to another row: each player's cell in turn. Where it
# takes the move for one into another column, it names that column's header first.
CELL = r"^(?:{name} column header )?{label}, {name}: (.+?)\.?$"
MENU = r"\bmenu\b"


class WholeGame:
    def __init__(self, player, results, names):
        self.p = player  # check_screen_reader.Player
        self.speech = player.speech
        self.r = results
        self.names = names
        self.row = 1  # the grid's current row, as last heard
        self.totals = {name: 0 for name in names}
        self.problems = []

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

    def browse(self, key, row, name):
        """Alt+key moves to row; returns what the player's own cell says there."""
        mark = self.key(f"alt+{key}")
        m = self.expect(f"Alt+{key} to {ROW_LABELS[row - 1]}", mark, self.cell(row, name))
        self.row = row
        said = self.speech.since(mark)
        if any(re.search(r", Summe \d+", t) for t in said):
            self.problems.append(f"Alt+{key} picked: {said!r}")
        if any(re.search(MENU, t) for t in said):
            self.problems.append(f"Alt+{key} reached the menu bar: {said!r}")
        return m.group(1) if m else None

    # ---------------------------------------------------------------- a turn

    def read_sheet(self, name):
        """Alt+End (the total), Alt+Home, then Alt+Down to "Chance": the points each open row
        offers."""
        offers = {}
        self.browse("End", len(ROW_LABELS), name)
        for row in range(1, SCORING_ROWS + 1):
            said = self.browse("Home" if row == 1 else "Down", row, name)
            m = re.fullmatch(r"frei, (\d+)", said or "")
            if m:
                offers[row] = int(m.group(1))
        return offers

    def go_to(self, row, name):
        while self.row > row:
            self.browse("Up", self.row - 1, name)
        while self.row < row:
            self.browse("Down", self.row + 1, name)

    def pick(self, row, points, name):
        """Enter on the current cell, with "Ja" to the zero-score question."""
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
        if m:
            total = int(m.group(1))
            if total < self.totals[name] + (0 if crossed else points):
                self.problems.append(f"{name}'s total {total} after {self.totals[name]} "
                                     f"and {want}")
            self.totals[name] = total
        return mark

    def refusal(self, name, row, value):
        """Enter on a filled row: refused, with row, player and what it holds."""
        label = ROW_LABELS[row - 1]
        self.go_to(row, name)
        mark = self.key("Return")
        held = "schon gestrichen" if value == "gestrichen" else f"schon belegt mit {value}"
        note = rf"Die Spalte ist schon belegt! {re.escape(label)}, {re.escape(name)}: " \
               rf"{re.escape(held)}"
        ok = self.expect(f"the refusal of {label}", mark, note) is not None
        self.speech.settle()
        self.key("Return")
        self.speech.settle()
        return ok

    def turn(self, number, name, filled):
        """Returns the row picked and the mark of the pick."""
        offers = self.read_sheet(name)
        if not offers:
            self.problems.append(f"turn {number}: no open row heard")
            return None, self.speech.mark()
        row = max(offers, key=lambda r: (offers[r], r))
        self.go_to(row, name)
        mark = self.pick(row, offers[row], name)
        filled[row] = ("gestrichen" if offers[row] == 0 and row != SCORING_ROWS
                       else str(offers[row]))
        return row, mark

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
        """After the pick: Where Am I (KP_Enter) and an arrow read the cells with their row
        and player."""
        mark = self.key("KP_Enter")
        self.r.check("Where Am I on the picked cell: row and player",
                     self.wait(mark, self.cell(self.row, name)) is not None,
                     f"said {self.speech.since(mark)!r}")
        self.speech.settle()
        step = "Up" if self.row > 1 else "Down"
        mark = self.key(step)
        self.row += -1 if step == "Up" else 1
        self.r.check(f"{step} after the pick: the cell read with row and player",
                     self.wait(mark, self.cell(self.row, name)) is not None,
                     f"said {self.speech.since(mark)!r}")
        self.speech.settle()

    # ---------------------------------------------------------------- the game

    def play(self, start_row, anna_filled):
        """From the start of the second player's first turn to the end of the game."""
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
                if rnd == 2 and not refused and filled[name]:
                    row, value = min(filled[name].items())
                    self.read_sheet(name)
                    refused = self.refusal(name, row, value)
                    self.r.check(f"round 2, {name}: a filled row refused with row, player "
                                 "and what it holds", refused, "; ".join(self.problems[before:]))
                row, mark = self.turn(rnd, name, filled[name])
                if rnd == 1:
                    self.speech.settle()
                    self.where_am_i(name)
                last = rnd == SCORING_ROWS and i == len(self.names) - 1
                self.r.check(f"round {rnd}, {name}: browsed the sheet by ear, picked "
                             f"{ROW_LABELS[row - 1] if row else '?'}, heard the new total",
                             len(self.problems) == before, "; ".join(self.problems[before:]))
                if last:
                    return self.end(mark)
                nxt = self.names[(i + 1) % len(self.names)]
                self.next_turn(rnd + 1 if i == len(self.names) - 1 else rnd, nxt)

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
        return ok
