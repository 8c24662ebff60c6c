// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDir>
#include <QTemporaryDir>
#include <cstdint>
#include <memory>

#include "model/RandomSource.h"
#include "screens/GameSession.h"
#include "storage/DataFiles.h"
#include "storage/PlayerSettings.h"
#include "support/FakeClock.h"
#include "support/FakeDialogs.h"

// One run of the whole game on its real screens, as a window test wants it: a
// data folder of its own, a clock and boxes the test drives, a seeded random
// source, and the player's settings on a file of the test's choosing. Made afresh
// for each test function (reset), the session opened when the test is ready.
struct SessionRig {
    std::unique_ptr<QTemporaryDir> folder;
    FakeClock clock;
    std::unique_ptr<SeededRandom> random;
    FakeDialogs dialogs;
    std::unique_ptr<PlayerSettings> settings;
    std::unique_ptr<GameSession> session;

    // Closes any session and starts over with a new folder and the given seed.
    void reset(std::uint64_t seed) {
        close();
        folder = std::make_unique<QTemporaryDir>();
        clock = FakeClock();
        dialogs = FakeDialogs();
        random = std::make_unique<SeededRandom>(seed);
    }

    // A session on the folder; its settings in the file at settingsPath, or in
    // memory only when the path is empty. Not started.
    GameSession& open(const QString& settingsPath = QString()) {
        session.reset();
        settings = std::make_unique<PlayerSettings>(settingsPath);
        session = std::make_unique<GameSession>(clock, *random, &dialogs,
                                                DataFiles(QDir(folder->path())), settings.get());
        return *session;
    }

    // The session goes first: it keeps the steps read in the settings as it ends.
    void close() {
        session.reset();
        settings.reset();
    }
};
