# The Windows build under Wine, end to end, as a school's technician and a pupil meet it: the setup program
# installed silently into a fresh Wine prefix whose user name is outside Windows-1252; its Start-menu entries
# (each user's own start folder) and the .krossword type (opened by the editor); the editor opened once
# without copying anything; the game started from its Start-menu entry, playing the computer's set, its menu
# whole, a grade opened, a wrong board and a solved stage heard in full on a private PulseAudio from cues
# below that user name; "Chiqish" and "Yakunlash"; the installed editor saving a set unchanged; the worksheet
# print; an uninstall refused while the game runs; the uninstaller. Usage: run_wine.py SOURCE_DIR SETUP_EXE
# ARTIFACTS
import filecmp
import os
import shutil
import struct
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from harness import CUE_SECONDS, Failure, Game, Session, log, wait_until  # noqa: E402
from run_e2e import (CHIQISH, CROSSWORD, GRADE_LABELS, GRADE_SIZE, MENU, OK_BUTTON, YAKUNLASH, Cursor,  # noqa: E402
                     Stage, centre, grey_cells, run_scenarios, type_answers)
from wineprefix import make_prefix  # noqa: E402

USER = "Oʻqituvchi"
EDITOR = "Krossword muharriri"
# The windows' client sizes at a scale of 1 (96 dpi on a 1400 x 900 screen).
CLIENT = {MENU: (1075, 526), CROSSWORD: (1049, 601)}
SECONDS = 420
GAP = 0.1


def wait_heard_in_full(session, label, mark, timeout=10):
    """Waits until a cue is heard for its whole length after the mark. Wine's audio path may drop a frame
    or two under load: runs of the cue with gaps shorter than GAP between them count as one sound."""
    audio = session.audio

    def probe():
        runs = [s for s in audio.segments(mark) if s[0] == label]
        merged = []
        for _, start, length in runs:
            if merged and start - (merged[-1][0] + merged[-1][1]) < GAP:
                merged[-1][1] = start + length - merged[-1][0]
            else:
                merged.append([start, length])
        return any(length >= CUE_SECONDS[label] - 0.1 for _, length in merged), audio.segments(mark)
    return wait_until(f"the cue {label!r} heard in full", probe, timeout)


def windows_path(unix_path):
    return "Z:" + unix_path.replace("/", "\\")


def shortcut_working_folder(lnk):
    """The "Start in" folder a .lnk file holds, as written (MS-SHLLINK: the header, the optional ID list
    and link info, then the counted strings: name, relative path, working folder ...)."""
    with open(lnk, "rb") as f:
        data = f.read()
    flags = struct.unpack_from("<I", data, 20)[0]
    at = 76
    if flags & 0x1:
        at += 2 + struct.unpack_from("<H", data, at)[0]
    if flags & 0x2:
        at += struct.unpack_from("<I", data, at)[0]
    unicode = bool(flags & 0x80)
    for bit in (0x4, 0x8, 0x10):
        if not flags & bit:
            continue
        count = struct.unpack_from("<H", data, at)[0]
        size = count * (2 if unicode else 1)
        text = data[at + 2:at + 2 + size].decode("utf-16-le" if unicode else "cp1252")
        at += 2 + size
        if bit == 0x10:
            return text.rstrip("\x00")
    return None


class WineGame(Game):
    """The game under Wine: without a window manager Wine draws the window's frame itself, inside the X
    window, so the client area is found from the size the window's layout gives it."""

    def geometry(self, name):
        wid, (left, top, width, height) = super().geometry(name)
        if name in CLIENT:
            client_width, client_height = CLIENT[name]
            border = (width - client_width) // 2
            left, top = left + border, top + height - client_height - border
            width, height = client_width, client_height
        return wid, (left, top, width, height)


