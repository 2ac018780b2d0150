# A play-through heard the way a screen reader hears the game: everything is read and pressed over AT-SPI
# from outside the process (only the letters are typed as keys, as a pupil types them). It prints what a
# screen reader is told, step by step.
# Usage: a11y_playthrough.py SOURCE_DIR GAME ARTIFACTS [SHOTS_DIR]
# With SHOTS_DIR it plays the shipped sets (SOURCE_DIR/data) and saves the guide's screenshots there.
import os
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

from harness import Failure, Session, log, shipped_sets, wait_until  # noqa: E402
from run_e2e import Cursor, Stage, keysym, saying  # noqa: E402

MENU, CROSSWORD = "Krossword", "KROSSWORD"
# The subjects' names as the menu says them, in the order of their numbers.
SUBJECTS = ("matematika", "ingliz tili", "geografiya")
GREETING = "Assalomu alaykum ! Yechishni boshlaymizmi?"
WRONG = "Topa olmadingiz! Qayta eching yoki chiqib keting!"
PRAISE = "Barakalla ! Shunday davom eting !"
VICTORY = "Tabriklayman ! Siz vazifani bajardingiz!"
INTRO = "Krosswordni yechib Ok bossangiz xikmatli so'zni o'qiysiz ."


def expect(condition, expected, actual):
    if not condition:
        raise Failure(f"expected {expected}; actual: {actual!r}")


def shoot(session, game, window, shots, name):
    """Saves one window of the game as SHOTS_DIR/name.png, for the guide and the metainfo."""
    if shots:
        wid, _ = game.geometry(window)
        subprocess.run(["import", "-display", session.display, "-window", str(wid), os.path.join(shots, name + ".png")],
                       check=True, timeout=20)


def say(text):
    print(f"  screen reader: {text}", flush=True)


class Reader:
    """The game's accessible tree as a screen reader walks it."""

    def __init__(self, session, game):
        self.session = session
        self.a11y = session.a11y
        self.Atspi = self.a11y.Atspi
        self.game = game
        self.focus_events = []
        self.shown = []
        self._listener = self.Atspi.EventListener.new(self._event)
        for kind in ("object:state-changed:focused", "object:state-changed:showing"):
            self._listener.register(kind)

    def _event(self, event):
        if not event.detail1:
            return
        try:
            seen = (event.source.get_role_name(), event.source.get_name())
        except Exception:
            return
        if event.type.endswith("focused"):
            self.focus_events.append(seen)
        else:
            self.shown.append((time.monotonic(),) + seen)

    def window(self, name, timeout=10):
        return wait_until(f"the accessible window {name!r}", lambda: self.game.a11y_window(name), timeout,
                          pump=self.a11y.pump)

    def nodes(self, window):
        return self.a11y.nodes(self.window(window))

    def find(self, window, role, name):
        for node_role, node_name, showing, node in self.nodes(window):
            if node_role == role and node_name == name:
                return node
        raise Failure(f"no {role} named {name!r} in {window!r}; it holds "
                      f"{[(r, n) for r, n, _, _ in self.nodes(window) if n]}")

    def press(self, window, name, role="push button"):
        """Presses a button through its action, as a screen reader's activate command does."""
        node = self.find(window, role, name)
        action = node.get_action_iface()
        names = [action.get_action_name(i) for i in range(action.get_n_actions())]
        expect("Press" in names, f"a Press action on {name!r}", names)
        say(f"{name}, {role} (pressed)")
        action.do_action(names.index("Press"))

    def labels(self, window):
        return {name: showing for role, name, showing, _ in self.nodes(window) if role == "label"}

    def table(self):
        tables = [node for role, name, showing, node in self.nodes(CROSSWORD) if role == "table"]
        expect(len(tables) == 1, "one table on the crossword screen", len(tables))
        return tables[0]

    def board(self):
        """{(col, row): (role, name, description, states)} of every cell, read through the table."""
        table = self.table()
        states = self.Atspi.StateType
        cells = {}
        for row in range(table.get_n_rows()):
            for col in range(table.get_n_columns()):
                cell = table.get_accessible_at(row, col)
                index = cell.get_index_in_parent()
                expect((table.get_row_at_index(index), table.get_column_at_index(index)) == (row, col),
                       f"cell {index} at row {row}, column {col}",
                       (table.get_row_at_index(index), table.get_column_at_index(index)))
                state = cell.get_state_set()
                cells[(col, row)] = (cell.get_role_name(), cell.get_name(), cell.get_description(),
                                     {name for name, value in (("focused", states.FOCUSED),
                                                               ("enabled", states.ENABLED),
                                                               ("showing", states.SHOWING))
                                      if state.contains(value)})
        return cells

    def announcements(self, since):
        """The bubble's messages after since: a notification that shows is what a screen reader speaks."""
        return [name for when, role, name in self.shown if when > since and role == "notification"]

    def wait_announced(self, message, since, count=1):
        def probe():
            heard = self.announcements(since)
            return heard.count(message) >= count, heard
        wait_until(f"the bubble to announce {message!r}", probe, 8, pump=self.a11y.pump)
        self.a11y.pump(0.3)
        heard = self.announcements(since)
        expect(heard == [message] * count, f"{message!r} announced {count} time(s) and nothing else", heard)
        say(f"\"{message}\" (announced)")


