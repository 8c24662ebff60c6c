// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

// The par of generated towns as the game counts it: each town made by the
// game's own generation from its seed, its par searched for from scratch (no
// block of another town known) in the slices the game runs in its idle turns.
struct ParTimes {
    // Per town: the whole search, in milliseconds of processor time and of the
    // wall clock.
    std::vector<double> townCpu;
    std::vector<double> townWall;
    // Per idle turn: one slice of the search, in milliseconds of processor time.
    std::vector<double> sliceCpu;
    int exactTowns = 0;
};

// Towns from seeds 1 to towns.
ParTimes RunParBench(int towns);
