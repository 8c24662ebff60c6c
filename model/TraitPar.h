// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "model/Person.h"
#include "model/StateBounds.h"

// The fewest averagings that bring one trait of the ten persons to 50. A trait
// keeps its total of 500, every averaging touches one trait of two persons, and
// the person in front takes the odd point: so each trait is a puzzle of its own,
// and a town's par is the sum of its fifteen.

// One trait's values, by person index.
using TraitValues = std::array<int, PersonCount>;

// One press of a trait button: who stands in front (and takes the odd point)
// and who is stocked.
struct AveragingMove {
    int front = 0;
    int stock = 0;
    friend bool operator==(AveragingMove, AveragingMove) = default;
};

// What the search found for one trait.
struct TraitPar {
    // Averagings, in order, that bring every value to 50.
    std::vector<AveragingMove> sequence;
    // Proven: no shorter sequence exists.
    int lowerBound = 0;
    // False for values that no sequence brings to 50 (not adding up to 500,
    // or out of 0..100): then there is no sequence and no bound.
    bool finishable = true;

    int moves() const { return int(sequence.size()); }
    // The sequence is one of the shortest; otherwise the search ran out of
    // its budget between lowerBound and moves().
    bool exact() const { return finishable && moves() == lowerBound; }
};

// How many states one trait's search may try before it settles for a bound.
inline constexpr std::int64_t DefaultTraitBudget = 2'000'000;

class BlockCosts;

// A trait's search, or the search BlockCosts runs for a block of its own.
enum class SearchRole { Trait, Block };

// Iterative deepening over averagings, resumable, with a lower bound on what
// every state still needs (BlockCosts) and a memory of what each state was
// proven to need. States are remembered by their values alone, as the persons
// are alike to the count; the sequence names the real persons.
class TraitSearch {
  public:
    TraitSearch(const TraitValues& start, BlockCosts& costs,
                std::int64_t budget = DefaultTraitBudget, SearchRole role = SearchRole::Trait);

    // Tries up to `states` more states; true once the search is over, exact
    // or out of budget.
    bool run(std::int64_t states);
    bool finished() const { return finished_; }
    // The best so far: before the end, a sequence found without search.
    const TraitPar& result() const { return best_; }
    std::int64_t statesTried() const { return tried_; }

  private:
    struct Frame {
        TraitValues values;
        std::uint64_t key;
        int left;  // averagings this branch may still use
        int front = 0;
        int stock = -1;         // the last averaging tried from here
        bool finishing = true;  // first the averagings that bring somebody to 50
    };

    bool nextMove(Frame& frame) const;
    void startRound();
    void found();

    BlockCosts& costs_;
    std::int64_t budget_;
    SearchRole role_;
    TraitValues start_;
    StateBounds bounds_;
    std::vector<Frame> stack_;
    TraitPar best_;
    int depth_ = 0;  // the length this round looks for
    std::int64_t tried_ = 0;
    bool finished_ = false;
};

// The whole search at once.
TraitPar SolveTrait(const TraitValues& start, BlockCosts& costs,
                    std::int64_t budget = DefaultTraitBudget);

// For finishable values only. A sequence found without search: pairs that finish two persons at
// once, then pairs that finish one, else the highest value with the lowest. It always ends (the sum
// of squared distances from 50 falls with every averaging), so every trait with a total of 500 can
// be brought to 50.
std::vector<AveragingMove> GreedyAveragings(TraitValues values);

// Whether the values add up to 500 and lie in 0..100, as every trait of a game
// does: only then can they be brought to 50.
bool Finishable(const TraitValues& values);

// Whether every value is 50.
bool AllBalanced(const TraitValues& values);

// The state's key: its values in order, the persons being alike to the count.
std::uint64_t StateKey(const TraitValues& values);
