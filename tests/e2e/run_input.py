# End-to-end scenarios of input, windows and screens: a dead-key apostrophe, small screens, the whole game
# from the keyboard alone, and a real window manager. Usage: run_input.py SOURCE_DIR GAME ARTIFACTS GROUP
import math
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import Failure, Session, shipped_sets, wait_until  # noqa: E402
from run_e2e import (CHIQISH, CROSSWORD, GRADE_LABELS, GRADE_SIZE, GREETING, LIME, MENU, MUALLIF, NAVY,  # noqa: E402
                     OK_BUTTON, PRAISE, RED, TEAL, VICTORY, Cursor, Stage, colour_count, run_scenarios,
                     type_answers)

# The grade labels in the keyboard's reading order, as the menu's Tab reaches them: grade by grade, every
# subject in turn.
READING_ORDER = sorted(shipped_sets(), key=lambda folder: int(folder.split("/")[1]))
OK_FROM_EDIT1 = ["Tab", "Tab", "Tab"]   # Edit1, the grid, "Chiqish", Ok
# The credits text box on the menu's client area, and the left, top and right of its maroon letters at scale 1.
CREDITS_TEXT = (230, 114, 424, 208)
CREDITS_INK = (236, 123, 566)
MAROON = (128, 0, 0)


def cell_name(scenario, col, row):
    """A cell's text as a screen reader reads it from the board."""
    nodes = scenario.session.a11y.nodes(scenario.game.a11y_window(CROSSWORD))
    tables = [node for role, name, showing, node in nodes if role == "table"]
    if len(tables) != 1:
        raise Failure(f"expected one table on the crossword screen, found {len(tables)}")
    return tables[0].get_accessible_at(row, col).get_name()


def wait_cell(scenario, col, row, text):
    wait_until(f"cell ({col}, {row}) to read {text!r}", lambda: ((seen := cell_name(scenario, col, row)) == text, seen),
               5, interval=0.1, pump=scenario.session.a11y.pump)


def on_screen(box, screen):
    x, y, w, h = box
    return x >= 0 and y >= 0 and x + w <= screen[0] and y + h <= screen[1]


def screen_size(session):
    return tuple(int(n) for n in session.screen_size.split("x"))


# --- window manager views (openbox reparents the game's windows into frames) ----------------------

def x_output(session, *argv):
    return subprocess.run(list(argv), env=session.env, capture_output=True, text=True, timeout=10).stdout


def client_windows(session, name):
    """Ids of the client windows whose name is exactly this (xdotool's search ignores case)."""
    ids = x_output(session, "xdotool", "search", "--name", f"^{name}$").split()
    return [wid for wid in ids if x_output(session, "xdotool", "getwindowname", wid).strip() == name]


def viewable_ids(session, name):
    """The client windows of this name that are mapped and viewable (openbox unmaps a minimised one)."""
    return [wid for wid in client_windows(session, name) if "IsViewable" in x_output(session, "xwininfo", "-id", wid)]


def viewable(session, name):
    return bool(viewable_ids(session, name))


def frame_box(session, wid):
    """The window with its frame, in root coordinates."""
    info = x_output(session, "xwininfo", "-id", wid)
    fields = dict(line.strip().split(":", 1) for line in info.splitlines() if ":" in line)
    x, y = int(fields["Absolute upper-left X"]), int(fields["Absolute upper-left Y"])
    w, h = int(fields["Width"]), int(fields["Height"])
    extents = x_output(session, "xprop", "-id", wid, "_NET_FRAME_EXTENTS")
    left, right, top, bottom = ([int(n) for n in extents.split("=")[1].split(",")] if "=" in extents
                                else (0, 0, 0, 0))
    return x - left, y - top, w + left + right, h + top + bottom


def wait_viewable(session, shown, hidden, timeout=10):
    def probe():
        state = {name: viewable(session, name) for name in shown + hidden}
        return all(state[name] for name in shown) and not any(state[name] for name in hidden), state
    wait_until(f"{shown} viewable and {hidden} not", probe, timeout, interval=0.1)


# --- the groups ----------------------------------------------------------------------------------

def group_deadkey(scenario):
    session = scenario.session
    subprocess.run(["setxkbmap", "us", "-variant", "intl"], env=session.env, check=True, timeout=10)
    work = session.make_workdir("deadkey")
    game = scenario.launch(work)
    game.wait_mapped([MENU])
    game.click(MENU, GRADE_LABELS["1/5"][0] + 40, GRADE_LABELS["1/5"][1] + 40)
    game.wait_mapped([CROSSWORD])
    scenario.wait_board(Stage(work, "1/5", 1))

    scenario.step("on US-International the apostrophe is a dead key: dead_acute, space types it into the cell")
    game.keys("Right", "Right")
    wait_cell(scenario, 2, 0, "bo'sh")
    game.keys("dead_acute", "space")
    wait_cell(scenario, 2, 0, "'")

    scenario.step("dead_acute, o composes an o with an acute accent, a character of the code page")
    game.keys("Right", "dead_acute", "o")
    wait_cell(scenario, 3, 0, "\u00f3")

    scenario.step("an ordinary letter still goes in as before")
    game.keys("Right", "z")
    wait_cell(scenario, 4, 0, "z")
    game.request_close(CROSSWORD)
    game.wait_mapped([MENU])
    game.request_close(MENU)
    scenario.expect(game.wait_exit(10) == 0, "exit status 0", game.process.returncode)


