// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/TraitBounds.h"

#include <algorithm>
#include <bit>

int BlockCosts::lowerBound(const TraitValues& values) {
    int distance[PersonCount];
    int count = 0;
    for (int v : values)
        if (v != BalancedValue) distance[count++] = v - BalancedValue;
    if (count == 0) return 0;

    // sum[m]: the distances of the persons in mask m added up; cheapest[m] for
    // a mask that adds up to 0: its cheapest split into blocks.
    constexpr int Masks = 1 << PersonCount;
    int sum[Masks];
    int cheapest[Masks];
    const int all = (1 << count) - 1;
    sum[0] = 0;
    for (int m = 1; m <= all; ++m)
        sum[m] = sum[m & (m - 1)] + distance[std::countr_zero(unsigned(m))];
    cheapest[0] = 0;
    for (int m = 1; m <= all; ++m) {
        if (sum[m] != 0) continue;
        // The block of the lowest person in m, with any of the others.
        const int lowest = m & -m;
        const int others = m ^ lowest;
        int best = PersonCount * PersonCount;
        for (int rest = others;; rest = (rest - 1) & others) {
            const int block = rest | lowest;
            if (sum[block] == 0) {
                const int size = std::popcount(unsigned(block));
                int cost = size - 1;
                // A block as large as the whole state is left at size − 1: its
                // own search would start from this very state.
                if (size > 2 && size <= LargestSolvedBlock && size < count) {
                    int members[PersonCount];
                    int n = 0;
                    for (int i = 0; i < count; ++i)
                        if (block >> i & 1) members[n++] = distance[i];
                    cost = blockCost(members, n);
                }
                best = std::min(best, cost + cheapest[m ^ block]);
            }
            if (rest == 0) break;
        }
        cheapest[m] = best;
    }
    return cheapest[all];
}

int BlockCosts::blockCost(const int* distances, int count) {
    TraitValues values;
    values.fill(BalancedValue);
    for (int i = 0; i < count; ++i) values[i] = BalancedValue + distances[i];
    const std::uint64_t key = StateKey(values);
    if (const auto it = known_.find(key); it != known_.end()) return it->second;
    // Out of budget the search still proves a bound, and a bound is all this needs.
    TraitSearch search(values, *this, BlockBudget);
    search.run(BlockBudget);
    const int cost = search.result().lowerBound;
    known_.emplace(key, cost);
    return cost;
}
