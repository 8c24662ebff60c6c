// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <unordered_map>

#include "model/TraitPar.h"

// A lower bound on the averagings a trait still needs.
//
// Think of the persons an averaging sequence touches as joined by its
// averagings. Each group so joined keeps its total, so the persons off 50 in
// a group add up to 50 each: the persons off 50 split into blocks whose
// distances from 50 cancel out. A group of n persons needs n − 1 averagings at
// least to be joined at all; a block of two (72 and 28) needs one. Small blocks
// mostly need more than that (46, 41 and 63 take four, even with the persons at
// 50 to help), so the exact cost of every block of three or four is found once
// by a search of its own, with the rest of the persons at 50 to help, and kept.
// The bound is the cheapest split.
class BlockCosts {
  public:
    // The fewest averagings `values` could still need. A block's own search
    // passes its role, so that its states are priced by smaller blocks only.
    int lowerBound(const TraitValues& values, SearchRole role = SearchRole::Trait);
    // Blocks whose cost is known by now.
    std::size_t known() const { return known_.size(); }

    // The largest block solved on its own, and the states that may take.
    static constexpr int LargestSolvedBlock = 4;
    static constexpr std::int64_t BlockBudget = 5000;

  private:
    int blockCost(const int* distances, int count);

    std::unordered_map<std::uint64_t, int> known_;
};
