# The end-to-end scenarios: the built game in a private X server with a private audio server, played
# the way a pupil plays it and read from outside. Usage: run_e2e.py SOURCE_DIR GAME ARTIFACTS GROUP...
import os
import signal
import subprocess
import sys
import time
import traceback

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import CUE_SECONDS, Failure, Session, log, wait_until  # noqa: E402

MENU, CROSSWORD = "Krossword", "KROSSWORD"

# Menu client positions of the controls the scenarios touch.
GRADE_LABELS = {"1/5": (168, 176), "1/6": (168, 288), "2/5": (416, 176)}
GRADE_SIZE = (161, 76)
MUALLIF = (912, 16, 110, 38)
CREDITS_PANEL = (229, 113, 584, 209)
YAKUNLASH = (920, 440, 137, 65)
BACKGROUND_SPOT = (60, 300)     # on the background picture, clear of every label

# Crossword client positions.
OK_BUTTON = (32, 288, 137, 73)
CHIQISH = (872, 512, 121, 65)

NAVY, RED, LIME, TEAL, GRAY, WHITE = (0, 0, 128), (255, 0, 0), (0, 255, 0), (0, 128, 128), (128, 128, 128), \
    (255, 255, 255)

GREETING = "Assalomu alaykum ! Yechishni boshlaymizmi?"
WRONG = "Topa olmadingiz! Qayta eching yoki chiqib keting!"
PRAISE = "Barakalla ! Shunday davom eting !"
VICTORY = "Tabriklayman ! Siz vazifani bajardingiz!"
MESSAGES = (GREETING, WRONG, PRAISE, VICTORY)

SHOWING, NAME = "object:state-changed:showing", "object:property-change:accessible-name"

KEYSYMS = {"'": "apostrophe", " ": "space", "-": "minus", "#": "numbersign"}


def centre(box):
    x, y, w, h = box
    return x + w // 2, y + h // 2


def cell_box(col, row):
    """The 30 x 30 inside of a grid cell in crossword client coordinates."""
    return 2 + 31 * col, 10 + 31 * row, 30, 30


# --- set files -----------------------------------------------------------------------------------

class Stage:
    def __init__(self, workdir, folder, number):
        path = os.path.join(workdir, "savollar", *folder.split("/"), f"krs{number}.txt")
        with open(path, "rb") as stage_file:
            lines = stage_file.read().decode("cp1252").splitlines()
        self.answers = lines[0:7]
        self.masks = lines[7:14]
        self.clue = lines[14]

    def open_cells(self):
        return [(c, r) for r in range(7) for c in range(1, 10)
                if c < len(self.masks[r]) and self.masks[r][c] == "0"]

    def blocked_cells(self):
        return {(c, r) for r in range(7) for c in range(10)
                if c < len(self.masks[r]) and self.masks[r][c] == "1" and self.answers[r][c:c + 1] == "#"}


def saying(workdir, folder):
    with open(os.path.join(workdir, "savollar", *folder.split("/"), "hikmat.txt"), "rb") as saying_file:
        return saying_file.read().decode("cp1252").splitlines()[0:3]


class Cursor:
    """The game's keyboard cursor as the keys sent so far have moved it (it starts on column 0)."""

    def __init__(self):
        self.col, self.row = 0, 0

    def to(self, col, row):
        keys = []
        if self.col < 1:
            keys.append("Left")
            self.col = 1
        keys += ["Right"] * (col - self.col) + ["Left"] * (self.col - col)
        keys += ["Down"] * (row - self.row) + ["Up"] * (self.row - row)
        self.col, self.row = col, row
        return keys


def keysym(character):
    if character.isalnum() and character.isascii():
        return character
    if character in KEYSYMS:
        return KEYSYMS[character]
    raise ValueError(f"no key for {character!r}")


def type_answers(game, cursor, stage, last=None, leave_out=()):
    """Types the answer into every open cell by arrow keys and letters; `last` is typed last."""
    cells = [cell for cell in stage.open_cells() if cell != last and cell not in leave_out]
    if last:
        cells.append(last)
    keys = []
    for col, row in cells:
        keys += cursor.to(col, row)
        keys.append(keysym(stage.answers[row][col]))
    game.keys(*keys)


