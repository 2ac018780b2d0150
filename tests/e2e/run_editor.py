# The teacher's path end to end: the editor, started as its menu entry starts it, copies the shipped sets
# into the teacher's folder, takes a new set typed with real keys, saves it in the game's format; the
# checker passes it; the game, started as its menu entry starts it, plays it. The editor's fields are read
# and found by their names, as a screen reader finds them.
# A second group keeps the teacher's work safe and printed: two editors on one set, a read-only set opened
# by another user, the print window with its preview, a worksheet with a word bank written to a PDF, and
# "O'yinda sinash" on the page of crossword 3, and the printer window in Uzbek.
# Usage: run_editor.py SOURCE_DIR BUILD_DIR ARTIFACTS
import glob
import json
import os
import shutil
import stat
import subprocess
import tempfile
import sys
import time

sys.dont_write_bytecode = True  # nothing written into the source tree by the import below
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import Failure, Session, wait_until  # noqa: E402
from harness import Game  # noqa: E402
from run_e2e import (CROSSWORD, GRADE_LABELS, GRADE_SIZE, MENU, OK_BUTTON, PRAISE, Cursor, Stage,  # noqa: E402
                     centre, grey_cells, run_scenarios, type_answers)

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
     ("bulut", "4. Osmonda suzib yuradi"), ("shamol", "5. Esadi"), ("qor", "6. Qishda yog'adi"),
     ("yomg'ir", "7. Tomchilab yog'adi")],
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


def game_folders(cache_home):
    """The working folders of this session's games: the editor starts them detached, not as its children."""
    folders = []
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            if (b"--krossvord=" in read(f"/proc/{pid}/cmdline")
                    and f"XDG_CACHE_HOME={cache_home}".encode() in read(f"/proc/{pid}/environ").split(b"\0")):
                folders.append(os.readlink(f"/proc/{pid}/cwd"))
        except OSError:
            pass
    return folders


def wait_tried_game(session, editor_process):
    """The game "O'yinda sinash" started, once its menu is up. It is the editor's child: read through X alone."""
    game = Game(session, editor_process)
    wait_until("the game's menu", lambda: (MENU in game.windows(), game.mapped()), 20)
    return game


def play_tried_grade(session, game, sets, stage, shot):
    """Matematika 5-sinf in the tried game opens on crossword `stage` of the sets; then the game is closed."""
    game.click(MENU, *centre(GRADE_LABELS["1/5"] + GRADE_SIZE))
    wait_until("the crossword window", lambda: (CROSSWORD in game.windows(), game.mapped()), 10)
    expected = Stage(sets, "1/5", stage).blocked_cells()
    wait_until(f"crossword {stage} on the board", lambda: (grey_cells(session.screen.grab(), game) == expected,
                                                           sorted(grey_cells(session.screen.grab(), game) ^ expected)), 10)
    session.screen.save(shot)
    game.request_close(CROSSWORD)
    wait_until("the game's menu again", lambda: (MENU in game.windows(), game.mapped()), 10)
    game.request_close(MENU)
    wait_until("the game closed", lambda: (MENU not in game.windows(), game.mapped()), 10)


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


def launch_editor(session, binary, arguments, cwd, screen_reader):
    """Starts an editor on the session's X server, its output in the artifacts' editor.log."""
    env = dict(session.env, QT_QPA_PLATFORM="xcb")
    if screen_reader:
        env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    else:
        # With the bridge on, Qt hands every key to the accessibility registry and waits for its answer,
        # which under a test client that blocks in its own calls stalls long typing: type without it.
        env.pop("DBUS_SESSION_BUS_ADDRESS")
    with open(os.path.join(session.artifacts, "editor.log"), "a") as output:
        started = subprocess.Popen([binary, *arguments], cwd=cwd, env=env, start_new_session=True,
                                   stdout=output, stderr=output)
    session._processes.append(started)
    return Editor(session, started)


