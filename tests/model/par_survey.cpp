// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The par of many generated towns at once, too many for a regular test:
//   build/tests/model/par_survey [towns] [first seed] [fresh]
// ("fresh": every town starts with no block known, as a game does).
// Each town is generated with the game's own generation from its seed, solved,
// and its par played through the game's own averaging. Prints how many traits
// were solved exactly, how many only to a bound, the spread of the towns' par,
// and every town whose par could not be played to the end.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <map>
#include <string_view>
#include <vector>

#include "model/TownPar.h"
#include "support/NewWorld.h"
#include "support/ParChecks.h"

int main(int argc, char** argv) {
    const long towns = argc > 1 ? std::atol(argv[1]) : 10000;
    const long firstSeed = argc > 2 ? std::atol(argv[2]) : 1;
    const bool fresh = argc > 3 && std::string_view(argv[3]) == "fresh";
    BlockCosts shared;
    long exactTraits = 0, boundedTraits = 0, exactTowns = 0, faults = 0;
    std::vector<int> par;
    std::vector<double> millis;
    std::map<int, long> traitMoves, traitGap;
    QElapsedTimer clock;
    for (long t = 0; t < towns; ++t) {
        const long seed = firstSeed + t;
        const GameState town = NewWorld(std::uint64_t(seed));
        BlockCosts own;
        BlockCosts& costs = fresh ? own : shared;
        clock.start();
        const TownPar result = SolveTown(town.PersonTable, costs);
        millis.push_back(double(clock.nsecsElapsed()) / 1e6);
        par.push_back(result.moves());
        if (result.exact()) ++exactTowns;
        for (const TraitPar& trait : result.traits) {
            (trait.exact() ? exactTraits : boundedTraits)++;
            traitMoves[trait.moves()]++;
            traitGap[trait.moves() - trait.lowerBound]++;
        }
        if (const QString fault = ReplayFault(town, result); !fault.isEmpty()) {
            ++faults;
            std::printf("seed %ld: %s\n", seed, qPrintable(fault));
        }
        if ((t + 1) % 1000 == 0) std::fprintf(stderr, "%ld towns\n", t + 1);
    }
    std::sort(par.begin(), par.end());
    std::sort(millis.begin(), millis.end());
    const auto at = [](const auto& sorted, double f) {
        return sorted[std::size_t(f * double(sorted.size() - 1))];
    };
    std::printf(
        "towns %ld (seeds %ld..%ld): %ld exact, %ld with a bounded trait, %ld not played to the "
        "end\n",
        towns, firstSeed, firstSeed + towns - 1, exactTowns, towns - exactTowns, faults);
    std::printf("traits: %ld exact, %ld bounded\n", exactTraits, boundedTraits);
    std::printf("par per town: min %d, median %d, max %d\n", par.front(), at(par, 0.5), par.back());
    std::printf("time per town: median %.1f ms, p99 %.1f ms, max %.1f ms\n", at(millis, 0.5),
                at(millis, 0.99), millis.back());
    std::printf("averagings per trait:");
    for (const auto& [moves, n] : traitMoves) std::printf(" %d:%ld", moves, n);
    std::printf("\nsequence over the bound:");
    for (const auto& [gap, n] : traitGap) std::printf(" +%d:%ld", gap, n);
    std::printf("\nblocks of three or four known: %zu\n", fresh ? 0 : shared.known());
    return faults == 0 ? 0 : 1;
}
