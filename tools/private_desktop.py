"""A private desktop for a tool that drives the game from outside: an X server of its own and a
session bus of its own, which end with the tool.

A tool calls enter() before it does anything else. The first time, enter() starts the tool
again inside `xvfb-run -a` (a free display, its own authority file) and `dbus-run-session`, and
ends with the tool's exit status; inside, it returns at once. So a tool keeps only its own
work, and nothing it starts reaches the user's own display or session.
"""

import os
import shutil
import sys

# Set for the tool once it runs inside; its value is the tool's own path.
MARK = "QUINTOLO_PRIVATE_DESKTOP"

PACKAGES = "xvfb xauth dbus-daemon"


def enter(screen, dpi=None, limit_s=None):
    """Runs this program on a private X server of the given screen ("WIDTHxHEIGHTxDEPTH"), with
    the given resolution, and a session bus; limit_s ends the whole run after that many
    seconds (exit status 124)."""
    tool = os.path.abspath(sys.argv[0])
    if os.environ.get(MARK) == tool and os.environ.get("DISPLAY"):
        return
    missing = [p for p in ("xvfb-run", "Xvfb", "xauth", "dbus-run-session") if not shutil.which(p)]
    if missing:
        sys.exit(f"{sys.argv[0]}: {', '.join(missing)} missing (Debian packages {PACKAGES})")
    # -noreset: a server that resets whenever its last client leaves would drop a program that
    # connects in that moment.
    server = f"-screen 0 {screen} -nolisten tcp -noreset" + (f" -dpi {dpi}" if dpi else "")
    command = ["xvfb-run", "-a", "-s", server]
    if limit_s:
        # timeout ends the whole group of processes inside; xvfb-run then stops the server.
        command += ["timeout", "-k", "10", str(limit_s)]
    command += ["dbus-run-session", "--", sys.executable, tool, *sys.argv[1:]]
    env = dict(os.environ)
    env[MARK] = tool
    for name in ("DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY", "DBUS_SESSION_BUS_ADDRESS",
                 "AT_SPI_BUS_ADDRESS"):
        env.pop(name, None)
    os.execvpe(command[0], command, env)