def ink_bounds(image, game, window, box, colour):
    """Left, top, right and bottom of the pixels of this colour in a box of a window's client area."""
    _, (left, top, _, _) = game.geometry(window)
    x0, y0, w, h = box
    found = [(x, y) for y in range(y0, y0 + h) for x in range(x0, x0 + w)
             if image.pixel(left + x, top + y) == colour]
    if not found:
        return None
    xs, ys = [x for x, _ in found], [y for _, y in found]
    return min(xs), min(ys), max(xs), max(ys)


def framed_sides(image, game, window, box, scale):
    """For each side of a button's box (layout pixels, scaled), halfway along: whether one of its three outermost
    device pixels is much darker than the lightest of the four inside them, a frame (the light wood around the
    buttons is a little darker than their face)."""
    _, (left, top, _, _) = game.geometry(window)
    x, y, w, h = box
    x0, y0 = left + math.floor(x * scale), top + math.floor(y * scale)
    x1, y1 = left + math.ceil((x + w) * scale) - 1, top + math.ceil((y + h) * scale) - 1
    mid_x, mid_y = (x0 + x1) // 2, (y0 + y1) // 2

    def grey(point):
        r, g, b = image.pixel(*point)
        return (r * 11 + g * 16 + b * 5) // 32

    def framed(edge, inward):
        line = [grey((edge[0] + inward[0] * i, edge[1] + inward[1] * i)) for i in range(7)]
        return min(line[:3]) + 40 < max(line[3:])

    return {"left": framed((x0, mid_y), (1, 0)), "right": framed((x1, mid_y), (-1, 0)),
            "top": framed((mid_x, y0), (0, 1)), "bottom": framed((mid_x, y1), (0, -1))}


