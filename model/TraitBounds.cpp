// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/TraitBounds.h"

#include <algorithm>
#include <bit>

int BlockCosts::lowerBound(const TraitValues& values, SearchRole role) {
    int distance[PersonCount];
    int count = 0;
    for (int v : values)
        if (v != BalancedValue) distance[count++] = v - BalancedValue;
    if (count == 0) return 0;

    // sum[m]: the distances of the persons in mask m added up. Only masks that
    // add up to 0 can be blocks, and there are few of them: cheapest[z] is the
    // cheapest split of zeros[z] into blocks, each made of earlier zeros.
    constexpr int Masks = 1 << PersonCount;
    int sum[Masks];
    const int all = (1 << count) - 1;
    sum[0] = 0;
    int zeros[Masks];
    int cheapest[Masks];
    int zeroCount = 0;
    for (int m = 1; m <= all; ++m) {
        sum[m] = sum[m & (m - 1)] + distance[std::countr_zero(unsigned(m))];
        if (sum[m] == 0) zeros[zeroCount++] = m;
    }
    const auto cost = [&](int block) {
        int size = 0;
        int members[PersonCount];
        for (int i = 0; i < count; ++i)
            if (block >> i & 1) members[size++] = distance[i];
        // In a block's own search, a block as large as the whole state is left
        // at size − 1: its search would start from this very state.
        const bool own = size == count && role == SearchRole::Block;
        if (size > 2 && size <= LargestSolvedBlock && !own) return blockCost(members, size);
        return size - 1;
    };
    int blockCostOf[Masks];
    for (int z = 0; z < zeroCount; ++z) blockCostOf[z] = cost(zeros[z]);
    // The masks come in increasing order, and a mask's parts are smaller than
    // the mask: each split is made of zeros already priced.
    for (int z = 0; z < zeroCount; ++z) {
        const int m = zeros[z];
        const int lowest = m & -m;
        int best = blockCostOf[z];
        for (int b = 0, rest = 0; b < z; ++b) {
            const int block = zeros[b];
            if ((block & lowest) == 0 || (block & ~m) != 0) continue;
            rest = m ^ block;
            // rest adds up to 0 too and is smaller than m: find its price.
            const int* at = std::lower_bound(zeros, zeros + z, rest);
            best = std::min(best, blockCostOf[b] + cheapest[at - zeros]);
        }
        cheapest[z] = best;
    }
    return cheapest[zeroCount - 1];
}

int BlockCosts::blockCost(const int* distances, int count) {
    TraitValues values;
    values.fill(BalancedValue);
    for (int i = 0; i < count; ++i) values[i] = BalancedValue + distances[i];
    const std::uint64_t key = StateKey(values);
    if (const auto it = known_.find(key); it != known_.end()) return it->second;
    // Out of budget the search still proves a bound, and a bound is all this needs.
    TraitSearch search(values, *this, BlockBudget, SearchRole::Block);
    search.run(BlockBudget);
    const int cost = search.result().lowerBound;
    known_.emplace(key, cost);
    return cost;
}
