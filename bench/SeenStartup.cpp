// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/SeenStartup.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

// Measures a program's start from outside, on the monotonic clock from just before the fork. It
// forks and execs the program, then watches the X server for the program's first top-level window
// to be mapped. It reads that window's pixels back until DistinctPixels sees drawn content. It
// then reads the child's memory from /proc and ends the child.
double NowMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// A kB figure of /proc/<pid>/status, in MiB; -1 when missing.
double StatusMebibytes(pid_t pid, const char* key) {
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/status", int(pid));
    FILE* file = std::fopen(path, "r");
    if (!file) return -1;
    double value = -1;
    char line[256];
    // Every line that starts with key is parsed just after the key, and the last match wins; kB
    // over 1024 gives MiB, e.g. "VmRSS:   51200 kB" gives 50.
    while (std::fgets(line, sizeof line, file))
        if (std::strncmp(line, key, std::strlen(key)) == 0)
            value = double(std::atol(line + std::strlen(key))) / 1024.0;
    std::fclose(file);
    return value;
}

// A window that goes away while it is read answers with an error, not an exit.
int IgnoreErrors(Display*, XErrorEvent*) {
    // Returning zero lets Xlib carry on after a failed request, so a failed attribute or image
    // read makes ShowsDrawnContent return false.
    return 0;
}

// Whether window shows drawn content: every pixel of it is read, not a sample,
// since the bare window's few dark pixels of text fall between the points of a
// coarse grid (with the Japanese font installed here, a 32 × 24 grid never sees
// them).
bool ShowsDrawnContent(Display* display, Window window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable)
        return false;
    XImage* image = XGetImage(display, window, 0, 0, unsigned(attributes.width),
                              unsigned(attributes.height), AllPlanes, ZPixmap);
    if (!image) return false;
    DistinctPixels distinct;
    // The scan stops at the third distinct value, so a painted window is often decided within its
    // first rows.
    for (int y = 0; y < image->height && !distinct.drawn(); ++y)
        for (int x = 0; x < image->width && !distinct.drawn(); ++x)
            distinct.add(XGetPixel(image, x, y));
    XDestroyImage(image);
    return distinct.drawn();
}

}  // namespace

std::optional<SeenStartup> RunToFirstPixels(const std::string& program, const std::string& folder,
                                            const std::string& displayName,
                                            const std::vector<std::string>& environment) {
    Display* display = XOpenDisplay(displayName.c_str());
    if (!display) return std::nullopt;
    XSetErrorHandler(IgnoreErrors);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    // The sync makes the server hold the root's event selection before the child is forked, so the
    // child's first map cannot be missed.
    XSync(display, False);

    std::vector<std::string> env = environment;
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string path = program;
    char* argv[] = {path.data(), nullptr};

    const double started = NowMilliseconds();
    const pid_t pid = fork();
    if (pid == 0) {
        // The child drops its copy of the parent's X socket; exit code 126 marks a failed chdir,
        // 127 a failed exec.
        close(ConnectionNumber(display));
        if (chdir(folder.c_str()) != 0) _exit(126);
        execve(program.c_str(), argv, envp.data());
        _exit(127);
    }
    if (pid < 0) {
        XCloseDisplay(display);
        return std::nullopt;
    }
    SeenStartup seen;
    Window window = 0;
    bool painted = false, ended = false;
    const double deadline = started + 20000;
    while (!painted && !ended && NowMilliseconds() < deadline) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            // Override-redirect windows are skipped, and once window is set any later map is
            // ignored, so only the first top-level map counts.
            if (event.type == MapNotify && !event.xmap.override_redirect && !window) {
                seen.mappedMilliseconds = NowMilliseconds() - started;
                window = event.xmap.window;
            }
        }
        if (window && ShowsDrawnContent(display, window)) {
            seen.paintedMilliseconds = NowMilliseconds() - started;
            painted = true;
        } else {
            usleep(500);
        }
        ended = waitpid(pid, nullptr, WNOHANG) == pid;
    }
    if (painted) {
        // Memory is read while the child still runs: VmHWM gives the peak so far, VmRSS the
        // current resident size.
        usleep(1500000);
        seen.peakMebibytes = StatusMebibytes(pid, "VmHWM:");
        seen.residentMebibytes = StatusMebibytes(pid, "VmRSS:");
    }
    if (!ended) {
        // A painted child gets SIGTERM, one that never painted gets SIGKILL, and either is reaped
        // before returning.
        kill(pid, painted ? SIGTERM : SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    XCloseDisplay(display);
    // A missing VmRSS reading fails the whole run rather than reporting a negative size.
    if (!painted || seen.residentMebibytes < 0) return std::nullopt;
    return seen;
}
