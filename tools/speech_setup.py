"""The speech side of the screen-reader check: Orca and speech-dispatcher with settings of their
own, in a private runtime, configuration, cache and home, speaking into ALSA's null device, and
Orca's record of what it speaks (its lines "SPEECH OUTPUT: '...'") going to a file of the run.

Works with Orca 43 on speech-dispatcher 0.11 (Debian 12) and Orca 48 on speech-dispatcher 0.12
(Debian 13).
"""

import os
import shutil
import signal
import subprocess
import time

import check_accessibility as desktop  # noqa: E402  (the private desktop's environment)

ORCA_START_S = 30  # Orca to say that it is on

# speech-dispatcher speaks through a synthesizer that stays silent (its generic module running
# `true` for every message), playing its sound into ALSA's null device whatever sound the machine
# has. A real synthesizer such as espeak-ng sends its audio to the server, whose playback in
# speech-dispatcher 0.11 (Debian 12) now and then crashes when Orca cancels speech just as a
# message ends (a null speaking module; fixed in 0.12). The check reads what Orca hands to
# speech, not the sound, so the synthesizer takes no part in it.
SPEECHD_CONF = """AudioOutputMethod "alsa"
AudioALSADevice "null"
DefaultModule silent
AddModule "silent" "sd_generic" "silent.conf"
"""
SILENT_MODULE = """GenericExecuteSynth "true"
GenericLanguage "en" "en" "utf-8"
GenericLanguage "de" "de" "utf-8"
AddVoice "en" "MALE1" "en"
AddVoice "de" "MALE1" "de"
"""

# Orca itself, with four changes made from outside: what it speaks goes also to the file given
# first; it neither renames itself nor looks for other Orcas of the same user, which other
# sessions on this machine may run; SIGUSR1 prints the stacks of its threads; and its speech
# client notices a speech-dispatcher that has gone while it waits for an answer (the client
# checks only before it waits, and would wait for ever), so that Orca connects anew. Orca 43 tells
# what it speaks to the logger "speech"; Orca 48 has no such logger and tells it only in its
# debug output, which is taken at its source.
ORCA_LAUNCHER = r"""
import faulthandler, logging, signal, sys, time
faulthandler.register(signal.SIGUSR1, all_threads=True)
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
import speechd.client as ssip
def recv_response(self):
    while not self._ssip_reply_semaphore.acquire(timeout=0.2):
        if not self._communication_thread.is_alive():
            raise ssip.SSIPCommunicationError("Speech Dispatcher connection lost.")
    return self._com_buffer.pop(0)
ssip._SSIP_Connection._recv_response = recv_response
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
    os.makedirs(os.path.join(conf, "modules"))
    with open(os.path.join(conf, "modules", "silent.conf"), "w") as f:
        f.write(SILENT_MODULE)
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


def where_they_wait(procs, names=("quintolo", "speech-dispatch", "sd_generic")):
    """For a run that went wrong: what each process of the run is waiting in (its state and
    kernel wait channel, thread by thread), Orca's Python stacks, and the game's threads as gdb
    sees them, where gdb is installed."""
    lines = []
    started = {proc.pid for _, proc in procs.started}
    for name, proc in procs.started:
        if proc.poll() is not None:
            lines.append(f"{name}: ended with {proc.returncode}")
    left = [(open(f"/proc/{pid}/comm").read().strip(), pid)
            for pid in procs._children() if pid not in started]  # speech-dispatcher and kin
    for name, pid in [(n, p.pid) for n, p in procs.started if p.poll() is None] + left:
        for tid in sorted(os.listdir(f"/proc/{pid}/task"), key=int):
            try:
                with open(f"/proc/{pid}/task/{tid}/stat") as f:
                    stat = f.read()
                with open(f"/proc/{pid}/task/{tid}/wchan") as f:
                    wchan = f.read()
            except OSError:
                continue
            comm = stat[stat.find("(") + 1:stat.rfind(")")]
            state = stat[stat.rfind(")") + 2:].split()[0]
            lines.append(f"{name} {pid}/{tid} {comm}: {state} {wchan}")
        if name == "orca":
            os.kill(pid, signal.SIGUSR1)
            time.sleep(1)
        elif name in names and shutil.which("gdb"):
            out = subprocess.run(["gdb", "-batch", "-nx", "-p", str(pid), "-ex",
                                  "thread apply all bt 25"], capture_output=True, text=True,
                                 timeout=60)
            lines.append(f"{name} threads:\n" + "\n".join(
                line for line in out.stdout.splitlines() if line.startswith(("#", "Thread"))))
    return "\n".join(lines)
