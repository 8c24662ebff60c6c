// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include "model/GameState.h"
#include "storage/DataFiles.h"
#include "storage/FolderLock.h"
#include "storage/PlayerSettings.h"
#include "story/GameView.h"
#include "story/Messages.h"

class Clock;
class Dialogs;
class RandomSource;

// The flow of one run, from the title to the end of the story: every action
// of the player as a handler that reads and writes GameState, applies the
// rules and tells the view what to show. The screens route their events here.
//
// Input is taken only where it belongs: the title's buttons until a game has
// begun, the story while the story screen is up, play actions during play, and
// nothing on the main screen while the mission's completion runs (a click or a
// menu choice queued during its waits is dropped, not run half-way through it).
class GameFlow {
  public:
    GameFlow(GameState& state, GameView& view, Clock& clock, RandomSource& random, Dialogs& dialogs,
             DataFiles files = DataFiles());

    // Title screen.
    // The folder's lock, the ranking file, then the first title frame. False,
    // after telling the player, when another copy of the game uses the folder:
    // the program then ends without writing anything. When no lock can be had
    // in a folder it can write to, the player is told and the game goes on.
    bool StartUp();
    void AnimateTitle();
    void StartNewGame();
    void ContinueGame();
    int titleAnimationStep() const { return titleAnimationStep_; }

    // Story screen: a click, or Enter.
    void AdvanceStory();

    // Main screen.
    void MoveToPlace(const QString& place);
    void SearchPlace();
    void OpenPersonalData();
    void NextSaying();
    void ShowRanking();
    void ResetRanking();
    void SaveGame();
    void EraseSavedGame();
    void QuitGame();

    // Averaging screen.
    void StockFacingPerson();
    void ReleaseStock();
    void AverageTraitButton(int trait);
    void ReturnToMainScreen();

    // Personal-data screen.
    void NextPerson();
    void PreviousPerson();
    void BackFromPersonalData();

    // Puts DialogueText into the dialogue line that StoryStep selects: the main
    // screen's during play, the story screen's otherwise.
    void ShowDialogue();

    // Whether the mission's completion is running (its waits let events through).
    bool completing() const { return completing_; }

    // The player's settings (scale, steps read): kept in memory unless the
    // program hands in the ones of its settings file.
    void useSettings(PlayerSettings& settings) { settings_ = &settings; }
    PlayerSettings& settings() { return *settings_; }

  private:
    void StoryScript();
    void HandOverToPlay();
    void FillMainScreenForPlay();
    void FillMainStatus();
    void ShowPersonalData();
    void CompleteMission();
    bool playing() const;
    QString StockName() const;

    GameState& state_;
    GameView& view_;
    Clock& clock_;
    RandomSource& random_;
    Dialogs& dialogs_;
    DataFiles files_;
    FolderLock lock_;
    PlayerSettings ownSettings_;
    PlayerSettings* settings_ = &ownSettings_;
    int titleAnimationStep_ = 0;
    bool gameBegun_ = false;
    bool completing_ = false;
};