def load_stage(workdir, folder, number):
    """The stage as the e2e suite reads it, with all seven clue lines."""
    stage = Stage(workdir, folder, number)
    with open(os.path.join(workdir, "savollar", *folder.split("/"), f"krs{number}.txt"), "rb") as stage_file:
        stage.clues = stage_file.read().decode("cp1252").splitlines()[14:21]
    return stage


def expected_cell(stage, col, row):
    """What the loaded board's cell says: the given character, "yopiq" for "#", "bo'sh" for an open cell."""
    if stage.masks[row][col] == "0":
        return "bo'sh"
    character = stage.answers[row][col]
    return "yopiq" if character == "#" else character


def check_board(reader, stage, typed=()):
    cells = reader.board()
    expect(len(cells) == 70 and max(cells)[0] == 9 and max(cells)[1] == 6, "a 7 x 10 table", sorted(cells)[-1])
    for (col, row), (role, name, description, states) in cells.items():
        want = stage.answers[row][col] if (col, row) in typed else expected_cell(stage, col, row)
        expect(name == want, f"cell (row {row + 1}, column {col}) to read {want!r}", name)
        expect(role == "table cell", f"the role of cell (row {row + 1}, column {col})", role)
        expect((f"{row + 1}-qator, {col}-katak" in description) if col else description == "qator raqami",
               f"row and column in the description of cell ({row + 1}, {col})", description)
        blocked = name == "yopiq"
        expect(("enabled" in states) != blocked and (not blocked or "yopiq katak" in description),
               f"cell ({row + 1}, {col}) {'blocked: not enabled, described' if blocked else 'enabled'}",
               (states, description))
    return cells


def focused_cell(cells):
    return [place for place, (_, _, _, states) in cells.items() if "focused" in states]


def read_crossword(reader, stage, lines, revealed, typed=()):
    """Reads the screen top to bottom and checks it: the board, the intro, the clues, the saying lines."""
    cells = check_board(reader, stage, typed)
    labels = reader.labels(CROSSWORD)
    expect(labels.get(INTRO) is True, "the intro line readable", INTRO in labels)
    for clue in stage.clues:
        expect(labels.get(clue) is True, f"the clue {clue!r} read and showing", labels.get(clue))
    shown = [labels.get(line) for line in lines]
    expect(shown == revealed, f"saying lines showing {revealed}", shown)
    say("Krossword jadvali, table, 7 rows, 10 columns; row 1: "
        + ", ".join(cells[(col, 0)][1] for col in range(10)))
    for clue in stage.clues:
        say(clue)
    for line, showing in zip(lines, revealed):
        if showing:
            say(line)
    return cells


def type_cells(reader, cursor, stage, cells):
    keys = []
    for col, row in cells:
        keys += cursor.to(col, row)
        keys.append(keysym(stage.answers[row][col]))
    reader.game.keys(*keys)
    table = reader.table()

    def unread():
        return [(col, row) for col, row in cells
                if table.get_accessible_at(row, col).get_name() != stage.answers[row][col]]
    wait_until("the typed letters to read back from their cells", lambda: (not unread(), unread()), 8,
               interval=0.2, pump=reader.a11y.pump)


