#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>

#include "model/Averaging.h"
#include "model/GameState.h"
#include "model/RandomSource.h"
#include "model/WorldGeneration.h"
#include "storage/SavedGameFile.h"
#include "support/FakeDialogs.h"

// A world as play begins: reset, people generated, story at step 45.
inline GameState StartOfPlay(std::uint64_t seed) {
    GameState state;
    SeededRandom random(seed);
    ResetForNewGame(state, random);
    GeneratePeople(state, random);
    state.StoryStep = 45;
    return state;
}

// A game in the middle of play: three persons met (entries beyond the count
// hold leftovers), schedule notes written, one person stocked and another in
// front, some traits averaged, turns counted.
inline GameState GameInPlay(std::uint64_t seed) {
    GameState state = StartOfPlay(seed);
    state.MetList = {3, 7, 1, 9, 2, 0, 0, 5, 0, 4, 3, 2};
    state.PersonTable[3][Field::FirstNote + 2] = u"カフェ"_qs;
    state.PersonTable[7][Field::FirstNote + 5] = u"レンタルビデオ屋"_qs;
    state.CurrentPlace = u"ゲームセンター"_qs;
    state.StockedPerson = u"3"_qs;
    state.FacingPerson = u"7"_qs;
    state.LastSaying = 37;
    FakeDialogs dialogs;
    for (int field = Field::FirstTrait; field <= Field::LastTrait; field += 2) {
        state.ChosenField = static_cast<std::int16_t>(field);
        AverageTrait(state, dialogs);
    }
    state.TurnCount = 123456;
    return state;
}

inline QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

inline bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size() && file.flush();
}

// Names in a directory other than the two data files and their kept copies:
// temporary files left behind.
inline QStringList StrayFiles(const QString& directory) {
    QStringList stray = QDir(directory).entryList(QDir::Files | QDir::Hidden | QDir::System);
    stray.removeAll(u"lnk.dat"_qs);
    stray.removeAll(u"bnt.dat"_qs);
    return stray;
}

// The game that the save helper program saves.
inline constexpr std::uint64_t SaveHelperSeed = 2026;
