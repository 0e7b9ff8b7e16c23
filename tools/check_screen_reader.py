"""What a blind player hears: a whole game played from the keyboard alone, with Orca speaking.

    tools/check-screen-reader PATH-TO-QUINTOLO PATH-TO-CROSS-OUT-ALONE

Runs on a private desktop (tools/private_desktop.py: xvfb-run -a, dbus-run-session). There
it activates the accessibility bus, starts openbox and then Orca with
settings of its own, whose speech-dispatcher speaks through a silent synthesizer. Orca's own log of
what it speaks (the lines "SPEECH OUTPUT: '...'") goes to a file of this run. xdotool presses
the keys a player presses; each check says what Orca must have spoken after them. The second
program shows the cross-out dialog on its own, which a game reaches only after two
five-of-a-kinds of one player.

Prints one line per check, PASS or FAIL, with what Orca said, and exits 1 when a check fails,
2 when the set-up fails and 77 when Orca cannot start here.
"""

import os
import re
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_accessibility as desktop  # noqa: E402  (the accessibility bus, pyatspi, xdotool)
import private_desktop  # noqa: E402
import speech_setup  # noqa: E402
from screen_reader_game import WholeGame  # noqa: E402
from speech_setup import OrcaCannotStart, speech_environment  # noqa: E402

OVERALL_LIMIT_S = 540  # the whole run, a whole game, set-up and clean-up included
SPEECH_WAIT_S = 8  # what a key or a roll makes Orca say
QUIET_S = 0.8  # no more speech for this long: Orca has said all it will

SPEECH_LINE = re.compile(r"^(\d+\.\d+) SPEECH OUTPUT: '(.*)'( voice=\S+)?(\s*[\[{].*)?$")
ROLL = r"Wurf [123] von 3: [1-6], [1-6], [1-6], [1-6], [1-6], alle nicht rot"


class Speech:
    """What Orca has spoken, read from its log as it grows: (time, text, echo), key echoes and
    all; echo tells Orca's echo of a key typed, which its log writes with the key's name, a
    blank and the voice it speaks in."""

    def __init__(self, path):
        self.path = path
        self.said = []
        self._offset = 0
        self._rest = b""

    def read(self):
        try:
            with open(self.path, "rb") as f:
                f.seek(self._offset)
                data = f.read()
        except FileNotFoundError:
            return
        self._offset += len(data)
        lines = (self._rest + data).split(b"\n")
        self._rest = lines.pop()
        for line in lines:
            m = SPEECH_LINE.match(line.decode("utf-8", "replace"))
            if m:
                echo = m.group(2).endswith(" ") and (m.group(4) or "").strip().startswith("{")
                self.said.append((float(m.group(1)), m.group(2).strip(), echo))

    def mark(self):
        self.read()
        return len(self.said)

    def since(self, mark):
        self.read()
        return [text for _, text, _ in self.said[mark:]]

    def words(self, start, end=None):
        """The words Orca said from mark start to mark end, its echo of the keys typed left
        out."""
        self.read()
        return sum(len(text.split()) for _, text, echo in self.said[start:end] if not echo)

    def wait(self, mark, pattern, timeout=SPEECH_WAIT_S):
        """The first utterance since mark that matches pattern, waiting for it; None if none
        comes in time."""
        deadline = time.monotonic() + timeout
        while True:
            for text in self.since(mark):
                if re.search(pattern, text):
                    return text
            if time.monotonic() >= deadline:
                return None
            time.sleep(0.05)

    def settle(self, quiet=QUIET_S, limit=SPEECH_WAIT_S):
        """Waits until Orca has said nothing for `quiet` seconds."""
        deadline = time.monotonic() + limit
        count, since = self.mark(), time.monotonic()
        while time.monotonic() < deadline:
            time.sleep(0.05)
            now = self.mark()
            if now != count:
                count, since = now, time.monotonic()
            elif time.monotonic() - since >= quiet:
                return


