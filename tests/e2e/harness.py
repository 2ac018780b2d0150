# The end-to-end harness: private X, audio and accessibility servers, the game as a separate process,
# and the ways a test reads it from outside: mapped windows, the screen reader's view, pixels and sound.
import array
import ctypes
import glob
import math
import os
import shutil
import signal
import subprocess
import tempfile
import threading
import time

import xwin

SAMPLE_RATE = 8000          # what the analysis reads; ample for the cue tones below 1 kHz
# What the sink plays at. It hands over 4 KiB at a time, 43 ms here (256 ms at 8 kHz, too coarse to see
# when a cue starts or is cut off); every sixth sample is kept for the analysis.
SINK_RATE = 48000
FRAME = 200                 # 25 ms of audio per analysis frame
SOURCE_DIR = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))


def shipped_sets(source_dir=SOURCE_DIR):
    """The sets that ship in data/savollar as "subject/grade", in the menu's order: subject by subject, grade by
    grade, each by its number."""
    root = os.path.join(source_dir, "data", "savollar")

    def numbered(folder):
        return sorted((name for name in os.listdir(folder) if name.isdigit()), key=int)
    return [f"{subject}/{grade}" for subject in numbered(root) for grade in numbered(os.path.join(root, subject))]


# Each cue's fixture tone: the four the scenarios name at their pitches, another cue at the next free 110 Hz step.
_NAMED_TONES = {"boshl": 440, "Xato": 550, "olqish": 660, "galaba": 880}
# The cues that ship in data/sound, by their file names without the extension: the named ones first.
_SHIPPED_CUES = {os.path.splitext(name)[0]: name for name in os.listdir(os.path.join(SOURCE_DIR, "data", "sound"))}
CUE_FILES = {cue: _SHIPPED_CUES[cue] for cue in [cue for cue in _NAMED_TONES if cue in _SHIPPED_CUES]
             + sorted(set(_SHIPPED_CUES) - set(_NAMED_TONES))}
_FREE_TONES = (f for f in range(770, 2000, 110) if f not in _NAMED_TONES.values())
CUE_TONES = {cue: _NAMED_TONES.get(cue) or next(_FREE_TONES) for cue in CUE_FILES}
# The error cue is longer, so that a test can see another cue cut it off with time to spare.
CUE_SECONDS = {cue: 3.0 if cue == "Xato" else 0.6 for cue in CUE_FILES}
SILENCE_RMS = 150.0         # int16 RMS below this is silence
TONE_SHARE = 0.6            # share of a frame's energy at one cue frequency that names the frame


class Failure(Exception):
    """A scenario's check that did not hold; the message says what was expected and what was seen."""


def log(text):
    print(f"[e2e {time.strftime('%H:%M:%S')}] {text}", flush=True)


_libc = ctypes.CDLL(None, use_errno=True)
PR_SET_PDEATHSIG = 1


def _die_with_harness():
    """Run in each child before exec: the kernel kills it if the harness itself is killed outright."""
    _libc.prctl(PR_SET_PDEATHSIG, signal.SIGKILL)


def descendants(pid):
    """Every live process below pid, found by walking parent ids in /proc."""
    children = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        children.setdefault(int(fields[1]), []).append(int(entry))
    found, todo = [], [pid]
    while todo:
        for child in children.get(todo.pop(), []):
            found.append(child)
            todo.append(child)
    return found


def _alive(pid):
    try:
        with open(f"/proc/{pid}/stat") as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] != "Z"
    except OSError:
        return False


def stop_process(process, grace=2.0):
    """Ends a process we started and everything it started, by process id, deepest first, so that
    each parent is still there to reap its children: TERM, then KILL what is left."""
    if process is None:
        return
    for pid in reversed(descendants(process.pid)):
        try:
            os.kill(pid, signal.SIGTERM)
        except ProcessLookupError:
            continue
        deadline = time.monotonic() + grace
        while _alive(pid) and time.monotonic() < deadline:
            time.sleep(0.02)
        if _alive(pid):
            os.kill(pid, signal.SIGKILL)
    if process.poll() is None:
        process.send_signal(signal.SIGTERM)
        try:
            process.wait(grace)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait(grace)


