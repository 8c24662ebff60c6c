// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/Averaging.h"

#include "model/GameState.h"

AveragingResult AverageTrait(GameState& s, int trait) {
    AveragingResult result;
    if (s.FacingPerson == s.StockedPerson) {
        result.refusal = AveragingRefusal::SamePerson;
        return result;
    }
    if (!s.StockedPerson) {
        result.refusal = AveragingRefusal::NoPartner;
        return result;
    }
    // With no facing person, or a trait outside 0..TraitCount-1, nothing changes and refusal stays
    // None.
    if (!s.FacingPerson || trait < 0 || trait >= TraitCount) return result;

    int& front = s.PersonTable[*s.FacingPerson].traits[trait];
    int& stock = s.PersonTable[*s.StockedPerson].traits[trait];
    // The person in front takes the odd point: front 47, stock 50 gives sum 97, so front becomes
    // 49 and stock 48.
    const AveragedPair after = Average(front, stock);
    front = after.front;
    stock = after.stock;
    // Both counters are recounted from every trait value, and the turn is counted only after both
    // values are written.
    RecountFixesLeft(s);
    CountTurn(s);

    result.carriedOut = true;
    result.trait = trait;
    result.frontValue = front;
    result.stockValue = stock;
    return result;
}
