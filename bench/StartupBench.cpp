// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/StartupBench.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "screens/FirstFrame.h"

// Starts programs and times them up to their first frame for the start-up benchmark. BenchDisplay
// starts a private Xvfb when one is found, else leaves children on Qt's offscreen platform, and
// its environment() feeds every child. RunToFirstFrame runs the program with the first-frame probe
// on, reads the time it prints and takes the child's rusage. RunSeen hands the same start, without
// the probe, to RunToFirstPixels. Both strip the inherited display, Qt scaling and XDG variables
// through ChildEnvironment before adding their own.
extern char** environ;

namespace {

long long MonotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

bool Executable(const char* path) {
    return access(path, X_OK) == 0;
}

std::string FindXvfb() {
    // Only these two fixed paths are tried, without searching PATH; an empty result leaves
    // BenchDisplay on the offscreen platform.
    for (const char* path : {"/usr/bin/Xvfb", "/usr/local/bin/Xvfb"})
        if (Executable(path)) return path;
    return {};
}

// The parent's environment without the variables that would change how a
// child starts, plus the given ones.
std::vector<std::string> ChildEnvironment(const std::vector<std::string>& extra) {
    static const char* const dropped[] = {
        "DISPLAY=",         "WAYLAND_DISPLAY=",         "QT_QPA_PLATFORM=",
        "QT_SCALE_FACTOR=", "QT_SCREEN_SCALE_FACTORS=", "QT_FONT_DPI=",
        "XDG_DATA_HOME=",   "XDG_CONFIG_HOME="};
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        bool drop = false;
        for (const char* prefix : dropped)
            drop = drop || std::strncmp(*e, prefix, std::strlen(prefix)) == 0;
        if (!drop) env.emplace_back(*e);
    }
    // The display, platform and XDG names that callers pass were all stripped above, so the values
    // from extra are the only ones of those names.
    env.insert(env.end(), extra.begin(), extra.end());
    return env;
}

// The pointers point into strings, which must outlive the array and stay unchanged; the trailing
// null ends the list as execve expects.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& s : strings) pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

BenchDisplay::BenchDisplay() {
    const std::string xvfb = FindXvfb();
    if (xvfb.empty()) return;
    int ready[2];
    if (pipe(ready) != 0) return;
    const pid_t pid = fork();
    if (pid == 0) {
        close(ready[0]);
        const int devnull = open("/dev/null", O_RDWR);
        dup2(devnull, STDOUT_FILENO);
        dup2(devnull, STDERR_FILENO);
        const std::string fd = std::to_string(ready[1]);
        execl(xvfb.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24",
              "-nolisten", "tcp", "-noreset", static_cast<char*>(nullptr));
        _exit(127);
    }
    // The parent closes its write end, so the read below sees end of file if Xvfb exits without
    // writing.
    close(ready[1]);
    if (pid < 0) {
        close(ready[0]);
        return;
    }
    serverPid_ = pid;
    // Xvfb writes its display number once it accepts clients.
    char buffer[32] = {};
    std::size_t used = 0;
    pollfd p{ready[0], POLLIN, 0};
    // Reading stops at a newline, a full buffer, end of file, or 10 s without data; e.g. "99\n"
    // gives display_ 99.
    while (used < sizeof buffer - 1 && poll(&p, 1, 10000) > 0) {
        const ssize_t n = read(ready[0], buffer + used, sizeof buffer - 1 - used);
        if (n <= 0) break;
        used += std::size_t(n);
        if (std::memchr(buffer, '\n', used)) break;
    }
    close(ready[0]);
    if (used > 0) display_ = std::atoi(buffer);
    // A server that wrote nothing is stopped and forgotten, so the object behaves as the offscreen
    // platform.
    if (display_ < 0) {
        kill(serverPid_, SIGTERM);
        waitpid(serverPid_, nullptr, 0);
        serverPid_ = -1;
    }
}

BenchDisplay::~BenchDisplay() {
    if (serverPid_ > 0) {
        kill(serverPid_, SIGTERM);
        waitpid(serverPid_, nullptr, 0);
    }
}

std::string BenchDisplay::description() const {
    return display_ >= 0 ? "Xvfb :" + std::to_string(display_) : "offscreen";
}