# --- what the screen shows -----------------------------------------------------------------------

def client_pixel(image, game, window, x, y):
    _, (left, top, _, _) = game.geometry(window)
    return image.pixel(left + x, top + y)


def cell_background(image, game, col, row):
    # The bottom-right corner of a cell lies clear of its top-left aligned letter.
    x, y, _, _ = cell_box(col, row)
    return client_pixel(image, game, CROSSWORD, x + 26, y + 27)


def cell_ink(image, game, col, row):
    """How many pixels of a cell differ from its background: its letter, whatever the highlight."""
    background = cell_background(image, game, col, row)
    _, (left, top, _, _) = game.geometry(CROSSWORD)
    x, y, w, h = cell_box(col, row)
    return image.count((left + x + 1, top + y + 1, w - 2, h - 2), lambda p: p != background)


def grey_cells(image, game):
    return {(c, r) for r in range(7) for c in range(10) if cell_background(image, game, c, r) == GRAY}


def colour_count(image, game, window, box, colour):
    _, (left, top, _, _) = game.geometry(window)
    x, y, w, h = box
    return image.count((left + x, top + y, w, h), lambda p: p == colour)


class Scenario:
    """One group of checks on one session; each check names what it expected and what it saw."""

    def __init__(self, session):
        self.session = session
        self.game = None
        self.step_name = ""

    def step(self, name):
        self.step_name = name
        log(f"  step: {name}")

    def expect(self, condition, expected, actual):
        if not condition:
            raise Failure(f"expected {expected}; actual: {actual}")

    def launch(self, workdir):
        self.game = self.session.launch(workdir)
        return self.game

    def wait_board(self, stage):
        """Waits until the grid shows this stage's blocked cells and its first clue line is shown."""
        game = self.game
        game.wait_label(CROSSWORD, stage.clue, True)
        expected = stage.blocked_cells()

        def stage_grey():
            seen = grey_cells(self.session.screen.grab(), game)
            return seen == expected, sorted(seen ^ expected)
        return wait_until(f"the grey cells of the stage with clue {stage.clue!r}", stage_grey, 5, interval=0.1)

    def shown_message(self):
        labels = self.game.labels(CROSSWORD)
        return [text for text in MESSAGES if labels.get(text)]

    def wait_message(self, text):
        def probe():
            shown = self.shown_message()
            return shown == [text], shown
        return wait_until(f"the bubble to read {text!r}", probe, 8, pump=self.session.a11y.pump)

    def check_sayings(self, lines, visible):
        labels = self.game.labels(CROSSWORD)
        seen = [labels.get(line) for line in lines]
        self.expect(seen == visible, f"saying lines shown {visible}", seen)

    def event_mark(self):
        self.session.a11y.pump()
        return len(self.session.a11y.events)

    def expect_events_in_order(self, mark, wanted, timeout=5):
        """Waits until the screen reader has heard these (event type, name, detail) in this order."""
        a11y = self.session.a11y

        def probe():
            heard = [event[1:] for event in a11y.events[mark:]]
            position = 0
            for event in heard:
                if position < len(wanted) and event == wanted[position]:
                    position += 1
            return position == len(wanted), heard
        wait_until(f"the screen reader to hear, in order, {wanted}", probe, timeout, pump=a11y.pump)

    def ink_after(self, col, row, keys, settle=0.5):
        """Types keys and returns the cell's ink before and, once it changes or `settle` passes, after."""
        screen = self.session.screen
        before = cell_ink(screen.grab(), self.game, col, row)
        self.game.keys(*keys)
        deadline = time.monotonic() + settle
        after = before
        while time.monotonic() < deadline and after == before:
            time.sleep(0.05)
            after = cell_ink(screen.grab(), self.game, col, row)
        return before, after


# --- the groups ----------------------------------------------------------------------------------