def sweep_leftovers():
    """Ends what an earlier harness left behind when it was killed outright (children of children
    escape the death signal): processes living in that harness's runtime folder, then the folder."""
    for owner_file in glob.glob(os.path.join(tempfile.gettempdir(), "krossword-e2e.*", "owner")):
        base = os.path.dirname(owner_file)
        try:
            with open(owner_file) as owner:
                owner_pid = int(owner.read())
        except (OSError, ValueError):
            continue
        if _alive(owner_pid):
            continue
        marker = f"XDG_RUNTIME_DIR={os.path.join(base, 'runtime')}".encode()
        for entry in os.listdir("/proc"):
            try:
                with open(f"/proc/{entry}/environ", "rb") as environ:
                    if marker in environ.read().split(b"\0"):
                        os.kill(int(entry), signal.SIGKILL)
            except (OSError, ValueError):
                continue
        shutil.rmtree(base, ignore_errors=True)


def wait_until(what, probe, timeout, interval=0.05, pump=None):
    """Polls probe() until it returns a true value, which is returned; raises Failure after timeout.

    probe may return (ok, observed) to have the last observation in the failure message."""
    deadline = time.monotonic() + timeout
    observed = None
    while True:
        result = probe()
        if isinstance(result, tuple):
            ok, observed = result
        else:
            ok, observed = result, result
        if ok:
            return observed if isinstance(result, tuple) else result
        if time.monotonic() >= deadline:
            raise Failure(f"waited {timeout:.1f} s for {what}; last seen: {observed!r}")
        if pump:
            pump(interval)
        else:
            time.sleep(interval)


class Audio:
    """Reads the pipe sink's FIFO in a thread and labels every 25 ms frame: a cue name, "other" or None."""

    def __init__(self, fifo, decimation=1):
        self._fd = os.open(fifo, os.O_RDONLY | os.O_NONBLOCK)
        self._decimation = decimation
        self._lock = threading.Lock()
        self._pending = array.array("h")
        self._labels = []
        self._stop = threading.Event()
        self._coefficients = {name: 2 * math.cos(2 * math.pi * f / SAMPLE_RATE)
                              for name, f in CUE_TONES.items()}
        self._thread = threading.Thread(target=self._read, daemon=True)
        self._thread.start()

    def close(self):
        self._stop.set()
        self._thread.join(2)
        os.close(self._fd)

    def _read(self):
        carry = b""
        while not self._stop.is_set():
            try:
                data = os.read(self._fd, 65536)
            except BlockingIOError:
                data = b""
            if not data:
                time.sleep(0.01)
                continue
            data = carry + data
            step = 2 * self._decimation
            whole = len(data) - len(data) % step
            carry = data[whole:]
            samples = array.array("h")
            samples.frombytes(data[:whole])
            self._pending.extend(samples[::self._decimation])
            labels = []
            while len(self._pending) >= FRAME:
                labels.append(self._label(self._pending[:FRAME]))
                del self._pending[:FRAME]
            with self._lock:
                self._labels.extend(labels)

    def _label(self, frame):
        energy = sum(x * x for x in frame)
        if math.sqrt(energy / FRAME) < SILENCE_RMS:
            return None
        for name, coefficient in self._coefficients.items():
            s1 = s2 = 0.0
            for x in frame:
                s1, s2 = x + coefficient * s1 - s2, s1
            power = s1 * s1 + s2 * s2 - coefficient * s1 * s2
            if 2 * power / (FRAME * energy) > TONE_SHARE:
                return name
        return "other"

    def now(self):
        """The recording's length so far in frames: a mark to look for sounds after."""
        with self._lock:
            return len(self._labels)

    def segments(self, since=0):
        """Runs of equal labels after the mark, as (label, start, seconds), silence left out."""
        with self._lock:
            labels = self._labels[since:]
        runs = []
        for index, label in enumerate(labels):
            if runs and runs[-1][0] == label and runs[-1][2] == index:
                runs[-1][2] = index + 1
            else:
                runs.append([label, index, index + 1])
        step = FRAME / SAMPLE_RATE
        return [(label, round((since + start) * step, 3), round((end - start) * step, 3))
                for label, start, end in runs if label is not None]

    def sounds(self, since=0, min_seconds=0.075):
        """The segments long enough to be heard, which leaves out the mixed frames where sounds meet."""
        return [s for s in self.segments(since) if s[2] >= min_seconds]

    def quiet_for(self, seconds):
        """True once the last `seconds` of recording hold no sound."""
        frames = int(seconds * SAMPLE_RATE / FRAME)
        with self._lock:
            tail = self._labels[-frames:]
        return len(tail) == frames and all(label is None for label in tail)