def playthrough(session, workdir, folder, shots):
    subject, grade = folder.split("/")
    button = f"{SUBJECTS[int(subject) - 1]}, {grade}-sinf"
    stages = [load_stage(workdir, folder, n) for n in (1, 2, 3)]
    lines = saying(workdir, folder)
    game = session.launch(workdir)
    reader = Reader(session, game)
    game.wait_mapped([MENU])

    log("step: the menu reads as nine grade buttons naming subject and grade, the exit button, the title lines")
    nodes = reader.nodes(MENU)
    buttons = [name for role, name, showing, _ in nodes if role == "push button" and showing]
    grades = [f"{SUBJECTS[int(s) - 1]}, {g}-sinf" for s, g in (shipped.split("/") for shipped in shipped_sets())]
    expect(buttons == grades + ["Yakunlash"], "nine grade buttons and \"Yakunlash\"", buttons)
    labels = {name for role, name, showing, _ in nodes if role == "label" and showing}
    expect({"matematika       ingliz tili      geografiya", "Muallif."} <= labels, "the title labels by their text",
           labels)
    for name in buttons:
        say(f"{name}, button")
    shoot(session, game, MENU, shots, "menu")

    log(f"step: pressing \"{button}\" opens the crossword screen with stage 1 read from the board")
    opened = time.monotonic()
    reader.press(MENU, button)
    game.wait_mapped([CROSSWORD])
    wait_until("stage 1's first clue", lambda: (reader.labels(CROSSWORD).get(stages[0].clue), None), 8,
               pump=reader.a11y.pump)
    cells = read_crossword(reader, stages[0], lines, [False, False, False])
    expect(focused_cell(cells) == [(1, 0)], "the current cell (row 1, column 1) focused", focused_cell(cells))
    labels = reader.labels(CROSSWORD)
    expect(labels.get(GREETING) is True, "the greeting in the bubble", labels.get(GREETING))
    reader.wait_announced(GREETING, opened)
    for name in ("Ok", "Chiqish"):
        reader.find(CROSSWORD, "push button", name)
    shoot(session, game, CROSSWORD, shots, "crossword")

    log("step: the keys move the focused cell and type into it; a wrong board is announced, twice")
    extents = reader.table().get_accessible_at(5, 5).get_extents(reader.Atspi.CoordType.SCREEN)
    # A click on a playing cell gives the keys to the board, as for a sighted pupil.
    game.xdotool("mousemove", str(extents.x + extents.width // 2), str(extents.y + extents.height // 2),
                 "click", "1")
    cursor = Cursor()
    opened = stages[0].open_cells()
    last = opened[-1]
    type_cells(reader, cursor, stages[0], opened[:-1])
    cells = reader.board()
    expect(focused_cell(cells) == [opened[-2]], f"the focus on the last typed cell {opened[-2]}",
           focused_cell(cells))
    moves = [event for event in reader.focus_events if event[0] == "table cell"]
    expect(len(moves) >= len(opened) - 1, "a focus event for every cell the cursor entered", len(moves))
    say(f"focus follows the cursor through {len(moves)} cells, e.g. \"{moves[0][1]}, table cell\"; "
        f"the cell then reads its typed letter")
    mark = time.monotonic()
    reader.press(CROSSWORD, "Ok")
    reader.wait_announced(WRONG, mark)
    reader.press(CROSSWORD, "Ok")
    reader.wait_announced(WRONG, mark, count=2)

    log("step: the last letter and Ok: praise announced, saying line 1 shown, stage 2 on the board")
    type_cells(reader, cursor, stages[0], [last])
    mark = time.monotonic()
    reader.press(CROSSWORD, "Ok")
    reader.wait_announced(PRAISE, mark)
    wait_until("stage 2's clue", lambda: (reader.labels(CROSSWORD).get(stages[1].clue), None), 8,
               pump=reader.a11y.pump)
    read_crossword(reader, stages[1], lines, [True, False, False])

    log("step: stage 2 and stage 3 solved: praise, then the congratulation, and the whole saying")
    type_cells(reader, cursor, stages[1], stages[1].open_cells())
    mark = time.monotonic()
    reader.press(CROSSWORD, "Ok")
    reader.wait_announced(PRAISE, mark)
    wait_until("stage 3's clue", lambda: (reader.labels(CROSSWORD).get(stages[2].clue), None), 8,
               pump=reader.a11y.pump)
    read_crossword(reader, stages[2], lines, [True, True, False])
    type_cells(reader, cursor, stages[2], stages[2].open_cells())
    mark = time.monotonic()
    reader.press(CROSSWORD, "Ok")
    reader.wait_announced(VICTORY, mark)
    read_crossword(reader, stages[2], lines, [True, True, True], typed=set(stages[2].open_cells()))
    shoot(session, game, CROSSWORD, shots, "victory")

    log("step: a click on the board hides the bubble; \"Chiqish\", another grade: the greeting once again")
    game.xdotool("click", "1")
    wait_until("the bubble to hide", lambda: (reader.labels(CROSSWORD).get(VICTORY) is False,
                                              reader.labels(CROSSWORD).get(VICTORY)), 5, pump=reader.a11y.pump)
    reader.press(CROSSWORD, "Chiqish")
    game.wait_mapped([MENU])
    other = f"{SUBJECTS[int(subject) - 1]}, {int(grade) + 1}-sinf"
    opened = time.monotonic()
    reader.press(MENU, other)
    game.wait_mapped([CROSSWORD])
    reader.wait_announced(GREETING, opened)

    log("step: \"Chiqish\" and \"Yakunlash\" pressed through their actions: the menu, then the end")
    reader.press(CROSSWORD, "Chiqish")
    game.wait_mapped([MENU])
    reader.press(MENU, "Yakunlash")
    status = game.wait_exit(10)
    expect(status == 0, "exit status 0", status)


def main():
    source_dir, game_binary, artifacts, *rest = sys.argv[1:]
    shots = os.path.abspath(rest[0]) if rest else None
    os.makedirs(artifacts, exist_ok=True)
    session = Session(source_dir, game_binary, artifacts)
    try:
        session.start()
        if shots:
            os.makedirs(shots, exist_ok=True)
            workdir = os.path.join(artifacts, "shipped")
            shutil.rmtree(workdir, ignore_errors=True)
            shutil.copytree(os.path.join(source_dir, "data"), workdir)
        else:
            workdir = session.make_workdir("a11y")
        playthrough(session, workdir, "1/5", shots)
        log("a11y play-through passed")
        return 0
    except Exception as error:
        shot = session.screen.save("failure") if session.screen else "(no screen)"
        print(f"FAIL: {error}\n  screenshot: {shot}", flush=True)
        if not isinstance(error, Failure):
            raise
        return 1
    finally:
        session.close()


if __name__ == "__main__":
    sys.exit(main())