def group_menu(scenario):
    session = scenario.session
    work = session.make_workdir("menu")
    game = scenario.launch(work)
    audio = session.audio

    scenario.step("start: only the menu window is mapped and the start cue is heard once")
    game.wait_mapped([MENU])
    wait_until("the start cue to end", lambda: (any(s[0] == "boshl" for s in audio.sounds(game.started))
                                                and audio.quiet_for(0.5), audio.sounds(game.started)), 8)
    heard = audio.sounds(game.started)
    scenario.expect(len(heard) == 1 and heard[0][0] == "boshl" and abs(heard[0][2] - CUE_SECONDS["boshl"]) <= 0.1,
                    f"one start cue (440 Hz, {CUE_SECONDS['boshl']} s) and nothing else", heard)
    scenario.expect(game.mapped() == [MENU], "only the menu window mapped", game.mapped())

    scenario.step("hover: a grade label turns red under the pointer, navy again over the background")
    screen = session.screen
    label = GRADE_LABELS["1/5"] + GRADE_SIZE
    other = GRADE_LABELS["1/6"] + GRADE_SIZE
    image = screen.grab()
    scenario.expect(colour_count(image, game, MENU, label, NAVY) > 500 and
                    colour_count(image, game, MENU, label, RED) == 0,
                    "the grade label navy at rest", f"{colour_count(image, game, MENU, label, NAVY)} navy, "
                    f"{colour_count(image, game, MENU, label, RED)} red pixels")
    def hovered_red():
        image = screen.grab()
        return (colour_count(image, game, MENU, label, RED) > 500,
                f"{colour_count(image, game, MENU, label, NAVY)} navy pixels")

    def both_red():
        image = screen.grab()
        return (colour_count(image, game, MENU, other, RED) > 500
                and colour_count(image, game, MENU, label, RED) > 500, "one of them not red")

    def both_navy():
        image = screen.grab()
        return (colour_count(image, game, MENU, label, RED) == 0 and colour_count(image, game, MENU, other, RED) == 0
                and colour_count(image, game, MENU, label, NAVY) > 500, "red pixels remain")

    game.move(MENU, *centre(label))
    wait_until("the hovered grade label to turn red", hovered_red, 5)
    game.move(MENU, *centre(other))
    wait_until("a second hovered label to turn red while the first stays red", both_red, 5)
    game.move(MENU, *BACKGROUND_SPOT)
    wait_until("both labels navy again over the background", both_navy, 5)

    scenario.step("\"Muallif.\" shows the credits panel, the background hides it")
    panel_inner = (CREDITS_PANEL[0] + 20, CREDITS_PANEL[1] + 20, 200, 150)
    scenario.expect(colour_count(screen.grab(), game, MENU, panel_inner, TEAL) == 0, "no credits panel at start",
                    "teal pixels")
    def panel_shown():
        image = screen.grab()
        teal = colour_count(image, game, MENU, panel_inner, TEAL)
        red = colour_count(image, game, MENU, MUALLIF, RED)
        return teal > 5000 and red > 100, f"teal {teal}, red {red}"

    def panel_hidden():
        image = screen.grab()
        return (colour_count(image, game, MENU, panel_inner, TEAL) == 0
                and colour_count(image, game, MENU, MUALLIF, LIME) > 100, "panel or red still there")

    game.move(MENU, *centre(MUALLIF))
    wait_until("the credits panel (teal text box) to show and \"Muallif.\" to turn red", panel_shown, 5)
    game.move(MENU, *centre(YAKUNLASH))
    time.sleep(0.3)
    scenario.expect(colour_count(screen.grab(), game, MENU, panel_inner, TEAL) > 5000,
                    "the panel still shown with the pointer on the exit button", "panel gone")
    game.move(MENU, *BACKGROUND_SPOT)
    wait_until("the credits panel to hide and \"Muallif.\" to turn lime", panel_hidden, 5)

    scenario.step("\"Yakunlash\" ends the program with status 0")
    game.click(MENU, *centre(YAKUNLASH))
    status = game.wait_exit(10)
    scenario.expect(status == 0, "exit status 0", status)


