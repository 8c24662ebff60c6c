// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's benchmark, in one run and side by side:
//   - start-up: process start to the first painted title frame, the game
//     against a bare Qt Widgets window of the same size (bench/bare_window.cpp),
//     in alternating runs on a private Xvfb server: judged as a player sees it,
//     from outside (the pixels read back from the server), and shown by the
//     game's own probe (offscreen without Xvfb: the probe alone);
//   - the resident memory of both 1.5 s after that frame, and their peaks;
//   - each player action's handler on a generated game, median and 99th
//     percentile, alone and with the repaint it causes (offscreen, in process);
//   - the par of generated towns, per town and per idle turn's slice.
// Usage: polomekia-bench [--runs N] [--rounds N] [--towns N]
//        polomekia-bench --par-only [--towns N]
#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

#include "bench/ActionBench.h"
#include "bench/ParBench.h"
#include "bench/StartupBench.h"
#include "bench/Stats.h"

namespace {

// The goals: start-up and memory beside the bare window, as a player sees them
// (measured from outside); half a frame at 60 Hz for a screen's first opening;
// well under that for every repeated action.
constexpr double StartupTarget = 1.05;
constexpr double MemoryTarget = 1.3;
constexpr double ActionTargetMs = 3.0;
constexpr double SaveLoadTargetMs = 3.0;
constexpr double FirstOpeningTargetMs = 8.0;
// The par: found long before a player can reach the ending (a town takes well
// over a hundred averagings, each a few turns), and in slices that cost a click
// no more than a repeated action's goal.
constexpr double ParTownMedianTargetMs = 250.0;
constexpr double ParTownP99TargetMs = 1000.0;
constexpr double ParSliceTargetMs = 3.0;
constexpr int NameWidth = 50;  // characters of the action column
constexpr char FirstOpeningsOption[] = "--first-openings";
constexpr char SaveLoadName[] = "save + load";

struct StartupSeries {
    std::vector<double> ms;
    std::vector<double> cpu;
    std::vector<double> mib;
};

const char* Verdict(bool met) {
    return met ? "met" : "MISSED";
}

int Argument(int argc, char** argv, const char* name, int fallback) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], name) == 0) return std::max(1, std::atoi(argv[i + 1]));
    return fallback;
}

// How a child program reports the first openings it timed, one line each.
void PrintFirstOpenings(const std::vector<ActionTimes>& times) {
    for (const ActionTimes& t : times)
        std::printf("%s\t%f\t%f\t%f\n", t.name.c_str(), t.handler.front(), t.painted.front(),
                    t.cpu.front());
}

// Runs this program again to time the first openings in a fresh process;
// adds its samples to series (by name, in order). False when it fails.
bool FirstOpeningsChild(const char* self, bool afterIdleWork, std::vector<ActionTimes>& series) {
    const std::string command = std::string("'") + self + "' " + FirstOpeningsOption +
                                (afterIdleWork ? " ahead" : " at-once") + " 2>/dev/null";
    FILE* child = popen(command.c_str(), "r");
    if (!child) return false;
    char line[512];
    int samples = 0;
    while (std::fgets(line, sizeof line, child)) {
        char* tab = std::strchr(line, '\t');
        if (!tab) continue;
        const std::string name(line, tab);
        double handler = 0, painted = 0, cpu = 0;
        if (std::sscanf(tab + 1, "%lf %lf %lf", &handler, &painted, &cpu) != 3) continue;
        auto it = std::find_if(series.begin(), series.end(),
                               [&](const ActionTimes& t) { return t.name == name; });
        if (it == series.end()) it = series.insert(series.end(), {name, {}, {}, {}});
        it->handler.push_back(handler);
        it->painted.push_back(painted);
        it->cpu.push_back(cpu);
        ++samples;
    }
    return pclose(child) == 0 && samples > 0;
}

void PrintActionHeader(const char* title, int samples) {
    std::printf("%s, %d %s (ms)\n", title, samples, samples == 1 ? "sample" : "samples");
    std::printf("  %-*s  %-17s %s\n", NameWidth, "", "handler alone", "with the repaint it causes");
    std::printf("  %-*s %8s %8s  %8s %8s %8s %8s\n", NameWidth, "action", "median", "p99", "median",
                "p99", "CPU p99", "max");
}

