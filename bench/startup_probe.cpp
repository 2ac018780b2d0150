// Times a program's start-up from outside, the same way for every program: from just before it is
// started to its first top-level window being mapped, and to that window showing what it shows once
// it has settled (a set of sample pixels taken by a calibration run, all equal again).
//
//   startup-probe calibrate POINTS [OPTIONS] -- PROGRAM ARGS...   writes the sample pixels
//   startup-probe time POINTS [OPTIONS] -- PROGRAM ARGS...        prints "map_ms paint_ms painted_at", ends the program
//   startup-probe keep POINTS [OPTIONS] -- PROGRAM ARGS...        prints "map_ms paint_ms painted_at pid", leaves it
//                                                                  running
// OPTIONS: --cwd DIR starts the program in DIR; --cpu N runs it on that core alone.
// painted_at is the clock (CLOCK_MONOTONIC, ms) at which the window showed its settled pixels, for timing what
// follows the paint, such as a sound.
//
// Needs DISPLAY: a server without a window manager, so that nothing else draws over the window. It refuses to
// start while a window is on the screen: a window left over from an earlier program would be timed instead.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <sched.h>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Sample {
    int x, y;
    unsigned long pixel;
};

struct Reference {
    int width = 0, height = 0;
    std::vector<Sample> samples;
};

double nowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

void sleepMs(double ms)
{
    timespec t{static_cast<time_t>(ms / 1000), static_cast<long>((ms - static_cast<long>(ms / 1000) * 1000) * 1e6)};
    nanosleep(&t, nullptr);
}

[[noreturn]] void fail(const char* message)
{
    std::fprintf(stderr, "startup-probe: %s\n", message);
    std::exit(2);
}

long windowPid(Display* display, Window window)
{
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", True);
    if (pidAtom == None)
        return -1;
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data)
            == Success
        && data && count == 1 && format == 32)
        pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
    if (data)
        XFree(data);
    return pid;
}

// Waits for the first top-level, managed window of the child to be mapped.
Window waitForMap(Display* display, pid_t child, double deadline)
{
    const Window root = DefaultRootWindow(display);
    while (nowMs() < deadline) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != MapNotify || event.xmap.event != root || event.xmap.override_redirect)
                continue;
            const long pid = windowPid(display, event.xmap.window);
            if (pid == -1 || pid == child)
                return event.xmap.window;
        }
        int status;
        if (waitpid(child, &status, WNOHANG) == child)
            fail("the program ended before it mapped a window");
        sleepMs(0.2);
    }
    fail("no window was mapped in time");
}

// A window of a program that has just ended can go between listing the screen's windows and asking about one:
// that is not a failure. Any other error is, as with Xlib's own handler.
int onXError(Display* display, XErrorEvent* error)
{
    if (error->error_code == BadWindow)
        return 0;
    char text[256];
    XGetErrorText(display, error->error_code, text, sizeof text);
    std::fprintf(stderr, "startup-probe: X error: %s (request %d)\n", text, error->request_code);
    std::exit(2);
}

// The first top-level window shown on the screen, or None; waits up to two seconds for the windows of a program
// that has just ended to go.
Window windowOnScreen(Display* display)
{
    const double deadline = nowMs() + 2000;
    for (;;) {
        Window root, parent, shown = None;
        Window* children = nullptr;
        unsigned count = 0;
        if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
            for (unsigned i = 0; i < count && shown == None; ++i) {
                XWindowAttributes attributes;
                if (XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable)
                    shown = children[i];
            }
            if (children)
                XFree(children);
        }
        if (shown == None || nowMs() > deadline)
            return shown;
        sleepMs(20);
    }
}

bool sizeIs(Display* display, Window window, int width, int height)
{
    XWindowAttributes attributes;
    return XGetWindowAttributes(display, window, &attributes) && attributes.width == width
        && attributes.height == height && attributes.map_state == IsViewable;
}

bool matches(Display* display, Window window, const Reference& reference)
{
    if (!sizeIs(display, window, reference.width, reference.height))
        return false;
    // The samples lie on a few rows: one strip per row.
    std::size_t i = 0;
    while (i < reference.samples.size()) {
        const int y = reference.samples[i].y;
        XImage* strip = XGetImage(display, window, 0, y, static_cast<unsigned>(reference.width), 1, AllPlanes, ZPixmap);
        if (!strip)
            return false;
        bool same = true;
        for (; i < reference.samples.size() && reference.samples[i].y == y; ++i)
            same = same && XGetPixel(strip, reference.samples[i].x, 0) == reference.samples[i].pixel;
        XDestroyImage(strip);
        if (!same)
            return false;
    }
    return true;
}

