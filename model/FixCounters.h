// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "model/Person.h"

// What is left to fix follows from the trait values alone: a trait is fixed at
// exactly BalancedValue, a person when all fifteen are. The averaging, a new
// world and a saved game being read all count with these.

// How many of the person's traits are not at BalancedValue (0..15).
int UnbalancedTraits(const Person& person);

struct FixCounters {
    std::int16_t itemsLeft = 0;    // traits not balanced, over everybody
    std::int16_t personsLeft = 0;  // persons with at least one such trait
    friend bool operator==(FixCounters, FixCounters) = default;
};

FixCounters CountFixesLeft(const Persons& persons);