void PrintActionRow(const ActionTimes& a) {
    const Summary h = Summarize(a.handler), p = Summarize(a.painted), c = Summarize(a.cpu);
    // The name column is counted in characters, not bytes.
    const int padding = NameWidth - int(QString::fromStdString(a.name).size());
    std::printf("  %s%*s %8.3f %8.3f  %8.3f %8.3f %8.3f %8.2f\n", a.name.c_str(),
                std::max(0, padding), "", h.median, h.p99, p.median, p.p99, c.p99, p.max);
}

// The first openings, each sample in a fresh program: the goal is judged on the
// openings a player meets, after the work done ahead while the story is read.
bool MeasureFirstOpenings(const char* self, int runs) {
    std::vector<ActionTimes> ahead, atOnce;
    for (int i = 0; i < runs; ++i)
        if (!FirstOpeningsChild(self, true, ahead) || !FirstOpeningsChild(self, false, atOnce)) {
            std::fprintf(stderr, "the first openings could not be timed\n");
            return false;
        }
    PrintActionHeader("First openings, each in a fresh program, offscreen: as a player meets them",
                      runs);
    bool wallMet = true, cpuMet = true;
    for (const ActionTimes& a : ahead) {
        PrintActionRow(a);
        wallMet = wallMet && Summarize(a.painted).median < FirstOpeningTargetMs;
        cpuMet = cpuMet && Summarize(a.cpu).median < FirstOpeningTargetMs;
    }
    std::printf(
        "  every first opening < %.0f ms with its repaint (median): on the wall clock %s; "
        "in processor time %s\n\n",
        FirstOpeningTargetMs, Verdict(wallMet), Verdict(cpuMet));
    PrintActionHeader("The same when the player acts before the game's idle work is done", runs);
    for (const ActionTimes& a : atOnce) PrintActionRow(a);
    std::printf("\n");
    return true;
}

// The game's own probe (screens/FirstFrame.h): the time to its first painted
// frame and the peak memory up to it, beside the bare window's. Shown, not
// judged: the probe sees the frame handed to the window system, not the frame
// on the screen, and what the program does next is no part of it.
bool MeasureStartupByProbe(const BenchDisplay& display, const std::string& where, int runs) {
    StartupSeries game, bare;
    auto once = [&](const char* program, StartupSeries& into, bool keep) {
        const auto run = RunToFirstFrame(program, where, display);
        if (!run) {
            std::fprintf(stderr, "%s did not paint its first frame\n", program);
            return false;
        }
        if (keep) {
            into.ms.push_back(run->milliseconds);
            into.cpu.push_back(run->cpuMilliseconds);
            into.mib.push_back(run->peakMebibytes);
        }
        return true;
    };
    // One unmeasured start of each fills the caches of the file system and fonts.
    if (!once(POLOMEKIA_GAME, game, false) || !once(POLOMEKIA_BARE_WINDOW, bare, false))
        return false;
    for (int i = 0; i < runs; ++i) {
        const bool gameFirst = i % 2 == 0;
        if (!once(gameFirst ? POLOMEKIA_GAME : POLOMEKIA_BARE_WINDOW, gameFirst ? game : bare,
                  true))
            return false;
        if (!once(gameFirst ? POLOMEKIA_BARE_WINDOW : POLOMEKIA_GAME, gameFirst ? bare : game,
                  true))
            return false;
    }
    const Summary gameMs = Summarize(game.ms), bareMs = Summarize(bare.ms);
    const Summary gameCpu = Summarize(game.cpu), bareCpu = Summarize(bare.cpu);
    const Summary gameMib = Summarize(game.mib), bareMib = Summarize(bare.mib);
    std::printf("  By the game's own probe, %d alternating runs each (shown, not judged):\n", runs);
    std::printf("  %-14s %9s %9s %12s %12s\n", "", "median", "p99", "CPU median", "peak memory");
    std::printf("  %-14s %6.1f ms %6.1f ms %9.1f ms %8.1f MiB\n", "game", gameMs.median, gameMs.p99,
                gameCpu.median, gameMib.median);
    std::printf("  %-14s %6.1f ms %6.1f ms %9.1f ms %8.1f MiB\n", "bare window", bareMs.median,
                bareMs.p99, bareCpu.median, bareMib.median);
    std::printf(
        "  ratio of the medians: first frame %.3f ×, CPU time %.3f ×, peak memory %.3f ×\n\n",
        gameMs.median / bareMs.median, gameCpu.median / bareCpu.median,
        gameMib.median / bareMib.median);
    return true;
}