class WineSession(Session):
    def __init__(self, source_dir, setup, artifacts):
        super().__init__(source_dir, None, artifacts)
        self.setup = setup
        self.prefix = os.path.join(self._base, "wine")
        self.drive_c = os.path.join(self.prefix, "drive_c")
        self.program = os.path.join(self.drive_c, "Program Files", "Krossword")
        self.start_menu = os.path.join(self.drive_c, "ProgramData", "Microsoft", "Windows", "Start Menu", "Programs")
        self.machine = os.path.join(self.drive_c, "ProgramData", "Krossword")
        self.profile = os.path.join(self.drive_c, "users", USER)
        self.teacher = os.path.join(self.profile, "AppData", "Local", "krossword")

    def start(self, **kwargs):
        super().start(**kwargs)
        started = time.monotonic()
        self.env = make_prefix(self.prefix, USER, self.env)
        log(f"Wine prefix for {USER!r} made in {time.monotonic() - started:.1f} s")

    def wine(self, *argv, timeout=120, cwd=None):
        result = subprocess.run(["wine", *argv], env=self.env, cwd=cwd, capture_output=True, timeout=timeout)
        subprocess.run(["wineserver", "-w"], env=self.env, timeout=timeout)
        return result

    def launch_wine(self, *argv, cwd=None):
        output = open(os.path.join(self.artifacts, "wine.log"), "a")
        process = self._spawn(["wine", *argv], cwd=cwd, stdout=output, stderr=output)
        return WineGame(self, process)

    def close(self):
        if self.env.get("WINEPREFIX"):
            subprocess.run(["wineserver", "-k"], env=self.env, timeout=30)
        super().close()


