# Sets that reach another computer in one file: a teacher's named set exported on one home folder with
# `krossword-editor --export` (no display), a damaged copy of the file refused on a second home folder with
# nothing installed, the whole file imported there with `--import` (and with `--machine` into a machine-wide
# folder), and the game, started as its menu entry starts it, playing the imported set.
# Usage: run_sets.py SOURCE_DIR BUILD_DIR ARTIFACTS
import json
import os
import shutil
import subprocess
import sys

sys.dont_write_bytecode = True  # nothing written into the source tree by the imports below
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import Session  # noqa: E402
from run_e2e import (CROSSWORD, GRADE_LABELS, GRADE_SIZE, MENU, OK_BUTTON, PRAISE, Cursor, Stage,  # noqa: E402
                     centre, run_scenarios, type_answers)
from run_editor import NEW_SAYING, NEW_SET, cells, installed_tree, proposed  # noqa: E402

GROUP_SECONDS = 100
NAME = "1-chorak takrorlash"


def set_files(stages, saying):
    """The four files of a set in the game's format, written out here independently of the program."""
    files = {}
    for number, rows in enumerate(stages, start=1):
        lines = [(str(row + 1) + cells(word)).ljust(10, "#") for row, (word, _) in enumerate(rows)]
        lines += [("1" + proposed(cells(word))).ljust(10, "1") for word, _ in rows]
        lines += [clue for _, clue in rows]
        files[f"krs{number}.txt"] = "".join(f"{line}\r\n" for line in lines).encode("cp1252")
    files["hikmat.txt"] = "".join(f"{line}\r\n" for line in saying).encode("cp1252")
    return files


def read(path):
    with open(path, "rb") as found:
        return found.read()


def every_file(folder):
    return sorted(os.path.relpath(os.path.join(top, name), folder)
                  for top, dirs, names in os.walk(folder) for name in names + dirs)