def small_screen(scenario, resources=None):
    session = scenario.session
    if resources:
        subprocess.run(["xprop", "-root", "-f", "RESOURCE_MANAGER", "8s", "-set", "RESOURCE_MANAGER", resources],
                       env=session.env, check=True, timeout=10)
    screen = screen_size(session)
    work = session.make_workdir("small")
    game = scenario.launch(work)

    scenario.step(f"on a {screen[0]} x {screen[1]} screen the menu is whole on screen")
    game.wait_mapped([MENU])
    _, menu = game.geometry(MENU)
    scenario.expect(on_screen(menu, screen), f"the menu inside {screen}", menu)
    scale = menu[2] / 1075
    scenario.expect(abs(menu[3] / 526 - scale) < 0.01, "the menu scaled alike both ways", menu)

    scenario.step("the far corners are drawn where they stand: geografiya 7-sinf navy, \"Muallif.\" lime")
    for what, box, colour in (("geografiya 7-sinf", (656, 392) + GRADE_SIZE, NAVY),
                              ("\"Muallif.\"", (912, 16, 110, 38), LIME)):
        scaled = tuple(int(n * scale) for n in box)
        wait_until(f"the ink of {what} in its scaled box",
                   lambda: ((n := colour_count(session.screen.grab(), game, MENU, scaled, colour)) > 200, n), 5)

    scenario.step("\"Muallif.\" shows the credits: the letters where the layout puts them, scaled, inside the box")
    game.move(MENU, int((MUALLIF[0] + MUALLIF[2] // 2) * scale), int((MUALLIF[1] + MUALLIF[3] // 2) * scale))
    box = tuple(int(n * scale) for n in CREDITS_TEXT)
    inner = (box[0] + 2, box[1] + 2, box[2] - 4, box[3] - 4)
    wait_until("the teal credits box",
               lambda: ((n := colour_count(session.screen.grab(), game, MENU, inner, TEAL)) > 20000 * scale ** 2, n), 5)
    ink = ink_bounds(session.screen.grab(), game, MENU, inner, MAROON)
    wanted = tuple(n * scale for n in CREDITS_INK)
    scenario.expect(ink is not None and all(abs(seen - place) <= 3 + 0.02 * place
                                            for seen, place in zip(ink[:3], wanted)),
                    f"maroon letters from about {tuple(round(n) for n in wanted)} (left, top, right)", ink)

    scenario.step("the crossword window, opened from the menu, is whole on screen too")
    game.keys("Tab", "Return")
    game.wait_mapped([CROSSWORD])
    game.wait_label(CROSSWORD, Stage(work, "1/5", 1).clue, True)
    _, crossword = game.geometry(CROSSWORD)
    scenario.expect(on_screen(crossword, screen), f"the crossword inside {screen}", crossword)
    scenario.expect(abs(crossword[2] / 1049 - scale) < 0.01, "the crossword at the menu's scale",
                    (crossword, scale))

    scenario.step("its buttons whole at that scale: a frame on every side of Ok and \"Chiqish\"")
    image = session.screen.grab()
    for what, box in (("Ok", OK_BUTTON), ("Chiqish", CHIQISH)):
        sides = framed_sides(image, game, CROSSWORD, box, scale)
        scenario.expect(all(sides.values()), f"{what} framed on every side", sides)
    game.request_close(CROSSWORD)
    game.wait_mapped([MENU])
    game.request_close(MENU)
    scenario.expect(game.wait_exit(10) == 0, "exit status 0", game.process.returncode)
    return scale


def group_small1024(scenario):
    scale = small_screen(scenario)
    scenario.expect(scale < 1, "a scale below 1 at 1024 x 768", scale)

    session = scenario.session
    game = scenario.launch(session.make_workdir("double_click"))
    game.wait_mapped([MENU])
    scenario.step("a double-click on matematika 5-sinf: the second click comes down on the board opened under "
                  "the pointer, and the greeting stays")
    x, y = GRADE_LABELS["1/5"][0] + GRADE_SIZE[0] // 2, GRADE_LABELS["1/5"][1] + GRADE_SIZE[1] // 2
    game.move(MENU, int(x * scale), int(y * scale))
    _, (menu_left, menu_top, _, _) = game.geometry(MENU)
    game.xdotool("click", "--repeat", "2", "--delay", "200", "1")
    game.wait_mapped([CROSSWORD])
    _, (left, top, _, _) = game.geometry(CROSSWORD)
    pointer = (menu_left + int(x * scale) - left, menu_top + int(y * scale) - top)
    scenario.expect(35 * scale < pointer[0] < 313 * scale and 8 * scale < pointer[1] < 233 * scale,
                    "the pointer over the board's playing cells", pointer)
    time.sleep(0.5)
    scenario.wait_message(GREETING)
    game.request_close(CROSSWORD)
    game.wait_mapped([MENU])
    game.request_close(MENU)
    scenario.expect(game.wait_exit(10) == 0, "exit status 0", game.process.returncode)


def group_small1366(scenario):
    scale = small_screen(scenario, "Xft.dpi:\t120\n")
    scenario.expect(1 < scale < 1.25, "a scale between 1 and the desktop's 125 % at 1366 x 768", scale)


def group_keyboard(scenario):
    session = scenario.session
    work = session.make_workdir("keyboard")
    game = scenario.launch(work)
    game.wait_mapped([MENU])
    stages = [Stage(work, "1/5", n) for n in (1, 2, 3)]
    cursor = Cursor()

    scenario.step("Tab from \"Yakunlash\" reaches matematika 5-sinf, shown red; Enter opens its set")
    game.keys("Tab")
    label = GRADE_LABELS["1/5"] + GRADE_SIZE
    wait_until("the focused grade label to show red",
               lambda: ((n := colour_count(session.screen.grab(), game, MENU, label, RED)) > 500, n), 5)
    game.keys("Return")
    game.wait_mapped([CROSSWORD])
    scenario.wait_board(stages[0])
    scenario.wait_message(GREETING)

    for number, stage in enumerate(stages, start=1):
        scenario.step(f"stage {number}: typed with arrows and letters, Ok reached by Tab and pressed with Enter"
                      + (", held down for a second: one press, the praise stays" if number == 1 else ""))
        type_answers(game, cursor, stage)
        game.keys(*OK_FROM_EDIT1)
        if number == 1:
            game.hold("Return", 1.0)
            time.sleep(0.3)
        else:
            game.keys("Return")
        scenario.wait_message(VICTORY if number == 3 else PRAISE)
        if number < 3:
            scenario.wait_board(stages[number])
            game.keys("Tab")     # from Ok round to the edit box

    scenario.step("Shift+Tab to \"Chiqish\", Enter: back on the menu with the focus on the label it left")
    game.keys("shift+Tab", "Return")
    game.wait_mapped([MENU])

    scenario.step("the arrows walk the grade grid: Down, Right, Up reach ingliz tili 5-sinf; Enter opens it")
    game.keys("Down", "Right", "Up")
    label = GRADE_LABELS["2/5"] + GRADE_SIZE
    wait_until("ingliz tili 5-sinf to show red",
               lambda: ((n := colour_count(session.screen.grab(), game, MENU, label, RED)) > 500, n), 5)
    game.keys("Return")
    game.wait_mapped([CROSSWORD])
    scenario.wait_board(Stage(work, "2/5", 1))

    scenario.step("Enter on the focused \"Chiqish\", Shift+Tab back through the labels to \"Yakunlash\", Enter")
    game.keys("Return")
    game.wait_mapped([MENU])
    back = READING_ORDER.index("2/5") + 1
    game.keys(*["shift+Tab"] * back, "Return")
    scenario.expect(game.wait_exit(10) == 0, "exit status 0", game.process.returncode)


def group_wm(scenario):
    session = scenario.session
    session.start_window_manager()
    work = session.make_workdir("wm")
    game = scenario.launch(work)
    screen = screen_size(session)

    scenario.step("under openbox the menu is mapped, framed, whole on screen, with the game's icon")
    wait_viewable(session, [MENU], [CROSSWORD])
    menu_id = viewable_ids(session, MENU)[0]
    box = frame_box(session, menu_id)
    scenario.expect(on_screen(box, screen), f"the framed menu inside {screen}", box)
    icon = x_output(session, "xprop", "-id", menu_id, "_NET_WM_ICON")
    scenario.expect("=" in icon and len(icon) > 1000, "an icon on the menu window", icon[:80])

    scenario.step("a grade by the keyboard opens the crossword window, which carries the icon too")
    game.keys("Tab", "Return")
    wait_viewable(session, [CROSSWORD], [MENU])
    crossword_id = viewable_ids(session, CROSSWORD)[0]
    icon = x_output(session, "xprop", "-id", crossword_id, "_NET_WM_ICON")
    scenario.expect("=" in icon and len(icon) > 1000, "an icon on the crossword window", icon[:80])

    scenario.step("minimised, then closed from the task bar: the menu comes back")
    subprocess.run(["xdotool", "windowminimize", crossword_id], env=session.env, check=True, timeout=10)
    wait_viewable(session, [], [CROSSWORD, MENU])
    session.x.request_close(int(crossword_id))
    wait_viewable(session, [MENU], [CROSSWORD])

    scenario.step("a grade click now brings the crossword window up normal, not minimised")
    game.keys("Return")
    wait_viewable(session, [CROSSWORD], [MENU])
    state = x_output(session, "xprop", "-id", crossword_id, "_NET_WM_STATE")
    scenario.expect("HIDDEN" not in state, "the crossword window not hidden", state.strip())

    scenario.step("a set lacking a file: the error box comes over the crossword window, which is up first")
    game.keys("Tab", "Tab", "Return")      # from the edit box over the grid to "Chiqish"
    wait_viewable(session, [MENU], [CROSSWORD])
    game.keys("Right", "Down", "Return")   # ingliz tili 6-sinf has no hikmat.txt
    wait_until("the error box", lambda: (viewable(session, "krossword"), None), 10, interval=0.1)
    scenario.expect(viewable(session, CROSSWORD) and not viewable(session, MENU),
                    "the crossword window up and the menu gone when the box shows",
                    {name: viewable(session, name) for name in (CROSSWORD, MENU)})
    stacking = x_output(session, "xprop", "-root", "_NET_CLIENT_LIST_STACKING").split("#")[-1]
    order = [int(wid, 16) for wid in stacking.replace(",", " ").split()]
    box_id = int(viewable_ids(session, "krossword")[0])
    scenario.expect(order.index(box_id) > order.index(int(crossword_id)), "the box stacked above the crossword",
                    order)
    game.keys("Return")
    wait_viewable(session, [CROSSWORD], ["krossword", MENU])
    session.x.request_close(int(crossword_id))
    wait_viewable(session, [MENU], [CROSSWORD])
    session.x.request_close(int(menu_id))
    scenario.expect(game.wait_exit(10) == 0, "exit status 0", game.process.returncode)


GROUPS = {"deadkey": (group_deadkey, "1400x900"), "small1024": (group_small1024, "1024x768"),
          "small1366": (group_small1366, "1366x768"), "keyboard": (group_keyboard, "1400x900"),
          "wm": (group_wm, "1400x900")}
GROUP_SECONDS = 90


def run_group(name, source_dir, game_binary, artifacts):
    group_artifacts = os.path.join(artifacts, name)
    os.makedirs(group_artifacts, exist_ok=True)
    body, size = GROUPS[name]
    return run_scenarios(name, Session(source_dir, game_binary, group_artifacts, screen_size=size), body,
                         GROUP_SECONDS)


if __name__ == "__main__":
    source, binary, artifacts_dir, group = sys.argv[1:5]
    os.makedirs(artifacts_dir, exist_ok=True)
    sys.exit(run_group(group, source, binary, artifacts_dir))
