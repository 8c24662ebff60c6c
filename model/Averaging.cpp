// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/Averaging.h"

#include "model/GameState.h"

namespace {

// How a value's label changes when the value goes from before to after.
LabelColour Transition(int before, int after) {
    if (before != BalancedValue && after == BalancedValue) return LabelColour::Balanced;
    if (before == BalancedValue && after != BalancedValue) return LabelColour::Unbalanced;
    return LabelColour::Unchanged;
}

}  // namespace

AveragingResult AverageTrait(GameState& s) {
    AveragingResult result;
    if (s.FacingPerson == s.StockedPerson) {
        result.refusal = AveragingRefusal::SamePerson;
        return result;
    }
    if (!s.StockedPerson) {
        result.refusal = AveragingRefusal::NoPartner;
        return result;
    }
    const int trait = s.ChosenField - FirstTraitField;
    if (!s.FacingPerson || trait < 0 || trait >= TraitCount) return result;

    int& front = s.PersonTable[*s.FacingPerson].traits[trait];
    int& stock = s.PersonTable[*s.StockedPerson].traits[trait];
    const int a = front;
    const int b = stock;
    const AveragedPair after = Average(a, b);
    front = after.front;
    stock = after.stock;
    RecountFixesLeft(s);
    CountTurn(s);

    result.carriedOut = true;
    result.trait = trait;
    result.frontValue = front;
    result.stockValue = stock;
    result.frontColour = Transition(a, front);
    result.stockColour = Transition(b, stock);
    return result;
}