def scenario_sets(scenario, source_dir, build_dir):
    session = scenario.session
    base = os.path.dirname(session.runtime)
    # The shipped sets installed, which the editor knows as shipped when it keeps a teacher's own grade set.
    prefix = installed_tree(base, source_dir, build_dir)
    editor = os.path.join(prefix, "bin", "krossword-editor")
    first_home, second_home = os.path.join(base, "first-home"), os.path.join(base, "second-home")
    stick = os.path.join(base, "stick")
    os.makedirs(stick)
    elsewhere = os.path.join(base, "elsewhere")
    os.mkdir(elsewhere)

    def run_editor(home, *arguments):
        # No display: a technician's script runs over ssh as well.
        env = {key: value for key, value in session.env.items() if key not in ("DISPLAY", "QT_QPA_PLATFORM")}
        env["XDG_DATA_HOME"] = home
        return subprocess.run([editor, *arguments], env=env, capture_output=True, text=True, timeout=60)

    scenario.step("a named set, as the guide describes one, is exported to one file without a window")
    files = set_files(NEW_SET, NEW_SAYING)
    named = os.path.join(first_home, "krossword", "toplamlar", "takrorlash")
    os.makedirs(named)
    for name, data in files.items():
        with open(os.path.join(named, name), "wb") as out:
            out.write(data)
    with open(os.path.join(named, "toplam.json"), "w", encoding="utf-8") as out:
        json.dump({"name": NAME, "subject": 1, "grade": 5, "author": "Nodira", "date": "2026-09-01"}, out)
    pack = os.path.join(stick, "sinf.krossword")
    exported = run_editor(first_home, "--export", pack, named)
    scenario.expect(exported.returncode == 0 and f'"{NAME}"' in exported.stdout and os.path.getsize(pack) > 0,
                    "exit 0, the set named, the file written", (exported.returncode, exported.stdout, exported.stderr))

    scenario.step("a copy cut short on the stick installs nothing and says so")
    damaged = os.path.join(stick, "yarim.krossword")
    with open(damaged, "wb") as out:
        out.write(read(pack)[: os.path.getsize(pack) * 2 // 3])
    refused = run_editor(second_home, "--import", damaged)
    scenario.expect(refused.returncode != 0 and "Hech narsa o'rnatilmadi" in refused.stderr,
                    "a non-zero exit and the reason", (refused.returncode, refused.stdout, refused.stderr))
    scenario.expect(not os.path.exists(second_home) or every_file(second_home) == [], "nothing installed",
                    every_file(second_home) if os.path.exists(second_home) else None)

    scenario.step("the whole file installs on the second home folder, where the editor has run before")
    teacher = os.path.join(second_home, "krossword")
    shutil.copytree(os.path.join(source_dir, "data", "savollar"), os.path.join(teacher, "savollar"))
    imported = run_editor(second_home, "--import", pack)
    scenario.expect(imported.returncode == 0 and "O'rnatildi" in imported.stdout and "sinfga berildi" in imported.stdout,
                    "exit 0, installed and given to its grade", (imported.returncode, imported.stdout, imported.stderr))
    grade = os.path.join(teacher, "savollar", "1", "5")
    for name, data in files.items():
        scenario.expect(read(os.path.join(grade, name)) == data, f"{name} the grade plays is the exported one", name)
    installed = [entry for entry in os.listdir(os.path.join(teacher, "toplamlar"))]
    scenario.expect(len(installed) == 1, "one named set", installed)
    scenario.expect(json.load(open(os.path.join(teacher, "toplamlar", installed[0], "toplam.json"), encoding="utf-8"))["name"]
                    == NAME, "its name kept", installed)
    scenario.expect(not any(name.startswith(".") for name in every_file(teacher)), "nothing staged left behind",
                    every_file(teacher))
    again = run_editor(second_home, "--import", pack)
    scenario.expect(again.returncode == 0 and "Allaqachon bor, o'zgarmadi" in again.stdout and
                    len(os.listdir(os.path.join(teacher, "toplamlar"))) == 1,
                    "the same file again changes nothing", (again.returncode, again.stdout, again.stderr))

    scenario.step("--machine, run as through sudo (no XDG_DATA_DIRS), installs the grade's set in /var/lib/krossword")
    machine_folder = "/var/lib/krossword"
    env_machine = {key: value for key, value in session.env.items()
                   if key not in ("DISPLAY", "QT_QPA_PLATFORM", "XDG_DATA_DIRS")}
    machine = subprocess.run([editor, "--import", pack, "--machine"], env=env_machine, capture_output=True, text=True,
                             timeout=60)
    scenario.expect(machine.returncode == 0 and "sinfga berildi" in machine.stdout and machine_folder in machine.stdout,
                    "exit 0, given to its grade in the fixed folder", (machine.returncode, machine.stdout, machine.stderr))
    scenario.expect(every_file(machine_folder) ==
                    ["savollar", "savollar/1", "savollar/1/5"] + [f"savollar/1/5/{name}" for name in sorted(files)],
                    "only the grade's set, whole", every_file(machine_folder))

    scenario.step("--machine without administrator rights names the cause and changes nothing")
    listed = every_file(machine_folder)
    before = {name: read(os.path.join(machine_folder, name)) for name in listed
              if os.path.isfile(os.path.join(machine_folder, name))}
    os.chmod(base, 0o755)
    nobody_home = os.path.join(base, "nobody-home")
    os.mkdir(nobody_home)
    os.chown(nobody_home, 65534, 65534)
    os.chmod(pack, 0o644)
    unprivileged = subprocess.run(["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", editor, "--import", pack,
                                   "--machine"], cwd=nobody_home, capture_output=True, text=True, timeout=60,
                                  env={"HOME": nobody_home, "XDG_DATA_HOME": nobody_home, "LC_ALL": "C.UTF-8",
                                       "PATH": "/usr/bin:/bin"})
    scenario.expect(unprivileged.returncode == 1 and "Kompyuter papkasiga" in unprivileged.stderr
                    and "yozishga ruxsat yo'q" in unprivileged.stderr and "sudo" in unprivileged.stderr,
                    "exit 1, no rights and what to do", (unprivileged.returncode, unprivileged.stdout, unprivileged.stderr))
    scenario.expect(every_file(machine_folder) == listed
                    and {name: read(os.path.join(machine_folder, name)) for name in before} == before,
                    "the machine folder as it was", every_file(machine_folder))

    scenario.step("a pupil's GNOME session, where the editor was opened once, plays the machine-wide set")
    pupil_home = os.path.join(base, "pupil-home")
    os.makedirs(os.path.join(pupil_home, "krossword"))
    # What the editor leaves after one start: its remembered set, no copy of any set.
    with open(os.path.join(pupil_home, "krossword", "muharrir.ini"), "w", encoding="utf-8") as out:
        out.write("[General]\nlast=" + os.path.join(prefix, "share", "krossword", "savollar", "1", "5") + "\n")
    session.env["XDG_DATA_HOME"] = pupil_home
    session.env["XDG_DATA_DIRS"] = "/usr/share/gnome:/usr/local/share/:/usr/share/"
    session.game_binary = os.path.join(prefix, "bin", "krossword")
    game = scenario.launch(elsewhere)
    game.wait_mapped([MENU], timeout=20)
    game.click(MENU, *centre(GRADE_LABELS["1/5"] + GRADE_SIZE))
    stage = Stage(machine_folder, "1/5", 1)
    scenario.expect(stage.clue == NEW_SET[0][0][1], "the imported first clue", stage.clue)
    scenario.wait_board(stage)
    type_answers(game, Cursor(), stage)
    game.click(CROSSWORD, *centre(OK_BUTTON))
    scenario.wait_message(PRAISE)
    game.request_close(CROSSWORD)
    game.wait_mapped([MENU], timeout=10)
    game.request_close(MENU)
    game.wait_exit()


def main():
    source_dir, build_dir, artifacts = sys.argv[1:4]
    os.makedirs(artifacts, exist_ok=True)
    session = Session(source_dir, os.path.join(build_dir, "krossword"), artifacts)
    return run_scenarios("sets", session, lambda scenario: scenario_sets(scenario, source_dir, build_dir),
                         GROUP_SECONDS)


if __name__ == "__main__":
    sys.exit(main())
