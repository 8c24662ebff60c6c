// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/TownPar.h"

#include <algorithm>

int TownPar::moves() const {
    int total = 0;
    for (const TraitPar& t : traits) total += t.moves();
    return total;
}

// The traits are separate puzzles, so the town's bound is the sum of theirs.
int TownPar::lowerBound() const {
    int total = 0;
    for (const TraitPar& t : traits) total += t.lowerBound;
    return total;
}

bool TownPar::exact() const {
    // A single trait that ran out of budget leaves the town somewhere between lowerBound() and
    // moves().
    return std::all_of(traits.begin(), traits.end(), [](const TraitPar& t) { return t.exact(); });
}

bool TownPar::finishable() const {
    return std::all_of(traits.begin(), traits.end(),
                       [](const TraitPar& t) { return t.finishable; });
}

TraitValues TraitColumn(const Persons& persons, int trait) {
    TraitValues column;
    for (int p = 0; p < PersonCount; ++p) column[p] = persons[p].traits[trait];
    return column;
}

TownSearch::TownSearch(const Persons& persons, BlockCosts& costs, std::int64_t traitBudget)
    : costs_(costs), traitBudget_(traitBudget) {
    // The columns are copied here, so later changes to persons do not reach the search.
    for (int k = 0; k < TraitCount; ++k) columns_[k] = TraitColumn(persons, k);
}

bool TownSearch::run(std::int64_t states) {
    while (!finished() && states > 0) {
        // A trait's search is made only when its turn comes, and kept across calls so the next
        // slice resumes it.
        if (!search_) search_.emplace(columns_[trait_], costs_, traitBudget_);
        const std::int64_t before = search_->statesTried();
        const bool done = search_->run(states);
        // A search that ends at once still costs the caller a slice.
        states -= std::max<std::int64_t>(1, search_->statesTried() - before);
        // Slice used up: trait_ and search_ stay as they are for the next call.
        if (!done) break;
        par_.traits[trait_++] = search_->result();
        // Dropping the finished search makes the next pass start the following trait.
        search_.reset();
    }
    return finished();
}

TownPar SolveTown(const Persons& persons, BlockCosts& costs, std::int64_t traitBudget) {
    TownSearch search(persons, costs, traitBudget);
    // Each call offers one trait's whole budget, and the loop ends once all fifteen are done.
    while (!search.run(traitBudget)) {
    }
    return search.result();
}
