// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "model/Person.h"
#include "model/TownPar.h"
#include "model/TraitBounds.h"

// What the title tells of a game besides its turns, once the ending has
// brought it back: the fewest averagings that finish the town from where play
// began in this run, and the player's own averagings where the whole game was
// played in this run. Nothing of it is saved: a continued game counts its
// par from the values it was continued with, and does not know the averagings
// of the runs before.
struct PlayResult {
    // Play began with a saved game, not with a new town.
    bool continued = false;
    // The par, once known; low < high when the search settled for a bound.
    std::optional<int> parLow;
    std::optional<int> parHigh;
    // The player's averagings, for a game played from its start in this run.
    std::optional<int> averagings;
};

// The par is searched for in the event loop's idle turns, a slice of states at
// a time, from the moment play begins.
class PlayRecord {
  public:
    enum class Start { NewGame, SavedGame };

    // States the par's search tries in one idle turn: about a millisecond.
    static constexpr std::int64_t StatesPerTurn = 500;

    // Play begins with these persons; any search of an earlier game is dropped.
    void begin(Start start, const Persons& persons);
    // The player carried out an averaging.
    void countAveraging() { ++averagings_; }
    // One idle turn's slice of the search: true once the par is known.
    bool searchSome();
    // Counts the games begun: a slice queued for an earlier game sees it changed.
    int game() const { return game_; }
    bool parKnown() const { return search_ && search_->finished(); }
    PlayResult result() const;

  private:
    Start start_ = Start::NewGame;
    int game_ = 0;
    int averagings_ = 0;
    BlockCosts costs_;
    std::unique_ptr<TownSearch> search_;
};
