#!/usr/bin/python3
"""What GNOME's Orca speaks for the calculator, step by step, as a blind user drives it.

Each run starts its own D-Bus session, virtual display (Xvfb), accessibility bus, window manager
(openbox), speech-dispatcher without sound, Orca writing what it speaks to a log, and the
calculator; it drives the window with xdotool, prints what Orca spoke after each step, and stops
what it started, by process id. The steps:

  start                 the window opens, the focus in the first field
  Space on + (2, 3)     2 and 3 typed, Tab to "+", Space: the answer 5 is spoken
  Space on + again      the same answer is spoken again
  Space on + (abc)      abc in the first field: the error box's alert only, then OK
  say all (long box)    a first field of 6,000 ones and an x, Space on "+", then Orca's flat
                        review "say all" over the box: the time until it speaks; then OK
  Space on + (a million) a first field of 999,999 ones and an x: the alert and the message's
                        start; then OK
  Space on + after the boxes  2 in the first field: the answer 5 is spoken, the calculator lives

Fails (status 1) unless the clicks that answer speak "Ответ 5", the one that fails speaks the
alert and no answer, the million-character box speaks its alert and message, and the say-all
starts within half a second. With --runs N it runs N times
and also fails when the runs did not speak the same words (the say-all's time aside).

Usage: tests/qt/orca_walkthrough.py [--runs N] [build folder, default build]
Needs the Debian packages orca, speech-dispatcher, at-spi2-core, dbus-x11, xvfb, xdotool,
python3-pyatspi, espeak-ng and openbox.
"""
import argparse
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

ORCA_WRAPPER = r"""
import builtins, runpy, sys
_open = builtins.open
def _line_buffered(file, mode="r", buffering=-1, *rest, **named):
    # Orca's log is read while it runs: each line is written out as it is spoken.
    if isinstance(file, str) and file.endswith(".log") and "w" in mode:
        buffering = 1
    return _open(file, mode, buffering, *rest, **named)
builtins.open = _line_buffered
sys.argv = ["orca"] + sys.argv[1:]
runpy.run_path("/usr/bin/orca", run_name="__main__")
"""

# Debian's Python, which has Orca and pyatspi, whichever python3 runs this script.
PYTHON = "/usr/bin/python3"
# "12:00:01.234567 - SPEECH OUTPUT: '5.' {'established': False}": the time, the words, the voice.
SPOKEN = re.compile(r"^(\d\d):(\d\d):(\d\d\.\d+) - SPEECH OUTPUT: '(.*)'\s*(\{.*\}|None)?$")
LONG_FIELD = "1" * 6000 + "x"
MILLION_FIELD = "1" * 999_999 + "x"


def spoken_in(lines):
    """Each SPEECH OUTPUT line of Orca's log as (seconds of the day, words), in order."""
    spoken = []
    for line in lines:
        match = SPOKEN.search(line)
        if match:
            hours, minutes, seconds, said, _ = match.groups()
            said = said.strip()
            if said:
                spoken.append((int(hours) * 3600 + int(minutes) * 60 + float(seconds), said))
    return spoken


class Log:
    """Orca's log, read on as it grows."""

    def __init__(self, path):
        self.path = path
        self.offset = 0

    def new_lines(self):
        try:
            with open(self.path, "rb") as log:
                log.seek(self.offset)
                text = log.read()
        except FileNotFoundError:
            return []
        complete = text[: text.rfind(b"\n") + 1]
        self.offset += len(complete)
        return complete.decode("utf-8", errors="replace").splitlines()

    def speech(self, seconds, until=None):
        """What Orca speaks in the next `seconds`, or until words that `until` accepts, as
        (seconds of the day, words)."""
        start = time.monotonic()
        spoken = []
        while time.monotonic() - start < seconds:
            heard = spoken_in(self.new_lines())
            spoken += heard
            if until and any(until(words) for _, words in heard):
                break
            time.sleep(0.02)
        return spoken


def settle(log, quiet=1.5, longest=20):
    """Waits until Orca has been silent for `quiet` seconds (at most `longest`): on a busy machine
    it echoes keys seconds late."""
    start = time.monotonic()
    while time.monotonic() - start < longest and log.speech(quiet):
        pass


def answer_to(log, echo, after=2.5):
    """What Orca speaks for a key it echoes as `echo`: from that echo (awaited up to 20 s) to
    `after` seconds later."""
    spoken = log.speech(20, until=lambda words: words == echo)
    return after_key(spoken + log.speech(after), echo)


