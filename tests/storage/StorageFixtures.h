// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <chrono>
#include <functional>
#include <future>
#include <optional>
#include <thread>

#include "model/Averaging.h"
#include "model/GameState.h"
#include "model/RandomSource.h"
#include "model/WorldGeneration.h"
#include "storage/RankingFile.h"
#include "storage/SavedGameFile.h"
#include "story/Messages.h"
#include "story/PlayerFiles.h"
#include "support/FakeDialogs.h"
#include "support/NewWorld.h"

// A world as play begins: reset, people generated, story at step 45.
inline GameState StartOfPlay(std::uint64_t seed) {
    return NewWorld(seed);
}

// A game in the middle of play: three persons met (entries beyond the count
// hold leftovers), schedule notes written, one person stocked and another in
// front, some traits averaged, turns counted.
inline GameState GameInPlay(std::uint64_t seed) {
    GameState state = StartOfPlay(seed);
    state.MetList = MetPeople({3, 7, 1, 9, 2, 0, 0, 5, 0, 4}, 3, 2);
    state.PersonTable[3].metAt[2] = PlaceIndex(u"カフェ"_qs);
    state.PersonTable[7].metAt[5] = PlaceIndex(u"レンタルビデオ屋"_qs);
    state.CurrentPlace = *PlaceIndex(u"ゲームセンター"_qs);
    state.StockedPerson = 3;
    state.FacingPerson = 7;
    state.LastSaying = 37;
    for (int trait = 0; trait < TraitCount; trait += 2) AverageTrait(state, trait);
    state.TurnCount = 123456;
    return state;
}

// The saved part of a state as SaveGame writes it: SavedGameFlag true.
inline SavedGame AsSaved(const GameState& state) {
    SavedGame game = state;
    game.SavedGameFlag = true;
    return game;
}

inline QByteArray SavedBytes(const GameState& state) {
    return SavedGameFileBytes(AsSaved(state)).value();
}

inline QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

// A file's bytes, or nothing when there is no file: a missing file is not an
// empty one.
inline std::optional<QByteArray> ReadFileIfAny(const QString& path) {
    if (!QFileInfo::exists(path)) return std::nullopt;
    return ReadBytes(path);
}

inline bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size() && file.flush();
}

// Names in a directory other than the two data files: temporary files left
// behind, or kept copies.
inline QStringList StrayFiles(const QString& directory) {
    QStringList stray = QDir(directory).entryList(QDir::Files | QDir::Hidden | QDir::System);
    stray.removeAll(u"lnk.dat"_qs);
    stray.removeAll(u"bnt.dat"_qs);
    return stray;
}

// The settings file's name in the folders of the settings tests, and the scale
// the storage helper chooses there.
inline const QString SettingsFileName = QStringLiteral("settings.ini");
inline constexpr double HelperScale = 2.5;

// The game that the storage helper program plays.
inline constexpr std::uint64_t SaveHelperSeed = 2026;

// The operations that write "lnk.dat", and continue, which reads it.
inline const QStringList Operations{u"save"_qs, u"enter"_qs, u"reset"_qs, u"erase"_qs,
                                    u"continue"_qs};

// Runs one of Operations as the player meets it from the menu, the title
// screen or the mission's end, answering Yes
// (to the offer to write a failed ranking entry again too) and giving a name; a
// ranking entry with TurnCount 1, which enters first.
inline void RunOperation(const QString& operation, GameState& state, FakeDialogs& dialogs,
                         const DataFiles& files) {
    dialogs.answers = {true};
    dialogs.promptAnswers = {u"新記録"_qs};
    if (operation == u"save") SaveGameFromMenu(state, dialogs, files);
    if (operation == u"enter") {
        state.TurnCount = 1;
        EnterRankingAtMissionEnd(state, dialogs, files);
    }
    if (operation == u"reset") ResetRankingFromMenu(state, dialogs, files);
    if (operation == u"erase") EraseSavedGameFromMenu(state, dialogs, files);
    if (operation == u"continue") ContinueSavedGame(state, dialogs, files);
}

// Runs work on a thread of its own and waits at most ms for it. When it has not
// finished by then (it hangs on opening the FIFO at fifo), the FIFO is opened
// for writing, which lets the open return, and false is returned.
inline bool FinishesWithin(int ms, const QString& fifo, const std::function<void()>& work) {
    std::packaged_task<void()> task(work);
    std::future<void> done = task.get_future();
    std::thread thread(std::move(task));
    const bool finished = done.wait_for(std::chrono::milliseconds(ms)) == std::future_status::ready;
    while (done.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
        const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) ::close(fd);
    }
    thread.join();
    return finished;
}