Reference calibrate(Display* display, Window window)
{
    sleepMs(2000);
    XWindowAttributes attributes;
    XGetWindowAttributes(display, window, &attributes);
    Reference reference{attributes.width, attributes.height, {}};
    constexpr int Columns = 32, Rows = 16;
    std::vector<XImage*> grabs;
    for (int grab = 0; grab < 3; ++grab) {
        grabs.push_back(XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                                  static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap));
        if (!grabs.back())
            fail("cannot read the window");
        sleepMs(330);
    }
    // Only pixels that stay the same (no blinking caret) are samples.
    for (int row = 0; row < Rows; ++row)
        for (int column = 0; column < Columns; ++column) {
            const int x = (2 * column + 1) * attributes.width / (2 * Columns);
            const int y = (2 * row + 1) * attributes.height / (2 * Rows);
            const unsigned long pixel = XGetPixel(grabs[0], x, y);
            if (XGetPixel(grabs[1], x, y) == pixel && XGetPixel(grabs[2], x, y) == pixel)
                reference.samples.push_back({x, y, pixel});
        }
    for (XImage* grab : grabs)
        XDestroyImage(grab);
    return reference;
}

Reference readReference(const char* path)
{
    std::ifstream in(path);
    Reference reference;
    if (!(in >> reference.width >> reference.height))
        fail("cannot read the sample pixels");
    Sample sample;
    while (in >> sample.x >> sample.y >> sample.pixel)
        reference.samples.push_back(sample);
    return reference;
}

void writeReference(const char* path, const Reference& reference)
{
    std::ofstream out(path);
    out << reference.width << ' ' << reference.height << '\n';
    for (const Sample& sample : reference.samples)
        out << sample.x << ' ' << sample.y << ' ' << sample.pixel << '\n';
}

void end(pid_t child)
{
    kill(child, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(child, nullptr, WNOHANG) == child)
            return;
        sleepMs(10);
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 5)
        fail("usage: startup-probe calibrate|time|keep POINTS [--cwd DIR] [--cpu N] -- PROGRAM ARGS...");
    const std::string mode = argv[1];
    const char* points = argv[2];
    const char* cwd = nullptr;
    int cpu = -1;
    int arg = 3;
    for (; arg + 1 < argc; arg += 2) {
        if (std::strcmp(argv[arg], "--cwd") == 0)
            cwd = argv[arg + 1];
        else if (std::strcmp(argv[arg], "--cpu") == 0)
            cpu = std::atoi(argv[arg + 1]);
        else
            break;
    }
    if (arg >= argc || std::strcmp(argv[arg], "--") != 0 || arg + 1 >= argc)
        fail("the program to start follows --");
    char** program = argv + arg + 1;

    Display* display = XOpenDisplay(nullptr);
    if (!display)
        fail("cannot open the display");
    XSetErrorHandler(onXError);
    if (const Window stale = windowOnScreen(display); stale != None) {
        char* name = nullptr;
        XFetchName(display, stale, &name);
        std::fprintf(stderr, "startup-probe: a window is on the screen already (0x%lx \"%s\", process %ld); refusing "
                     "to time a start-up\n", stale, name ? name : "", windowPid(display, stale));
        if (name)
            XFree(name);
        return 3;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    const Reference reference = mode == "calibrate" ? Reference{} : readReference(points);
    XSync(display, False);

    const double start = nowMs();
    const pid_t child = fork();
    if (child == 0) {
        if (cwd && chdir(cwd) != 0)
            _exit(127);
        if (cpu >= 0) {
            cpu_set_t one;
            CPU_ZERO(&one);
            CPU_SET(cpu, &one);
            if (sched_setaffinity(0, sizeof one, &one) != 0)
                _exit(127);
        }
        execvp(program[0], program);
        _exit(127);
    }
    const Window window = waitForMap(display, child, start + 30000);
    const double mapped = nowMs();

    if (mode == "calibrate") {
        writeReference(points, calibrate(display, window));
        std::printf("%.2f\n", mapped - start);
        end(child);
        return 0;
    }
    while (!matches(display, window, reference)) {
        if (nowMs() > start + 30000) {
            end(child);
            fail("the window never showed its settled pixels");
        }
        sleepMs(1);
    }
    const double painted = nowMs();
    if (mode == "keep") {
        std::printf("%.2f %.2f %.2f %d\n", mapped - start, painted - start, painted, static_cast<int>(child));
        return 0;
    }
    std::printf("%.2f %.2f %.2f\n", mapped - start, painted - start, painted);
    end(child);
    return 0;
}