// Start-up as the player sees it (bench/SeenStartup.h): the game and the bare
// window started in turn, each pair in alternating order, the first pair left
// out (cold caches); judged by the median of the pairs' ratios.
bool MeasureSeenStartup(const BenchDisplay& display, const std::string& where, int pairs) {
    std::vector<SeenStartup> game, bare;
    for (int i = 0; i <= pairs; ++i) {
        const bool gameFirst = i % 2 == 0;
        std::optional<SeenStartup> first =
            RunSeen(gameFirst ? POLOMEKIA_GAME : POLOMEKIA_BARE_WINDOW, where, display);
        std::optional<SeenStartup> second =
            RunSeen(gameFirst ? POLOMEKIA_BARE_WINDOW : POLOMEKIA_GAME, where, display);
        if (!first || !second) {
            std::fprintf(stderr, "a start-up could not be seen from outside\n");
            return false;
        }
        if (i == 0) continue;
        game.push_back(gameFirst ? *first : *second);
        bare.push_back(gameFirst ? *second : *first);
    }
    std::vector<double> gameMs, bareMs, gameRss, bareRss, gameHwm, bareHwm, msRatio, rssRatio,
        hwmRatio;
    for (std::size_t i = 0; i < game.size(); ++i) {
        gameMs.push_back(game[i].paintedMilliseconds);
        bareMs.push_back(bare[i].paintedMilliseconds);
        gameRss.push_back(game[i].residentMebibytes);
        bareRss.push_back(bare[i].residentMebibytes);
        gameHwm.push_back(game[i].peakMebibytes);
        bareHwm.push_back(bare[i].peakMebibytes);
        msRatio.push_back(game[i].paintedMilliseconds / bare[i].paintedMilliseconds);
        rssRatio.push_back(game[i].residentMebibytes / bare[i].residentMebibytes);
        hwmRatio.push_back(game[i].peakMebibytes / bare[i].peakMebibytes);
    }
    const double timeRatio = Summarize(msRatio).median;
    const double memoryRatio = Summarize(rssRatio).median;
    std::printf(
        "  As a player sees it, from outside: the first frame whose pixels, read back from the\n"
        "  X server, show drawn content; memory 1.5 s later. %d pairs, the first left out "
        "(judged):\n",
        pairs);
    std::printf("  %-14s %13s %17s %15s\n", "", "first frame", "resident memory", "peak memory");
    std::printf("  %-14s %10.1f ms %13.1f MiB %11.1f MiB\n", "game", Summarize(gameMs).median,
                Summarize(gameRss).median, Summarize(gameHwm).median);
    std::printf("  %-14s %10.1f ms %13.1f MiB %11.1f MiB\n", "bare window",
                Summarize(bareMs).median, Summarize(bareRss).median, Summarize(bareHwm).median);
    std::printf("  start-up ratio  %.3f × (median of the pairs' ratios; target ≤ %.2f ×: %s)\n",
                timeRatio, StartupTarget, Verdict(timeRatio <= StartupTarget));
    std::printf(
        "  memory ratio    %.3f × (resident, 1.5 s after; target ≤ %.2f ×: %s); peak %.3f ×\n\n",
        memoryRatio, MemoryTarget, Verdict(memoryRatio <= MemoryTarget),
        Summarize(hwmRatio).median);
    return true;
}

bool MeasureStartup(int runs) {
    BenchDisplay display;
    QTemporaryDir folder;  // no data files: a first start
    const std::string where = folder.path().toStdString();
    std::printf("Start-up to the first painted title frame, %s (%u cores)\n",
                display.description().c_str(), std::thread::hardware_concurrency());
    if (display.xDisplay().empty())
        std::printf("  No X server (Xvfb): start-up as a player sees it cannot be measured.\n");
    else if (!MeasureSeenStartup(display, where, runs))
        return false;
    return MeasureStartupByProbe(display, where, runs);
}

