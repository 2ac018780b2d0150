# Sound cues heard from outside: a long run of cues asked for at uneven intervals, and a sound server that
# appears only after the game has started. Usage: run_sound.py SOURCE_DIR GAME ARTIFACTS GROUP
import ctypes
import ctypes.util
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import (CUE_FILES, CUE_SECONDS, CUE_TONES, FRAME, SAMPLE_RATE, Failure, Session,  # noqa: E402
                     log, wait_until)
from run_e2e import (CHIQISH, CROSSWORD, GRADE_LABELS, GRADE_SIZE, MENU, OK_BUTTON, WRONG, Cursor,  # noqa: E402
                     Stage, centre, run_scenarios, type_answers)

# Each tone starts after this much silence, so that a cue cut off by the same cue shows as two runs.
LEAD = 0.05
STEP = FRAME / SAMPLE_RATE
START_LIMIT = 0.15      # from the click to the cue's first sample
# Gaps between requests, in seconds, taken in turn.
INTERVALS = (0.2, 0.45, 1.3, 0.8, 2.0, 0.3, 1.0, 0.6, 1.6, 0.25, 0.7, 1.1)


def write_cues(work):
    """The fixture tones with LEAD seconds of silence in front, over the ones make_workdir wrote."""
    for cue, name in CUE_FILES.items():
        subprocess.run(["sox", "-n", "-r", "44100", "-b", "16", "-c", "1", os.path.join(work, "sound", name),
                        "synth", str(CUE_SECONDS[cue]), "sine", str(CUE_TONES[cue]), "vol", "0.5",
                        "pad", str(LEAD), "0.25"], check=True, timeout=20)


class Clicker:
    """Mouse clicks sent through the XTEST extension from this process, so that the moment of a click is
    known to within a few milliseconds (starting xdotool takes 20 to 150 ms on a busy machine)."""

    def __init__(self, display):
        self._x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
        self._xtst = ctypes.CDLL(ctypes.util.find_library("Xtst"))
        self._x11.XOpenDisplay.restype = ctypes.c_void_p
        self._x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self._x11.XFlush.argtypes = [ctypes.c_void_p]
        self._xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self._display = self._x11.XOpenDisplay(display.encode())
        if not self._display:
            raise Failure(f"cannot open display {display} for clicks")

    def click(self):
        for press in (True, False):
            self._xtst.XTestFakeButtonEvent(self._display, 1, press, 0)
        self._x11.XFlush(self._display)


class Requests:
    """The cues asked for, each with the place in the recording where its click was about to be sent."""

    def __init__(self, scenario):
        self.scenario = scenario
        self.clicker = Clicker(scenario.session.display)
        self.asked = []
        self._last = None
        self._interval = 0

    def press_ok(self, cue, paced=True):
        """Clicks Ok, after the next interval of the list since the last click when paced."""
        game = self.scenario.game
        game.move(CROSSWORD, *centre(OK_BUTTON))
        if paced and self._last is not None:
            gap = INTERVALS[self._interval % len(INTERVALS)]
            self._interval += 1
            # A press within a double-click of a success is the rest of that double-click, no new check.
            if self.asked and self.asked[-1][0] in ("olqish", "galaba"):
                gap = max(gap, game.CLICK_SPACING)
            time.sleep(max(0.0, self._last + gap - time.monotonic()))
        # The first Ok after a grade click comes no sooner than a pupil's next single click.
        game.wait_past_last_click()
        self._last = time.monotonic()
        self.asked.append((cue, self.scenario.session.audio.now() * STEP, True))
        self.clicker.click()

    def check(self):
        """Every cue heard from its start, to its end or until the next one. Returns the start delays (None
        for a cue not heard) and the list of faults, each naming the cue, its click and the runs around it."""
        runs = self.scenario.session.audio.segments(0)
        used = set()
        matched = []
        for cue, clicked, _ in self.asked:
            found = [index for index, (label, start, _) in enumerate(runs)
                     if label == cue and index not in used and clicked - 2 * STEP <= start - LEAD <= clicked + 1.0]
            matched.append(found[0] if found else None)
            used.update(found[:1])
        delays, faults = [], []
        for number, ((cue, clicked, by_click), index) in enumerate(zip(self.asked, matched)):
            if index is None:
                delays.append(None)
                faults.append(f"cue {number} ({cue}), clicked at {clicked:.3f} s: not heard")
                continue
            _, start, length = runs[index]
            around = runs[max(0, index - 2):index + 3]
            delay = round(start - LEAD - clicked, 3) or 0.0
            delays.append(delay)
            if by_click and delay > START_LIMIT:
                faults.append(f"cue {number} ({cue}): started {delay:.3f} s after its click at {clicked:.3f} s; "
                              f"runs {around}")
            full = CUE_SECONDS[cue]
            following = [i for i in matched[number + 1:] if i is not None]
            expected = min(full, runs[following[0]][1] - LEAD - start) if following else full
            if not expected - 3 * STEP <= length <= full + 2 * STEP:
                faults.append(f"cue {number} ({cue}): lasted {length:.3f} s from {start:.3f} s, expected "
                              f"{expected:.3f} s (whole: {full} s); runs {around}")
        extra = [run for index, run in enumerate(runs) if index not in used and run[2] >= 3 * STEP]
        if extra:
            faults.append(f"sounds nobody asked for: {extra}")
        return delays, faults