def group_windows(scenario):
    session = scenario.session

    def named_windows(pattern):
        """Visible windows by their UTF-8 name (a title holding the user's folder has a ʻ that the X
        server's plain window name cannot hold)."""
        def probe():
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", pattern], env=session.env,
                                   capture_output=True, text=True, timeout=20).stdout.split()
            return bool(found), found
        return probe

    editor_windows = named_windows(f"^{EDITOR}")

    scenario.step("the setup program installs silently for every user")
    result = session.wine(session.setup, "/S", timeout=180)
    scenario.expect(result.returncode == 0, "setup.exe /S to exit 0", result.returncode)
    for name in ("krossword.exe", "krossword-editor.exe", "krossword-print.exe", "krossword-check.exe",
                 "uninstall.exe", "Qt6Core.dll", "platforms/qwindows.dll", "savollar/1/5/krs1.txt",
                 "sound/Xato.wav"):
        scenario.expect(os.path.isfile(os.path.join(session.program, name)), f"{name} installed", name)
    for entry in ("Krossword.lnk", "Krossword muharriri.lnk"):
        scenario.expect(os.path.isfile(os.path.join(session.start_menu, entry)), f"Start-menu entry {entry}",
                        sorted(os.listdir(session.start_menu)) if os.path.isdir(session.start_menu) else "none")
    registered = session.wine("reg", "query", r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Krossword")
    scenario.expect(b"UninstallString" in registered.stdout, "the uninstaller registered with Windows",
                    registered.stdout[-300:])

    scenario.step("each Start-menu entry starts in the folder of the user who starts it; .krossword opens in the editor")
    for entry in ("Krossword.lnk", "Krossword muharriri.lnk"):
        folder = shortcut_working_folder(os.path.join(session.start_menu, entry))
        scenario.expect(folder == "%HOMEDRIVE%%HOMEPATH%", f"{entry} starts in the user's own folder", folder)
    classes = r"HKLM\Software\Classes"
    for key, wanted in ((r"\.krossword", b"Krossword.Toplamlar"),
                        (r"\Krossword.Toplamlar\shell\open\command", b'krossword-editor.exe" "%1"'),
                        (r"\Krossword.Toplamlar\DefaultIcon", b"krossword-editor.exe")):
        value = session.wine("reg", "query", classes + key, "/ve")
        scenario.expect(wanted in value.stdout, f"{key} names {wanted.decode()}", value.stdout[-300:])

    scenario.step("the editor, opened once on this account, copies no set and no cue into it")
    editor = session.launch_wine(os.path.join(session.program, "krossword-editor.exe"))
    window = int(wait_until("the editor's window", editor_windows, 60)[0])
    session.x.request_close(window)
    editor.wait_exit(30)
    copied = [name for name in ("savollar", "sound") if os.path.exists(os.path.join(session.teacher, name))]
    scenario.expect(not copied, "nothing copied into the teacher's folder", copied)

    # The computer's own sets and cues, as an administrator puts them for every pupil: the fixture sets and
    # tones, which the test knows and hears.
    shutil.copytree(os.path.join(session.source_dir, "tests/fixtures/play/savollar"),
                    os.path.join(session.machine, "savollar"))
    tones = session.make_workdir("tones")
    shutil.copytree(os.path.join(tones, "sound"), os.path.join(session.machine, "sound"))
    # The same tones below the user's name, outside Windows-1252, where an older editor put its copy of the
    # cues: the teacher's folder comes first, so the cues are read there.
    shutil.copytree(os.path.join(tones, "sound"), os.path.join(session.teacher, "sound"))
    # A set in the user's own folder, the working folder the entry starts in: Matematika 6 plays the
    # fixture's 1/5 there, not the computer's 1/6.
    shutil.copytree(os.path.join(session.source_dir, "tests/fixtures/play/savollar/1/5"),
                    os.path.join(session.profile, "savollar", "1", "6"))

    scenario.step("--qaysi, run in the user's own folder, names the set and folder each grade plays")
    played = session.wine(os.path.join(session.program, "krossword-editor.exe"), "--qaysi", cwd=session.profile)
    lines = played.stdout.decode("utf-8", "replace").splitlines()
    scenario.expect(played.returncode == 0 and len(lines) == 9, "exit 0, a line for each grade",
                    (played.returncode, lines))
    for wanted in ("Matematika · 5-sinf: kompyuterning umumiy papkasida, C:\\ProgramData\\Krossword",
                   "Matematika · 6-sinf: joriy papkada, ", "Geografiya · 7-sinf: o'yin bilan kelgan"):
        scenario.expect(any(line.startswith(wanted) for line in lines), f"a line {wanted!r}", lines)

    scenario.step("the game starts from its Start-menu entry; the menu is whole")
    entry = "C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs\\Krossword.lnk"
    game = scenario.game = session.launch_wine("start", "/wait", entry)
    game.wait_mapped([MENU], timeout=60)
    _, (left, top, width, height) = game.geometry(MENU)
    screen_width, screen_height = (int(n) for n in session.screen_size.split("x"))
    scenario.expect(left >= 0 and top >= 0 and left + width <= screen_width and top + height <= screen_height,
                    "the menu's client area on the screen", (left, top, width, height))
    time.sleep(1.0)
    log(f"  screenshot {session.screen.save('wine-menu')}")

    scenario.step("a grade opens the crossword window")
    game.click(MENU, *centre(GRADE_LABELS["1/5"] + GRADE_SIZE))
    game.wait_mapped([CROSSWORD], timeout=20)
    stage = Stage(session.machine, "1/5", 1)
    wait_until("the first stage's grey cells", lambda: (grey_cells(session.screen.grab(), game) ==
                                                        stage.blocked_cells(), None), 10, interval=0.2)
    log(f"  screenshot {session.screen.save('wine-crossword')}")

    scenario.step("a wrong Ok plays the error cue in full")
    game.wait_quiet(0.3, timeout=15)
    mark = session.audio.now()
    game.click(CROSSWORD, *centre(OK_BUTTON))
    wait_heard_in_full(session, "Xato", mark)

    scenario.step("a solved stage plays the applause in full")
    game.wait_quiet(0.3, timeout=15)
    # A click on a cell hands the keys back to the board; the cursor stays where the stage put it.
    game.click(CROSSWORD, 2 + 31 * 5 + 15, 10 + 31 * 5 + 15)
    type_answers(game, Cursor(), stage)
    time.sleep(0.5)
    mark = session.audio.now()
    game.click(CROSSWORD, *centre(OK_BUTTON))
    wait_heard_in_full(session, "olqish", mark)
    log(f"  screenshot {session.screen.save('wine-solved')}")

    scenario.step("Chiqish returns to the menu; the entry started the game in the user's own folder")
    game.click(CROSSWORD, *centre(CHIQISH))
    game.wait_mapped([MENU], timeout=20)
    own_stage = Stage(session.profile, "1/6", 1)
    scenario.expect(own_stage.blocked_cells() != Stage(session.machine, "1/6", 1).blocked_cells(),
                    "the user's set and the computer's told apart by their grey cells", None)
    game.click(MENU, *centre(GRADE_LABELS["1/6"] + GRADE_SIZE))
    game.wait_mapped([CROSSWORD], timeout=20)
    wait_until("the user's own set's grey cells", lambda: (grey_cells(session.screen.grab(), game) ==
                                                          own_stage.blocked_cells(), None), 10, interval=0.2)

    scenario.step("an uninstall while the game runs is refused, with exit code 2, and changes nothing")
    # Run in place (_?=, unquoted, last) so that its exit code is the uninstaller's own, not that of the copy
    # it starts: a batch file keeps the command line as written, and waits.
    batch = os.path.join(session.drive_c, "uninstall-in-place.bat")
    with open(batch, "w", newline="\r\n") as out:
        out.write('"C:\\Program Files\\Krossword\\uninstall.exe" /S _?=C:\\Program Files\\Krossword\n'
                  "exit /b %ERRORLEVEL%\n")
    refused = subprocess.run(["wine", "cmd", "/c", "C:\\uninstall-in-place.bat"], env=session.env,
                             capture_output=True, timeout=120)
    scenario.expect(refused.returncode == 2, "exit code 2", refused.returncode)
    for name in ("krossword.exe", "krossword-editor.exe", "Qt6Core.dll", "platforms/qwindows.dll", "uninstall.exe"):
        scenario.expect(os.path.isfile(os.path.join(session.program, name)), f"{name} still installed", name)
    for entry in ("Krossword.lnk", "Krossword muharriri.lnk"):
        scenario.expect(os.path.isfile(os.path.join(session.start_menu, entry)), f"{entry} kept", entry)
    # Not through session.wine, which waits for every Wine process, the game's too.
    registered = subprocess.run(
        ["wine", "reg", "query", r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Krossword"],
        env=session.env, capture_output=True, timeout=60)
    scenario.expect(b"UninstallString" in registered.stdout, "still listed with Windows", registered.stdout[-300:])
    # The game's window, as "start" does not wait for a program started through its entry.
    scenario.expect(game.mapped() == [CROSSWORD], "the game still open", game.mapped())

    scenario.step("Yakunlash ends the game with exit code 0")
    game.click(CROSSWORD, *centre(CHIQISH))
    game.wait_mapped([MENU], timeout=20)
    game.click(MENU, *centre(YAKUNLASH))
    status = game.wait_exit(30)
    scenario.expect(status == 0, "exit code 0", status)

    scenario.step("the installed editor opens a teacher's set and saves it unchanged, byte for byte")
    original = os.path.join(session.source_dir, "data", "savollar", "2", "5")
    own = os.path.join(session.teacher, "savollar", "2", "5")
    shutil.copytree(original, own)
    editor = session.launch_wine(os.path.join(session.program, "krossword-editor.exe"), windows_path(own))
    window = int(wait_until("the editor's window", editor_windows, 60)[0])
    time.sleep(1.0)
    log(f"  screenshot {session.screen.save('wine-editor')}")
    editor.keys("ctrl+s")
    time.sleep(2.0)
    for name in sorted(os.listdir(original)):
        scenario.expect(filecmp.cmp(os.path.join(original, name), os.path.join(own, name), shallow=False),
                        f"{name} unchanged after saving", name)
    scenario.expect(sorted(os.listdir(own)) == sorted(os.listdir(original)), "no file left beside the set",
                    sorted(os.listdir(own)))
    session.x.request_close(window)
    editor.wait_exit(30)

    scenario.step("krossword-print writes a worksheet PDF")
    pdf = os.path.join(session.artifacts, "worksheet.pdf")
    if os.path.exists(pdf):
        os.remove(pdf)
    result = session.wine(os.path.join(session.program, "krossword-print.exe"), windows_path(own), "-o",
                          windows_path(pdf))
    scenario.expect(result.returncode == 0 and os.path.isfile(pdf), "krossword-print to exit 0 with a PDF",
                    (result.returncode, result.stderr[-300:]))
    info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True, timeout=30).stdout
    pages = int(next(line.split()[-1] for line in info.splitlines() if line.startswith("Pages:")))
    scenario.expect(pages >= 4, "a page per crossword and an answer key", pages)

    scenario.step("the editor's command line carries the set to the computer's folder in one file")
    pack = os.path.join(session.artifacts, "sinf.krossword")
    if os.path.exists(pack):
        os.remove(pack)
    editor_exe = os.path.join(session.program, "krossword-editor.exe")
    result = session.wine(editor_exe, "--export", windows_path(pack), windows_path(own))
    scenario.expect(result.returncode == 0 and os.path.isfile(pack), "--export to exit 0 with the file",
                    (result.returncode, result.stdout[-300:], result.stderr[-300:]))
    result = session.wine(editor_exe, "--import", windows_path(pack), "--machine")
    machine_set = os.path.join(session.machine, "savollar", "2", "5")
    scenario.expect(result.returncode == 0, "--import --machine to exit 0", (result.returncode, result.stderr[-300:]))
    for name in sorted(os.listdir(original)):
        scenario.expect(filecmp.cmp(os.path.join(original, name), os.path.join(machine_set, name), shallow=False),
                        f"{name} installed for the whole computer as it was", machine_set)

    scenario.step("a double-click on the file opens it in the editor, which asks before installing")
    session.launch_wine("start", windows_path(pack))
    box = int(wait_until("the editor's import question", named_windows("^Import$"), 60)[0])
    session.x.request_close(box)
    wait_until("the question to close", lambda: (not named_windows("^Import$")()[0], None), 20)
    window = int(wait_until("the editor's window", editor_windows, 30)[0])

    def closed():
        if editor_windows()[0]:
            session.x.request_close(window)
            return False, None
        return True, None
    wait_until("the editor to close", closed, 30, interval=1.0)
    subprocess.run(["wineserver", "-w"], env=session.env, timeout=60)

    scenario.step("the uninstaller removes the program and its entries and keeps the teachers' sets")
    session.wine(os.path.join(session.program, "uninstall.exe"), "/S", timeout=180)
    wait_until("the program's folder to go", lambda: (not os.path.exists(session.program),
                                                      os.listdir(session.program)
                                                      if os.path.exists(session.program) else None), 30)
    left_entries = [e for e in ("Krossword.lnk", "Krossword muharriri.lnk")
                    if os.path.exists(os.path.join(session.start_menu, e))]
    scenario.expect(not left_entries, "no Start-menu entry left", left_entries)
    registered = session.wine("reg", "query", r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Krossword")
    scenario.expect(registered.returncode != 0, "the uninstaller's registration gone", registered.stdout[-200:])
    for key in (r"\.krossword", r"\Krossword.Toplamlar"):
        gone = session.wine("reg", "query", r"HKLM\Software\Classes" + key)
        scenario.expect(gone.returncode != 0, f"{key} gone", gone.stdout[-200:])
    scenario.expect(os.path.isfile(os.path.join(own, "krs1.txt")), "the teacher's set kept", own)
    scenario.expect(os.path.isfile(os.path.join(session.machine, "savollar", "1", "5", "krs1.txt")),
                    "the computer's sets kept", session.machine)


def main():
    source_dir, setup, artifacts = sys.argv[1:]
    os.makedirs(artifacts, exist_ok=True)
    session = WineSession(source_dir, setup, artifacts)
    return run_scenarios("windows", session, group_windows, SECONDS, outputs=("wine.log",))


if __name__ == "__main__":
    sys.exit(main())