void MeasureActions(int rounds) {
    const std::vector<ActionTimes> actions = RunActionBench(rounds);
    PrintActionHeader("Repeated player actions on a generated game, offscreen", rounds);
    bool wallMet = true, cpuMet = true, saveWallMet = true, saveCpuMet = true;
    for (const ActionTimes& a : actions) {
        PrintActionRow(a);
        const double wall = Summarize(a.painted).p99, cpu = Summarize(a.cpu).p99;
        if (a.name == SaveLoadName) {
            saveWallMet = wall < SaveLoadTargetMs;
            saveCpuMet = cpu < SaveLoadTargetMs;
        } else if (a.name.rfind("save", 0) != 0 && a.name.rfind("load", 0) != 0) {
            // Save and load alone, and in memory, are parts of the sum judged below.
            wallMet = wallMet && wall < ActionTargetMs;
            cpuMet = cpuMet && cpu < ActionTargetMs;
        }
    }
    std::printf(
        "  every repeated action < %.0f ms at p99 with its repaint: on the wall clock %s; in "
        "processor time %s\n",
        ActionTargetMs, Verdict(wallMet), Verdict(cpuMet));
    std::printf(
        "  save + load (on disk) < %.0f ms at p99: on the wall clock %s; in processor time %s\n",
        SaveLoadTargetMs, Verdict(saveWallMet), Verdict(saveCpuMet));
}

void MeasurePar(int towns) {
    const ParTimes times = RunParBench(towns);
    const Summary cpu = Summarize(times.townCpu), wall = Summarize(times.townWall);
    const Summary slice = Summarize(times.sliceCpu);
    std::vector<double> sorted = times.sliceCpu;
    std::sort(sorted.begin(), sorted.end());
    const double slice999 = NearestRank(sorted, 0.999);
    std::printf("The par of %d generated towns (seeds 1 to %d), each searched afresh (ms)\n", towns,
                towns);
    std::printf("  %-*s %8s %8s %8s\n", NameWidth, "", "median", "p99", "max");
    std::printf("  %-*s %8.1f %8.1f %8.1f\n", NameWidth, "per town, processor time", cpu.median,
                cpu.p99, cpu.max);
    std::printf("  %-*s %8.1f %8.1f %8.1f\n", NameWidth, "per town, wall clock", wall.median,
                wall.p99, wall.max);
    std::printf("  %-*s %8.3f %8.3f %8.2f\n", NameWidth, "per idle turn's slice, processor time",
                slice.median, slice.p99, slice.max);
    std::printf("  %zu slices, p99.9 %.2f ms; %d of %d towns exact\n", times.sliceCpu.size(),
                slice999, times.exactTowns, towns);
    std::printf("  per town < %.0f ms median and < %.0f ms at p99 (processor time): %s\n",
                ParTownMedianTargetMs, ParTownP99TargetMs,
                Verdict(cpu.median < ParTownMedianTargetMs && cpu.p99 < ParTownP99TargetMs));
    std::printf("  every slice < %.0f ms at p99 (processor time): %s\n\n", ParSliceTargetMs,
                Verdict(slice.p99 < ParSliceTargetMs));
}

// The machine's load when the benchmark starts: other programs stretch wall times.
void PrintLoad() {
    if (FILE* file = std::fopen("/proc/loadavg", "r")) {
        double one = 0, five = 0;
        if (std::fscanf(file, "%lf %lf", &one, &five) == 2)
            std::printf("Load average at the start: %.2f (1 min), %.2f (5 min)\n\n", one, five);
        std::fclose(file);
    }
}

QtMessageHandler standardHandler = nullptr;

// The offscreen platform says for every switch that it cannot raise a window,
// nor follow its fixed size.
void QuietRaise(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(u"does not support raise()"_qs) ||
        message.contains(u"does not support propagateSizeHints()"_qs))
        return;
    standardHandler(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
    // A child of MeasureFirstOpenings: one fresh program per sample.
    if (argc == 3 && std::strcmp(argv[1], FirstOpeningsOption) == 0) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        standardHandler = qInstallMessageHandler(QuietRaise);
        const std::vector<ActionTimes> times = RunFirstOpenings(std::strcmp(argv[2], "ahead") == 0);
        PrintFirstOpenings(times);
        return times.empty() ? 1 : 0;
    }
    const int runs = Argument(argc, argv, "--runs", 15);
    const int rounds = Argument(argc, argv, "--rounds", 200);
    const int towns = Argument(argc, argv, "--towns", 1000);
    PrintLoad();
    if (argc >= 2 && std::strcmp(argv[1], "--par-only") == 0) {
        MeasurePar(towns);
        return 0;
    }
    // Children are started before this process starts Qt or any thread.
    if (!MeasureStartup(runs)) return 1;
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    if (!MeasureFirstOpenings(self.c_str(), runs)) return 1;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    standardHandler = qInstallMessageHandler(QuietRaise);
    MeasureActions(rounds);
    std::printf("\n");
    MeasurePar(towns);
    return 0;
}