def start_orca(procs, env, workdir):
    speech = Speech(os.path.join(workdir, "speech.log"))
    speech_setup.start_orca(procs, env, workdir, speech.path, lambda: bool(speech.since(0)))
    return speech


class CountedHands:
    """The player's keyboard and mouse, counting the strokes: a key or a chord is one, a typed
    text one a character, a click one."""

    def __init__(self, person):
        self.person = person
        self.strokes = 0

    def key(self, *keys):
        self.strokes += len(keys)
        self.person.key(*keys)

    def type(self, text):
        self.strokes += len(text)
        self.person.type(text)

    def click(self, acc):
        self.strokes += 1
        self.person.click(acc)


class Player:
    """A blind player at the keyboard: presses keys and listens to Orca."""

    def __init__(self, speech, person, results):
        self.speech = speech
        self.person = person
        self.r = results

    def press(self, *keys):
        self.speech.settle()
        mark = self.speech.mark()
        self.person.key(*keys)
        return mark

    def type(self, text):
        self.speech.settle()
        mark = self.speech.mark()
        self.person.type(text)
        return mark

    def hears(self, what, mark, pattern, timeout=SPEECH_WAIT_S, absent=None):
        """Checks that Orca says something matching pattern after mark, and nothing
        matching absent; prints all it said."""
        heard = self.speech.wait(mark, pattern, timeout)
        self.speech.settle()
        said = self.speech.since(mark)
        wrong = [t for t in said if absent and re.search(absent, t)]
        self.r.check(f"{what}: Orca says /{pattern}/" + (f", not /{absent}/" if absent else ""),
                     heard is not None and not wrong, f"said {said!r}")
        print(f"      said {said!r}", flush=True)
        return heard


