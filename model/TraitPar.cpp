// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/TraitPar.h"

#include <algorithm>

#include "model/Averaging.h"
#include "model/TraitBounds.h"

namespace {

void Apply(TraitValues& values, AveragingMove move) {
    const AveragedPair after = Average(values[move.front], values[move.stock]);
    values[move.front] = after.front;
    values[move.stock] = after.stock;
}

// The first pair, both off 50, whose sum is one of the given sums.
bool FindPair(const TraitValues& v, int lowSum, int highSum, AveragingMove& move) {
    for (int i = 0; i < PersonCount; ++i)
        for (int j = i + 1; j < PersonCount; ++j) {
            if (v[i] == BalancedValue || v[j] == BalancedValue) continue;
            const int sum = v[i] + v[j];
            if (sum >= lowSum && sum <= highSum) {
                move = {i, j};
                return true;
            }
        }
    return false;
}

}  // namespace

bool Finishable(const TraitValues& values) {
    int sum = 0;
    for (int v : values) {
        if (v < 0 || v > MaxTraitValue) return false;
        sum += v;
    }
    return sum == BalancedValue * PersonCount;
}

bool AllBalanced(const TraitValues& values) {
    return std::all_of(values.begin(), values.end(), [](int v) { return v == BalancedValue; });
}

std::uint64_t StateKey(const TraitValues& values) {
    TraitValues sorted = values;
    std::sort(sorted.begin(), sorted.end());
    // Seven bits a value; the tenth follows from the total and is left out.
    std::uint64_t key = 0;
    for (int i = 0; i + 1 < PersonCount; ++i) key = key << 7 | std::uint64_t(sorted[i]);
    return key;
}

std::vector<AveragingMove> GreedyAveragings(TraitValues v) {
    std::vector<AveragingMove> moves;
    while (!AllBalanced(v)) {
        AveragingMove move;
        // Two off 50 that finish together, or one of them with the other one
        // point off; neither pair leaves the squares' sum where it was.
        if (!FindPair(v, 2 * BalancedValue, 2 * BalancedValue, move) &&
            !FindPair(v, 2 * BalancedValue - 1, 2 * BalancedValue + 1, move)) {
            const auto [low, high] = std::minmax_element(v.begin(), v.end());
            move = {int(high - v.begin()), int(low - v.begin())};
        }
        Apply(v, move);
        moves.push_back(move);
    }
    return moves;
}

TraitSearch::TraitSearch(const TraitValues& start, BlockCosts& costs, std::int64_t budget,
                         SearchRole role)
    : costs_(costs), budget_(budget), role_(role), start_(start) {
    if (!Finishable(start)) {
        best_.finishable = false;
        finished_ = true;
        return;
    }
    best_.sequence = GreedyAveragings(start);
    const int bound = costs_.lowerBound(start, role_);
    best_.lowerBound = std::min(bound, best_.moves());
    depth_ = best_.lowerBound;
    if (best_.exact()) {
        finished_ = true;
        return;
    }
    bounds_.raise(StateKey(start), bound);
    startRound();
}

void TraitSearch::startRound() {
    stack_.clear();
    stack_.push_back({start_, StateKey(start_), depth_});
}

// The averagings worth trying from a state, in a fixed order: first those that
// bring somebody to 50, as the shortest sequences are made mostly of them, then
// the others. Either way round, two persons end with the same two values (only
// who takes the odd point differs), and the persons are alike to the count: so
// each pair is tried once, the first in front. An averaging of two values one
// apart or equal only swaps or keeps them; and of persons of equal value only
// the first is tried.
bool TraitSearch::nextMove(Frame& f) const {
    const TraitValues& v = f.values;
    for (;;) {
        if (++f.stock == PersonCount) {
            f.stock = 0;
            if (++f.front == PersonCount) {
                if (!f.finishing) return false;
                f.finishing = false;
                f.front = 0;
            }
        }
        const int i = f.front, j = f.stock;
        if (i >= j) continue;
        const int a = v[i], b = v[j];
        if (a - b <= 1 && b - a <= 1) continue;
        const int sum = a + b;
        const bool finishes = sum >= 2 * BalancedValue - 1 && sum <= 2 * BalancedValue + 1;
        if (finishes != f.finishing) continue;
        bool alike = false;
        for (int q = 0; q < i && !alike; ++q) alike = v[q] == a && q != j;
        for (int q = 0; q < j && !alike; ++q) alike = v[q] == b && q != i;
        if (!alike) return true;
    }
}

void TraitSearch::found() {
    std::vector<AveragingMove> path;
    for (std::size_t d = 0; d < stack_.size(); ++d)
        path.push_back({stack_[d].front, stack_[d].stock});
    best_.sequence = std::move(path);
    best_.lowerBound = depth_;
    finished_ = true;
}

bool TraitSearch::run(std::int64_t states) {
    const std::int64_t stop = std::min(budget_, tried_ + states);
    while (!finished_) {
        if (tried_ >= budget_) {
            // Out of budget: the rounds so far proved lowerBound, and the best
            // sequence stays the one found without search.
            finished_ = true;
            break;
        }
        if (tried_ >= stop) return false;
        Frame& f = stack_.back();
        if (!nextMove(f)) {
            // Nothing from here within f.left: the state needs one more at least.
            bounds_.raise(f.key, f.left + 1);
            stack_.pop_back();
            if (stack_.empty()) {
                best_.lowerBound = ++depth_;
                if (best_.exact()) {
                    finished_ = true;  // the sequence at hand is as short as any
                    break;
                }
                startRound();
            }
            continue;
        }
        ++tried_;
        TraitValues next = f.values;
        Apply(next, {f.front, f.stock});
        if (AllBalanced(next)) {
            found();
            break;
        }
        const int left = f.left - 1;
        const std::uint64_t key = StateKey(next);
        int need = bounds_.find(key);
        if (need < 0) {
            need = costs_.lowerBound(next, role_);
            bounds_.raise(key, need);
        }
        if (need > left) continue;
        stack_.push_back({next, key, left});
    }
    return true;
}

TraitPar SolveTrait(const TraitValues& start, BlockCosts& costs, std::int64_t budget) {
    TraitSearch search(start, costs, budget);
    search.run(budget);
    return search.result();
}
