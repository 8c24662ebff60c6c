// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <optional>

#include "storage/DataFiles.h"

struct GameState;
class Dialogs;

// The operations on the data files as the player meets them: each asks what
// it must ask, has storage do the work and tells the player what happened, in
// the texts of story/Messages.h. Every one that writes "lnk.dat" (and continue,
// which needs its flag) first reads it again when start-up could not, and is
// refused, with a message, while it still cannot be read. A write refused
// because a data file is a link planted by another user says so.

// Start-up: the ranking file, and a message when it could not be read whole.
void StartUpRanking(GameState& state, Dialogs& dialogs, const DataFiles& files);

// "つづきから": true when the saved game is now in state; otherwise the player
// has been told why not.
bool ContinueSavedGame(GameState& state, Dialogs& dialogs, const DataFiles& files);

// Menu "データを記録する".
void SaveGameFromMenu(GameState& state, Dialogs& dialogs, const DataFiles& files);

// Menu "データを消去する": asks first.
void EraseSavedGameFromMenu(GameState& state, Dialogs& dialogs, const DataFiles& files);

// Menu "ランキングを消去する": asks first.
void ResetRankingFromMenu(GameState& state, Dialogs& dialogs, const DataFiles& files);

// The end of the mission: reads "lnk.dat" again when start-up could not, offering
// a failed read again until the player gives up (then told that the result was
// not recorded); when TurnCount enters the ranking, asks for a name
// until one can be stored (a refused one is said why, a wrong length is simply
// asked again), stores it, offers a failed write again and, given up, keeps
// the entry for this run only and says so. The new ranking text for the main
// screen's dialogue line; nothing when the result did not enter the ranking.
std::optional<QString> EnterRankingAtMissionEnd(GameState& state, Dialogs& dialogs,
                                                const DataFiles& files);