class Game:
    def __init__(self, player, bus, results):
        self.p = player
        self.bus = bus
        self.r = results
        self.main = None

    def dice(self):
        return sorted(desktop.find_all(self.main, role="push button", name_re=r"Würfel \d"),
                      key=lambda b: b.name)

    def faces(self):
        return [desktop.face(d.description) for d in self.dice()]

    def names(self, start):
        self.bus.wait(lambda: self.bus.window(desktop.NAMES_TITLE), desktop.WINDOW_WAIT_S)
        self.p.hears("names dialog opens", start, r"^Spieler 1 text")
        self.p.type("Anna")
        mark = self.p.press("Tab")
        self.p.hears("Tab to the second names field", mark, r"^Spieler 2 text",
                     absent=r"^Spieler  text")
        self.p.type("Bert")
        # Word by word: Orca asks for the word at the end of the name, where Ctrl+Left
        # leaves from, and the game answers.
        mark = self.p.press("ctrl+Left")
        self.p.hears("Ctrl+Left to the start of the name", mark, r"^Bert\.?$")
        mark = self.p.press("ctrl+Right")
        self.p.hears("Ctrl+Right to the end of the name", mark, r"^Bert\.?$")
        # Back to a filled field, which selects its name: after the field's name, the name
        # is read whole with its selection, whichever way the focus came.
        self.back_to_name("Shift+Tab back to the first field", "shift+Tab", "Anna")
        self.p.press("Tab")
        self.p.press("Tab")
        self.back_to_name("Shift+Tab back to the second field", "shift+Tab", "Bert")
        self.p.press("shift+Tab")
        self.back_to_name("Tab on to the second field", "Tab", "Bert")
        mark = self.p.press("Return")
        self.main = self.bus.wait(lambda: self.bus.window("Quintolo", ("frame",), True),
                                  desktop.WINDOW_WAIT_S)
        return mark

    def back_to_name(self, what, key, name):
        """key takes the focus to a field holding name: Orca reads it whole and selected,
        never a piece of it."""
        mark = self.p.press(key)
        cut = "|".join([name[:n] for n in range(1, len(name))] +
                       [name[n:] for n in range(1, len(name))])
        self.p.hears(what, mark, rf"^{name} selected\.?$", absent=rf"^({cut})( selected)?\.?$")

    def roll_heard(self, what, mark):
        """A roll that ends is heard once, with the faces the dice show."""
        self.p.hears(what, mark, ROLL, timeout=SPEECH_WAIT_S + 3)
        rolls = [t for t in self.p.speech.since(mark) if re.search(ROLL, t)]
        faces = self.faces()
        want = rf"Wurf [123] von 3: {', '.join(str(f) for f in faces)}, alle nicht rot\.?"
        self.r.check(f"{what}: heard once, as the dice show it (/{want}/)",
                     len(rolls) == 1 and re.fullmatch(want, rolls[0]), f"heard {rolls!r}")
        return faces

    def game_start(self, mark):
        self.p.hears("the first turn begins", mark, r"^Runde 1, Spieler: Anna")
        return self.roll_heard("the first roll stops", mark)

    def review_die(self, faces):
        # Flat review: the line of the roll button, the line above it (the dice, from die 1),
        # then the object under review. Die 1 is reviewed: should Orca answer a key too late
        # for Qt, these keys reach the roll button, which does nothing with them (KP_Right,
        # which would go on to die 2, moves the focus as Right).
        self.p.press("KP_Up")
        self.p.press("KP_Home")
        mark = self.p.press("Insert+KP_Begin")
        want = f"{faces[0]}, nicht rot"
        self.p.hears(f"reviewing die 1 showing {faces[0]}", mark, rf"^{want}\.?$")
        # Orca 43 names the role "push button", Orca 48 "button".
        named = {"Würfel 1 push button.", "Würfel 1 button."}
        self.r.check("reviewing die 1: its name comes first",
                     bool(named & set(self.p.speech.since(mark))),
                     f"said {self.p.speech.since(mark)!r}")
        self.p.press("KP_Subtract")  # leaves flat review
        self.still_on_roll_button("flat review")

    def still_on_roll_button(self, what):
        # Qt waits about 100 ms for the screen reader to take a key; a key Orca answers later
        # reaches the game as well (KP_Right as Right moves the focus on). The rest of the run
        # would then not be the game it expects.
        roll = desktop.find_one(self.main, role="push button", name="Würfeln")
        if not roll.getState().contains(self.bus.pyatspi.STATE_FOCUSED):
            raise RuntimeError(f"{what}: keys meant for Orca reached the game, which has "
                               "moved its focus: Orca answered them too late")

    def mark_dice(self, faces):
        mark = self.p.press("2")
        self.p.hears("key 2", mark, rf"^Würfel 2: {faces[1]}, rot\.?$")
        mark = self.p.press("2")
        self.p.hears("key 2 again", mark, rf"^Würfel 2: {faces[1]}, nicht rot\.?$")
        self.p.speech.settle()
        mark = self.p.speech.mark()
        self.p.person.click(self.dice()[2])
        self.p.hears("a click on die 3", mark, rf"^Würfel 3: {faces[2]}, rot\.?$")

    def second_roll(self):
        mark = self.p.press("w")
        return self.roll_heard("W rolls the marked die; it stops", mark)

    def status_bar(self):
        # Orca's command for the status bar: Orca+KP_Enter twice.
        mark = self.p.press("Insert+KP_Enter", "Insert+KP_Enter")
        self.p.hears("Orca reads the status bar", mark, r"^Runde 1\.?$",
                     absent=r"Status bar not found")
        said = self.p.speech.since(mark)
        self.r.check("Orca reads all three panels",
                     {"Spieler: Anna.", "Versuch 2."} <= set(said), f"said {said!r}")

    def grid(self, faces):
        mark = self.p.press("Tab")
        tooltip = r"Klicken Sie in die Zeile"
        # Orca 43 names the table itself; Orca 48 does not, and the game's message on coming
        # in names it (Qt 6.8 on). Either way it is heard once.
        self.p.hears("Tab into the grid", mark, r"^(Punktetabelle: )?Einer, Anna\.?$",
                     absent=tooltip)
        said = self.p.speech.since(mark)
        self.r.check("Tab into the grid: the table is named 'Punktetabelle', once",
                     any(re.match(r"^Punktetabelle(\.$|: Einer, Anna\.?$)", t) for t in said)
                     and sum("Punktetabelle" in t for t in said) == 1, f"said {said!r}")

        mark = self.p.press("5")
        self.p.hears("key 5 with the focus in the grid", mark,
                     rf"^Würfel 5: {faces[4]}, rot\.?$")

        # Down picks "Zweier" for Anna; a roll without a two asks first (Enter: "Ja").
        twos = 2 * faces.count(2)
        mark = self.p.press("Down")
        if twos == 0:
            self.p.hears("Down picks 'Zweier' for nothing: the question", mark,
                         r"Sind Sie sicher")
            self.p.press("Return")
        want = str(twos) if twos else "gestrichen"
        self.p.hears("Down picks 'Zweier'", mark, rf"^Zweier, Anna: {want}\.?$")

        self.p.press("Tab")
        mark = self.p.press("Tab")
        self.p.hears("Tab back into the grid", mark, rf"^Zweier, Anna: {want}\.?$",
                     absent=tooltip)
        return want

    def next_turn(self):
        mark = self.p.press("n")
        self.p.hears("n: the next player", mark, r"^Runde: 1, Spieler: Bert; Tabelle: Zweier\.?$")
        self.roll_heard("the next turn's first roll stops", mark)