std::string BenchDisplay::xDisplay() const {
    return display_ >= 0 ? ":" + std::to_string(display_) : std::string();
}

std::vector<std::string> BenchDisplay::environment() const {
    if (display_ >= 0) return {"DISPLAY=:" + std::to_string(display_), "QT_QPA_PLATFORM=xcb"};
    return {"QT_QPA_PLATFORM=offscreen"};
}

std::optional<StartupRun> RunToFirstFrame(const std::string& program, const std::string& folder,
                                          const BenchDisplay& display,
                                          const std::vector<std::string>& arguments) {
    std::vector<std::string> extra = display.environment();
    // This variable asks the child to print its first-frame time and exit, which the output parse
    // below depends on.
    extra.push_back(std::string(ExitAtFirstFrameVariable) + "=1");
    // The game's data folder and settings in the run's folder, never in the home
    // of whoever runs the benchmark.
    extra.push_back("XDG_DATA_HOME=" + folder);
    extra.push_back("XDG_CONFIG_HOME=" + folder + "/config");
    std::vector<std::string> env = ChildEnvironment(extra);
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<char*> envp = Pointers(env);
    std::vector<char*> argp = Pointers(argv);

    int out[2];
    if (pipe(out) != 0) return std::nullopt;
    // started is taken just before the fork, so the result includes fork and exec, and the child's
    // printed time must come from the same monotonic clock.
    const long long started = MonotonicNanoseconds();
    const pid_t pid = fork();
    if (pid == 0) {
        close(out[0]);
        dup2(out[1], STDOUT_FILENO);
        const int devnull = open("/dev/null", O_WRONLY);
        dup2(devnull, STDERR_FILENO);
        if (chdir(folder.c_str()) != 0) _exit(126);
        execve(program.c_str(), argp.data(), envp.data());
        _exit(127);
    }
    close(out[1]);
    if (pid < 0) {
        close(out[0]);
        return std::nullopt;
    }
    std::string output;
    char buffer[256];
    pollfd p{out[0], POLLIN, 0};
    const long long deadline = started + 30'000'000'000LL;
    bool timedOut = false;
    for (;;) {
        // The remaining time is recomputed on every pass, so the 30 s deadline covers the whole
        // run however many reads it takes.
        const long long left = (deadline - MonotonicNanoseconds()) / 1'000'000;
        if (left <= 0 || poll(&p, 1, int(left)) <= 0) {
            timedOut = true;
            break;
        }
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n <= 0) break;
        output.append(buffer, std::size_t(n));
    }
    close(out[0]);
    if (timedOut) kill(pid, SIGKILL);
    int status = 0;
    rusage usage{};
    // wait4 reaps the child and fills usage even after a kill, so no zombie is left when nothing
    // is returned.
    if (wait4(pid, &status, 0, &usage) != pid || timedOut) return std::nullopt;
    const auto at = output.find("first-frame-ns ");
    if (at == std::string::npos) return std::nullopt;
    // The figure after the tag is an absolute monotonic time in nanoseconds; e.g. started
    // 1,000,000,000 and frame 1,250,000,000 give 250 ms.
    const long long frame = std::atoll(output.c_str() + at + std::strlen("first-frame-ns "));
    StartupRun run;
    run.milliseconds = double(frame - started) / 1e6;
    run.cpuMilliseconds = (double(usage.ru_utime.tv_sec) + double(usage.ru_stime.tv_sec)) * 1e3 +
                          (double(usage.ru_utime.tv_usec) + double(usage.ru_stime.tv_usec)) / 1e3;
    run.peakMebibytes = double(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
    return run;
}

std::optional<SeenStartup> RunSeen(const std::string& program, const std::string& folder,
                                   const BenchDisplay& display) {
    if (display.xDisplay().empty()) return std::nullopt;
    std::vector<std::string> extra = display.environment();
    extra.push_back("XDG_DATA_HOME=" + folder);
    extra.push_back("XDG_CONFIG_HOME=" + folder + "/config");
    // Unlike RunToFirstFrame, no probe variable is set and no extra arguments are passed.
    return RunToFirstPixels(program, folder, display.xDisplay(), ChildEnvironment(extra));
}
