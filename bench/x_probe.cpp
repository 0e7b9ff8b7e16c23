// An X client that watches a display from outside a program, so that the program needs no hook
// of its own for the benchmark.
//
//   bench_x_probe launch [--keep] [--prefix] [--timeout S] [--log FILE] TITLE -- PROGRAM [ARG...]
//     Starts PROGRAM and waits until a top-level window titled TITLE (or beginning with TITLE,
//     with --prefix) is mapped, and then until that window is first drawn into. Prints
//       pid=<pid> window=<id> map_ms=<ms> paint_ms=<ms>
//     with both times counted from just before the fork. Without --keep the program is then
//     ended; with --keep it is left running. Its output goes to FILE, or is dropped.
//
//   bench_x_probe watch WINDOW SECONDS
//     Prints "ready", then one line "damage <seconds>" (CLOCK_MONOTONIC) every time WINDOW is
//     drawn into during the next SECONDS, then "done".
//
// "Drawn into" is an XDamage notification: the window's contents changed on the server, which is
// the moment a person would see them. A window manager would add its own delays, so the display
// is expected to have none.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

double nowSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// Windows come and go while we look at them; an error about one that is gone is no failure.
int ignoreErrors(Display*, XErrorEvent*) {
    return 0;
}

int usage() {
    std::fprintf(stderr, "usage: bench_x_probe launch [--keep] [--prefix] [--timeout S] "
                         "[--log FILE] TITLE -- PROGRAM [ARG...]\n"
                         "       bench_x_probe watch WINDOW SECONDS\n");
    return 2;
}

struct XConnection {
    Display* display = nullptr;
    int eventBase = 0;

    bool open() {
        display = XOpenDisplay(nullptr);
        if (!display) {
            std::fprintf(stderr, "bench_x_probe: cannot open display '%s'\n",
                         std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "");
            return false;
        }
        fcntl(ConnectionNumber(display), F_SETFD, FD_CLOEXEC);
        XSetErrorHandler(ignoreErrors);
        int errorBase = 0;
        if (!XDamageQueryExtension(display, &eventBase, &errorBase)) {
            std::fprintf(stderr, "bench_x_probe: the display has no DAMAGE extension\n");
            return false;
        }
        int major = 0;
        int minor = 0;
        XDamageQueryVersion(display, &major, &minor);
        return true;
    }

    // Waits at most `seconds` for the next event; false when none came.
    bool next(XEvent& event, double seconds) {
        if (XPending(display) == 0) {
            pollfd fd{ConnectionNumber(display), POLLIN, 0};
            const int ms = seconds <= 0 ? 0 : static_cast<int>(seconds * 1000.0) + 1;
            if (poll(&fd, 1, ms) <= 0 || XPending(display) == 0) {
                return false;
            }
        }
        XNextEvent(display, &event);
        return true;
    }

    bool isDamage(const XEvent& event) const { return event.type == eventBase + XDamageNotify; }
};

std::string windowTitle(Display* display, Window window) {
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count,
                           &after, &data) == Success &&
        data) {
        if (type == utf8 && format == 8) {
            title.assign(reinterpret_cast<const char*>(data), count);
        }
        XFree(data);
    }
    if (title.empty()) {
        XTextProperty text{};
        if (XGetWMName(display, window, &text) && text.value) {
            title.assign(reinterpret_cast<const char*>(text.value), text.nitems);
            XFree(text.value);
        }
    }
    return title;
}

