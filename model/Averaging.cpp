// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/Averaging.h"

#include <algorithm>

#include "model/GameState.h"

namespace {

// One person's value reaching or leaving the balance moves the fix counters.
LabelColour Transition(GameState& s, PersonRecord& person, int before, int after) {
    QString& countText = person[Field::Unbalanced];
    const int n = LeadingNumber(countText);
    if (before != BalancedValue && after == BalancedValue) {
        --s.ItemsLeft;
        countText = QString::number(n - 1);
        if (n - 1 <= 0 && n >= 1) --s.PersonsLeft;
        return LabelColour::Balanced;
    }
    if (before == BalancedValue && after != BalancedValue) {
        ++s.ItemsLeft;
        countText = QString::number(n + 1);
        if (n <= 0 && n + 1 >= 1) ++s.PersonsLeft;
        return LabelColour::Unbalanced;
    }
    return LabelColour::Unchanged;
}

}  // namespace

AveragingResult AverageTrait(GameState& s) {
    AveragingResult result;
    if (s.FacingPerson == s.StockedPerson) {
        result.refusal = AveragingRefusal::SamePerson;
        return result;
    }
    if (s.StockedPerson == NoPerson) {
        result.refusal = AveragingRefusal::NoPartner;
        return result;
    }
    const int front = PersonIndex(s.FacingPerson);
    const int stock = PersonIndex(s.StockedPerson);
    const int f = s.ChosenField;
    if (front < 0 || stock < 0 || f < Field::FirstTrait || f > Field::LastTrait) return result;

    PersonRecord& p = s.PersonTable[front];
    PersonRecord& q = s.PersonTable[stock];
    const int a = LeadingNumber(p[f]);
    const int b = LeadingNumber(q[f]);
    const int sum = a + b;
    const int a2 = sum - sum / 2;  // the person in front takes the odd point
    const int b2 = sum - a2;
    p[f] = QString::number(a2);
    q[f] = QString::number(b2);

    // Order matters for the counters only through the clamps, which come after.
    LabelColour frontColour = LabelColour::Unchanged, stockColour = LabelColour::Unchanged;
    if (a != BalancedValue && a2 == BalancedValue) frontColour = Transition(s, p, a, a2);
    if (b != BalancedValue && b2 == BalancedValue) stockColour = Transition(s, q, b, b2);
    if (a == BalancedValue && a2 != BalancedValue) frontColour = Transition(s, p, a, a2);
    if (b == BalancedValue && b2 != BalancedValue) stockColour = Transition(s, q, b, b2);

    s.ItemsLeft = std::clamp<std::int16_t>(s.ItemsLeft, 0, MaxItemsLeft);
    s.PersonsLeft = std::clamp<std::int16_t>(s.PersonsLeft, 0, MaxPersonsLeft);
    if (s.ItemsLeft <= 0) s.PersonsLeft = 0;

    CountTurn(s);

    result.carriedOut = true;
    result.trait = f - Field::FirstTrait;
    result.frontText = p[f];
    result.stockText = q[f];
    result.frontColour = frontColour;
    result.stockColour = stockColour;
    return result;
}