def report(requests, delays):
    """The figures of a run: cues by kind, gaps between requests, start delays."""
    counts = {cue: sum(1 for asked in requests.asked if asked[0] == cue) for cue in CUE_FILES}
    gaps = [round(b[1] - a[1], 2) for a, b in zip(requests.asked, requests.asked[1:])]
    heard = [d for d in delays if d is not None]
    log(f"  {len(requests.asked)} cues asked for, by cue {counts}; {len(heard)} heard from their start")
    log(f"  gaps between requests (s): {gaps}")
    log(f"  start delays (s): {delays}")
    clicked = [d for d, asked in zip(delays, requests.asked) if asked[2] and d is not None]
    if clicked:
        log(f"  after clicks: largest {max(clicked):.3f} s, median {sorted(clicked)[len(clicked) // 2]:.3f} s")


def check_heard_and_close(scenario, game, requests, expected):
    """Checks every requested cue against what was heard, then closes both windows: the game ends with 0."""
    delays, faults = requests.check()
    report(requests, delays)
    scenario.expect(not faults, expected, "\n    ".join([""] + faults))
    game.request_close(CROSSWORD)
    game.wait_mapped([MENU])
    game.request_close(MENU)
    scenario.expect(game.wait_exit(10) == 0, "exit status 0", game.process.returncode)


def launch_with_cues(scenario, name):
    """Starts the game in a working folder of its own holding the fixture tones; returns the folder, the game
    and the record of the cues it is asked for."""
    work = scenario.session.make_workdir(name)
    write_cues(work)
    return work, scenario.launch(work), Requests(scenario)


def group_cues(scenario):
    """The start cue, then a set played through twice: wrong boards, successes, Oks on the solved board."""
    work, game, requests = launch_with_cues(scenario, "cues")
    # The start cue is asked for while the program starts, not by a click: its delay is shown, not limited.
    requests.asked.append(("boshl", game.started * STEP, False))
    game.wait_mapped([MENU])
    stages = [Stage(work, "1/5", n) for n in (1, 2, 3)]
    cursor = Cursor()
    for rounds in (1, 2):
        scenario.step(f"play-through {rounds}: three wrong Oks a stage, each stage solved, four more Oks")
        if rounds == 2:
            game.click(CROSSWORD, *centre(CHIQISH))
            game.wait_mapped([MENU])
        game.click(MENU, *centre(GRADE_LABELS["1/5"] + GRADE_SIZE))
        game.wait_mapped([CROSSWORD])
        scenario.wait_board(stages[0])
        for number, stage in enumerate(stages):
            for _ in range(3):
                requests.press_ok("Xato")
            scenario.wait_message(WRONG)
            type_answers(game, cursor, stage)
            requests.press_ok("galaba" if number == 2 else "olqish", paced=False)
            if number < 2:
                scenario.wait_board(stages[number + 1])
        for _ in range(4):
            requests.press_ok("olqish")
    scenario.step("every cue heard from its start, to its end or until the next one cut it off")
    game.wait_quiet(0.5, timeout=10)
    check_heard_and_close(scenario, game, requests, "every cue heard in time and in full")


def group_late_server(scenario):
    """No sound server at start; once one is running, the next wrong Ok is heard in full."""
    session = scenario.session
    _, game, requests = launch_with_cues(scenario, "late")

    scenario.step("started with no sound server: the menu and a wrong board work in silence")
    game.wait_mapped([MENU])
    game.click(MENU, *centre(GRADE_LABELS["1/5"] + GRADE_SIZE))
    game.wait_mapped([CROSSWORD])
    game.click(CROSSWORD, *centre(OK_BUTTON))
    scenario.wait_message(WRONG)

    scenario.step("a sound server appears: the next wrong Ok is heard from its start to its end")
    session.start_audio()
    requests.press_ok("Xato", paced=False)
    game.wait_sound("Xato", 0)
    game.wait_quiet(0.5)
    check_heard_and_close(scenario, game, requests, "the cue heard in time and in full")


def group_builtin_alert(scenario):
    """No sound folder and no sound theme: the start cue is replaced by the built-in alert tone."""
    session = scenario.session
    work = session.make_workdir("alert", sounds=())
    # Nothing to look the theme up in, and no lookup cache from earlier runs in the home folder.
    home = os.path.join(work, "home")
    os.mkdir(home)
    session.env.update(HOME=home, XDG_DATA_HOME=os.path.join(home, "share"), XDG_DATA_DIRS=os.path.join(home, "none"))
    game = scenario.launch(work)
    audio = session.audio

    scenario.step("the built-in tone (0.3 s; the theme's bell is 0.14 s) plays in place of the start cue")
    game.wait_mapped([MENU])
    heard = wait_until("an alert sound", lambda: (audio.quiet_for(0.5) and audio.sounds(game.started, 0.025),
                                                  audio.sounds(game.started, 0.025)), 8)
    # Its two notes may show as two runs where they meet.
    span = heard[-1][1] + heard[-1][2] - heard[0][1]
    scenario.expect(all(sound[0] == "other" for sound in heard) and 0.25 <= span <= 0.45,
                    "a sound of 0.25 to 0.45 s that is no cue tone", heard)
    game.request_close(MENU)
    scenario.expect(game.wait_exit(10) == 0, "exit status 0", game.process.returncode)


GROUPS = {"cues": (group_cues, True), "late_server": (group_late_server, False),
          "builtin_alert": (group_builtin_alert, True)}
GROUP_SECONDS = 150


def main():
    source_dir, game_binary, artifacts, name = sys.argv[1:]
    group, audio_at_start = GROUPS[name]
    group_artifacts = os.path.join(artifacts, name)
    os.makedirs(group_artifacts, exist_ok=True)
    return run_scenarios(name, Session(source_dir, game_binary, group_artifacts), group, GROUP_SECONDS,
                         audio=audio_at_start)


if __name__ == "__main__":
    sys.exit(main())