void endChild(pid_t pid) {
    kill(pid, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            return;
        }
        usleep(10000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

int launch(int argc, char** argv) {
    bool keep = false;
    bool prefix = false;
    double timeout = 30.0;
    const char* log = "/dev/null";
    int i = 0;
    for (; i < argc && std::strncmp(argv[i], "--", 2) == 0 && argv[i][2] != '\0'; ++i) {
        if (std::strcmp(argv[i], "--keep") == 0) {
            keep = true;
        } else if (std::strcmp(argv[i], "--prefix") == 0) {
            prefix = true;
        } else if (std::strcmp(argv[i], "--timeout") == 0 && i + 1 < argc) {
            timeout = std::atof(argv[++i]);
        } else if (std::strcmp(argv[i], "--log") == 0 && i + 1 < argc) {
            log = argv[++i];
        } else {
            return usage();
        }
    }
    if (i + 2 >= argc || std::strcmp(argv[i + 1], "--") != 0) {
        return usage();
    }
    const std::string wanted = argv[i];
    char** program = argv + i + 2;

    XConnection x;
    if (!x.open()) {
        return 1;
    }
    Display* display = x.display;
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const double start = nowSeconds();
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("bench_x_probe: fork");
        return 1;
    }
    if (pid == 0) {
        const int out = open(log, O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (out >= 0) {
            dup2(out, STDOUT_FILENO);
            dup2(out, STDERR_FILENO);
            close(out);
        }
        execvp(program[0], program);
        std::perror("bench_x_probe: exec");
        _exit(127);
    }

    // Every new top-level window gets a damage watch at once, so that its first drawing is seen
    // whichever window turns out to be the one with the title.
    std::map<Window, Damage> watches;
    Window target = None;
    std::optional<double> mapped;
    std::optional<double> painted;
    int status = 0;
    while (!painted) {
        const double left = start + timeout - nowSeconds();
        if (left <= 0) {
            std::fprintf(stderr, "bench_x_probe: no window '%s' %s within %.1f s\n", wanted.c_str(),
                         mapped ? "drawn" : "mapped", timeout);
            endChild(pid);
            return 1;
        }
        XEvent event{};
        if (!x.next(event, std::min(left, 0.05))) {
            if (waitpid(pid, &status, WNOHANG) == pid) {
                std::fprintf(stderr, "bench_x_probe: '%s' ended before its window showed\n",
                             program[0]);
                return 1;
            }
            continue;
        }
        const double at = nowSeconds();
        if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
            const Window w = event.xcreatewindow.window;
            watches[w] = XDamageCreate(display, w, XDamageReportNonEmpty);
            XFlush(display);
        } else if (event.type == MapNotify && event.xmap.event == root && target == None) {
            const Window w = event.xmap.window;
            const std::string title = windowTitle(display, w);
            const bool match = prefix ? title.rfind(wanted, 0) == 0 : title == wanted;
            if (match) {
                target = w;
                mapped = at;
                if (watches.find(w) == watches.end()) {
                    watches[w] = XDamageCreate(display, w, XDamageReportNonEmpty);
                    XFlush(display);
                }
            }
        } else if (x.isDamage(event)) {
            const auto& notify = reinterpret_cast<const XDamageNotifyEvent&>(event);
            XDamageSubtract(display, notify.damage, None, None);
            if (mapped && notify.drawable == target) {
                painted = at;
            }
        }
    }

    std::printf("pid=%d window=0x%lx map_ms=%.3f paint_ms=%.3f\n", static_cast<int>(pid),
                static_cast<unsigned long>(target), (*mapped - start) * 1000.0,
                (*painted - start) * 1000.0);
    std::fflush(stdout);
    for (const auto& [w, damage] : watches) {
        XDamageDestroy(display, damage);
    }
    XCloseDisplay(display);
    if (!keep) {
        endChild(pid);
    }
    return 0;
}

int watch(int argc, char** argv) {
    if (argc != 2) {
        return usage();
    }
    const Window window = static_cast<Window>(std::strtoul(argv[0], nullptr, 0));
    const double seconds = std::atof(argv[1]);
    XConnection x;
    if (!x.open()) {
        return 1;
    }
    const Damage damage = XDamageCreate(x.display, window, XDamageReportNonEmpty);
    // A new damage watch reports the whole window at once; that is no drawing.
    XSync(x.display, False);
    XDamageSubtract(x.display, damage, None, None);
    XSync(x.display, False);
    for (XEvent event{}; XPending(x.display) > 0;) {
        XNextEvent(x.display, &event);
    }
    std::printf("ready\n");
    std::fflush(stdout);
    const double end = nowSeconds() + seconds;
    for (double left = seconds; left > 0; left = end - nowSeconds()) {
        XEvent event{};
        if (x.next(event, left) && x.isDamage(event)) {
            const double at = nowSeconds();
            XDamageSubtract(x.display, damage, None, None);
            std::printf("damage %.6f\n", at);
        }
    }
    std::printf("done\n");
    XDamageDestroy(x.display, damage);
    XCloseDisplay(x.display);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "launch") == 0) {
        return launch(argc - 2, argv + 2);
    }
    if (argc >= 2 && std::strcmp(argv[1], "watch") == 0) {
        return watch(argc - 2, argv + 2);
    }
    return usage();
}
