// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "model/GameState.h"
#include "model/RandomSource.h"
#include "model/WorldGeneration.h"

// A game at the start of play, the same for the same seed: a new game and its
// ten people, both drawn from one generator seeded with seed, at the play step.
inline GameState NewWorld(std::uint64_t seed) {
    GameState state;
    SeededRandom random(seed);
    ResetForNewGame(state, random);
    GeneratePeople(state, random);
    state.StoryStep = PlayStep;
    return state;
}