class Screen:
    """Screenshots of the whole X screen, read as pixels or kept as PNG files for failure reports."""

    def __init__(self, display, artifacts):
        self._display = display
        self._artifacts = artifacts
        self._count = 0

    def grab(self):
        ppm = subprocess.run(["import", "-display", self._display, "-window", "root", "-depth", "8", "ppm:-"],
                             capture_output=True, check=True, timeout=20).stdout
        return Image(ppm)

    def save(self, name):
        self._count += 1
        path = os.path.join(self._artifacts, f"{self._count:02d}-{name}.png")
        subprocess.run(["import", "-display", self._display, "-window", "root", path],
                       capture_output=True, timeout=20)
        return path


class Image:
    def __init__(self, ppm):
        parts = []
        position = 0
        while len(parts) < 4:
            while ppm[position:position + 1].isspace():
                position += 1
            if ppm[position:position + 1] == b"#":
                position = ppm.index(b"\n", position) + 1
                continue
            end = position
            while not ppm[end:end + 1].isspace():
                end += 1
            parts.append(ppm[position:end])
            position = end
        if parts[0] != b"P6" or parts[3] != b"255":
            raise RuntimeError("unexpected screenshot format")
        self.width, self.height = int(parts[1]), int(parts[2])
        self._pixels = ppm[position + 1:]

    def pixel(self, x, y):
        offset = 3 * (y * self.width + x)
        return tuple(self._pixels[offset:offset + 3])

    def count(self, box, predicate):
        """How many pixels of box (x, y, width, height) satisfy predicate((r, g, b))."""
        x0, y0, w, h = box
        return sum(1 for y in range(y0, y0 + h) for x in range(x0, x0 + w)
                   if predicate(self.pixel(x, y)))


class A11y:
    """The screen reader's view of the game over AT-SPI."""

    def __init__(self):
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi, GLib
        self.Atspi = Atspi
        self._context = GLib.MainContext.default()
        Atspi.init()
        self.events = []
        # Registering for these makes the registry forward them; they are also kept for tests to read.
        self._listener = Atspi.EventListener.new(self._event)
        for kind in ("object:property-change:accessible-name", "object:state-changed:showing"):
            self._listener.register(kind)

    def _event(self, event):
        try:
            name = event.source.get_name()
        except Exception:
            name = None
        self.events.append((time.monotonic(), event.type, name, event.detail1))

    def pump(self, seconds=0.0):
        deadline = time.monotonic() + seconds
        while True:
            while self._context.pending():
                self._context.iteration(False)
            if time.monotonic() >= deadline:
                return
            time.sleep(0.01)

    def app(self, pid):
        desktop = self.Atspi.get_desktop(0)
        for index in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(index)
            try:
                if app is not None and app.get_process_id() == pid:
                    app.set_cache_mask(self.Atspi.Cache.NONE)
                    return app
            except Exception:
                continue
        return None

    def nodes(self, root, depth=12):
        """(role name, accessible name, showing, node) of root and everything below it."""
        found = []
        states = self.Atspi.StateType

        def walk(node, level):
            try:
                role = node.get_role_name()
                name = node.get_name()
                showing = node.get_state_set().contains(states.SHOWING)
                count = node.get_child_count()
            except Exception:
                return
            found.append((role, name, showing, node))
            if level < depth:
                for index in range(count):
                    try:
                        child = node.get_child_at_index(index)
                    except Exception:
                        continue
                    if child is not None:
                        walk(child, level + 1)

        walk(root, 0)
        return found

    def windows(self, pid):
        app = self.app(pid)
        if app is None:
            return []
        result = []
        for index in range(app.get_child_count()):
            try:
                window = app.get_child_at_index(index)
                result.append((window.get_role_name(), window.get_name(), window))
            except Exception:
                continue
        return result


