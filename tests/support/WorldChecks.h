// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include "model/GameState.h"

// Describes the first broken rule of a game in play, or returns "" when the
// traits and the fix counters agree with each other. Counted here afresh, not
// with the game's own counting.
inline QString WorldFault(const GameState& s) {
    int items = 0, persons = 0;
    for (int p = 0; p < PersonCount; ++p) {
        int unbalanced = 0;
        for (int k = 0; k < TraitCount; ++k) {
            const int v = s.PersonTable[p].traits[k];
            if (v < 0 || v > 100)
                return QStringLiteral("person %1 trait %2 holds %3").arg(p).arg(k).arg(v);
            if (v != 50) ++unbalanced;
        }
        items += unbalanced;
        if (unbalanced > 0) ++persons;
    }
    for (int k = 0; k < TraitCount; ++k) {
        int sum = 0;
        for (int p = 0; p < PersonCount; ++p) sum += s.PersonTable[p].traits[k];
        if (sum != 500) return QStringLiteral("trait %1 sums to %2").arg(k).arg(sum);
    }
    if (s.ItemsLeft != items)
        return QStringLiteral("ItemsLeft %1, expected %2").arg(s.ItemsLeft).arg(items);
    if (s.PersonsLeft != persons)
        return QStringLiteral("PersonsLeft %1, expected %2").arg(s.PersonsLeft).arg(persons);
    return {};
}
