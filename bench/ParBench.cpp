// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/ParBench.h"

#include <chrono>
#include <ctime>

#include "model/GameState.h"
#include "model/RandomSource.h"
#include "model/TownPar.h"
#include "model/WorldGeneration.h"
#include "story/PlayRecord.h"

namespace {

// Times the par search on towns generated from seeds 1 to towns. Each town is reset and peopled
// from its own seeded random source, then searched in slices of PlayRecord::StatesPerTurn states
// until run reports done. Processor time is the calling thread's own (CLOCK_THREAD_CPUTIME_ID), so
// other threads and processes do not add to it. Each slice's time, each town's processor and wall
// time, and the count of exact results all go into one ParTimes.
double CpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double WallMilliseconds() {
    return std::chrono::duration<double, std::milli>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

ParTimes RunParBench(int towns) {
    ParTimes times;
    for (int seed = 1; seed <= towns; ++seed) {
        GameState town;
        SeededRandom random{std::uint64_t(seed)};
        ResetForNewGame(town, random);
        GeneratePeople(town, random);
        BlockCosts costs;
        // Both clocks start before the search is built, so its construction counts toward the
        // town's time.
        const double cpuStart = CpuMilliseconds(), wallStart = WallMilliseconds();
        TownSearch search(town.PersonTable, costs);
        for (bool done = false; !done;) {
            const double sliceStart = CpuMilliseconds();
            done = search.run(PlayRecord::StatesPerTurn);
            times.sliceCpu.push_back(CpuMilliseconds() - sliceStart);
        }
        times.townCpu.push_back(CpuMilliseconds() - cpuStart);
        times.townWall.push_back(WallMilliseconds() - wallStart);
        if (search.result().exact()) ++times.exactTowns;
    }
    return times;
}
