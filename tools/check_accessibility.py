"""What a screen reader reads of the game, checked on a real accessibility bus.

    tools/check-accessibility PATH-TO-QUINTOLO [PATH-TO-CROSS-OUT-ALONE]

The second program, built with the tests, shows the cross-out dialog on its own, which a
game reaches only after two five-of-a-kinds of one player. Runs on a private desktop (tools/private_desktop.py): an X server of its own (xvfb-run -a)
and a session bus of its own (dbus-run-session). On that bus the accessibility bus and its
registry are activated as on any desktop; then the game starts with Qt's AT-SPI bridge
switched on. xdotool types and clicks like a person; pyatspi reads what assistive
technology would read: names, descriptions, roles, states, texts, the table of the score grid,
and the change events. Prints one line per check, PASS or FAIL, and exits 1 when a check
fails, 2 when the set-up itself fails and 77 when a program it needs is not installed. Every
wait has a time limit, and every process started here is ended by its process id when the run
is over.
"""

import ctypes
import os
import re
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import private_desktop  # noqa: E402
from game_layout import ROW_LABELS, TITLE_NAMES as NAMES_TITLE  # noqa: E402

OVERALL_LIMIT_S = 150  # the whole run, set-up and clean-up included
WINDOW_WAIT_S = 15  # a window or a dialog to appear
CHANGE_WAIT_S = 5  # a text, a state or a description to change
ROLL_WAIT_S = 10  # the dice to come to rest

ROW_CHANCE, ROW_QUINTOLO, ROW_LARGE_STRAIGHT = 12, 11, 10  # table rows (label row 1 is 0)
ROW_UPPER_SUM, ROW_BONUS, ROW_TOTAL = 13, 14, 15
DIE_DESCRIPTION = r"([1-6]), (nicht )?rot"  # the face, then whether the die is red
ROLL_MESSAGE = "Wurf "  # a roll that has ended, as a screen reader hears it: number, faces
GRID_NAME = "Punktetabelle"
# The grid's columns as its children stand: the row labels, then the eight seats.
GRID_COLUMNS = 9
GRID_TOOLTIP = "Klicken Sie in die Zeile, in der Sie den Wurf anrechnen lassen möchten."
INSTRUCTIONS_START = "Zu Beginn des Spieles müssen Sie die Anzahl der Spieler (max. 4) und "

class SetupError(Exception):
    pass


class MissingProgram(SetupError):
    pass


class OutOfTime(BaseException):  # not caught where bus errors are
    pass


class Stopped(BaseException):  # SIGTERM or SIGINT from outside
    pass


def log(message):
    print(message, file=sys.stderr, flush=True)


# ------------------------------------------------------------------ results


class Results:
    def __init__(self):
        self.failed = 0
        self.count = 0

    def check(self, name, ok, detail=""):
        self.count += 1
        if ok:
            print(f"PASS  {name}", flush=True)
        else:
            self.failed += 1
            print(f"FAIL  {name}" + (f": {detail}" if detail else ""), flush=True)
        return ok


# ------------------------------------------------------------------ processes