def scenario_editor(scenario, source_dir, build_dir):
    session = scenario.session
    base = os.path.dirname(session.runtime)
    prefix = installed_tree(base, source_dir, build_dir)
    elsewhere = os.path.join(base, "elsewhere")
    os.mkdir(elsewhere)
    teacher = os.path.join(session.env["XDG_DATA_HOME"], "krossword")
    folder = os.path.join(teacher, "savollar", "1", "5")

    def start_editor(screen_reader):
        return launch_editor(session, os.path.join(prefix, "bin", "krossword-editor"), [], elsewhere, screen_reader)

    def close_discarding(editor):
        editor.keys("ctrl+q")
        wait_until("the question box", lambda: (EDITOR in editor.windows(), editor.mapped()), 10)
        editor.keys("alt+m")
        scenario.expect(editor.wait_exit() == 0, "exit status 0", editor.process.returncode)

    scenario.step("the editor without a folder opens the installed 1/5 where it is and copies nothing")
    editor = start_editor(screen_reader=True)
    wait_until("the editor's window", lambda: (editor.window() is not None, editor.mapped()), 15)
    installed_set = os.path.join(prefix, "share", "krossword", "savollar", "1", "5")
    scenario.expect(installed_set in editor.window()[0], "the title names the installed set", editor.window()[0])
    scenario.expect(not os.path.exists(os.path.join(teacher, "savollar")) and
                    not os.path.exists(os.path.join(teacher, "sound")),
                    "no sets and no cues copied into the teacher's folder",
                    os.listdir(teacher) if os.path.exists(teacher) else None)

    scenario.step("every field is named for a screen reader")
    wait_until("the fields in the accessibility tree",
               lambda: (("text", "1-krossvord, 1-so'z") in editor.walk(), editor.names("text")), 30,
               pump=session.a11y.pump)
    fields = editor.names("text")
    wanted = [f"{s}-krossvord, {r}-{kind}" for s in (1, 2, 3) for r in range(1, 8) for kind in ("so'z", "savol")]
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

    scenario.step("Ctrl+S writes the game's format, into the teacher's folder; the installed set stays")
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
    for name in ("krs1.txt", "krs2.txt", "krs3.txt", "hikmat.txt"):
        scenario.expect(read(os.path.join(installed_set, name)) ==
                        read(os.path.join(source_dir, "data", "savollar", "1", "5", name)),
                        f"the installed {name} unchanged", name)
    scenario.expect(sorted(os.listdir(os.path.join(teacher, "savollar"))) == ["1"] and
                    os.listdir(os.path.join(teacher, "savollar", "1")) == ["5"],
                    "only the changed grade in the teacher's folder", os.listdir(os.path.join(teacher, "savollar")))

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
    editor.click_node("text", "1-krossvord, 1-savol")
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