def group_play(scenario):
    session = scenario.session
    work = session.make_workdir("play")
    game = scenario.launch(work)
    audio = session.audio
    screen = session.screen
    cursor = Cursor()
    stages = [Stage(work, "1/5", n) for n in (1, 2, 3)]
    lines = saying(work, "1/5")
    game.wait_mapped([MENU])
    wait_until("the start cue to end", lambda: audio.sounds(game.started) and audio.quiet_for(0.3), 8)

    scenario.step("a grade click maps the crossword window, unmaps the menu and shows stage 1 of 1/5")
    game.click(MENU, *centre(GRADE_LABELS["1/5"] + GRADE_SIZE))
    game.wait_mapped([CROSSWORD])
    scenario.wait_board(stages[0])
    scenario.wait_message(GREETING)
    scenario.check_sayings(lines, [False, False, False])
    image = screen.grab()
    highlight = cell_background(image, game, 1, 0)
    scenario.expect(highlight not in (WHITE, GRAY) and cell_background(image, game, 2, 0) == WHITE,
                    "cell (1, 0) highlighted and (2, 0) plain white",
                    f"(1, 0) {highlight}, (2, 0) {cell_background(image, game, 2, 0)}")

    scenario.step("a wrong board gives the failure message and the error cue; the next cue cuts it off")
    last = stages[0].open_cells()[0]
    type_answers(game, cursor, stages[0], leave_out=[last])
    keys = cursor.to(*last)
    game.keys(*keys)
    # The keys are queued: the highlight reaches the cell once the game has handled them and repainted.
    def cursor_cell_highlighted():
        seen = cell_background(screen.grab(), game, *last)
        return seen == highlight, seen
    wait_until(f"the highlight on the cursor's cell {last}", cursor_cell_highlighted, 5)
    mark = audio.now()
    game.click(CROSSWORD, *centre(OK_BUTTON))
    scenario.wait_message(WRONG)
    wait_until("the error cue to sound", lambda: (any(s[0] == "Xato" and s[2] >= 0.1 for s in audio.sounds(mark)),
                                                 audio.sounds(mark)), 5)
    # The focus is back in the edit box after a failure: the last letter goes in at once.
    events = scenario.event_mark()
    game.keys(keysym(stages[0].answers[last[1]][last[0]]))
    game.click(CROSSWORD, *centre(OK_BUTTON))
    game.wait_sound("olqish", mark)
    heard = audio.sounds(mark)
    scenario.expect([s[0] for s in heard] == ["Xato", "olqish"] and heard[0][2] < CUE_SECONDS["Xato"] - 0.2
                    and heard[1][2] >= CUE_SECONDS["olqish"] - 0.1,
                    "a cut-off error cue followed by a whole applause cue", heard)

    scenario.step("stage 1 solved: the first saying line, then stage 2, then the praise")
    scenario.wait_message(PRAISE)
    scenario.expect_events_in_order(events, [(SHOWING, lines[0], 1), (NAME, stages[1].clue, 0), (NAME, PRAISE, 0)])
    scenario.check_sayings(lines, [True, False, False])
    scenario.wait_board(stages[1])

    scenario.step("after a success the focus stays on Ok: a letter reaches no cell until a cell is clicked")
    ink = scenario.ink_after(*last, ["x"])
    scenario.expect(ink == (0, 0), f"cell {last} left empty by a letter typed with the focus on Ok",
                    f"ink before, after: {ink}")
    game.click(CROSSWORD, *centre(cell_box(5, 5)))
    wait_until("a click on a playing cell to hide the bubble", lambda: (scenario.shown_message() == [],
                                                                        scenario.shown_message()), 5,
               pump=session.a11y.pump)
    ink = scenario.ink_after(*last, ["x"], settle=2)
    scenario.expect(ink[0] == 0 and ink[1] > 20, f"a letter in cell {last} once a playing cell was clicked",
                    f"ink before, after: {ink}")

    scenario.step("stage 2 solved by typing and Ok double-clicked: praise with the whole applause, the second "
                  "saying line, stage 3; the second click checks nothing")
    game.wait_quiet()
    mark = audio.now()
    type_answers(game, cursor, stages[1])
    game.double_click(CROSSWORD, *centre(OK_BUTTON))
    scenario.wait_message(PRAISE)
    game.wait_sound("olqish", mark)
    heard = audio.sounds(mark)
    scenario.expect([s[0] for s in heard] == ["olqish"] and heard[0][2] >= CUE_SECONDS["olqish"] - 0.1,
                    "the applause in full and no error cue", heard)
    scenario.expect(scenario.shown_message() == [PRAISE], "the praise still in the bubble",
                    scenario.shown_message())
    scenario.check_sayings(lines, [True, True, False])
    scenario.wait_board(stages[2])

    scenario.step("stage 3 solved: congratulation with the victory cue, the third saying line")
    game.click(CROSSWORD, *centre(cell_box(5, 5)))
    game.wait_quiet()
    mark = audio.now()
    # Ending on the first open cell leaves the cursor where stage 1 of 1/6 has an open cell too.
    type_answers(game, cursor, stages[2], last=last)
    events = scenario.event_mark()
    game.click(CROSSWORD, *centre(OK_BUTTON))
    scenario.wait_message(VICTORY)
    scenario.expect_events_in_order(events, [(SHOWING, lines[2], 1), (NAME, VICTORY, 0)])
    game.wait_sound("galaba", mark)
    scenario.check_sayings(lines, [True, True, True])
    heard = [s[0] for s in audio.sounds(mark)]
    scenario.expect(heard == ["galaba"], "the victory cue alone", heard)

    scenario.step("a fourth Ok on the solved board gives praise and applause again")
    game.wait_quiet()
    mark = audio.now()
    game.click(CROSSWORD, *centre(OK_BUTTON))
    scenario.wait_message(PRAISE)
    game.wait_sound("olqish", mark)
    scenario.wait_board(stages[2])

    scenario.step("\"Chiqish\" returns to the menu in silence")
    game.wait_quiet()
    mark = audio.now()
    game.click(CROSSWORD, *centre(CHIQISH))
    game.wait_mapped([MENU])

    def menu_painted_again():
        # The hidden menu gave its pixels back: shown again, it paints its labels and background anew.
        image = screen.grab()
        # The pointer left on "Chiqish" may stand over a grade label, which then shows red.
        label = GRADE_LABELS["1/5"] + GRADE_SIZE
        ink = colour_count(image, game, MENU, label, NAVY) + colour_count(image, game, MENU, label, RED)
        background = client_pixel(image, game, MENU, *BACKGROUND_SPOT)
        return ink > 500 and background != (0, 0, 0), f"{ink} navy or red pixels, background {background}"
    wait_until("the menu painted again", menu_painted_again, 5)
    time.sleep(0.5)
    scenario.expect(audio.sounds(mark) == [], "no sound on the way back to the menu", audio.sounds(mark))

    scenario.step("after \"Chiqish\" and a grade click the keys go to \"Chiqish\", not to the grid")
    other = [Stage(work, "1/6", 1)]
    game.click(MENU, *centre(GRADE_LABELS["1/6"] + GRADE_SIZE))
    game.wait_mapped([CROSSWORD])
    scenario.wait_board(other[0])
    scenario.wait_message(GREETING)
    scenario.check_sayings(saying(work, "1/6"), [False, False, False])
    col, row = cursor.col, cursor.row
    scenario.expect(other[0].masks[row][col] == "0", f"the fixture's cell {(col, row)} open in 1/6", "given")
    ink = scenario.ink_after(col, row, ["x"])
    scenario.expect(ink == (0, 0), f"cell {(col, row)} left empty by a letter typed right after the grade click",
                    f"ink before, after: {ink}")
    game.keys("Return")
    game.wait_mapped([MENU])
    game.click(MENU, *centre(GRADE_LABELS["1/6"] + GRADE_SIZE))
    game.wait_mapped([CROSSWORD])
    scenario.wait_message(GREETING)
    game.click(CROSSWORD, *centre(cell_box(5, 5)))
    ink = scenario.ink_after(col, row, ["x"], settle=2)
    scenario.expect(ink[0] == 0 and ink[1] > 20, f"a letter in cell {(col, row)} once a playing cell was clicked",
                    f"ink before, after: {ink}")

    scenario.step("the crossword window's own close request returns to the menu")
    game.request_close(CROSSWORD)
    game.wait_mapped([MENU])
    scenario.expect(game.running(), "the game still running", "it ended")

    scenario.step("closing the menu window ends the program with status 0")
    game.request_close(MENU)
    status = game.wait_exit(10)
    scenario.expect(status == 0, "exit status 0", status)


