// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <functional>

struct GameState;
class RandomSource;

// Three appointments (place, slot) per person, inside each place's window.
void BuildPlaceSchedule(GameState& state, RandomSource& random);

// Called after each stage of GeneratePeople with the progress line so far
// (DialogueText: CR LF and one "■■■■■" per finished stage).
using GenerationProgress = std::function<void(const QString& progressLine)>;

// Rebuilds the person table in six stages; see the stage functions below.
void GeneratePeople(GameState& state, RandomSource& random,
                    const GenerationProgress& progress = {});

// The stages, in the order GeneratePeople runs them.
void ClearPersonTable(GameState& state);
void AssignGenders(GameState& state, RandomSource& random);
void AssignNames(GameState& state, RandomSource& random);
void GenerateTraitValues(GameState& state, RandomSource& random);
void ResetScheduleNotes(GameState& state);
void AssignFaceKeys(GameState& state, RandomSource& random);
