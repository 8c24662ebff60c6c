// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

struct GameState;

// Why an averaging was not carried out: the person in front is the stocked
// one, or nobody is stocked.
enum class AveragingRefusal { None, SamePerson, NoPartner };

// What the averaging screen needs to show the result on its two rows (a value
// of 50 shows as balanced there, whatever it was before).
struct AveragingResult {
    bool carriedOut = false;  // false: nothing changed
    AveragingRefusal refusal = AveragingRefusal::None;
    int trait = -1;      // the trait averaged, the row of both labels
    int frontValue = 0;  // new value of Label目の前(k)
    int stockValue = 0;  // new value of Labelストック(k)
};

// The two values an averaging leaves: both take half the sum, and the person in
// front the odd point. The one rule of the device, for play and for the par.
struct AveragedPair {
    int front;
    int stock;
};
constexpr AveragedPair Average(int front, int stock) {
    const int sum = front + stock;
    const int ceiling = sum - sum / 2;
    return {ceiling, sum - ceiling};
}

// Averages a trait (0..14, in TraitNames order) of FacingPerson and
// StockedPerson; the odd point goes to the person in front. A refusal changes
// nothing and says why; so does a trait out of range, without a reason.
AveragingResult AverageTrait(GameState& state, int trait);