def group_errors(scenario):
    session = scenario.session
    audio = session.audio
    work = session.make_workdir("errors", sounds=(), drop=("1/5/krs1.txt",))
    game = scenario.launch(work)

    scenario.step("a missing default set gives the error box before the menu; the menu then gives an alert sound")
    box = wait_error(scenario, work, "1/5/krs1.txt")
    scenario.expect(game.mapped() == ["krossword"], "only the error box mapped, the menu not yet", game.mapped())
    dismiss(game, box)
    game.wait_mapped([MENU])
    wait_until("an alert sound (no sound folder: the start cue cannot play)",
               lambda: (any(s[0] == "other" for s in audio.sounds(game.started, 0.05)),
                        audio.sounds(game.started, 0.025)), 6)
    heard = [s[0] for s in audio.sounds(game.started)]
    scenario.expect(not set(heard) & {"boshl", "Xato", "olqish", "galaba"}, "no cue tone, only the alert", heard)
    scenario.expect(game.running(), "the game running after the box", "it ended")

    scenario.step("a set without krs2.txt: solving stage 1 gives the box and no message; the next Ok loads "
                  "stage 3")
    game.click(MENU, *centre(GRADE_LABELS["2/5"] + GRADE_SIZE))
    game.wait_mapped([CROSSWORD])
    stage1, stage3 = Stage(work, "2/5", 1), Stage(work, "2/5", 3)
    lines = saying(work, "2/5")
    scenario.wait_board(stage1)
    scenario.wait_message(GREETING)
    game.click(CROSSWORD, *centre(cell_box(5, 5)))
    type_answers(game, Cursor(), stage1)
    mark = audio.now()
    game.click(CROSSWORD, *centre(OK_BUTTON))
    box = wait_error(scenario, work, "2/5/krs2.txt")
    dismiss(game, box)
    # With no window manager to do it, the game hands the keyboard back to the window the box was over.
    crossword_id = game.geometry(CROSSWORD)[0]
    wait_until("the keyboard focus back on the crossword window",
               lambda: (game.focused_window() == crossword_id, game.focused_window()), 5)
    scenario.check_sayings(lines, [True, False, False])
    time.sleep(0.5)
    scenario.expect(scenario.shown_message() == [], "no message in the bubble after the failed load",
                    scenario.shown_message())
    scenario.expect(audio.sounds(mark) == [], "no cue after the failed load", audio.sounds(mark))
    game.click(CROSSWORD, *centre(OK_BUTTON))
    scenario.wait_board(stage3)
    scenario.check_sayings(lines, [True, True, False])
    scenario.wait_message(PRAISE)
    wait_until("an alert in place of the missing applause cue",
               lambda: (any(s[0] == "other" for s in audio.sounds(mark, 0.05)), audio.sounds(mark, 0.025)), 6)

    scenario.step("\"Chiqish\" after the box, then a grade: the keys go to \"Chiqish\" again, Enter leaves")
    game.click(CROSSWORD, *centre(CHIQISH))
    game.wait_mapped([MENU])
    game.click(MENU, *centre(GRADE_LABELS["1/6"] + GRADE_SIZE))
    game.wait_mapped([CROSSWORD])
    scenario.wait_message(GREETING)
    game.keys("Return")
    game.wait_mapped([MENU])
    game.request_close(MENU)
    scenario.expect(game.wait_exit(10) == 0, "exit status 0", game.process.returncode)

    scenario.step("the alerts wrote nothing: no sound lookup cache in the private cache folder")
    cache = session.env["XDG_CACHE_HOME"]
    written = [name for name in (os.listdir(cache) if os.path.isdir(cache) else []) if "sound" in name]
    scenario.expect(written == [], "no sound cache file", written)


