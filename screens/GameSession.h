// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// moc cannot read Japanese names: files with Q_OBJECT may include this header.
#ifndef Q_MOC_RUN

#include "model/GameState.h"
#include "screens/ScreenView.h"
#include "screens/Screens.h"
#include "storage/DataFiles.h"
#include "story/GameFlow.h"

class Clock;
class Dialogs;
class PlayerSettings;
class RandomSource;

// One run of the game: owns the state, the five screens and the flow, and
// routes every click, key, pick, menu choice and timer firing to the flow,
// connecting each screen as it is built.
// The app hands in the real clock and random source; tests hand in fakes,
// and may replace the modal boxes, the folder of the data files and the
// player's settings (in memory when none are given).
class GameSession {
  public:
    GameSession(Clock& clock, RandomSource& random, Dialogs* dialogs = nullptr,
                DataFiles files = DataFiles(), PlayerSettings* settings = nullptr);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Reads the ranking and opens the game's window on the title, centred on the
    // desktop. False when another copy of the game uses the data folder (the player
    // has been told).
    bool Start();

    GameState& state() { return state_; }
    Screens& screens() { return screens_; }
    GameFlow& flow() { return flow_; }
    PlayerSettings& settings() { return flow_.settings(); }

    // Remembers the window's scale one step up or down (0: the desktop's own) for
    // the next start, and tells the player so.
    void ChangeScale(int direction);

    // How to play over the page that shows (the title's button, the menu, F1).
    void ShowHelp();

  private:
    // Each screen's clicks, keys and timers to the flow (Routing.cpp).
    void connectTitle(Formタイトル画面& title);
    void connectStory(Formイベント画面& story);
    void connectMain(Formメイン画面& main);
    void connectAveraging(Form平均化画面& averaging);
    void connectPersonalData(Form情報画面& personal);
    // Wheel notches up look back, down return.
    void turnHistory(int notches);

    GameState state_;
    Screens screens_;
    ScreenView view_;
    Dialogs& dialogs_;
    // Where a game to continue would be (before flow_, which takes the files).
    QString savedGamePath_;
    GameFlow flow_;
};

#endif  // Q_MOC_RUN
