// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/RandomSource.h"

#include <cmath>

double SeededRandom::next() {
    // 53 random bits give every double in [0, 1) on a grid of 2^-53, never 1.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

int RandomInt(int n, double r) {
    if (n <= 0) return 0;
    int v = static_cast<int>(std::floor(n * r));
    if (v >= n) v = n - 1;
    if (v < 0) v = 0;
    return v;
}
