# The teacher's path end to end: the editor, started as its menu entry starts it, copies the shipped sets
# into the teacher's folder, takes a new set typed with real keys, saves it in the game's format; the
# checker passes it; the game, started as its menu entry starts it, plays it. The editor's fields are read
# and found by their names, as a screen reader finds them.
# Usage: run_editor.py SOURCE_DIR BUILD_DIR ARTIFACTS
import os
import shutil
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # nothing written into the source tree by the import below
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import Failure, Session, wait_until  # noqa: E402
from harness import Game  # noqa: E402
from run_e2e import (CROSSWORD, GRADE_LABELS, GRADE_SIZE, MENU, OK_BUTTON, PRAISE, Cursor, Stage,  # noqa: E402
                     centre, run_scenarios, type_answers)

EDITOR = "Krossword muharriri"
GROUP_SECONDS = 150

# The new set: per stage seven (word as typed, clue). The grave accent, a key of its own on the US layout,
# becomes the sets' apostrophe (the turned comma and the other marks need a remapped key, which xdotool's
# remapping races with the program's keymap update; the unit tests cover them).
NEW_SET = [
    [("kitob", "1. O'qiladigan narsa"), ("daftar", "2. Yoziladigan narsa"), ("ruchka", "3. Yozish quroli"),
     ("sinf", "4. Dars o'tiladigan xona"), ("to`rt", "5. Ikki karra ikki"), ("maktab", "6. O'quvchilar joyi"),
     ("parta", "7. O'quvchi o'tiradigan stol")],
    [("olma", "1. Qizil meva"), ("anor", "2. Donli meva"), ("uzum", "3. Shingil meva"),
     ("qovun", "4. Yozgi poliz mevasi"), ("tarvuz", "5. Katta poliz mevasi"), ("nok", "6. Nordon meva"),
     ("gilos", "7. Erta pishadigan meva")],
    [("quyosh", "1. Kunduzi porlaydi"), ("oy", "2. Kechasi porlaydi"), ("yulduz", "3. Osmonda miltillaydi"),
     ("bulut", "4. Yomg'ir beradi"), ("shamol", "5. Esadi"), ("qor", "6. Qishda yog'adi"),
     ("yomg'ir", "7. Bulutdan tomadi")],
]
NEW_SAYING = ["Bilim - ", "aql ", "chirog'i."]


def cells(word):
    return word.replace("`", "'")


