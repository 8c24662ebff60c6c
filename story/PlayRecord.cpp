// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "story/PlayRecord.h"

void PlayRecord::begin(Start start, const Persons& persons) {
    start_ = start;
    // The new TownSearch replaces any earlier one, and averagings_ starts over for the new game.
    ++game_;
    averagings_ = 0;
    search_ = std::make_unique<TownSearch>(persons, costs_);
}

bool PlayRecord::searchSome() {
    // With no search begun there is nothing to search, so this reports done at once.
    return !search_ || search_->run(StatesPerTurn);
}

PlayResult PlayRecord::result() const {
    PlayResult r;
    if (!search_) return r;
    r.continued = start_ == Start::SavedGame;
    // Averagings are given only for a new game; for a continued one they stay empty.
    if (!r.continued) r.averagings = averagings_;
    const TownPar& par = search_->result();
    // The par is filled in only when the search has finished and found the town finishable;
    // otherwise parLow and parHigh stay empty.
    if (search_->finished() && par.finishable()) {
        r.parLow = par.lowerBound();
        r.parHigh = par.moves();
    }
    return r;
}
