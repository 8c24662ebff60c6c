// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

#include "model/MetPeople.h"
#include "model/Person.h"
#include "model/Places.h"

// The story steps that matter to more than the story: play runs at PlayStep;
// the ending starts at EndingStep and rests at FinalStep.
inline constexpr std::int16_t PlayStep = 45;
inline constexpr std::int16_t EndingStep = 46;
inline constexpr std::int16_t FinalStep = 56;

// The limits of the counters, and what every trait adds up to over the ten persons.
inline constexpr std::int32_t MaxTurnCount = 999999;
inline constexpr std::int16_t MaxItemsLeft = PersonCount * TraitCount;  // 150
inline constexpr std::int16_t MaxPersonsLeft = PersonCount;             // 10
inline constexpr int TraitTotal = 500;

// The cat's sayings are numbered 1 to SayingCount; LastSaying holds one of them.
inline constexpr int SayingCount = 60;

// NamePool: the surnames, then the men's given names, then the women's.
inline constexpr int SurnameCount = 70;
inline constexpr int GivenNameCount = 30;
inline constexpr int FirstMaleName = SurnameCount;                      // 70
inline constexpr int FirstFemaleName = FirstMaleName + GivenNameCount;  // 100
inline constexpr int NamePoolSize = FirstFemaleName + GivenNameCount;   // 130

// Background of a trait value label: exactly 50, or not.
struct Rgb {
    int r, g, b;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};
inline constexpr Rgb BalancedColour{128, 255, 128};
// Darker than the balanced green, so the two differ in greyscale too (3.2:1).
inline constexpr Rgb UnbalancedColour{0, 144, 144};

// Captions of the fifteen traits.
const QStringList& TraitNames();

class RandomSource;

// A row of the ranking: who, and in how many turns.
struct RankingRow {
    QString name;
    std::int32_t turns = 0;
    friend bool operator==(const RankingRow&, const RankingRow&) = default;
};
// The three best results, the best first.
using RankingRows = std::array<RankingRow, 3>;

// Everything of the state that "bnt.dat" holds, in the file's order.
struct SavedGame {
    std::int16_t StoryStep = 0;
    std::int16_t LastSaying = 0;
    PersonId FacingPerson;
    TownPlace CurrentPlace = StartPlace;
    std::int32_t TurnCount = 0;
    PersonId StockedPerson;
    std::int16_t PersonsLeft = 0;
    std::int16_t ItemsLeft = 0;
    bool SavedGameFlag = false;
    MetPeople MetList;
    Persons PersonTable;
    // PlaceSchedule[place][slot]: who waits there then, if anybody.
    std::array<std::array<PersonId, SlotCount>, PlaceCount> PlaceSchedule;
    friend bool operator==(const SavedGame&, const SavedGame&) = default;
};

// The single state of a game. Plain values and fixed tables, read and written
// directly by the rules, the files and the screens. Assigning it to a SavedGame
// takes the saved part; assigning a SavedGame to its base replaces only that.
struct GameState : SavedGame {
    QString DialogueText;
    QString EventImageKey;
    std::array<QString, NamePoolSize> NamePool;
    RankingRows RankingTable;
    // "lnk.dat" is on disk but RankingTable and SavedGameFlag were not read from
    // it (it could not be read, or was damaged and could not be kept aside): it
    // is not overwritten until it has been read.
    bool RankingFileUnread = false;

    // Two states are never compared through their saved part by accident.
    friend bool operator==(const GameState&, const GameState&) = delete;
};

// Start of a new game: the thirteen resets in order, the place schedule included.
void ResetForNewGame(GameState& state, RandomSource& random);

// One turn more, never above 999999.
void CountTurn(GameState& state);

// ItemsLeft and PersonsLeft as the person table's values give them.
void RecountFixesLeft(SavedGame& game);