def scenario_safety(scenario, source_dir, build_dir):
    session = scenario.session
    base = os.path.dirname(session.runtime)
    editor_binary = os.path.join(build_dir, "krossword-editor")
    folder = os.path.join(base, "sets", "savollar", "1", "5")
    shutil.copytree(os.path.join(source_dir, "data", "savollar", "1", "5"), folder)
    teacher = os.path.join(session.env["XDG_DATA_HOME"], "krossword")

    def start_editor(arguments, screen_reader=True):
        editor = launch_editor(session, editor_binary, arguments, base, screen_reader)
        wait_until("the editor's window", lambda: (editor.window() is not None, editor.mapped()), 15)
        return editor

    def quit_editor(editor, who="the editor"):
        """Ctrl+Q in the editor's window: it closes without a question."""
        editor.xdotool("windowfocus", "--sync", str(editor.window()[1]))
        editor.keys("ctrl+q")
        scenario.expect(editor.wait_exit() == 0, f"{who} closed without a question", editor.process.returncode)

    def walked(editor, name):
        wait_until(f"{name!r} in the accessibility tree", lambda: (("text", name) in editor.walk(), editor.names("text")),
                   30, pump=session.a11y.pump)

    def box_up(editor, title, timeout=10):
        wait_until(f"the box {title!r}", lambda: (title in editor.windows(), editor.mapped()), timeout)

    scenario.step("two editors on one set: B saves crossword 1, A's later save asks and keeps B's clue")
    a = start_editor([folder])
    b = start_editor([folder])
    walked(b, "1-krossvord, 3-savol")
    b.click_node("text", "1-krossvord, 3-savol")
    b.type_text("3. B yozgan izoh")
    b.settle()
    b.keys("ctrl+s")
    wait_until("B's clue saved", lambda: (b"B yozgan izoh" in read(os.path.join(folder, "krs1.txt")), None), 10)
    said_by_b = read(os.path.join(folder, "krs1.txt"))
    b.keys("ctrl+q")
    scenario.expect(b.wait_exit() == 0, "B closed without a question", b.process.returncode)

    a.xdotool("windowfocus", "--sync", str(a.window()[1]))
    walked(a, "1-krossvord, 1-savol")
    a.click_node("page tab", "2-krossvord")
    walked(a, "2-krossvord, 1-savol")
    a.click_node("text", "2-krossvord, 1-savol")
    a.type_text("1. A yozgan izoh")
    a.settle()
    krs2 = read(os.path.join(folder, "krs2.txt"))
    a.keys("ctrl+s")
    box_up(a, "Fayllar o'zgargan")
    session.screen.save("two-editors-asked")
    a.keys("Escape")
    wait_until("the question closed", lambda: ("Fayllar o'zgargan" not in a.windows(), a.mapped()), 5)
    scenario.expect(read(os.path.join(folder, "krs1.txt")) == said_by_b, "B's crossword 1 kept", None)
    scenario.expect(read(os.path.join(folder, "krs2.txt")) == krs2, "nothing written on cancelling", None)

    # No window manager gives the focus back once the box is gone.
    a.xdotool("windowfocus", "--sync", str(a.window()[1]))
    a.keys("ctrl+s")
    box_up(a, "Fayllar o'zgargan")
    a.keys("alt+n")
    box_up(a, "Boshqa nom bilan saqlash")
    a.keys("Return")
    # A grade's set is offered the name of a copy; the named set's folder is that name in Latin letters.
    a_copy = os.path.join(teacher, "toplamlar", "matematika-5-sinf-nusxa")
    wait_until("A's work saved under another name", lambda: (
        b"A yozgan izoh" in read(os.path.join(a_copy, "krs2.txt")) if os.path.exists(os.path.join(a_copy, "krs2.txt"))
        else False, os.listdir(teacher)), 10)
    scenario.expect(read(os.path.join(folder, "krs1.txt")) == said_by_b, "B's crossword 1 still kept", None)
    wait_until("A goes on editing the copy", lambda: (a_copy in a.window()[0], a.window()[0]), 10)
    with open(os.path.join(a_copy, "toplam.json"), encoding="utf-8") as description:
        about = json.load(description)
    scenario.expect((about["name"], about["subject"], about["grade"]) == ("Matematika 5-sinf nusxa", 1, 5),
                    "a named set of 1/5 described", about)
    quit_editor(a, "A")

    scenario.step("a read-only set, opened by another user, says so and saves under another name")
    installed = tempfile.mkdtemp(dir=base)
    shutil.copytree(os.path.join(source_dir, "data", "savollar", "1", "5"), os.path.join(installed, "savollar", "1", "5"))
    for root, dirs, files in os.walk(installed, topdown=False):
        for name in files:
            os.chmod(os.path.join(root, name), 0o444)
        os.chmod(root, 0o555)
    os.chmod(base, 0o755)
    own = {}
    for name in ("runtime", "data"):
        own[name] = tempfile.mkdtemp(prefix=f"nobody-{name}-", dir=base)
        os.chown(own[name], 65534, 65534)
    env = {"DISPLAY": session.env["DISPLAY"], "HOME": own["data"], "XDG_RUNTIME_DIR": own["runtime"],
           "XDG_DATA_HOME": own["data"], "QT_QPA_PLATFORM": "xcb", "LC_ALL": "C.UTF-8",
           "PATH": "/usr/bin:/bin"}
    with open(os.path.join(session.artifacts, "editor.log"), "a") as output:
        started = subprocess.Popen(["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", editor_binary,
                                    os.path.join(installed, "savollar", "1", "5")], cwd=own["data"], env=env,
                                   start_new_session=True, stdout=output, stderr=output)
    session._processes.append(started)
    nobody = Editor(session, started)
    wait_until("the editor's window", lambda: (nobody.window() is not None, nobody.mapped()), 15)
    scenario.expect("faqat o'qish uchun" in nobody.window()[0], "the title says read-only", nobody.window()[0])
    session.screen.save("read-only-open")
    nobody.xdotool("windowfocus", "--sync", str(nobody.window()[1]))
    nobody.keys("ctrl+s")
    box_up(nobody, "Saqlash")
    nobody.keys("alt+h")
    box_up(nobody, "Boshqa nom bilan saqlash")
    nobody.keys("Return")
    copy = os.path.join(own["data"], "krossword", "toplamlar", "matematika-5-sinf-nusxa")
    wait_until("the copy in the user's own folder", lambda: (os.path.exists(os.path.join(copy, "hikmat.txt")),
                                                             nobody.mapped()), 10)
    for name in ("krs1.txt", "krs2.txt", "krs3.txt", "hikmat.txt"):
        scenario.expect(read(os.path.join(copy, name)) == read(os.path.join(installed, "savollar", "1", "5", name)),
                        f"{name} copied whole", name)
    # The editor goes on with the new set once it is written: the title follows a moment after the files.
    wait_until("the copy open, not read-only", lambda: (
        copy in nobody.window()[0] and "faqat o'qish" not in nobody.window()[0], nobody.window()[0]), 10)
    quit_editor(nobody)

    scenario.step("the print window shows the pages; a worksheet with a word bank goes to a PDF")
    printing = start_editor([folder], screen_reader=False)
    printing.xdotool("windowfocus", "--sync", str(printing.window()[1]))
    printing.keys("ctrl+p")
    box_up(printing, "Chop etish")
    printing.keys("alt+m")
    printing.xdotool("type", "--delay", "20", "Tabiat hodisalari")
    printing.keys("alt+b")
    time.sleep(1)
    session.screen.save("print-preview")
    pdf = os.path.join(base, "ishchi-varaq.pdf")
    printing.keys("alt+p")
    box_up(printing, "PDF faylga saqlash")
    printing.keys("ctrl+a")
    printing.xdotool("type", "--delay", "20", pdf)
    printing.keys("Return")
    box_up(printing, "Chop etish")
    wait_until("the PDF", lambda: (os.path.exists(pdf), printing.mapped()), 10)
    session.screen.save("pdf-written")
    printing.keys("Return")
    text = subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True, text=True, timeout=30).stdout
    scenario.expect("So'zlar banki" in text and "Tabiat hodisalari" in text, "the word bank and the topic printed",
                    text[:400])
    subprocess.run(["pdftoppm", "-png", "-r", "60", "-f", "1", "-l", "1", pdf,
                    os.path.join(session.artifacts, "worksheet")], check=True, timeout=60)

    scenario.step("O'yinda sinash on the page of crossword 3 opens the chosen grade on crossword 3")
    printing.xdotool("windowfocus", "--sync", str(printing.window()[1]))
    printing.keys("alt+3")
    time.sleep(0.5)
    session.screen.save("page-3")
    printing.keys("alt+f", "n")
    game = wait_tried_game(session, printing.process)
    play_tried_grade(session, game, os.path.join(base, "sets"), 3, "tried-on-crossword-3")
    quit_editor(printing)

    scenario.step("O'yinda sinash on a named set: the game's grade plays it, the grade's own set untouched")
    named = start_editor([a_copy], screen_reader=False)
    named.xdotool("windowfocus", "--sync", str(named.window()[1]))
    named.keys("alt+2")
    named.keys("alt+f", "n")
    game = wait_tried_game(session, named.process)
    tried = glob.glob(os.path.join(session.env["XDG_CACHE_HOME"], "*", "sinash", "savollar", "1", "5"))
    scenario.expect(len(tried) == 1 and read(os.path.join(tried[0], "krs2.txt")) == read(os.path.join(a_copy, "krs2.txt")),
                    "the named set is the play folder's 1/5", tried)
    scenario.expect(read(os.path.join(folder, "krs2.txt")) == krs2, "the grade's own set untouched", None)
    trial_root = os.path.dirname(os.path.dirname(os.path.dirname(tried[0]))) if tried else None
    scenario.expect(trial_root in game_folders(session.env["XDG_CACHE_HOME"]), "the game plays from that folder",
                    game_folders(session.env["XDG_CACHE_HOME"]))
    play_tried_grade(session, game, os.path.join(base, "sets"), 2, "named-set-tried")
    quit_editor(named)

    scenario.step("the printer window is in Uzbek: \"Nusxalar soni\" for the copies")
    printer = start_editor([folder])
    printer.xdotool("windowfocus", "--sync", str(printer.window()[1]))
    printer.keys("ctrl+p")
    box_up(printer, "Chop etish")
    printer.keys("alt+r")
    box_up(printer, "Printerga yuborish")
    printer.keys("alt+s")  # "&Sozlamalar >>": the copies are among the options
    wait_until('"Nusxalar soni:" in the printer window', lambda: (
        ("label", "Nusxalar soni:") in printer.walk(), printer.names("label")), 15, pump=session.a11y.pump)
    session.screen.save("printer-window")
    printer.keys("Escape")
    box_up(printer, "Chop etish")
    printer.keys("Escape")
    quit_editor(printer)


GROUPS = {"editor": scenario_editor, "editor-safety": scenario_safety}


def main():
    source_dir, build_dir, artifacts = sys.argv[1:4]
    if len(sys.argv) == 4:
        # Each group in a process of its own: the screen reader's library binds to the first session's bus.
        return max(subprocess.run([sys.executable, *sys.argv[:4], name]).returncode for name in GROUPS)
    name = sys.argv[4]
    os.makedirs(os.path.join(artifacts, name), exist_ok=True)
    session = Session(source_dir, os.path.join(build_dir, "krossword"), os.path.join(artifacts, name))
    return run_scenarios(name, session, lambda scenario: GROUPS[name](scenario, source_dir, build_dir),
                         GROUP_SECONDS, outputs=("editor.log", "game.log"))


if __name__ == "__main__":
    sys.exit(main())
