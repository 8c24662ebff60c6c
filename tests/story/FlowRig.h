// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTemporaryDir>
#include <QTest>

#include "model/RandomSource.h"
#include "model/WorldGeneration.h"
#include "storage/DataFiles.h"
#include "storage/RankingFile.h"
#include "storage/SavedGameFile.h"
#include "story/GameFlow.h"
#include "support/FakeClock.h"
#include "support/FakeDialogs.h"
#include "support/FakeView.h"
#include "support/WorldChecks.h"

using Screen = GameView::Screen;
using Status = GameView::Status;
using Focus = GameView::Focus;

// The flow's random source: numbers a test queues come first, at any moment of
// the game, then a seeded stream.
struct QueuedRandom final : RandomSource {
    QList<double> queue;
    SeededRandom seeded{7};
    double next() override { return queue.isEmpty() ? seeded.next() : queue.takeFirst(); }
};

// One run of the flow with fakes for every seam and the data files in a
// fresh temporary directory.
struct FlowRig {
    QTemporaryDir dir;
    DataFiles files{QDir(dir.path())};
    GameState state;
    FakeView view;
    FakeClock clock;
    QueuedRandom random;
    FakeDialogs dialogs;
    GameFlow flow{state, view, clock, random, dialogs, files};

    // From start-up through the whole opening to the first moment of play.
    void beginPlay() {
        flow.title().StartUp();
        flow.title().StartNewGame();
        while (state.StoryStep != PlayStep) flow.reading().Advance();
    }
};

// What an action could change in a state, for checks that it changed nothing.
inline auto Snapshot(const GameState& s) {
    return std::tuple(SavedGame(s), s.DialogueText, s.EventImageKey, s.SavedGameFlag,
                      s.RankingTable);
}

// Every trait of every person at 50, counters to match: nobody is left to fix.
inline void BalanceEveryone(GameState& state) {
    for (auto& person : state.PersonTable) person.traits.fill(BalancedValue);
    RecountFixesLeft(state);
}

// A state in play, saved to files: what "つづきから" then finds.
inline GameState SavedGameIn(const DataFiles& files, const QString& place, PersonId stocked,
                             int turns) {
    GameState game;
    SeededRandom random(21);
    ResetForNewGame(game, random);
    GeneratePeople(game, random);
    game.StoryStep = PlayStep;
    game.CurrentPlace = *PlaceIndex(place);
    game.StockedPerson = stocked;
    game.TurnCount = turns;
    game.RankingTable = DefaultRanking();
    if (SaveGame(game, files).result != WriteOutcome::Result::Written)
        qFatal("the test's saved game was not written");
    return game;
}
