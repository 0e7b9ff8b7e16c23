"""The speech side of the screen-reader check: Orca and speech-dispatcher with settings of their
own, in a private runtime, configuration, cache and home, speaking into ALSA's null device, and
Orca's record of what it speaks (its lines "SPEECH OUTPUT: '...'") going to a file of the run.

Works with Orca 43 on speech-dispatcher 0.11 (Debian 12) and Orca 48 on speech-dispatcher 0.12
(Debian 13).
"""

import os
import time

import check_accessibility as desktop  # noqa: E402  (the private desktop's environment)

ORCA_START_S = 30  # Orca to say that it is on

# speech-dispatcher 0.12 plays the modules' audio itself ("server audio") and 0.11 has each
# module play its own; either way into ALSA's null device, whatever sound the machine has.
SPEECHD_CONF = """AudioOutputMethod "alsa"
AudioALSADevice "null"
DefaultModule espeak-ng
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
"""

# Orca itself, with two changes made from outside: what it speaks goes also to the file given
# first, and it neither renames itself nor looks for other Orcas of the same user, which other
# sessions on this machine may run. Orca 43 tells what it speaks to the logger "speech"; Orca 48
# has no such logger and tells it only in its debug output, which is taken at its source.
ORCA_LAUNCHER = r"""
import logging, sys, time
speech_log = open(sys.argv.pop(1), "a", encoding="utf-8", buffering=1)

def logged(text):
    if isinstance(text, str) and text.startswith("SPEECH OUTPUT:"):
        speech_log.write(f"{time.time():.3f} {text}\n")

class ToFile(logging.Handler):
    def emit(self, record):
        logged(record.getMessage())

launcher = {"__name__": "orca_launcher", "__file__": "/usr/bin/orca"}
exec(compile(open("/usr/bin/orca").read(), "/usr/bin/orca", "exec"), launcher)
speech = logging.getLogger("speech")
speech.setLevel(logging.INFO)
speech.addHandler(ToFile())
from orca import debug
if hasattr(debug, "print_message"):
    print_message = debug.print_message
    def print_and_log(level, text, *args, **kwargs):
        logged(text)
        return print_message(level, text, *args, **kwargs)
    debug.print_message = print_and_log
launcher["otherOrcas"] = lambda: []
launcher["setProcessName"] = lambda name: False
sys.argv[0] = "orca"
sys.exit(launcher["main"]())
"""


class OrcaCannotStart(desktop.SetupError):
    pass


def speech_environment(workdir):
    """A private runtime, configuration, cache and home for Orca and speech-dispatcher."""
    env = desktop.base_environment(os.path.join(workdir, "runtime"))
    for key, sub in (("XDG_RUNTIME_DIR", "runtime"), ("XDG_CONFIG_HOME", "config"),
                     ("XDG_CACHE_HOME", "cache"), ("XDG_DATA_HOME", "data"), ("HOME", "home")):
        env[key] = os.path.join(workdir, sub)
        os.makedirs(env[key], mode=0o700, exist_ok=True)
    conf = os.path.join(env["XDG_CONFIG_HOME"], "speech-dispatcher")
    os.makedirs(conf)
    with open(os.path.join(conf, "speechd.conf"), "w") as f:
        f.write(SPEECHD_CONF)
    return env


def start_orca(procs, env, workdir, speech_log, has_spoken):
    """Starts Orca, its speech going to the file speech_log, and returns once has_spoken()
    says that it spoke; OrcaCannotStart, with what Orca and speech-dispatcher said, if it does
    not within ORCA_START_S."""
    prefs = os.path.join(workdir, "orca-prefs")
    os.mkdir(prefs)
    orca = procs.start("orca", ["/usr/bin/python3", "-c", ORCA_LAUNCHER, speech_log,
                                "-u", prefs], env)
    deadline = time.monotonic() + ORCA_START_S
    while time.monotonic() < deadline:
        if has_spoken():
            return
        if orca.poll() is not None:
            break
        time.sleep(0.1)
    said = procs.log_of("orca")[-2000:]
    speechd_log = os.path.join(env["XDG_RUNTIME_DIR"], "speech-dispatcher", "log",
                               "speech-dispatcher.log")
    if os.path.exists(speechd_log):
        with open(speechd_log, encoding="utf-8", errors="replace") as f:
            said += "\nspeech-dispatcher:\n" + "".join(f.readlines()[-20:])
    raise OrcaCannotStart("Orca did not start speaking:\n" + said)