def after_key(spoken, echo):
    """What was spoken from the last echo of the key `echo` on: keys echo late, so that words of
    the steps before may come first."""
    echoes = [index for index, (_, words) in enumerate(spoken) if words == echo]
    return spoken[echoes[-1]:] if echoes else spoken


def inside(program, workdir):
    """One run, inside its own D-Bus session: prints one line per step, "step<TAB>words"."""
    started = []

    def start(command, **options):
        process = subprocess.Popen(command, **options)
        started.append(process)
        return process

    def key(*keys):
        subprocess.run(["xdotool", "key", "--delay", "60", *keys], check=True)

    def type_text(text):
        subprocess.run(["xdotool", "type", "--delay", "60", text], check=True)

    quiet = dict(stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    read_end, write_end = os.pipe()
    start(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x800x24", "-nolisten",
           "tcp"], pass_fds=(write_end,), **quiet)
    os.close(write_end)
    with os.fdopen(read_end) as display_number:
        os.environ["DISPLAY"] = ":" + display_number.readline().strip()
    try:
        start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], **quiet)
        time.sleep(1)
        start(["openbox"], **quiet)
        log_path = os.path.join(workdir, "orca.log")
        start([PYTHON, "-c", ORCA_WRAPPER, "--debug-file=" + log_path], **quiet)
        log = Log(log_path)
        time.sleep(3)
        environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                           LC_ALL="ru_RU.UTF-8")
        start([program], env=environment, **quiet)

        def step(name, spoken, seconds=None):
            words = " | ".join(words for _, words in spoken)
            print(f"{name}\t{words}" + ("" if seconds is None else f"\t{seconds:.2f}"),
                  flush=True)

        spoken = log.speech(20, until=lambda words: words.endswith("text."))
        step("start", [(when, words) for when, words in spoken if words != "Screen reader on."])

        type_text("2")
        key("Tab")
        type_text("3")
        key(*["Tab"] * 5)
        settle(log)
        key("space")
        step("Space on + (2, 3)", answer_to(log, "space"))
        settle(log)
        key("space")
        step("Space on + again", answer_to(log, "space"))

        key(*["shift+Tab"] * 6)
        type_text("abc")
        key(*["Tab"] * 6)
        settle(log)
        key("space")
        step("Space on + (abc)", answer_to(log, "space", after=3))
        settle(log)
        key("Return")
        settle(log)

        fill_first_field(LONG_FIELD)
        settle(log)
        key("space")
        # The alert speaks the whole message; any key cuts it short.
        answer_to(log, "space", after=3)
        key("shift")
        settle(log)
        # Pressed twice, the plus of the keypad is flat review's "say all": the time from the
        # second press (Orca echoes it) to the first line of the message.
        key("KP_Add", "KP_Add")
        spoken = after_key(log.speech(10, until=lambda words: "1111" in words), "plus")
        lines = [(when, words) for when, words in spoken if "1111" in words]
        seconds = lines[0][0] - spoken[0][0] if lines and spoken[0][1] == "plus" else None
        step("say all (long box)", [(when, words[:24] + "...") for when, words in spoken[:2]],
             seconds)
        key("shift")
        key("Return")
        settle(log)

        fill_first_field(MILLION_FIELD)
        settle(log)
        key("space")
        spoken = answer_to(log, "space", after=5)
        key("shift")
        settle(log)
        step("Space on + (a million)", [(when, words[:60] + ("..." if len(words) > 60 else ""))
                                        for when, words in spoken])
        key("Return")
        settle(log)

        fill_first_field("2")
        settle(log)
        key("space")
        step("Space on + after the boxes", answer_to(log, "space"))
        return 0
    finally:
        for process in reversed(started):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
        stop_speech_modules()


def fill_first_field(text):
    """Gives the first field `text` through its editable text, as a screen reader may."""
    import pyatspi

    desktop = pyatspi.Registry.getDesktop(0)
    for application in desktop:
        if application is None:
            continue
        for window in application:
            fields = pyatspi.findAllDescendants(
                window, lambda part: part is not None and part.getRole() == pyatspi.ROLE_TEXT)
            if fields:
                fields[0].queryEditableText().setTextContents(text)
                return
    raise RuntimeError("the calculator's first field was not found")