class Session:
    """Xvfb, PulseAudio with one pipe sink, a D-Bus session bus and the accessibility bus, all private."""

    def __init__(self, source_dir, game, artifacts, screen_size="1400x900"):
        self.screen_size = screen_size
        self.source_dir = source_dir
        self.game_binary = game
        self.artifacts = artifacts
        self._processes = []
        sweep_leftovers()
        self._base = tempfile.mkdtemp(prefix="krossword-e2e.")
        with open(os.path.join(self._base, "owner"), "w") as owner:
            owner.write(str(os.getpid()))
        self.runtime = os.path.join(self._base, "runtime")
        os.mkdir(self.runtime, 0o700)
        self.env = dict(os.environ)
        for name in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS",
                     "PULSE_SERVER", "QT_QPA_PLATFORM", "SESSION_MANAGER"):
            self.env.pop(name, None)
        # The user's data and cache folders are private too: sets of the machine's own user must not stand in,
        # and nothing is left in that user's home.
        self.env.update(XDG_RUNTIME_DIR=self.runtime, GSETTINGS_BACKEND="memory",
                        XDG_DATA_HOME=os.path.join(self._base, "data-home"),
                        XDG_CACHE_HOME=os.path.join(self._base, "cache-home"),
                        PULSE_STATE_PATH=os.path.join(self._base, "pulse-state"),
                        PULSE_RUNTIME_PATH=os.path.join(self.runtime, "pulse"))
        self.display = None
        self.x = None
        self.audio = None
        self.a11y = None
        self.screen = None

    def _spawn(self, argv, **kwargs):
        process = subprocess.Popen(argv, env=self.env, start_new_session=True, preexec_fn=_die_with_harness,
                                   **kwargs)
        self._processes.append(process)
        return process

    def start(self, audio=True):
        """audio=False leaves the sound server to start_audio(); the game is told where it will be."""
        started = time.monotonic()
        self._start_x()
        self._start_buses()
        if audio:
            self.start_audio()
        else:
            self.env["PULSE_SERVER"] = f"unix:{self._pulse_socket()}"
        os.environ.update({k: self.env[k] for k in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS",
                                                     "XDG_RUNTIME_DIR", "GSETTINGS_BACKEND")})
        self.a11y = A11y()
        self.screen = Screen(self.display, self.artifacts)
        log(f"servers up on {self.display} in {time.monotonic() - started:.1f} s")

    def _start_x(self):
        read_end, write_end = os.pipe()
        self._spawn(["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{self.screen_size}x24", "-nolisten", "tcp",
                     "-noreset"], pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + 15
        while not number.endswith(b"\n"):
            if time.monotonic() > deadline:
                raise Failure("Xvfb did not report its display number within 15 s")
            chunk = os.read(read_end, 16)
            if not chunk:
                raise Failure("Xvfb exited before reporting a display number")
            number += chunk
        os.close(read_end)
        self.display = f":{number.decode().strip()}"
        self.env["DISPLAY"] = self.display
        self.x = xwin.Display(self.display)

    def start_window_manager(self):
        """openbox on the private display, for what only a window manager does: frames, minimising."""
        self._spawn(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

        def managed():
            probe = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env,
                                   capture_output=True, text=True, timeout=5)
            return "window id" in probe.stdout
        wait_until("openbox to manage the display", managed, 15, interval=0.1)

    def _pulse_socket(self):
        return os.path.join(self.runtime, "pulse-native")

    def start_audio(self):
        fifo = os.path.join(self._base, "sink.fifo")
        socket = self._pulse_socket()
        self._spawn(["pulseaudio", "--daemonize=no", "--exit-idle-time=-1", "--disallow-exit", "-n",
                     "--use-pid-file=no", "--system=no", "--disable-shm=yes",
                     f"--load=module-native-protocol-unix socket={socket} auth-anonymous=1",
                     f"--load=module-pipe-sink file={fifo} sink_name=e2e format=s16le rate={SINK_RATE} "
                     "channels=1 use_system_clock_for_timing=yes"],
                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_until("PulseAudio's socket and pipe", lambda: os.path.exists(socket) and os.path.exists(fifo), 15)
        self.env["PULSE_SERVER"] = f"unix:{socket}"
        self.audio = Audio(fifo, SINK_RATE // SAMPLE_RATE)

    def _start_buses(self):
        bus = self._spawn(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        address = bus.stdout.readline().strip()
        if not address:
            raise Failure("dbus-daemon gave no bus address")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        launcher = "/usr/libexec/at-spi-bus-launcher"
        self._spawn([launcher, "--launch-immediately"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_until("the accessibility bus", self._a11y_bus_up, 15, interval=0.1)

    def _a11y_bus_up(self):
        probe = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                                "org.a11y.Bus.GetAddress"], env=self.env, capture_output=True, timeout=5)
        return probe.returncode == 0

    def close(self):
        if self.audio:
            self.audio.close()
        if self.x:
            self.x.close()
        for process in reversed(self._processes):
            stop_process(process)
        self._processes.clear()
        shutil.rmtree(self._base, ignore_errors=True)

    # --- the game's working folder ---------------------------------------------------------------

    def make_workdir(self, name, sets="tests/fixtures/play/savollar", sounds=tuple(CUE_FILES), drop=()):
        """A working folder with the fixture sets (minus the relative paths in drop) and the cue tones."""
        work = os.path.join(self._base, name)
        shutil.copytree(os.path.join(self.source_dir, sets), os.path.join(work, "savollar"))
        for path in drop:
            os.remove(os.path.join(work, "savollar", path))
        if sounds:
            os.mkdir(os.path.join(work, "sound"))
        for cue in sounds:
            subprocess.run(["sox", "-n", "-r", "44100", "-b", "16", "-c", "1",
                            os.path.join(work, "sound", CUE_FILES[cue]),
                            "synth", str(CUE_SECONDS[cue]), "sine", str(CUE_TONES[cue]), "vol", "0.5",
                            "pad", "0", "0.25"], check=True, timeout=20)
        return work

    # --- the game --------------------------------------------------------------------------------

    def launch(self, workdir):
        env = dict(self.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
        with open(os.path.join(self.artifacts, "game.log"), "a") as output:
            process = subprocess.Popen([self.game_binary], cwd=workdir, env=env, start_new_session=True,
                                       preexec_fn=_die_with_harness, stdout=output, stderr=output)
        self._processes.append(process)
        return Game(self, process)


class Game:
    """One run of the game, driven with xdotool and read through X, AT-SPI, the screen and the sink."""

    # The desktop's double-click interval (Qt's default, 400 ms), and a little more. The crossword ignores a
    # press that comes this soon after the grade click that opened it, as the rest of a double-click.
    CLICK_SPACING = 0.45

    def __init__(self, session, process):
        self.session = session
        self.process = process
        self.started = session.audio.now() if session.audio else 0
        self._last_click = 0.0

    # --- windows ---------------------------------------------------------------------------------

    def windows(self):
        """Names of the mapped top-level windows, with their ids and geometry."""
        return {name: (wid, geometry) for wid, name, viewable, geometry in self.session.x.top_windows()
                if viewable}

    def mapped(self):
        return sorted(self.windows())

    def wait_mapped(self, expected, timeout=10):
        """Waits until exactly these window names are mapped."""
        expected = sorted(expected)
        return wait_until(f"the mapped windows to be {expected}",
                          lambda: (self.mapped() == expected, self.mapped()), timeout)

    def geometry(self, name):
        windows = self.windows()
        if name not in windows:
            raise Failure(f"window {name!r} is not mapped; mapped: {sorted(windows)}")
        return windows[name]

    # --- input -----------------------------------------------------------------------------------

    def xdotool(self, *args):
        subprocess.run(["xdotool", *args], env=self.session.env, check=True, timeout=20,
                       capture_output=True)

    def move(self, window, x, y):
        """Moves the pointer to client position (x, y) of a mapped window: real pointer motion events."""
        wid, (left, top, _, _) = self.geometry(window)
        self.xdotool("mousemove", str(left + x), str(top + y))

    def wait_past_last_click(self):
        time.sleep(max(0.0, self._last_click + self.CLICK_SPACING - time.monotonic()))

    def click(self, window, x, y):
        """A single click, as a pupil's separate clicks are: never within a double-click of the one before."""
        self.wait_past_last_click()
        self.move(window, x, y)
        self.xdotool("click", "1")
        self._last_click = time.monotonic()

    def double_click(self, window, x, y, gap=0.09):
        """A pupil's double-click: two clicks this many seconds apart, well within the double-click interval."""
        self.wait_past_last_click()
        self.move(window, x, y)
        self.xdotool("click", "--repeat", "2", "--delay", str(int(gap * 1000)), "1")
        self._last_click = time.monotonic()

    def focused_window(self):
        """The id of the window that holds the X keyboard focus (0 or 1 for none or the pointer's)."""
        found = subprocess.run(["xdotool", "getwindowfocus"], env=self.session.env, timeout=20,
                               capture_output=True, text=True)
        return int(found.stdout.strip() or 0)

    def keys(self, *names):
        """Real key presses through the X server, to whichever window holds the focus."""
        if names:
            self.xdotool("key", "--delay", "15", *names)

    def hold(self, name, seconds):
        """A key held down this long: the X server repeats it, as a pupil's keyboard does."""
        self.xdotool("keydown", name)
        time.sleep(seconds)
        self.xdotool("keyup", name)

    def request_close(self, window):
        wid, _ = self.geometry(window)
        self.session.x.request_close(wid)

    # --- process ---------------------------------------------------------------------------------

    def running(self):
        return self.process.poll() is None

    def wait_exit(self, timeout=10):
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            raise Failure(f"the game was still running {timeout} s later; mapped windows: {self.mapped()}")

    # --- screen reader ---------------------------------------------------------------------------

    def a11y_window(self, name):
        for role, window_name, window in self.session.a11y.windows(self.process.pid):
            if window_name == name:
                return window
        return None

    def labels(self, window):
        """{text: showing} of the labels of a window, as a screen reader reads them."""
        node = self.a11y_window(window)
        if node is None:
            return {}
        return {name: showing for role, name, showing, _ in self.session.a11y.nodes(node) if role == "label"}

    def wait_label(self, window, text, showing=True, timeout=10):
        a11y = self.session.a11y

        def probe():
            labels = self.labels(window)
            return labels.get(text) == showing, {k: v for k, v in labels.items() if k.strip()}
        return wait_until(f"label {text!r} of {window!r} to be {'shown' if showing else 'hidden'}", probe,
                          timeout, interval=0.05, pump=a11y.pump)

    # --- sound -----------------------------------------------------------------------------------

    def wait_sound(self, label, since, timeout=6, min_seconds=0.075):
        """Waits for a sound with this label after the mark and returns it once it has ended."""
        audio = self.session.audio
        step = FRAME / SAMPLE_RATE

        def probe():
            sounds = audio.sounds(since, min_seconds)
            # Ended: a frame has been read after the sound's last one (half a frame absorbs the rounding).
            done = [s for s in sounds if s[0] == label and s[1] + s[2] + step / 2 < audio.now() * step]
            return bool(done), sounds
        return wait_until(f"the sound {label!r}", probe, timeout)

    def wait_quiet(self, seconds=0.3, timeout=8):
        audio = self.session.audio
        wait_until(f"{seconds} s of silence", lambda: (audio.quiet_for(seconds), audio.sounds(audio.now() - 80)),
                   timeout)