def error_box(game):
    """(node, text) of an error box of the game that shows a text, or None."""
    a11y = game.session.a11y
    for role, name, window in a11y.windows(game.process.pid):
        if role in ("alert", "dialog"):
            texts = [n[1] for n in a11y.nodes(window) if n[0] == "label" and n[1] and n[2]]
            if texts:
                return window, " | ".join(texts)
    return None


def wait_error(scenario, work, missing):
    """Waits for the error box that names the missing file by its full path, and returns the box."""
    game = scenario.game
    expected = f'Cannot open file "{os.path.join(work, "savollar", missing)}". No such file or directory'
    def probe():
        box = error_box(game)
        if box is None:
            return False, f"no box; mapped windows {game.mapped()}"
        return box[1] == expected, (box[0] if box[1] == expected else box[1])
    return wait_until(f"an error box reading {expected!r}", probe, 10, pump=game.session.a11y.pump)


def dismiss(game, box):
    """Presses the box's OK button ("Yaxshi", from our catalogue of Qt's texts) with the mouse, where the screen
    reader says it is."""
    a11y = game.session.a11y
    for role, name, showing, node in a11y.nodes(box):
        if role == "push button" and name.replace("&", "") == "Yaxshi":
            extents = node.get_extents(a11y.Atspi.CoordType.SCREEN)
            game.wait_past_last_click()
            game.xdotool("mousemove", str(extents.x + extents.width // 2), str(extents.y + extents.height // 2),
                         "click", "1")
            # A pupil's next click is a click of its own, not the rest of a double-click on the box.
            game._last_click = time.monotonic()
            wait_until("the error box to close", lambda: (error_box(game) is None, game.mapped()), 5,
                       pump=a11y.pump)
            return
    raise Failure(f"no Yaxshi button in the error box; it holds {[(n[0], n[1]) for n in a11y.nodes(box)]}")


GROUPS = {"menu": group_menu, "play": group_play, "errors": group_errors}
GROUP_SECONDS = 90


def run_scenarios(name, session, body, seconds, outputs=("game.log",), **start):
    """Runs one group: starts the session, hands a scenario to body, and on any failure prints the step, a
    screenshot, the sounds heard and where the programs' output is. The group stops itself after seconds
    (below the ctest timeout, so that a stuck group still cleans up after itself); the session is always
    closed. Returns the exit status."""
    def interrupted(signum, frame):
        raise Failure(f"interrupted by {signal.Signals(signum).name} (the group's {seconds} s ran out, "
                      "or the run was stopped)")
    for signum in (signal.SIGALRM, signal.SIGTERM, signal.SIGINT):
        signal.signal(signum, interrupted)
    scenario = Scenario(session)
    started = time.monotonic()
    log(f"group {name}")
    signal.alarm(seconds)
    try:
        session.start(**start)
        body(scenario)
        log(f"group {name} passed in {time.monotonic() - started:.1f} s")
        return 0
    except Exception as error:
        shot = session.screen.save("failure") if session.screen else "(no screen)"
        detail = str(error) if isinstance(error, Failure) else traceback.format_exc()
        sounds = session.audio.sounds() if session.audio else []
        files = ", ".join(os.path.join(session.artifacts, name) for name in outputs)
        print(f"FAIL {name}: step '{scenario.step_name}': {detail}\n  screenshot: {shot}\n"
              f"  sounds heard (cue or other, start s, length s): {sounds}\n  output: {files}", flush=True)
        return 1
    finally:
        signal.alarm(0)
        session.close()


def run_group(name, source_dir, game_binary, artifacts):
    group_artifacts = os.path.join(artifacts, name)
    os.makedirs(group_artifacts, exist_ok=True)
    return run_scenarios(name, Session(source_dir, game_binary, group_artifacts), GROUPS[name], GROUP_SECONDS)


def main():
    source_dir, game_binary, artifacts, *groups = sys.argv[1:]
    os.makedirs(artifacts, exist_ok=True)
    groups = groups or list(GROUPS)
    if len(groups) == 1:
        return run_group(groups[0], source_dir, game_binary, artifacts)
    # The AT-SPI client binds to the first session bus it meets: one process per group.
    results = [subprocess.run([sys.executable, __file__, source_dir, game_binary, artifacts, name]).returncode
               for name in groups]
    return 1 if any(results) else 0


if __name__ == "__main__":
    sys.exit(main())