class Processes:
    """The processes of this run. Programs that they leave behind become our children
    (we are a child subreaper), so that they are ended by their ids too."""

    def __init__(self, workdir):
        self.workdir = workdir
        self.started = []  # (name, Popen), in the order of starting
        try:
            libc = ctypes.CDLL(None, use_errno=True)
            libc.prctl(36, 1, 0, 0, 0)  # PR_SET_CHILD_SUBREAPER
        except OSError:
            pass

    def start(self, name, argv, env, **kwargs):
        logfile = open(os.path.join(self.workdir, f"{name}.log"), "wb")
        proc = subprocess.Popen(argv, env=env, stdin=subprocess.DEVNULL, stdout=logfile,
                                stderr=subprocess.STDOUT, **kwargs)
        logfile.close()
        self.started.append((name, proc))
        return proc

    def log_of(self, name):
        try:
            with open(os.path.join(self.workdir, f"{name}.log"), "rb") as f:
                return f.read().decode("utf-8", "replace")
        except OSError:
            return ""

    @staticmethod
    def _children():
        me = os.getpid()
        pids = []
        for entry in os.listdir("/proc"):
            if not entry.isdigit():
                continue
            try:
                with open(f"/proc/{entry}/stat", "rb") as f:
                    stat = f.read().decode("ascii", "replace")
            except OSError:
                continue
            fields = stat[stat.rfind(")") + 2:].split()
            if len(fields) > 1 and int(fields[1]) == me:
                pids.append(int(entry))
        return pids

    @staticmethod
    def _reap():
        while True:
            try:
                pid, _ = os.waitpid(-1, os.WNOHANG)
            except ChildProcessError:
                return
            if pid == 0:
                return

    def _end(self, pids, grace):
        for pid in pids:
            try:
                os.kill(pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        deadline = time.monotonic() + grace
        while time.monotonic() < deadline:
            for _, proc in self.started:
                proc.poll()
            self._reap()
            if not any(os.path.exists(f"/proc/{pid}") and pid in self._children()
                       for pid in pids):
                return
            time.sleep(0.05)
        for pid in pids:
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        for _, proc in self.started:
            try:
                proc.wait(timeout=2)
            except subprocess.TimeoutExpired:
                pass
        self._reap()

    def stop_all(self):
        # The game first, the servers after it, last started first.
        for _, proc in reversed(self.started):
            if proc.poll() is None:
                self._end([proc.pid], 3)
        for _ in range(5):
            left = self._children()
            if not left:
                break
            self._end(left, 2)


# ------------------------------------------------------------------ the private desktop


def base_environment(runtime_dir):
    env = {k: v for k, v in os.environ.items()
           if not k.startswith(("QT_", "QML_", "AT_SPI", "XDG_", "WAYLAND", "GTK_"))
           and k not in ("NO_AT_BRIDGE", "SESSION_MANAGER")}
    env["XDG_RUNTIME_DIR"] = runtime_dir
    # The game keeps its game in progress here, never in the real home.
    env["XDG_STATE_HOME"] = os.path.join(runtime_dir, "state")
    env["LANG"] = env.get("LANG") or "C.UTF-8"
    return env


def dbus_call(address, dest, path, interface, method, args, message_bus=True):
    from gi.repository import Gio
    flags = Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
    if message_bus:
        flags |= Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION
    conn = Gio.DBusConnection.new_for_address_sync(address, flags, None, None)
    try:
        reply = conn.call_sync(dest, path, interface, method, args, None,
                               Gio.DBusCallFlags.NONE, 2000, None)
        return reply.unpack()
    finally:
        conn.close_sync(None)


def name_has_owner(address, name):
    from gi.repository import GLib
    try:
        return dbus_call(address, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                         "org.freedesktop.DBus", "NameHasOwner",
                         GLib.Variant("(s)", (name,)))[0]
    except Exception:
        return False


def wait_plain(predicate, timeout, interval=0.05):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = predicate()
        if value:
            return value
        time.sleep(interval)
    return None


def start_accessibility_bus(session_address):
    """Activates the accessibility bus and its registry on the session bus, as the first
    client on a desktop would, and waits until both answer. The session bus starts them and
    ends them with itself. Returns the accessibility bus's address."""
    from gi.repository import GLib

    def a11y_address():
        try:
            return dbus_call(session_address, "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus",
                             "GetAddress", None)[0]
        except Exception:
            return None

    address = wait_plain(a11y_address, WINDOW_WAIT_S, interval=0.2)
    if not address:
        raise SetupError("the session bus did not start the accessibility bus "
                         "(at-spi-bus-launcher, package at-spi2-core)")

    def registry():
        try:
            dbus_call(address, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                      "org.freedesktop.DBus", "StartServiceByName",
                      GLib.Variant("(su)", ("org.a11y.atspi.Registry", 0)))
        except Exception:
            pass
        return name_has_owner(address, "org.a11y.atspi.Registry")

    if not wait_plain(registry, WINDOW_WAIT_S, interval=0.2):
        raise SetupError("the accessibility registry (at-spi2-registryd) did not come up")
    return address


# ------------------------------------------------------------------ reading the bus


class Bus:
    """pyatspi over the private accessibility bus. Reads go to the application every time
    (no main loop runs, so libatspi keeps no cache); events are collected while waiting."""

    def __init__(self, game_pid):
        import pyatspi
        from gi.repository import GLib
        self.pyatspi = pyatspi
        self.context = GLib.MainContext.default()
        self.game_pid = game_pid
        self.events = []  # (time, type, source name, source role, detail1)
        for kind in ("object:property-change:accessible-description",
                     "object:property-change:accessible-name",
                     "object:state-changed:showing",
                     "object:state-changed:focused",
                     "object:text-changed",
                     "object:text-caret-moved",
                     "object:text-selection-changed",
                     "object:announcement"):
            pyatspi.Registry.registerEventListener(self._on_event, kind)

    def _on_event(self, event):
        try:
            if event.type.startswith("object:announcement"):
                # The message itself is the event's data; its source is only who said it.
                self.events.append((time.monotonic(), "object:announcement",
                                    str(event.any_data), "announcement", 1))
                return
            source = event.source
            self.events.append((time.monotonic(), event.type, source.name,
                                role_name(source), event.detail1))
        except Exception:
            pass

    def notifications_since(self, t0):
        """The messages a screen reader was given to speak by themselves: before Qt 6.8
        notifications that report themselves shown, from 6.8 on Qt's announcements."""
        return [e[2] for e in self.events if e[0] >= t0 and (
            (e[3] == "notification" and e[1] == "object:state-changed:showing" and e[4] == 1)
            or e[1] == "object:announcement")]

    def pump(self, seconds=0.0):
        deadline = time.monotonic() + seconds
        while True:
            while self.context.iteration(False):
                pass
            if time.monotonic() >= deadline:
                return
            time.sleep(0.02)

    def wait(self, predicate, timeout, interval=0.05):
        """The first true value of predicate within timeout, else None. Errors of the bus
        (an object that has just gone) count as not yet."""
        deadline = time.monotonic() + timeout
        while True:
            self.pump()
            try:
                value = predicate()
            except Exception:
                value = None
            if value:
                return value
            if time.monotonic() >= deadline:
                return None
            time.sleep(interval)

    def app(self):
        desktop = self.pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            a = desktop.getChildAtIndex(i)
            try:
                if a is not None and a.get_process_id() == self.game_pid:
                    return a
            except Exception:
                continue
        return None

    def top_windows(self):
        app = self.app()
        if app is None:
            return []
        windows = []
        for i in range(app.childCount):
            w = app.getChildAtIndex(i)
            if w is not None and showing(w):
                windows.append(w)
        return windows

    def window(self, title, roles=None, prefix=False):
        for w in self.top_windows():
            name = w.name or ""
            if (name.startswith(title) if prefix else name == title) and \
                    (roles is None or role_name(w) in roles):
                return w
        return None


def role_name(acc):
    """The accessible's role by its value, named after pyatspi's constant for it ("push button"
    for ROLE_PUSH_BUTTON): the names that at-spi2-core gives (getRoleName) change between its
    releases, 2.56 calls a push button "button"."""
    import pyatspi
    global ROLE_NAMES_BY_VALUE
    if ROLE_NAMES_BY_VALUE is None:
        ROLE_NAMES_BY_VALUE = {
            int(value): name[len("ROLE_"):].lower().replace("_", " ")
            for name, value in vars(pyatspi).items()
            if name.startswith("ROLE_") and isinstance(value, int)}
    role = int(acc.getRole())
    return ROLE_NAMES_BY_VALUE.get(role, f"role {role}")


ROLE_NAMES_BY_VALUE = None


def showing(acc):
    from pyatspi import STATE_SHOWING
    return acc.getState().contains(STATE_SHOWING)


def enabled(acc):
    from pyatspi import STATE_ENABLED
    return acc.getState().contains(STATE_ENABLED)


def children(acc):
    out = []
    for i in range(acc.childCount):
        c = acc.getChildAtIndex(i)
        if c is not None:
            out.append(c)
    return out


def descendants(acc, depth=8):
    """Every object below acc, the cells of tables left out (they are read as a table)."""
    out = []
    for c in children(acc):
        out.append(c)
        if depth > 0 and role_name(c) != "table":
            out.extend(descendants(c, depth - 1))
    return out


def find_all(acc, role=None, name=None, name_re=None):
    found = []
    for d in descendants(acc):
        if role is not None and role_name(d) != role:
            continue
        if name is not None and d.name != name:
            continue
        if name_re is not None and not re.fullmatch(name_re, d.name or ""):
            continue
        found.append(d)
    return found


def find_one(acc, role=None, name=None):
    found = find_all(acc, role, name)
    return found[0] if found else None


def text_of(acc):
    t = acc.queryText()
    return t.getText(0, t.characterCount)


def face(description):
    """The face of a die's description ("4, rot" is 4), or None."""
    m = re.fullmatch(DIE_DESCRIPTION, description or "")
    return int(m.group(1)) if m else None


def roll_message(descriptions):
    """What a roll that ended with these dice is heard as: "Wurf 2 von 3: 5, 5, 4, 5, 4, alle
    nicht rot" (the stop clears every mark), as a pattern."""
    faces = ", ".join(str(face(d)) for d in descriptions)
    return rf"Wurf [123] von 3: {re.escape(faces)}, alle nicht rot"


def start_cell_name(row, col):
    """What a play cell reads at the start of a game of Anna and Bert, as a pattern: Anna's
    open rows offer the points of the roll, every other cell of theirs is empty, the columns
    without a player read nothing."""
    if col > 1:
        return ""
    label = re.escape(ROW_LABELS[row])
    if col == 0 and row <= ROW_CHANCE:
        return rf"{label}, Anna: frei, \d+"
    return rf"{label}, {('Anna', 'Bert')[col]}: leer"


def extents(acc):
    from pyatspi import DESKTOP_COORDS
    e = acc.queryComponent().getExtents(DESKTOP_COORDS)
    return e.x, e.y, e.width, e.height


class Person:
    """Mouse and keyboard, through xdotool on the private X server."""

    # Two clicks closer than this would make a double click (Qt's interval is 400 ms).
    CLICK_SPACING_S = 0.6

    def __init__(self, env):
        self.env = env
        self.last_click = 0.0

    def _run(self, *args):
        subprocess.run(["xdotool", *args], env=self.env, check=True, timeout=10,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def click(self, acc):
        x, y, w, h = extents(acc)
        if w <= 0 or h <= 0:
            raise RuntimeError(f"{role_name(acc)} '{acc.name}' has no area to click")
        wait = self.last_click + self.CLICK_SPACING_S - time.monotonic()
        if wait > 0:
            time.sleep(wait)
        # No --sync: it waits for ever when the pointer is already there.
        self._run("mousemove", str(x + w // 2), str(y + h // 2))
        self._run("click", "1")
        self.last_click = time.monotonic()

    def type(self, text):
        self._run("type", "--delay", "40", text)

    def key(self, *keys):
        self._run("key", "--delay", "40", *keys)


# ------------------------------------------------------------------ the checks


class Session:
    def __init__(self, bus, person, results, game):
        self.bus = bus
        self.person = person
        self.r = results
        self.game = game
        self.main = None

    # -------------------------------------------------------- helpers

    def wait_window(self, title, roles=None, prefix=False, timeout=WINDOW_WAIT_S):
        return self.bus.wait(lambda: self.bus.window(title, roles, prefix), timeout)

    def wait_gone(self, title, timeout=WINDOW_WAIT_S):
        return self.bus.wait(lambda: self.bus.window(title) is None, timeout)

    def wait_alert(self, timeout=WINDOW_WAIT_S):
        """The message box shown: a window in the role alert, or a dialog that is none of
        the game's own windows."""
        known = (NAMES_TITLE, "Quintolo", "Info", "Quintolo - Spielanleitung",
                 "Spalte streichen")

        def box():
            for w in self.bus.top_windows():
                if role_name(w) == "alert" or (role_name(w) == "dialog" and
                                                  w.name not in known):
                    return w
            return None

        return self.bus.wait(box, timeout)

    def read_box(self, box):
        """Caption, the texts of its labels and the names of its buttons."""
        texts = [l.name for l in find_all(box, role="label") if l.name]
        buttons = [b.name for b in find_all(box, role="push button") if showing(b)]
        return box.name, texts, buttons

    def check_box(self, what, box, caption, text, buttons):
        if not self.r.check(f"{what}: the message box is on the bus", box is not None,
                            "no alert appeared"):
            return False
        got = self.read_box(box)
        self.r.check(f"{what}: caption '{caption}', text '{text}', buttons {buttons}",
                     got[0] == caption and text in got[1] and got[2] == buttons,
                     f"read caption {got[0]!r}, texts {got[1]!r}, buttons {got[2]!r}")
        self.r.check(f"{what}: the box is in the role alert",
                     role_name(box) == "alert", f"role {role_name(box)!r}")
        return True

    def answer_box(self, box, button_name):
        button = next((b for b in find_all(box, role="push button", name=button_name)
                       if showing(b)), None)
        if button is None:
            raise RuntimeError(f"no button {button_name!r} in the box")
        self.person.click(button)
        return self.bus.wait(lambda: not any(w.name == box.name and
                                             role_name(w) == role_name(box)
                                             for w in self.bus.top_windows()),
                             CHANGE_WAIT_S)

    def dice(self):
        buttons = find_all(self.main, role="push button", name_re=r"Würfel \d")
        return sorted(buttons, key=lambda b: b.name)

    def faces(self):
        return [d.description for d in self.dice()]

    def wait_notification(self, t0, predicate, timeout=CHANGE_WAIT_S):
        """The first message since t0 that satisfies predicate, waiting for it."""
        return self.bus.wait(lambda: next((m for m in self.bus.notifications_since(t0)
                                           if predicate(m)), None), timeout)

    def roll_messages(self, t0):
        return [m for m in self.bus.notifications_since(t0) if m.startswith(ROLL_MESSAGE)]

    def roll_checks(self, what, t0, rest):
        """A roll that has come to rest: heard once, with the faces the dice show."""
        want = roll_message(rest)
        heard = self.wait_notification(t0, lambda m: m.startswith(ROLL_MESSAGE))
        self.bus.pump(0.3)
        heard = self.roll_messages(t0)
        self.r.check(f"{what}: heard once as /{want}/",
                     len(heard) == 1 and re.fullmatch(want, heard[0]), f"heard {heard!r}")

    def dice_at_rest(self, timeout=ROLL_WAIT_S, quiet=0.5):
        """The five descriptions once none has changed for `quiet` seconds."""
        deadline = time.monotonic() + timeout
        last, since = None, time.monotonic()
        while time.monotonic() < deadline:
            self.bus.pump()
            try:
                now = self.faces()
            except Exception:
                now = None
            if now != last:
                last, since = now, time.monotonic()
            elif now is not None and time.monotonic() - since >= quiet:
                return now
            time.sleep(0.03)
        return None

    def table(self):
        grid = find_one(self.main, role="table")
        return grid, grid.queryTable()

    def cell(self, row, col):
        """The play cell of table row and column (from 0), as the table's child: through the
        table interface only the current cell's column answers."""
        grid, _ = self.table()
        return grid.getChildAtIndex((row + 1) * GRID_COLUMNS + col + 1)

    def panel_texts(self):
        bar = [l for l in find_all(self.main, role="label")
               if (l.description or "").startswith("Statusfeld")]
        bar.sort(key=lambda l: extents(l)[0])
        return [l.name for l in bar]

    def button(self, name):
        return find_one(self.main, role="push button", name=name)

    def events_since(self, t0, kind, source_name):
        return [e for e in self.bus.events if e[0] >= t0 and e[1] == kind and e[2] == source_name]

    def menu_item(self, menu, item):
        bar = find_one(self.main, role="menu bar")
        top = next(m for m in children(bar) if m.name == menu)
        self.person.click(top)
        entry = self.bus.wait(lambda: next((i for i in descendants(top)
                                            if i.name == item and showing(i)
                                            and extents(i)[2] > 0), None), CHANGE_WAIT_S)
        if entry is None:
            raise RuntimeError(f"menu item {menu} > {item} did not show")
        self.person.click(entry)

    # -------------------------------------------------------- names dialog

    def names_dialog(self, what="names dialog"):
        dlg = self.wait_window(NAMES_TITLE)
        if not self.r.check(f"{what}: on the bus as a dialog named '{NAMES_TITLE}'",
                            dlg is not None and role_name(dlg) == "dialog", "no such window"):
            return None
        fields = [c for c in children(dlg) if role_name(c) == "text"]
        names = [f.name for f in fields]
        want = [f"Spieler {i}" for i in range(1, 9)]
        self.r.check(f"{what}: eight text fields named 'Spieler 1'..'Spieler 8'",
                     names == want, f"read {names!r}")
        labels = [c for c in children(dlg) if role_name(c) == "label"]
        # A screen reader names a field after the label it is labelled by: the labels, which
        # all show "Spieler ", carry the seat too.
        self.r.check(f"{what}: eight labels named 'Spieler 1'..'Spieler 8'",
                     [l.name for l in labels] == want, f"read {[l.name for l in labels]!r}")
        by = []
        for f in fields:
            targets = [r.getTarget(0).name for r in f.getRelationSet()
                       if r.getRelationType() == self.bus.pyatspi.RELATION_LABELLED_BY]
            by.append(targets[0] if targets else None)
        self.r.check(f"{what}: field n is labelled by the label 'Spieler n'", by == want,
                     f"read {by!r}")
        self.r.check(f"{what}: every field editable and empty at first",
                     all(text_of(f) == "" and f.queryEditableText() is not None
                         for f in fields), f"texts {[text_of(f) for f in fields]!r}")
        ok = find_one(dlg, role="push button", name="OK")
        self.r.check(f"{what}: button 'OK' with a press action",
                     ok is not None and ok.queryAction().nActions > 0, "no such button")
        return dlg, fields, ok

    def enter_names(self, what, dlg, fields, ok, names):
        for field, name in zip(fields, names):
            self.person.click(field)
            self.person.type(name)
        read = self.bus.wait(lambda: [text_of(f) for f in fields[:len(names)]] == names and
                             [text_of(f) for f in fields], CHANGE_WAIT_S)
        self.r.check(f"{what}: typed names read back {names}", read is not None,
                     f"read {[text_of(f) for f in fields]!r}")
        # A screen reader reads a line in the runs of its text attributes: each run must hold
        # the offset it is asked for, and the runs the whole name.
        runs = []
        for field in fields[:len(names)]:
            text = field.queryText()
            runs.append([tuple(text.getAttributeRun(o)[1:]) for o in range(text.characterCount)])
        self.r.check(f"{what}: each name's text attributes are one run over the whole name",
                     all(r == [(0, len(n))] * len(n) for r, n in zip(runs, names)),
                     f"runs {runs!r}")
        self.person.click(ok)

    def start(self):
        got = self.names_dialog()
        if got is None:
            return False
        dlg, fields, ok = got
        # OK with the first field empty: the error box.
        self.person.click(ok)
        box = self.wait_alert()
        if self.check_box("names dialog, no name", box, "Fehler",
                          "Sie müssen mindestens 1 Spieler eingeben!", ["OK"]):
            self.r.check("names dialog, no name: OK closes the box, the dialog stays",
                         self.answer_box(box, "OK") and self.bus.window(NAMES_TITLE) is not None)
        self.enter_names("names dialog", dlg, fields, ok, ["Anna", "Bert"])
        self.main = self.wait_window("Quintolo", roles=("frame",), prefix=True)
        self.r.check("main window: on the bus as a frame named 'Quintolo'",
                     self.main is not None and self.bus.window(NAMES_TITLE) is None,
                     "no main window after OK")
        if self.main is not None:
            told = self.main.description or ""
            keys = ["1 bis 5", "W ", "n ", "A ", "S ", "H ", "Strg+Z ", "F10 ", "F1 "]
            self.r.check("main window: its description tells its keys",
                         all(k in told for k in keys), f"read {told!r}")
        return self.main is not None

    # -------------------------------------------------------- main window

    def window_parts(self):
        bar = find_one(self.main, role="menu bar")
        menus = [m.name for m in children(bar)] if bar else []
        self.r.check("menu bar: menus 'Spiel' and 'Hilfe'", menus == ["Spiel", "Hilfe"],
                     f"read {menus!r}")
        items = {}
        for m in children(bar) if bar else []:
            items[m.name] = [i.name for i in descendants(m) if role_name(i) == "menu item"]
        want = {"Spiel": ["Neu", "Rückgängig", "Bestenliste", "Beenden"],
                "Hilfe": ["Spielanleitung", "Tipp", "Info"]}
        self.r.check("menu bar: items 'Neu', 'Rückgängig', 'Bestenliste', 'Beenden' / "
                     "'Spielanleitung', 'Tipp', 'Info'",
                     items == want, f"read {items!r}")

        roll, nxt = self.button("Würfeln"), self.button("nächster")
        self.r.check("button 'Würfeln': a push button, showing and enabled",
                     roll is not None and showing(roll) and enabled(roll),
                     "missing" if roll is None else f"states {roll.getState().getStates()}")
        self.r.check("button 'nächster': a push button, not showing at the start",
                     nxt is not None and not showing(nxt),
                     "missing" if nxt is None else "showing")
        for b in (roll, nxt):
            if b is not None:
                self.r.check(f"button '{b.name}': press action",
                             b.queryAction().nActions > 0 and
                             b.queryAction().getName(0) == "Press",
                             "no press action")

        panels = self.panel_texts()
        self.r.check("status bar: panels read 'Runde 1', 'Spieler: Anna', 'Versuch 1'",
                     panels == ["Runde 1", "Spieler: Anna", "Versuch 1"], f"read {panels!r}")
        bar = find_one(self.main, role="status bar")
        parts = [(role_name(c), c.name, showing(c)) for c in children(bar)] if bar else []
        self.r.check("status bar: in the role status bar, the three panels its labels",
                     [p[1] for p in parts if p[0] == "label"] == panels,
                     "no status bar" if bar is None else f"children {parts!r}")
        slots = [p for p in parts if p[0] == "notification"]
        self.r.check("status bar: its announcements are notifications that never show",
                     slots and not any(p[2] for p in slots), f"children {parts!r}")
        heard = self.bus.notifications_since(0)
        self.r.check("game start: heard 'Runde 1, Spieler: Anna; Tabelle: Einer'",
                     "Runde 1, Spieler: Anna; Tabelle: Einer" in heard, f"heard {heard!r}")

    # -------------------------------------------------------- dice

    def dice_checks(self):
        dice = self.dice()
        names = [d.name for d in dice]
        self.r.check("dice: five push buttons named 'Würfel 1'..'Würfel 5'",
                     names == [f"Würfel {i}" for i in range(1, 6)] and
                     all(role_name(d) == "push button" for d in dice), f"read {names!r}")
        xs = [extents(d)[0] for d in dice]
        self.r.check("dice: 'Würfel 1'..'Würfel 5' stand from left to right",
                     xs == sorted(xs) and len(set(xs)) == 5, f"left edges {xs}")
        self.r.check("dice: a press action each",
                     all(d.queryAction().nActions > 0 for d in dice), "no action")
        rest = self.dice_at_rest()
        if not self.r.check("dice: at rest after the first roll, descriptions are the face "
                            "and ', nicht rot'",
                            rest is not None and
                            all(re.fullmatch(r"[1-6], nicht rot", f) for f in rest),
                            f"read {rest!r}"):
            return None
        self.roll_checks("first roll", 0, rest)

        # Marking a die turns it red: ", rot" it says, and the change is announced.
        t0 = time.monotonic()
        self.person.click(dice[0])
        red_1 = f"{face(rest[0])}, rot"
        red = self.bus.wait(lambda: dice[0].description == red_1, CHANGE_WAIT_S)
        self.r.check("die 1 clicked: description becomes face + ', rot'", red,
                     f"read {dice[0].description!r}, before {rest[0]!r}")
        self.bus.pump(0.2)
        self.r.check("die 1 clicked: a description-changed event",
                     self.events_since(t0, "object:property-change:accessible-description",
                                       "Würfel 1"), "no event")
        heard = self.wait_notification(t0, lambda m: m.startswith("Würfel"))
        self.r.check(f"die 1 clicked: heard 'Würfel 1: {red_1}'", heard == f"Würfel 1: {red_1}",
                     f"heard {self.bus.notifications_since(t0)!r}")

        # The keys 1 to 5 click the dice, wherever the focus is.
        t0 = time.monotonic()
        self.person.key("3")
        self.bus.wait(lambda: dice[2].description.endswith(", rot"), CHANGE_WAIT_S)
        self.person.key("3")
        back = self.bus.wait(lambda: dice[2].description == rest[2], CHANGE_WAIT_S)
        self.r.check("key 3 pressed twice: ', rot' comes and goes again", back,
                     f"read {dice[2].description!r}, before {rest[2]!r}")
        self.bus.pump(0.3)
        heard = [m for m in self.bus.notifications_since(t0) if m.startswith("Würfel")]
        want = [f"Würfel 3: {face(rest[2])}, rot", f"Würfel 3: {rest[2]}"]
        self.r.check(f"key 3 pressed twice: heard {want!r}", heard == want,
                     f"heard {heard!r}")
        others = [d.description for d in dice[1:]]
        self.r.check("die 1 clicked: the other dice keep their descriptions",
                     others == rest[1:], f"read {others!r}, before {rest[1:]!r}")

        # Rolling the marked die: its description follows the faces and loses " rot".
        roll = self.button("Würfeln")
        t0 = time.monotonic()
        seen = set()
        self.person.click(roll)
        deadline = time.monotonic() + ROLL_WAIT_S
        while time.monotonic() < deadline and len(seen) < 3:
            self.bus.pump()
            try:
                seen.add(dice[0].description)
            except Exception:
                pass
            time.sleep(0.02)
        after = self.dice_at_rest()
        self.r.check("die 1 rolled: the description follows the rolling face",
                     len(seen) >= 3, f"read only {sorted(seen)!r} during the roll")
        # A change event at every step of five dice would flood a screen reader, which then
        # drops the messages it was to speak.
        changes = {i: len(self.events_since(t0, "object:property-change:accessible-description",
                                            f"Würfel {i}")) for i in range(1, 6)}
        self.r.check("die 1 rolled: one description-changed event, at rest; none for the "
                     "dice that did not roll",
                     changes == {1: 1, 2: 0, 3: 0, 4: 0, 5: 0}, f"events {changes!r}")
        self.r.check("die 1 rolled: at rest, a face 1-6 and ', nicht rot'",
                     after is not None and re.fullmatch(r"[1-6], nicht rot", after[0]),
                     f"read {after!r}")
        if after is not None:
            self.roll_checks("second roll", t0, after)
        self.r.check("die 1 rolled: the unmarked dice 2-5 kept their faces",
                     after is not None and after[1:] == rest[1:],
                     f"read {after!r}, before {rest!r}")
        panels = self.panel_texts()
        self.r.check("status bar: 'Versuch 2' after the second roll",
                     panels[2:] == ["Versuch 2"], f"read {panels!r}")
        return after

    # -------------------------------------------------------- score grid

    def grid_checks(self):
        grid, t = self.table()
        self.r.check("grid: on the bus as a table", grid is not None and t is not None)
        self.r.check(f"grid: named '{GRID_NAME}', its tooltip not its description",
                     grid.name == GRID_NAME and grid.description == "",
                     f"name {grid.name!r}, description {grid.description!r}")
        # Tab from the roll button: the focus comes into the grid on its current cell.
        t0 = time.monotonic()
        self.person.key("Tab")
        cell = self.bus.wait(lambda: self.cell(0, 0).getState().contains(
            self.bus.pyatspi.STATE_FOCUSED), CHANGE_WAIT_S)
        self.bus.pump(0.3)
        focus = [e for e in self.bus.events
                 if e[0] >= t0 and e[1] == "object:state-changed:focused" and e[4] == 1]
        self.r.check("Tab into the grid: the last focus event is the current cell's",
                     cell and focus and focus[-1][3] == "table cell",
                     f"focus events {[(e[3], e[2]) for e in focus]!r}")
        # From Qt 6.8 on, the message names the grid first (a screen reader there does not).
        heard = self.wait_notification(t0, lambda m: m.startswith(("Einer", GRID_NAME)))
        self.r.check("Tab into the grid: heard 'Einer, Anna'",
                     heard in ("Einer, Anna", f"{GRID_NAME}: Einer, Anna"),
                     f"heard {self.bus.notifications_since(t0)!r}")
        self.r.check("grid: 16 rows x 2 columns of play cells, one column a player",
                     (t.nRows, t.nColumns) == (16, 2), f"read {t.nRows} x {t.nColumns}")
        heads = []
        roles = set()
        for c in range(t.nColumns):
            h = grid.getChildAtIndex(c + 1)
            heads.append(h.name if h else None)
            roles.add(role_name(h) if h else None)
        # The table's own header lookup goes through its cells: the current column's answers.
        h = t.getColumnHeader(0)
        self.r.check("grid: the current cell's column header through the table reads 'Anna'",
                     h is not None and h.name == "Anna", f"read {h.name if h else None!r}")
        want = ["Anna", "Bert"]
        self.r.check("grid: column headers read the names 'Anna', 'Bert'",
                     heads == want, f"read {heads!r}")
        from pyatspi import STATE_SHOWING
        shown = [c for c in range(3, GRID_COLUMNS)
                 if grid.getChildAtIndex(c).getState().contains(STATE_SHOWING) or
                 any(self.cell(r, c - 1).getState().contains(STATE_SHOWING)
                     for r in range(t.nRows))]
        self.r.check("grid: the headers and cells of the six empty seats not showing",
                     not shown, f"showing in the seats {shown!r}")
        self.r.check("grid: column headers in the role table column header",
                     roles == {"table column header"}, f"roles {roles!r}")
        rows = []
        roles = set()
        for r in range(t.nRows):
            h = t.getRowHeader(r)
            rows.append(h.name if h else None)
            roles.add(role_name(h) if h else None)
        self.r.check("grid: row headers read 'Einer'..'Summe'", rows == list(ROW_LABELS),
                     f"read {rows!r}")
        self.r.check("grid: row headers in the role table row header",
                     roles == {"table row header"}, f"roles {roles!r}")
        descr = ([t.getColumnDescription(c) for c in range(t.nColumns)],
                 [t.getRowDescription(r) for r in range(t.nRows)])
        self.r.check("grid: column and row descriptions match the headers",
                     descr == (want, list(ROW_LABELS)), f"read {descr!r}")
        bad = []
        for r in range(t.nRows):
            for c in range(t.nColumns):
                cell = self.cell(r, c)
                index = (r + 1) * GRID_COLUMNS + c + 1
                if cell is None or role_name(cell) != "table cell" or \
                        not re.fullmatch(start_cell_name(r, c), cell.name) or \
                        (t.getRowAtIndex(index), t.getColumnAtIndex(index)) != (r, c):
                    bad.append((r, c))
        self.r.check("grid: all 32 cells readable with row label and player, Anna's open "
                     "rows 'frei' with their points, in the role table cell, "
                     "with matching row/column indexes", not bad, f"wrong at {bad[:8]}")
        # A reader gathering a row through the table, keeping the cells shown, finds the current
        # cell's column alone; every position, up to the last seat, still has its span.
        from pyatspi import STATE_SHOWING
        wrong = []
        for r in range(t.nRows):
            at = [t.getAccessibleAt(r, c) for c in range(GRID_COLUMNS - 1)]
            shown = [c for c, x in enumerate(at) if x is not None and
                     x.getState().contains(STATE_SHOWING)]
            spans = {(t.getRowExtentAt(r, c), t.getColumnExtentAt(r, c))
                     for c in range(GRID_COLUMNS - 1)}
            if shown != [0] or at[0].name != self.cell(r, 0).name or \
                    any(x is None for x in at[:t.nColumns]) or spans != {(1, 1)}:
                wrong.append((r, shown, spans))
        self.r.check("grid: through the table only the current cell's column (Anna's) is "
                     "shown, every position with its span",
                     not wrong, f"wrong in rows {wrong[:4]}")
        return grid, t

    def pick(self, row, col=0):
        self.person.click(self.cell(row, col))

    def pick_checks(self, faces):
        total = sum(face(f) for f in faces)
        cell = self.cell(ROW_CHANCE, 0)
        t0 = time.monotonic()
        self.pick(ROW_CHANCE)
        got = self.bus.wait(lambda: cell.name == f"Chance, Anna: {total}", CHANGE_WAIT_S)
        self.r.check(f"grid pick 'Chance': Anna's cell reads the sum of the faces {faces}",
                     got, f"read {cell.name!r}, want {total}")
        heard = self.wait_notification(t0, lambda m: m.startswith("Chance"))
        self.bus.pump(0.3)
        grid_heard = [m for m in self.bus.notifications_since(t0)
                      if not m.startswith(("Würfel", ROLL_MESSAGE))]
        self.r.check(f"grid pick 'Chance': heard 'Chance, Anna: {total}, Summe {total}' once",
                     heard == f"Chance, Anna: {total}, Summe {total}" and len(grid_heard) == 1,
                     f"heard {grid_heard!r}")
        self.bus.pump(0.2)
        self.r.check("grid pick 'Chance': a name-changed event for the cell",
                     self.events_since(t0, "object:property-change:accessible-name",
                                       f"Chance, Anna: {total}"), "no event")
        sums = [self.cell(r, 0).name for r in (ROW_UPPER_SUM, ROW_BONUS, ROW_TOTAL)]
        self.r.check("grid pick 'Chance': sum cells read '0', '0' and the total",
                     sums == ["S. 1-6, Anna: 0", "Bonus, Anna: 0", f"Summe, Anna: {total}"],
                     f"read {sums!r}")
        from pyatspi import STATE_FOCUSED, STATE_SELECTED
        state = self.bus.wait(lambda: cell.getState().contains(STATE_FOCUSED) and
                              cell.getState().contains(STATE_SELECTED), CHANGE_WAIT_S)
        self.r.check("grid pick 'Chance': the picked cell is focused and selected", state,
                     f"states {[str(x) for x in cell.getState().getStates()]}")
        cell_again = self.cell(ROW_CHANCE, 0)
        self.r.check("grid pick 'Chance': the cell keeps its row and column header",
                     self.table()[1].getRowHeader(ROW_CHANCE).name == "Chance" and
                     cell_again.name == f"Chance, Anna: {total}", f"read {cell_again.name!r}")
        roll, nxt = self.button("Würfeln"), self.button("nächster")
        shown = self.bus.wait(lambda: showing(nxt) and not showing(roll), CHANGE_WAIT_S)
        self.r.check("after the pick: 'nächster' showing, 'Würfeln' not", shown,
                     f"Würfeln showing {showing(roll)}, nächster showing {showing(nxt)}")

        t0 = time.monotonic()
        self.person.click(nxt)
        # The next-player button writes its texts with a colon.
        panels = self.bus.wait(lambda: self.panel_texts() == ["Runde: 1", "Spieler: Bert",
                                                              "Versuch: 1"], CHANGE_WAIT_S)
        self.r.check("'nächster' pressed: panels read 'Runde: 1', 'Spieler: Bert', "
                     "'Versuch: 1'",
                     panels, f"read {self.panel_texts()!r}")
        shown = self.bus.wait(lambda: showing(roll) and not showing(nxt), CHANGE_WAIT_S)
        self.r.check("'nächster' pressed: 'Würfeln' showing again, 'nächster' not", shown)
        heard = self.wait_notification(t0, lambda m: m.startswith("Runde"))
        self.r.check("'nächster' pressed: heard 'Runde: 1, Spieler: Bert; Tabelle: Chance'",
                     heard == "Runde: 1, Spieler: Bert; Tabelle: Chance",
                     f"heard {self.bus.notifications_since(t0)!r}")
        rest = self.dice_at_rest()
        self.r.check("next turn: the dice come to rest with faces 1-6, not red",
                     rest is not None and all(re.fullmatch(r"[1-6], nicht rot", f) for f in rest),
                     f"read {rest!r}")
        if rest is not None:
            self.roll_checks("next turn's first roll", t0, rest)
        return rest

    def refusal_checks(self, faces):
        # A sum row is always taken.
        self.pick(ROW_UPPER_SUM, 1)
        box = self.wait_alert()
        # The box's text is read with the row and the player it refuses, and why.
        if self.check_box("pick of a sum row", box, "Information",
                          "Die Spalte ist schon belegt! S. 1-6, Bert: Summenzeile", ["OK"]):
            self.blocked_actions_checks(box)
            self.r.check("pick of a sum row: OK closes the box", self.answer_box(box, "OK"))
        self.r.check("pick of a sum row: Bert's cell stays empty",
                     self.cell(ROW_UPPER_SUM, 1).name == "S. 1-6, Bert: leer")

        # A row that the roll gives no points asks first.
        row = ROW_QUINTOLO if len({face(f) for f in faces or []}) != 1 else ROW_LARGE_STRAIGHT
        self.pick(row, 1)
        box = self.wait_alert()
        if self.check_box(f"pick of '{ROW_LABELS[row]}' for 0 points", box, "Bestätigen",
                          "Sind Sie sicher, daß Sie die Spalte streichen wollen? "
                          f"{ROW_LABELS[row]}, Bert", ["Ja", "Nein"]):
            self.r.check(f"pick of '{ROW_LABELS[row]}' for 0 points: 'Nein' closes the box",
                         self.answer_box(box, "Nein"))
        self.r.check(f"pick of '{ROW_LABELS[row]}' for 0 points: the cell stays empty",
                     self.cell(row, 1).name == f"{ROW_LABELS[row]}, Bert: frei, 0",
                     f"read {self.cell(row, 1).name!r}")

    def blocked_actions_checks(self, box):
        """While the box is open, the actions of the windows it blocks do nothing and return at
        once: no new game, no second window, no roll, no die marked."""
        def menu_item(name):
            bar = find_one(self.main, role="menu bar")
            for m in [bar, *children(bar)]:
                m.clearCache()  # the menus' items are made anew when a menu is shown
            return next((i for m in children(bar) for i in descendants(m)
                         if role_name(i) == "menu item" and i.name == name), None)

        targets = [lambda n=n: menu_item(n) for n in ("Neu", "Info", "Spielanleitung", "Beenden")]
        # The roll button is disabled by the pick itself and offers no action now.
        targets += [lambda: self.dice()[1]]
        before = (self.panel_texts(), [d.description for d in self.dice()])
        slow = []
        for find in targets:
            target = find()
            if target is None:
                slow.append("a target is missing")
                continue
            name = target.name
            t0 = time.monotonic()
            try:
                target.queryAction().doAction(0)
            except Exception as e:
                slow.append(f"{name}: {e}")
            if time.monotonic() - t0 > 1.0:
                slow.append(f"{name} took {time.monotonic() - t0:.1f} s")
        self.bus.pump(0.5)
        windows = sorted(w.name for w in self.bus.top_windows())
        after = (self.panel_texts(), [d.description for d in self.dice()])
        self.r.check("pick of a sum row: with the box open, the actions of 'Neu', 'Info', "
                     "'Spielanleitung', 'Beenden' and die 2 return at once and do "
                     "nothing", not slow and after == before and
                     windows == sorted(["Quintolo", box.name]),
                     f"{slow}; windows {windows!r}; before {before!r}, after {after!r}")

    # -------------------------------------------------------- help windows

    def instructions_checks(self):
        self.menu_item("Hilfe", "Spielanleitung")
        win = self.wait_window("Quintolo - Spielanleitung")
        if not self.r.check("instructions: a window named 'Quintolo - Spielanleitung'",
                            win is not None, "did not appear"):
            return
        memo = find_one(win, role="text", name="Spielanleitung")
        text = text_of(memo) if memo else ""
        self.r.check("instructions: text field 'Spielanleitung' reads the instructions",
                     text.startswith(INSTRUCTIONS_START) and "Sonderpunkte." in text and
                     len(text.splitlines()) >= 16, f"read {text[:80]!r}")
        ok = find_one(win, role="push button", name="OK")
        self.r.check("instructions: button 'OK'", ok is not None and showing(ok))
        if ok is not None:
            self.person.click(ok)
            self.r.check("instructions: 'OK' closes the window",
                         self.wait_gone("Quintolo - Spielanleitung"))

    def about_checks(self):
        self.menu_item("Hilfe", "Info")
        win = self.wait_window("Info")
        if not self.r.check("Info: a dialog named 'Info'",
                            win is not None and role_name(win) == "dialog", "did not appear"):
            return
        texts = [l.name for l in find_all(win, role="label")]
        self.r.check("Info: labels read 'Quintolo für Windows 9x', 'V1.0' and the notes",
                     "Quintolo für Windows 9x" in texts and "V1.0" in texts and
                     len([t for t in texts if t]) >= 4, f"read {texts!r}")
        nameless = [role_name(d) for d in descendants(win)
                    if role_name(d) in ("label", "image", "icon", "push button") and
                    not d.name]
        self.r.check("Info: no nameless label, picture or button", not nameless,
                     f"nameless: {nameless}")
        before = self.faces()
        self.person.key("1")
        self.bus.pump(0.5)
        self.r.check("Info open: the key 1 leaves die 1 alone", self.faces() == before,
                     f"read {self.faces()!r}, before {before!r}")
        ok = find_one(win, role="push button", name="OK")
        self.r.check("Info: button 'OK'", ok is not None and showing(ok))
        if ok is not None:
            self.person.click(ok)
            self.r.check("Info: 'OK' closes the dialog", self.wait_gone("Info"))

    # -------------------------------------------------------- new game and the end

    def new_game_checks(self):
        self.menu_item("Spiel", "Neu")
        got = self.names_dialog("new game, names dialog")
        if got is None:
            return
        dlg, fields, ok = got
        self.enter_names("new game, names dialog", dlg, fields, ok, ["Cleo"])
        self.r.check("new game: the names dialog closes", self.wait_gone(NAMES_TITLE))

        def heads():
            grid, t = self.table()
            return [grid.getChildAtIndex(c + 1).name for c in range(t.nColumns)]

        got = self.bus.wait(lambda: heads() == ["Cleo"], CHANGE_WAIT_S)
        self.r.check("new game: one column, its header 'Cleo'", got, f"read {heads()!r}")
        # The first roll may still be under way: no points are offered until it rests.
        cell = self.cell(ROW_CHANCE, 0).name
        self.r.check("new game: Cleo's 'Chance' cell is empty again",
                     re.fullmatch(r"Chance, Cleo: frei(, \d+)?", cell),
                     f"read {cell!r}")
        got = self.bus.wait(lambda: re.fullmatch(r"Chance, Cleo: frei, \d+",
                                                 self.cell(ROW_CHANCE, 0).name), CHANGE_WAIT_S)
        self.r.check("new game: Cleo's 'Chance' cell offers its points once the dice rest", got,
                     f"read {self.cell(ROW_CHANCE, 0).name!r}")
        self.r.check("new game: panels read 'Runde 1', 'Spieler: Cleo', 'Versuch 1'",
                     self.bus.wait(lambda: self.panel_texts() ==
                                   ["Runde 1", "Spieler: Cleo", "Versuch 1"], CHANGE_WAIT_S),
                     f"read {self.panel_texts()!r}")
        rest = self.dice_at_rest()
        self.r.check("new game: the new dice read 'Würfel 1'..'Würfel 5' with faces 1-6",
                     rest is not None and [d.name for d in self.dice()] ==
                     [f"Würfel {i}" for i in range(1, 6)] and
                     all(re.fullmatch(r"[1-6], nicht rot", f) for f in rest), f"read {rest!r}")

    def quit_checks(self):
        self.menu_item("Spiel", "Beenden")
        box = self.wait_alert()
        if self.check_box("Beenden", box, "Bestätigen", "Wollen Sie das Spiel wirklich beenden?",
                          ["OK", "Abbrechen"]):
            self.r.check("Beenden: 'Abbrechen' closes the box, the game goes on",
                         self.answer_box(box, "Abbrechen") and
                         self.bus.window("Quintolo", ("frame",), True) is not None)
        self.menu_item("Spiel", "Beenden")
        box = self.wait_alert()
        if box is not None:
            ok = find_one(box, role="push button", name="OK")
            if ok is not None:
                self.person.click(ok)
        try:
            code = self.game.wait(timeout=WINDOW_WAIT_S)
        except subprocess.TimeoutExpired:
            code = None
        self.r.check("Beenden, 'OK': the game ends with exit code 0", code == 0,
                     f"exit code {code}")


def cross_out_checks(bus, person, results, procs, program, env):
    """The cross-out dialog's two-position field: its text as shown, its cursor, its events."""
    alone = procs.start("cross-out", [program], env)
    bus.game_pid = alone.pid
    dlg = bus.wait(lambda: bus.window("Spalte streichen"), WINDOW_WAIT_S)
    if not results.check("cross-out dialog: on the bus", dlg is not None, "did not appear"):
        return
    field = find_one(dlg, role="text")

    def state():
        t = field.queryText()
        selection = t.getSelection(0) if t.getNSelections() else None
        return t.getText(0, -1), t.caretOffset, selection

    def runs_checked(what):
        # A screen reader reads a line in the runs of its text attributes: each run must hold
        # the offset it is asked for, the end included where the cursor stands after "07", and
        # the runs the whole text.
        t = field.queryText()
        runs = [tuple(t.getAttributeRun(o)[1:]) for o in range(t.characterCount + 1)]
        results.check(f"{what}: text attributes are one run over both positions at each offset",
                      runs == [(0, 2)] * 3, f"runs {runs!r}")

    results.check("cross-out field: named after its question, reads '__' all selected",
                  field is not None and field.name == "Welchen Spalte Streichen?" and
                  state() == ("__", 0, (0, 2)), f"read {state()!r}")
    runs_checked("cross-out field, '__'")
    # Each key, what the field then offers (text, cursor, selection: a position the cursor
    # covers is no selection), and whether its text changed.
    steps = [("0", ("0_", 1, None), True), ("7", ("07", 2, None), True),
             ("BackSpace", ("0_", 1, None), True), ("Home", ("0_", 0, None), False)]
    for key, want, changed in steps:
        t0 = time.monotonic()
        person.key(key)
        got = bus.wait(lambda: state() == want and state(), CHANGE_WAIT_S)
        bus.pump(0.2)
        events = [e for e in bus.events if e[0] >= t0 and e[3] == "text"]
        kinds = {e[1] for e in events}
        results.check(f"cross-out field, key {key}: reads {want!r}", got, f"read {state()!r}")
        runs_checked(f"cross-out field, key {key}")
        if changed:
            results.check(f"cross-out field, key {key}: text-changed and caret events",
                          {"object:text-changed:insert", "object:text-caret-moved"} <= kinds,
                          f"events {sorted(kinds)!r}")
        else:
            results.check(f"cross-out field, key {key}: a caret event, no text change",
                          "object:text-caret-moved" in kinds and
                          not any(k.startswith("object:text-changed") for k in kinds),
                          f"events {sorted(kinds)!r}")
    # The focus back from OK selects both positions. The focus is told first, and the
    # selection read from the field: told before it, a screen reader takes the selection for
    # the user's own and leaves out the field's name.
    person.key("Right")
    bus.wait(lambda: state() == ("0_", 1, None), CHANGE_WAIT_S)
    person.key("Tab")
    ok = find_one(dlg, role="push button", name="OK")
    bus.wait(lambda: ok.getState().contains(bus.pyatspi.STATE_FOCUSED), CHANGE_WAIT_S)
    bus.pump(0.2)
    n = len(bus.events)
    person.key("Tab")
    got = bus.wait(lambda: state() == ("0_", 0, (0, 2)) and state(), CHANGE_WAIT_S)
    bus.pump(0.3)
    told = [e[1] for e in bus.events[n:] if e[3] == "text" and (
        e[1] in ("object:text-caret-moved", "object:text-selection-changed") or
        (e[1] == "object:state-changed:focused" and e[4] == 1))]
    results.check("cross-out field, back from OK: reads '0_' all selected", got,
                  f"read {state()!r}")
    results.check("cross-out field, back from OK: the focus is told first, no cursor or "
                  "selection event before it", told[:1] == ["object:state-changed:focused"],
                  f"told {told!r}")
    person.key("Return")
    try:
        alone.wait(timeout=WINDOW_WAIT_S)
    except subprocess.TimeoutExpired:
        pass
    out = procs.log_of("cross-out").strip().splitlines()
    results.check("cross-out dialog: Enter hands back '0 '", out[-1:] == ["'0 '"],
                  f"printed {out!r}")


def run(quintolo, results, cross_out=None):
    workdir = tempfile.mkdtemp(prefix="quintolo-a11y-")
    runtime = os.path.join(workdir, "runtime")
    os.mkdir(runtime, 0o700)
    procs = Processes(workdir)
    game = None
    try:
        env = base_environment(runtime)
        start_accessibility_bus(env["DBUS_SESSION_BUS_ADDRESS"])
        # pyatspi asks the session bus for the accessibility bus when it is first imported.
        os.environ["XDG_RUNTIME_DIR"] = env["XDG_RUNTIME_DIR"]
        for key in [k for k in os.environ if k.startswith(("QT_", "WAYLAND", "AT_SPI"))]:
            del os.environ[key]

        # Qt 6.4 given AT_SPI_BUS_ADDRESS connects to that bus but never registers there;
        # without it, it asks the session bus for the address, as on a desktop.
        game_env = dict(env, QT_QPA_PLATFORM="xcb", QT_ACCESSIBILITY="1",
                        QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        game = procs.start("quintolo", [quintolo], game_env)
        bus = Bus(game.pid)
        app = bus.wait(bus.app, WINDOW_WAIT_S)
        results.check("the game is on the accessibility bus as application 'Quintolo'",
                      app is not None and app.name == "Quintolo",
                      "not found" if app is None else f"named {app.name!r}")
        if app is None:
            return
        s = Session(bus, Person(env), results, game)
        if not s.start():
            return
        s.window_parts()
        faces = s.dice_checks()
        s.grid_checks()
        if faces is not None:
            faces = s.pick_checks(faces)
            s.refusal_checks(faces)
        s.instructions_checks()
        s.about_checks()
        s.new_game_checks()
        s.quit_checks()
        if cross_out:
            cross_out_checks(bus, s.person, results, procs, cross_out, game_env)
    except OutOfTime:
        results.check("the run ends within its time limit", False,
                      f"over {OVERALL_LIMIT_S} s")
    except Stopped:
        results.check("the run ends by itself", False, "stopped by a signal")
    except SetupError:
        raise
    except Exception as e:  # a step that could not be taken fails the run, with its reason
        import traceback
        results.check("every step could be taken", False,
                      f"{type(e).__name__}: {e}\n{traceback.format_exc(limit=-3)}")
    finally:
        signal.alarm(0)
        if results.failed and game is not None:
            log_text = procs.log_of("quintolo").strip()
            if log_text:
                log("game output:\n" + log_text[-2000:])
        procs.stop_all()
        try:
            subprocess.run(["rm", "-rf", workdir], timeout=10)
        except Exception:
            pass


def main():
    if len(sys.argv) not in (2, 3):
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    programs = [os.path.abspath(p) for p in sys.argv[1:]]
    for program in programs:
        if not os.access(program, os.X_OK):
            print(f"FAIL  not an executable file: {program}")
            return 2

    def out_of_time(signum, frame):
        raise OutOfTime()

    def terminated(signum, frame):
        raise Stopped()

    private_desktop.enter("1024x768x24", dpi=96, limit_s=OVERALL_LIMIT_S + 30)
    signal.signal(signal.SIGALRM, out_of_time)
    signal.signal(signal.SIGTERM, terminated)
    signal.signal(signal.SIGINT, terminated)
    signal.alarm(OVERALL_LIMIT_S)
    results = Results()
    try:
        run(programs[0], results, programs[1] if len(programs) > 1 else None)
    except MissingProgram as e:
        print(f"FAIL  set-up: {e}")
        return 77
    except SetupError as e:
        print(f"FAIL  set-up of the accessibility bus: {e}")
        return 2
    print(f"{results.count} checks, {results.failed} failed", flush=True)
    return 1 if results.failed else 0


if __name__ == "__main__":
    sys.exit(main())
