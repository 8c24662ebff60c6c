// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include "model/GameState.h"
#include "storage/DataFiles.h"
#include "storage/PlayerSettings.h"
#include "story/DialogueHistory.h"
#include "story/GameView.h"
#include "story/Messages.h"
#include "story/PlayRecord.h"
#include "story/StoryReading.h"
#include "story/TitleFlow.h"

class Clock;
class Dialogs;
struct TimeOfDay;
class RandomSource;

// The flow of one run, from the title to the end of the story: every action
// of the player as a handler that reads and writes GameState, applies the
// rules and tells the view what to show. The screens route their events here.
// The title screen (title()) and the reading of the story on its screen
// (reading()) are rooms of their own.
//
// Input is taken only where it belongs: the title's buttons until a game has
// begun, the story while the story screen is up, play actions during play, and
// nothing on the main screen while the mission's completion runs (a click or a
// menu choice queued during its waits is dropped, not run half-way through it).
class GameFlow {
  public:
    GameFlow(GameState& state, GameView& view, Clock& clock, RandomSource& random, Dialogs& dialogs,
             DataFiles files = DataFiles());

    // Title screen: start-up, the title's frames, a new or the saved game.
    TitleFlow& title() { return title_; }

    // Story screen: the click or Enter that reads on (on the end mark, back to
    // the title with the ranking), the skip through what the player read in an
    // earlier game (Ctrl held, or Tab; one step each firing of the view's skip
    // timer), and the steps read, kept in the player's settings.
    StoryReading& reading() { return reading_; }

    // Page Up or the wheel: on the story screen the earlier steps of this
    // reading, during play the main screen's earlier lines; Page Down returns
    // towards the present. Neither moves the story on nor costs a turn.
    void HistoryBack();
    void HistoryForward();

    // Main screen.
    void MoveToPlace(int place);
    void SearchPlace();
    void OpenPersonalData();
    void NextSaying();
    void ShowRanking();
    void ResetRanking();
    void SaveGame();
    void EraseSavedGame();
    // Ends the game; asks first when turns were played since the game was last
    // saved or continued.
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
    void ShowDialogue(GameView::Speech speech = GameView::Speech::Spoken);

    // Whether the mission's completion is running (its waits let events through).
    bool completing() const { return completing_; }
    // The par of the game in play and the player's averagings, for the title.
    const PlayRecord& record() const { return record_; }

    // The main screen's clock, run every second or so: shows the time of day and,
    // when play has entered another slot since the player last saw the main
    // screen, has the cat say so there (people may have moved).
    void ClockTick();

    // The player closes the game's window: true when it may close now. During
    // play with unsaved turns the player is asked first, as by QuitGame. During
    // the mission's completion the window stays, and the game ends as soon as the
    // ranking entry is stored.
    bool MayCloseWindow();

    // The player's settings (scale, steps read): kept in memory unless the
    // program hands in the ones of its settings file.
    void useSettings(PlayerSettings& settings) { reading_.useSettings(settings); }
    PlayerSettings& settings() { return reading_.settings(); }

  private:
    // From the title: a new game's opening on the story screen, or the saved
    // game's play on the main screen.
    void OpenStory();
    void PlayContinuedGame();
    void ReturnToTitle();
    // Play begins: the par is searched for in idle turns, and shown on the
    // title if the ending brought it back before the par was known.
    void CountPar(PlayRecord::Start start);
    void HandOverToPlay();
    void FillMainScreenForPlay();
    void FillMainStatus();
    void ShowPersonalData();
    void CompleteMission();
    // Ends the game when the player closed the window during the completion.
    bool QuitIfCloseRequested();
    void ShowClock(const TimeOfDay& now);
    // Switches the view and remembers which screen now shows.
    void SwitchScreen(GameView::Screen from, GameView::Screen to, GameView::Focus focus);
    bool playing() const;
    bool unsavedTurns() const { return state_.TurnCount != savedTurns_; }
    QString StockName() const;

    GameState& state_;
    // Every view call passes through it, so the main screen's lines are kept.
    DialogueHistory lines_;
    GameView& view_;
    Clock& clock_;
    RandomSource& random_;
    Dialogs& dialogs_;
    DataFiles files_;
    TitleFlow title_;
    StoryReading reading_;
    bool completing_ = false;
    GameView::Screen screen_ = GameView::Screen::Title;
    // The slot the player last saw on the main screen; -1 before play.
    int slotSeen_ = -1;
    QString clockShown_;
    // TurnCount when the game was last saved or continued (a new game: 0).
    int savedTurns_ = 0;
    // A close asked for during the mission's completion, honoured once the
    // ranking entry is stored.
    bool closeRequested_ = false;
    PlayRecord record_;
};
