// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "model/Person.h"
#include "model/TraitBounds.h"
#include "model/TraitPar.h"

// A town's par: the fewest averagings that bring all fifteen traits of the ten
// persons to 50, the sum of each trait's own.
struct TownPar {
    std::array<TraitPar, TraitCount> traits;

    int moves() const;
    int lowerBound() const;
    // Every trait's sequence is one of the shortest.
    bool exact() const;
    // Every trait can be brought to 50 (false only for values no game holds).
    bool finishable() const;
};

// Trait k of the ten persons.
TraitValues TraitColumn(const Persons& persons, int trait);

// The fifteen searches one after another, resumable, so the game can run it a
// slice at a time while the player does nothing.
class TownSearch {
  public:
    TownSearch(const Persons& persons, BlockCosts& costs,
               std::int64_t traitBudget = DefaultTraitBudget);

    // Tries up to `states` more states; true once every trait is done.
    bool run(std::int64_t states);
    bool finished() const { return trait_ == TraitCount; }
    const TownPar& result() const { return par_; }

  private:
    BlockCosts& costs_;
    std::int64_t traitBudget_;
    std::array<TraitValues, TraitCount> columns_;
    int trait_ = 0;
    std::optional<TraitSearch> search_;
    TownPar par_;
};

TownPar SolveTown(const Persons& persons, BlockCosts& costs,
                  std::int64_t traitBudget = DefaultTraitBudget);