def stop_speech_modules():
    """Ends the speech server and its modules that this run's D-Bus session started: found by
    the run's own XDG_RUNTIME_DIR in their environment."""
    mine = os.environ["XDG_RUNTIME_DIR"].encode()
    for pid in os.listdir("/proc"):
        if not pid.isdigit() or int(pid) == os.getpid():
            continue
        try:
            with open(f"/proc/{pid}/environ", "rb") as environ:
                variables = environ.read().split(b"\0")
        except OSError:
            continue
        if b"XDG_RUNTIME_DIR=" + mine in variables:
            try:
                os.kill(int(pid), signal.SIGTERM)
            except ProcessLookupError:
                pass


def one_run(program):
    """Runs the scenario once in a session of its own; the steps as (name, words, seconds)."""
    workdir = tempfile.mkdtemp(prefix="orca-answer-")
    try:
        home = os.path.join(workdir, "home")
        runtime = os.path.join(workdir, "runtime")
        os.makedirs(os.path.join(home, ".config", "speech-dispatcher"))
        os.makedirs(runtime, mode=0o700)
        # Speech without a sound card: to ALSA's null device, or speech-dispatcher hangs.
        shutil.copy("/etc/speech-dispatcher/speechd.conf",
                    os.path.join(home, ".config", "speech-dispatcher", "speechd.conf"))
        with open(os.path.join(home, ".config", "speech-dispatcher", "speechd.conf"), "a") as conf:
            conf.write('\nAudioOutputMethod "alsa"\nAudioALSADevice "default"\n')
        with open(os.path.join(home, ".asoundrc"), "w") as asound:
            asound.write("pcm.!default { type null }\n")
        environment = dict(os.environ, HOME=home, XDG_RUNTIME_DIR=runtime)
        environment.pop("DBUS_SESSION_BUS_ADDRESS", None)
        result = subprocess.run(
            ["dbus-run-session", "--", PYTHON, os.path.abspath(__file__), "--inside",
             program, workdir], env=environment, stdout=subprocess.PIPE,
            stderr=None if os.environ.get("CALC_KEEP_ORCA_LOG") else subprocess.DEVNULL, text=True,
            timeout=180)
        steps = []
        for line in result.stdout.splitlines():
            name, words, *seconds = line.split("\t")
            steps.append((name, words, float(seconds[0]) if seconds else None))
        return steps
    finally:
        if not os.environ.get("CALC_KEEP_ORCA_LOG"):
            shutil.rmtree(workdir, ignore_errors=True)
        else:
            print(f"kept {workdir}", file=sys.stderr)


def verdicts(steps):
    """What the run shows, as (passed, what) pairs."""
    heard = {name: (words, seconds) for name, words, seconds in steps}
    answer = "Ответ 5"
    results = []
    for name in ("Space on + (2, 3)", "Space on + again"):
        words = heard.get(name, ("", None))[0]
        results.append((answer in words, f"{name}: speaks {answer}"))
    words = heard.get("Space on + (abc)", ("", None))[0]
    results.append(("alert" in words and "Ответ" not in words,
                    "Space on + (abc): the alert only"))
    words = heard.get("Space on + (a million)", ("", None))[0]
    results.append(("alert" in words and "1111" in words,
                    "Space on + (a million): the alert and its message"))
    words = heard.get("Space on + after the boxes", ("", None))[0]
    results.append((answer in words, f"Space on + after the boxes: speaks {answer}"))
    seconds = heard.get("say all (long box)", ("", None))[1]
    results.append((seconds is not None and seconds < 0.5,
                    "say all over the long box starts within half a second"))
    return results


def main():
    if len(sys.argv) == 4 and sys.argv[1] == "--inside":
        sys.exit(inside(sys.argv[2], sys.argv[3]))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=1)
    parser.add_argument("build", nargs="?", default="build")
    arguments = parser.parse_args()
    program = os.path.abspath(os.path.join(arguments.build, "app", "duocalc"))
    if not os.access(program, os.X_OK):
        sys.exit(f"missing {program}: build the calculator first")

    status = 0
    words_of_runs = []
    for run in range(1, arguments.runs + 1):
        steps = one_run(program)
        print(f"run {run}")
        for name, words, seconds in steps:
            timing = "" if seconds is None else f" (first words after {seconds:.2f} s)"
            print(f"  {name}: {words}{timing}")
        for passed, what in verdicts(steps):
            print(f"  {'ok  ' if passed else 'FAIL'} {what}")
            status |= not passed
        words_of_runs.append([(name, words) for name, words, _ in steps])
    if arguments.runs > 1:
        same = all(words == words_of_runs[0] for words in words_of_runs)
        print(f"the same words in all {arguments.runs} runs" if same
              else f"NOT the same words in all {arguments.runs} runs")
        status |= not same
    sys.exit(status)


if __name__ == "__main__":
    main()
