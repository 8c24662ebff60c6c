// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/FixCounters.h"

#include <algorithm>

int UnbalancedTraits(const Person& person) {
    // Counts each trait whose value differs from BalancedValue, whether above or below it.
    return int(std::count_if(person.traits.begin(), person.traits.end(),
                             [](int value) { return value != BalancedValue; }));
}

FixCounters CountFixesLeft(const Persons& persons) {
    FixCounters counters;
    for (const Person& person : persons) {
        const int unbalanced = UnbalancedTraits(person);
        counters.itemsLeft = std::int16_t(counters.itemsLeft + unbalanced);
        // A person adds one to personsLeft however many of their traits are off. A fully balanced
        // person adds nothing to either counter.
        if (unbalanced > 0) ++counters.personsLeft;
    }
    return counters;
}
