// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's benchmark, in one run and side by side:
//   - start-up: process start to the first painted title frame, the game
//     against a bare Qt Widgets window of the same size (bench/bare_window.cpp),
//     in alternating runs on a private Xvfb server (offscreen without one);
//   - the peak resident memory of both;
//   - each player action's handler on a generated game, median and 99th
//     percentile, alone and with the repaint it causes (offscreen, in process).
// Usage: polomekia-bench [--runs N] [--rounds N]
#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "bench/ActionBench.h"
#include "bench/StartupBench.h"
#include "bench/Stats.h"

namespace {

constexpr double StartupTarget = 1.3;
constexpr double MemoryTarget = 1.3;
constexpr double ActionTargetMs = 5.0;
constexpr int NameWidth = 50;  // characters of the action column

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

bool MeasureStartup(int runs) {
    BenchDisplay display;
    QTemporaryDir folder;  // no data files: a first start
    const std::string where = folder.path().toStdString();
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
    const double timeRatio = gameMs.median / bareMs.median;
    const double memoryRatio = gameMib.median / bareMib.median;
    std::printf(
        "Start-up to the first painted title frame, %s, %d alternating runs each "
        "(%u cores)\n",
        display.description().c_str(), runs, std::thread::hardware_concurrency());
    std::printf("  %-14s %9s %9s %12s %12s\n", "", "median", "p99", "CPU median", "peak memory");
    std::printf("  %-14s %6.1f ms %6.1f ms %9.1f ms %8.1f MiB\n", "game", gameMs.median, gameMs.p99,
                gameCpu.median, gameMib.median);
    std::printf("  %-14s %6.1f ms %6.1f ms %9.1f ms %8.1f MiB\n", "bare window", bareMs.median,
                bareMs.p99, bareCpu.median, bareMib.median);
    std::printf("  start-up ratio  %.2f × (target ≤ %.1f ×: %s); CPU time %.2f ×\n", timeRatio,
                StartupTarget, Verdict(timeRatio <= StartupTarget),
                gameCpu.median / bareCpu.median);
    std::printf("  memory ratio    %.2f × (target ≤ %.1f ×: %s)\n\n", memoryRatio, MemoryTarget,
                Verdict(memoryRatio <= MemoryTarget));
    return true;
}

void MeasureActions(int rounds) {
    const std::vector<ActionTimes> actions = RunActionBench(rounds);
    std::printf("Player actions on a generated game, offscreen, %d rounds (ms)\n", rounds);
    std::printf("  %-*s  %-17s %s\n", NameWidth, "", "handler alone", "with the repaint it causes");
    std::printf("  %-*s %8s %8s  %8s %8s %8s %8s\n", NameWidth, "action", "median", "p99", "median",
                "p99", "CPU p99", "max");
    bool wallMet = true, cpuMet = true;
    for (const ActionTimes& a : actions) {
        const Summary h = Summarize(a.handler), p = Summarize(a.painted), c = Summarize(a.cpu);
        // The name column is counted in characters, not bytes.
        const int padding = NameWidth - int(QString::fromStdString(a.name).size());
        std::printf("  %s%*s %8.3f %8.3f  %8.3f %8.3f %8.3f %8.2f%s\n", a.name.c_str(),
                    std::max(0, padding), "", h.median, h.p99, p.median, p.p99, c.p99, p.max,
                    a.painted.size() == 1 ? "  (once)" : "");
        if (a.painted.size() == 1) continue;
        wallMet = wallMet && p.p99 < ActionTargetMs;
        cpuMet = cpuMet && c.p99 < ActionTargetMs;
    }
    std::printf(
        "  every repeated action < %.0f ms at p99 with its repaint, save + load < %.0f ms:\n"
        "    on the wall clock %s; in processor time %s\n",
        ActionTargetMs, ActionTargetMs, Verdict(wallMet), Verdict(cpuMet));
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

// The offscreen platform says for every switch that it cannot raise a window.
void QuietRaise(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(u"does not support raise()"_qs)) return;
    standardHandler(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = Argument(argc, argv, "--runs", 15);
    const int rounds = Argument(argc, argv, "--rounds", 200);
    PrintLoad();
    // Children are started before this process starts Qt or any thread.
    if (!MeasureStartup(runs)) return 1;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    standardHandler = qInstallMessageHandler(QuietRaise);
    MeasureActions(rounds);
    return 0;
}
