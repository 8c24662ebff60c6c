// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include "model/GameState.h"

// Describes the first broken rule of a game in play, or returns "" when the
// traits, the fix counters and the schedule all agree with each other.
inline QString WorldFault(const GameState& s) {
    int items = 0, persons = 0;
    for (int p = 0; p < PersonCount; ++p) {
        int unbalanced = 0;
        for (int f = Field::FirstTrait; f <= Field::LastTrait; ++f) {
            const QString& text = s.PersonTable[p][f];
            const int v = LeadingNumber(text);
            if (text != QString::number(v) || v < 0 || v > 100)
                return QStringLiteral("person %1 field %2 holds '%3'").arg(p).arg(f).arg(text);
            if (v != 50) ++unbalanced;
        }
        if (s.PersonTable[p][Field::Unbalanced] != QString::number(unbalanced))
            return QStringLiteral("person %1 counts %2 unbalanced traits, has %3")
                .arg(p)
                .arg(s.PersonTable[p][Field::Unbalanced])
                .arg(unbalanced);
        items += unbalanced;
        if (unbalanced > 0) ++persons;
    }
    for (int f = Field::FirstTrait; f <= Field::LastTrait; ++f) {
        int sum = 0;
        for (int p = 0; p < PersonCount; ++p) sum += LeadingNumber(s.PersonTable[p][f]);
        if (sum != 500) return QStringLiteral("field %1 sums to %2").arg(f).arg(sum);
    }
    if (s.ItemsLeft != items)
        return QStringLiteral("ItemsLeft %1, expected %2").arg(s.ItemsLeft).arg(items);
    if (s.PersonsLeft != persons)
        return QStringLiteral("PersonsLeft %1, expected %2").arg(s.PersonsLeft).arg(persons);
    return {};
}

// Makes field 25 and both counters agree with the trait values, after a test
// has written values of its own into the table.
inline void Recount(GameState& s) {
    s.ItemsLeft = 0;
    s.PersonsLeft = 0;
    for (auto& person : s.PersonTable) {
        int unbalanced = 0;
        for (int f = Field::FirstTrait; f <= Field::LastTrait; ++f)
            if (LeadingNumber(person[f]) != 50) ++unbalanced;
        person[Field::Unbalanced] = QString::number(unbalanced);
        s.ItemsLeft += unbalanced;
        if (unbalanced > 0) ++s.PersonsLeft;
    }
}
