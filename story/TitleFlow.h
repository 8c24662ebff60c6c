// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

#include "storage/DataFiles.h"
#include "storage/FolderLock.h"

class Dialogs;
class GameView;
class RandomSource;
struct GameState;

// The title screen: the start of a run (the data folder's lock, the ranking
// read), the title brightening, and the two ways into a game: a new one
// (はじめから), whose state it makes, or the saved one (つづきから), which it
// reads. What follows either, on another screen, the flow around it carries out.
//
// Its buttons are taken until a game has begun, and again once that game has
// come back to the title.
class TitleFlow {
  public:
    // What follows the title, which the flow around it carries out.
    struct Begins {
        std::function<void()> story;  // a new game, reset: the opening
        std::function<void()> play;   // the saved game, now in the state: play
    };

    TitleFlow(GameState& state, GameView& view, Dialogs& dialogs, RandomSource& random,
              const DataFiles& files);
    void whenBegun(Begins begins) { begins_ = std::move(begins); }

    // The folder's lock, the ranking file, then the first title frame. False,
    // after telling the player, when another copy of the game uses the folder:
    // the program then ends without writing anything. When no lock can be had
    // in a folder it can write to, the player is told and the game goes on.
    bool StartUp();
    // Each firing of the title's timer: the next frame, until the title rests.
    void AnimateTitle();
    int animationStep() const { return animationStep_; }
    void StartNewGame();
    void ContinueGame();
    // The game has come back to the title: a new game, or the saved one, may begin.
    void Reopen() { begun_ = false; }

  private:
    GameState& state_;
    GameView& view_;
    Dialogs& dialogs_;
    RandomSource& random_;
    const DataFiles& files_;
    FolderLock lock_;
    int animationStep_ = 0;
    bool begun_ = false;
    Begins begins_;
};
