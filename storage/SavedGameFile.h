// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

#include "model/GameState.h"
#include "storage/DataFiles.h"
#include "storage/PersonFields.h"
#include "storage/WriteOutcome.h"

// Records of "bnt.dat": the head record (nine values), then one value a record:
// the met list as twelve numbers (its ten places, then the count, then the
// cursor), PersonTable field by field (person inner), PlaceSchedule slot by slot
// (place inner). SavedGame (model/GameState.h) holds exactly these.
inline constexpr int MetListValueCount = PersonCount + 2;
inline constexpr int SavedGameRecordCount =
    1 + MetListValueCount + PersonCount * PersonFieldCount + SlotCount * PlaceCount;
inline constexpr int SavedGameValueCount = SavedGameRecordCount + 8;

// The bytes of "bnt.dat" for a game, SavedGameFlag as stored. Nothing when a
// text holds a character that code page 932 cannot hold.
std::optional<QByteArray> SavedGameFileBytes(const SavedGame& game);

// Reads the bytes of "bnt.dat" (no I/O): sets of values while values remain,
// the last set counting, as the file's readers always have. Each set is checked
// as a game in play: values of the right kinds, story step PlayStep, counters
// in range, person indices, place names, genders, trait values 0..100 adding up
// to TraitTotal per trait, each person's count of traits off BalancedValue, and
// ItemsLeft and PersonsLeft agreeing with those counts. Nothing when the values
// are not a whole number of sets or any set fails a check.
std::optional<SavedGame> ReadSavedGameFile(QByteArrayView bytes);

// Menu "データを記録する": both files are staged whole and synced first, then
// "bnt.dat" replaces the old one and only after it "lnk.dat" with the flag true,
// so the flag never points at a game that is not completely on disk.
// SavedGameFlag turns true only when the flag there is true and "bnt.dat"
// holds the new game; afterwards it says whether a saved game exists.
// Written: the new game is whole and on disk, pointed at. Unconfirmed: the new
// game is in place and pointed at, but not everything was confirmed on disk.
// NotWritten: no new game is pointed at; when a saved game exists it is the
// earlier one, untouched; written names "bnt.dat" when it was replaced all the
// same (the flag could not follow it). The reason is a planted link when either
// file is one, else the first file that failed. Refused: nothing was written,
// because "lnk.dat" (which says whether a game was saved before) is unread.
WriteOutcome SaveGame(GameState& state, const DataFiles& files = DataFiles());

// How continue ended: Loaded into state; otherwise state is untouched and the
// title screen stays. Refused: "lnk.dat" is unread, so whether a game was saved
// is not known. NoSavedGame: the flag says none. Missing, Unreadable, Damaged:
// "bnt.dat" (a file too large to be ours counts as damaged).
enum class GameLoad { Loaded, Refused, NoSavedGame, Missing, Unreadable, Damaged };
GameLoad LoadGame(GameState& state, const DataFiles& files = DataFiles());

// Whether "lnk.dat" says now that a saved game exists; SavedGameFlag follows it.
bool HasSavedGame(GameState& state, const DataFiles& files = DataFiles());

// Menu "データを消去する", once the player has said Yes: clears the flag in
// "lnk.dat". "bnt.dat" stays as it is. SavedGameFlag follows the file.
// Written: "lnk.dat" says no saved game, on disk. Unconfirmed: it says so, but
// the sync failed. NotWritten: "lnk.dat" could not be written; the saved game
// stays. NothingToErase: there was none. Refused: "lnk.dat" is unread; nothing
// was written.
WriteOutcome EraseSavedGame(GameState& state, const DataFiles& files = DataFiles());
