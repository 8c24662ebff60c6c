// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include "model/Averaging.h"
#include "model/FixCounters.h"
#include "model/GameState.h"
#include "model/TownPar.h"
#include "support/WorldChecks.h"

// Plays a town's par through the game's own averaging, trait by trait, as a
// player would press the buttons, and describes the first thing that goes
// wrong, or returns "" when every value ends at 50 and the counters at zero.
inline QString ReplayFault(GameState s, const TownPar& par) {
    for (int k = 0; k < TraitCount; ++k) {
        const TraitPar& trait = par.traits[k];
        if (trait.moves() < trait.lowerBound)
            return QStringLiteral("trait %1: %2 averagings under the bound %3")
                .arg(k)
                .arg(trait.moves())
                .arg(trait.lowerBound);
        for (const AveragingMove& move : trait.sequence) {
            s.FacingPerson = move.front;
            s.StockedPerson = move.stock;
            if (!AverageTrait(s, k).carriedOut)
                return QStringLiteral("trait %1: averaging %2 with %3 refused")
                    .arg(k)
                    .arg(move.front)
                    .arg(move.stock);
        }
        for (int p = 0; p < PersonCount; ++p)
            if (s.PersonTable[p].traits[k] != BalancedValue)
                return QStringLiteral("trait %1 of person %2 ends at %3")
                    .arg(k)
                    .arg(p)
                    .arg(s.PersonTable[p].traits[k]);
    }
    if (const QString fault = WorldFault(s); !fault.isEmpty()) return fault;
    if (s.ItemsLeft != 0 || s.PersonsLeft != 0)
        return QStringLiteral("counters end at %1 items, %2 persons")
            .arg(s.ItemsLeft)
            .arg(s.PersonsLeft);
    return {};
}

// A town a few averagings from its end: everybody at 50 but 46, 41 and 63 in
// 哲学度 and 28 and 72 in 感性度.
inline void MakeNearlyFinished(GameState& s) {
    for (Person& person : s.PersonTable) person.traits.fill(BalancedValue);
    s.PersonTable[0].traits[2] = 46;
    s.PersonTable[1].traits[2] = 41;
    s.PersonTable[2].traits[2] = 63;
    s.PersonTable[3].traits[7] = 28;
    s.PersonTable[4].traits[7] = 72;
    RecountFixesLeft(s);
}