# What the whole game by ear may cost: one and a half times the keys and clicks of a sighted
# player's game (218, without the hint), and 15 minutes of speech at 180 words a minute.
KEYS_LIMIT = 330
WORDS_LIMIT = 2700


def by_ear(results, speech, start, last_pick, strokes):
    """The keys pressed and the words heard from the names dialog to 'Spielende'."""
    speech.settle()
    said = speech.since(last_pick)
    end = next((last_pick + i + 1 for i, t in enumerate(said) if t.startswith("Spielende")),
               None)
    words = speech.words(start, end)
    print(f"      the game by ear: {strokes} keys and clicks, {words} words heard", flush=True)
    results.check(f"the whole game by ear in at most {KEYS_LIMIT} keys and clicks",
                  strokes <= KEYS_LIMIT, f"{strokes}")
    results.check(f"the whole game by ear in at most {WORDS_LIMIT} words of speech",
                  end is not None and words <= WORDS_LIMIT, f"{words}")


def cross_out(player, results, procs, program, env):
    """The cross-out dialog as the scoring of a further five of a kind asks it (the program's
    --score): Anna has "Einer", "Dreier" and "Chance" open. Each dialog says why it came and
    what it takes; an entry that is no row is refused aloud, and the dialog asks again."""
    why = r"Zweiter Quintolo: 100 Punkte\. "
    rows = r"Welche Zeile streichen\? Offen: 1 Einer, 3 Dreier, 13 Chance\.?$"
    first = rf"^{why}{rows}"
    again = rf"^{why}Noch einmal: {rows}"

    def whole(what, mark, text):
        """The field's text is read whole, never one position of it alone."""
        cut = "|".join(re.escape(c) for c in set(text))
        player.hears(what, mark, rf"^{re.escape(text)}( selected)?\.?$",
                     absent=rf"^({cut})( selected)?\.?$")

    def refused(entry, mark):
        """Enter on a number that is no row: the next dialog, its description and the refusal,
        each said once."""
        refusal = rf"^{entry}: keine Zeile zum Streichen\.?$"
        # Orca 48 names the new dialog and may leave out its field's name, which the
        # description follows either way.
        player.hears(f"{entry} refused: the dialog again", mark,
                     r"^(?:Welchen Spalte Streichen\? text|Spalte streichen dialog)")
        player.hears(f"{entry} refused: the dialog asks again", mark, again)
        player.hears(f"{entry} refused: the refusal", mark, refusal)
        said = player.speech.since(mark)
        told = [i for i, t in enumerate(said) if re.search(refusal, t)]
        asked = [i for i, t in enumerate(said) if re.search(again, t)]
        results.check(f"{entry} refused: the refusal is said once, after the dialog's opening",
                      len(told) == 1 and asked and told[0] > asked[0], f"said {said!r}")

    mark = player.speech.mark()
    procs.start("cross-out", [program, "--score"], env)
    player.hears("the cross-out dialog opens", mark, r"^Welchen Spalte Streichen\? text")
    whole("the cross-out dialog opens: its field, both positions selected", mark, "__")
    player.hears("the cross-out dialog opens: why it came and what it takes", mark, first)
    player.type("1")
    player.type("4")
    refused("14", player.press("Return"))
    player.type("0")
    player.type("7")
    # Orca's Where Am I: KP_Enter.
    mark = player.press("KP_Enter")
    player.hears("Where Am I after typing 07", mark, r"^07\.?$")
    player.hears("Where Am I after typing 07: what the dialog takes", mark, again)
    # Over the digits: each position as the cursor comes to it. Orca 48 speaks a single
    # character without its "SPEECH OUTPUT" record (its debug output has only "Speaking '7'
    # as char"): there, only that nothing else is said can be heard.
    try:
        from orca import orca_platform
        records_characters = int(orca_platform.version.split(".")[0]) < 48
    except (ImportError, AttributeError, ValueError):
        records_characters = True
    for key, digit in (("Left", "7"), ("Left", "0"), ("Right", "7")):
        mark = player.press(key)
        if records_characters:
            player.hears(f"{key} onto the {digit}", mark, rf"^{digit}\.?$")
        else:
            player.speech.settle()
            said = player.speech.since(mark)
            results.check(f"{key} onto the {digit}: Orca says nothing but the digit",
                          all(re.fullmatch(rf"{digit}\.?", t) for t in said), f"said {said!r}")
            print(f"      said {said!r}", flush=True)
    # The focus back in the field, from OK, either way round: its name, then '07' whole.
    for key in ("Tab", "shift+Tab"):
        player.press(key)
        mark = player.press(key)
        player.hears(f"{key} from OK back to the field: its name", mark,
                     r"^Welchen Spalte Streichen\? text")
        whole(f"{key} from OK back to the field: '07'", mark, "07")
    player.press("End")
    player.press("BackSpace")
    mark = player.press("KP_Enter")
    player.hears("Where Am I after BackSpace", mark, r"^0_\.?$")
    refused("0", player.press("Return"))
    player.type("3")
    mark = player.press("Return")
    player.speech.settle()
    said = player.speech.since(mark)
    results.check("3 taken: nothing refused", not any("Streichen" in t for t in said),
                  f"said {said!r}")
    # What the program printed, less the toolkit's own log lines (Qt 6.8's bridge warns of
    # objects already gone).
    handed = [line for line in procs.log_of("cross-out").strip().splitlines()
              if not re.match(r"^qt\.[\w.]+: ", line)]
    results.check("the three dialogs hand back '14', '0 ' and '3 '",
                  handed[-3:] == ["'14'", "'0 '", "'3 '"], f"printed {handed!r}")