def proposed(word, grade=5):
    """The rule of the shipped sets for grade 5, written out independently of the program."""
    n = len(word)
    given = ["0"] * n
    if n >= 5:
        given[0] = "1"
    if n >= 7:
        given[n // 2] = "1"
    return "".join("1" if c == "'" else g for c, g in zip(word, given))


class Editor(Game):
    """The editor's process, driven like the game and read through the screen reader's tree. Walking the
    tree costs a round trip a node, so it is walked once and the nodes kept."""

    def window(self):
        for name, (wid, geometry) in self.windows().items():
            if name.startswith(EDITOR):
                return name, wid, geometry
        return None

    def walk(self):
        """{(role, name): node}, shown nodes before hidden ones (each stage page has hidden twins), and the
        screen boxes of the shown ones. Walking makes blocking calls into the editor, so it is done only
        while no keys are on their way (Qt hands every key to the accessibility registry first)."""
        found, boxes = {}, {}
        screen = self.session.a11y.Atspi.CoordType.SCREEN
        for window in self.session.a11y.windows(self.process.pid):
            for role, name, showing, node in self.session.a11y.nodes(window[2], depth=20):
                if (role, name) not in found or showing:
                    found[(role, name)] = node
                if showing:
                    try:
                        box = node.get_extents(screen)
                    except Exception:
                        continue  # gone meanwhile, as the findings list's items are on every check
                    boxes[(role, name)] = (box.x, box.y, box.width, box.height)
        self.tree, self.boxes = found, boxes
        return found

    def names(self, role):
        return [name for found_role, name in self.tree if found_role == role]

    def click_node(self, role, name, dx=None, dy=None):
        x, y, width, height = self.boxes[(role, name)]
        self.xdotool("mousemove", str(x + (width // 2 if dx is None else dx)), str(y + (height // 2 if dy is None else dy)))
        self.xdotool("click", "1")
        if role == "page tab":
            # A page shown for the first time lays its fields out only after the events already queued.
            time.sleep(0.5)

    def settle(self, seconds=1.0):
        """Lets the editor hand its keys to the registry, answering the registry meanwhile."""
        self.session.a11y.pump(seconds)

    def text_of(self, name):
        return self.tree[("text", name)].get_text(0, -1)

    def xdotool(self, *args):
        """xdotool, answering the accessibility registry meanwhile."""
        process = subprocess.Popen(["xdotool", *args], env=self.session.env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.PIPE)
        while process.poll() is None:
            self.session.a11y.pump(0.01)
        if process.returncode:
            raise Failure(f"xdotool {' '.join(args)} failed: {process.stderr.read()}")

    def type_text(self, text):
        self.keys("ctrl+a", "BackSpace")
        if text:
            self.xdotool("type", "--delay", "20", text)


def read(path):
    with open(path, "rb") as stage_file:
        return stage_file.read()


def installed_tree(base, source_dir, build_dir):
    """An installed tree below base: the programs in usr/bin/, the shipped sets and cues in
    usr/share/krossword/. Returns the prefix."""
    prefix = os.path.join(base, "usr")
    os.makedirs(os.path.join(prefix, "bin"))
    for program in ("krossword", "krossword-editor"):
        shutil.copy2(os.path.join(build_dir, program), os.path.join(prefix, "bin", program))
    shutil.copytree(os.path.join(source_dir, "data", "savollar"), os.path.join(prefix, "share", "krossword", "savollar"))
    shutil.copytree(os.path.join(source_dir, "data", "sound"), os.path.join(prefix, "share", "krossword", "sound"))
    return prefix


def scenario_editor(scenario, source_dir, build_dir):
    session = scenario.session
    base = os.path.dirname(session.runtime)
    prefix = installed_tree(base, source_dir, build_dir)
    elsewhere = os.path.join(base, "elsewhere")
    os.mkdir(elsewhere)
    teacher = os.path.join(session.env["XDG_DATA_HOME"], "krossword")
    folder = os.path.join(teacher, "savollar", "1", "5")

    def start_editor(screen_reader):
        env = dict(session.env, QT_QPA_PLATFORM="xcb")
        if screen_reader:
            env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        else:
            # With the bridge on, Qt hands every key to the accessibility registry and waits for its answer,
            # which under a test client that blocks in its own calls stalls long typing: type without it.
            env.pop("DBUS_SESSION_BUS_ADDRESS")
        with open(os.path.join(session.artifacts, "editor.log"), "a") as output:
            started = subprocess.Popen([os.path.join(prefix, "bin", "krossword-editor")], cwd=elsewhere, env=env,
                                       start_new_session=True, stdout=output, stderr=output)
        session._processes.append(started)
        return Editor(session, started)

    def close_discarding(editor):
        editor.keys("ctrl+q")
        wait_until("the question box", lambda: (EDITOR in editor.windows(), editor.mapped()), 10)
        editor.keys("alt+m")
        scenario.expect(editor.wait_exit() == 0, "exit status 0", editor.process.returncode)

    scenario.step("the editor without a folder copies the shipped sets into the teacher's folder and opens 1/5")
    editor = start_editor(screen_reader=True)
    wait_until("the editor's window", lambda: (editor.window() is not None, editor.mapped()), 15)
    for name in ("krs1.txt", "krs2.txt", "krs3.txt", "hikmat.txt"):
        shipped = os.path.join(source_dir, "data", "savollar", "1", "5", name)
        scenario.expect(read(os.path.join(folder, name)) == read(shipped), f"{name} copied unchanged", name)
    scenario.expect(sorted(os.listdir(os.path.join(teacher, "sound"))) ==
                    sorted(os.listdir(os.path.join(source_dir, "data", "sound"))), "the cues copied",
                    os.listdir(os.path.join(teacher, "sound")))

    scenario.step("every field is named for a screen reader")
    wait_until("the fields in the accessibility tree",
               lambda: (("text", "1-krossvord, 1-so'z") in editor.walk(), editor.names("text")), 30,
               pump=session.a11y.pump)
    fields = editor.names("text")
    wanted = [f"{s}-krossvord, {r}-{kind}" for s in (1, 2, 3) for r in range(1, 8) for kind in ("so'z", "izoh")]
    wanted += [f"Hikmat, {line}-qator" for line in (1, 2, 3)]
    scenario.expect(all(name in fields for name in wanted), "45 named fields", sorted(set(wanted) - set(fields)))
    scenario.expect(editor.text_of("1-krossvord, 1-so'z") == "raqam", "the shipped first word in its field",
                    editor.text_of("1-krossvord, 1-so'z"))
    for name in ("Harflarni taklif qilish", "O'yinda sinash", "Saqlash", "Chop etish"):
        scenario.expect(name in editor.names("push button"), f"the button {name!r}", editor.names("push button"))
    # The saying's page is hidden until its tab is chosen: its fields' places are read then.
    editor.click_node("page tab", "Hikmat")
    editor.settle(0.5)
    tree, boxes = dict(editor.tree), dict(editor.boxes)
    editor.walk()
    tree.update(editor.tree)
    boxes.update(editor.boxes)
    editor.tree, editor.boxes = tree, boxes
    editor.click_node("page tab", "1-krossvord")

    scenario.step("a word longer than nine cells is refused with a message at the field")
    editor.click_node("text", "1-krossvord, 1-so'z")
    editor.type_text("matematika")
    editor.settle()
    wait_until("the refusal under the field",
               lambda: (any("10 katak" in name for _, name in editor.walk()), editor.names("label")), 20,
               pump=session.a11y.pump)
    close_discarding(editor)

    scenario.step("the teacher types the new set with real keys, field to field with Tab")
    editor = start_editor(screen_reader=False)
    wait_until("the editor's window", lambda: (editor.window() is not None, editor.mapped()), 15)
    # Without a window manager the window opens where it did: the places read above hold.
    editor.tree, editor.boxes = tree, boxes
    for stage, rows in enumerate(NEW_SET, start=1):
        editor.click_node("page tab", f"{stage}-krossvord")
        # The pages are alike: the first page's field stands where every page has its first field.
        editor.click_node("text", "1-krossvord, 1-so'z")
        for word, clue in rows:
            editor.type_text(word)
            editor.keys("Tab")
            editor.type_text(clue)
            editor.keys("Tab")
        # Past the last clue: the board, then "Harflarni taklif qilish".
        editor.keys("Tab", "space")
    editor.click_node("page tab", "Hikmat")
    editor.click_node("text", "Hikmat, 1-qator")
    for text in NEW_SAYING:
        editor.type_text(text)
        editor.keys("Tab")

    scenario.step("a click on the board toggles a cell; Ctrl+Z takes a toggle back, Ctrl+Y redoes it")
    editor.click_node("page tab", "2-krossvord")
    # The second page's board stands where the first page's does.
    board = ("table", "1-krossvord jadvali")
    editor.click_node(*board, 2 + 31 * 2 + 15, 2 + 31 * 0 + 15)   # "olma": the l becomes given
    editor.click_node(*board, 2 + 31 * 3 + 15, 2 + 31 * 3 + 15)   # "qovun": the v becomes given ...
    editor.keys("ctrl+z")                                      # ... and open again
    editor.keys("ctrl+z", "ctrl+y")                            # the l: back and forth, given in the end

    scenario.step("Ctrl+S writes the game's format")
    editor.keys("ctrl+s")
    stage1 = os.path.join(folder, "krs1.txt")
    saying_file = os.path.join(folder, "hikmat.txt")
    saying_bytes = "".join(f"{t}\r\n" for t in NEW_SAYING).encode("cp1252")
    # The saying is written last.
    wait_until("the set saved", lambda: (read(saying_file) == saying_bytes, read(saying_file)), 10)
    for stage, rows in enumerate(NEW_SET, start=1):
        data = read(os.path.join(folder, f"krs{stage}.txt"))
        lines = data.split(b"\r\n")
        scenario.expect(data.endswith(b"\r\n") and len(lines) == 22 and b"\n" not in data.replace(b"\r\n", b""),
                        f"krs{stage}.txt: 21 lines ended by CR LF", data)
        for row, (word, clue) in enumerate(rows):
            word = cells(word)
            answers = (str(row + 1) + word).ljust(10, "#").encode("cp1252")
            given = proposed(word)
            if (stage, row) == (2, 0):
                given = given[:1] + "1" + given[2:]
            mask = ("1" + given).ljust(10, "1").encode("cp1252")
            scenario.expect(lines[row] == answers and lines[7 + row] == mask and lines[14 + row] == clue.encode("cp1252"),
                            f"stage {stage} row {row + 1}: {answers} {mask} {clue!r}",
                            (lines[row], lines[7 + row], lines[14 + row]))
    scenario.expect(sorted(os.listdir(folder)) == ["hikmat.txt", "krs1.txt", "krs2.txt", "krs3.txt"],
                    "nothing else in the folder", os.listdir(folder))

    scenario.step("krossword-check passes the saved set")
    check = subprocess.run([os.path.join(build_dir, "krossword-check"), "--strict", folder], env=dict(
        session.env, QT_QPA_PLATFORM="offscreen"), capture_output=True, text=True, timeout=60)
    scenario.expect(check.returncode == 0, "krossword-check --strict exit 0", check.stdout + check.stderr)

    scenario.step("the game, started as its menu entry starts it, plays the teacher's set")
    session.game_binary = os.path.join(prefix, "bin", "krossword")
    game = scenario.launch(elsewhere)
    game.wait_mapped(sorted([MENU, editor.window()[0]]), timeout=20)
    game.click(MENU, *centre(GRADE_LABELS["1/5"] + GRADE_SIZE))
    stage = Stage(teacher, "1/5", 1)
    scenario.expect(stage.clue == NEW_SET[0][0][1], "the teacher's first clue", stage.clue)
    wait_until("the crossword window", lambda: (CROSSWORD in game.windows(), game.mapped()), 10)
    scenario.wait_board(stage)
    type_answers(game, Cursor(), stage)
    game.click(CROSSWORD, *centre(OK_BUTTON))
    scenario.wait_message(PRAISE)
    game.request_close(CROSSWORD)
    game.wait_mapped(sorted([MENU, editor.window()[0]]), timeout=10)
    game.request_close(MENU)
    game.wait_exit()

    scenario.step("closing the window with unsaved changes asks; cancelling keeps the editor, discarding ends it")
    # No window manager gives the focus back once the game's windows are gone.
    editor.xdotool("windowfocus", "--sync", str(editor.window()[1]))
    editor.click_node("page tab", "1-krossvord")
    editor.click_node("text", "1-krossvord, 1-izoh")
    editor.type_text("1. O'zgargan izoh")
    wait_until("the title to mark the change", lambda: (editor.window()[0].endswith("*"), editor.mapped()), 5)
    editor.request_close(editor.window()[0])
    wait_until("the question box", lambda: (EDITOR in editor.windows(), editor.mapped()), 10)
    editor.keys("Escape")
    wait_until("the question box to close", lambda: (EDITOR not in editor.windows(), editor.mapped()), 5)
    scenario.expect(editor.running(), "the editor still running after cancelling", editor.mapped())
    editor.request_close(editor.window()[0])
    wait_until("the question box", lambda: (EDITOR in editor.windows(), editor.mapped()), 10)
    editor.keys("alt+m")
    scenario.expect(editor.wait_exit() == 0, "exit status 0", editor.process.returncode)
    scenario.expect(read(stage1).splitlines()[14] == b"1. O'qiladigan narsa", "the discarded clue not saved",
                    read(stage1).splitlines()[14])


def main():
    source_dir, build_dir, artifacts = sys.argv[1:4]
    os.makedirs(artifacts, exist_ok=True)
    session = Session(source_dir, os.path.join(build_dir, "krossword"), artifacts)
    return run_scenarios("editor", session, lambda scenario: scenario_editor(scenario, source_dir, build_dir),
                         GROUP_SECONDS, outputs=("editor.log", "game.log"))


if __name__ == "__main__":
    sys.exit(main())