def run(quintolo, cross_out_alone, results):
    workdir = tempfile.mkdtemp(prefix="quintolo-orca-")
    procs = desktop.Processes(workdir)
    try:
        env = speech_environment(workdir)
        desktop.start_accessibility_bus(env["DBUS_SESSION_BUS_ADDRESS"])
        os.environ["XDG_RUNTIME_DIR"] = env["XDG_RUNTIME_DIR"]
        # A window manager, so that the focus goes as on a desktop.
        procs.start("openbox", ["openbox"], env)
        speech = start_orca(procs, env, workdir)

        # Qt given AT_SPI_BUS_ADDRESS never registers there (see check_accessibility).
        game_env = dict(env, QT_QPA_PLATFORM="xcb", QT_ACCESSIBILITY="1",
                        QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        game_env.pop("AT_SPI_BUS_ADDRESS", None)
        start = speech.mark()
        game_proc = procs.start("quintolo", [quintolo], game_env)
        bus = desktop.Bus(game_proc.pid)
        hands = CountedHands(desktop.Person(env))
        player = Player(speech, hands, results)
        g = Game(player, bus, results)
        mark = g.names(start)
        if g.main is None:
            results.check("the main window opens", False, "no main window")
            return
        faces = g.game_start(mark)
        g.review_die(faces)
        g.mark_dice(faces)
        faces = g.second_roll()
        g.status_bar()
        zweier = g.grid(faces)
        g.next_turn()
        # The rest of the game by ear, each pick chosen with the browse keys.
        last_pick, _ = WholeGame(player, results, ["Anna", "Bert"]).play(
            start_row=2, anna_filled={2: zweier})
        by_ear(results, speech, start, last_pick, hands.strokes)
        game_proc.terminate()
        game_proc.wait(timeout=desktop.WINDOW_WAIT_S)
        cross_out(player, results, procs, cross_out_alone, game_env)
    except desktop.OutOfTime:
        results.check("the run ends within its time limit", False, f"over {OVERALL_LIMIT_S} s")
    except desktop.Stopped:
        results.check("the run ends by itself", False, "stopped by a signal")
    except desktop.SetupError:
        raise
    except Exception as e:  # a step that could not be taken fails the run, with its reason
        import traceback
        results.check("every step could be taken", False,
                      f"{type(e).__name__}: {e}\n{traceback.format_exc(limit=-3)}")
    finally:
        signal.alarm(0)
        if results.failed:
            desktop.log("where the processes wait:\n" + speech_setup.where_they_wait(procs))
            for name in ("quintolo", "orca"):
                text = procs.log_of(name).strip()
                if text:
                    desktop.log(f"{name} output:\n" + text[-6000:])
        procs.stop_all()
        # QUINTOLO_SPEECH_LOG keeps Orca's speech log of the run.
        keep = os.environ.get("QUINTOLO_SPEECH_LOG")
        if keep and os.path.exists(os.path.join(workdir, "speech.log")):
            subprocess.run(["cp", os.path.join(workdir, "speech.log"), keep], timeout=10)
        subprocess.run(["rm", "-rf", workdir], timeout=10)


def main():
    if len(sys.argv) != 3:
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    programs = [os.path.abspath(p) for p in sys.argv[1:]]
    for program in programs:
        if not os.access(program, os.X_OK):
            print(f"FAIL  not an executable file: {program}")
            return 2

    def out_of_time(signum, frame):
        raise desktop.OutOfTime()

    def terminated(signum, frame):
        raise desktop.Stopped()

    private_desktop.enter("1024x768x24", dpi=96, limit_s=OVERALL_LIMIT_S + 30)
    signal.signal(signal.SIGALRM, out_of_time)
    signal.signal(signal.SIGTERM, terminated)
    signal.signal(signal.SIGINT, terminated)
    signal.alarm(OVERALL_LIMIT_S)
    results = desktop.Results()
    try:
        run(*programs, results)
    except OrcaCannotStart as e:
        print(f"SKIP  Orca cannot start here: {e}")
        return 77
    except desktop.SetupError as e:
        print(f"FAIL  set-up: {e}")
        return 2
    print(f"{results.count} checks, {results.failed} failed", flush=True)
    return 1 if results.failed else 0


if __name__ == "__main__":
    sys.exit(main())
