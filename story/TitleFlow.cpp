// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <array>

#include "model/ClockRules.h"
#include "story/Dialogs.h"
#include "story/GameFlow.h"
#include "story/PlayerFiles.h"
#include "story/StoryTexts.h"

namespace {

// The title brightens over four firings of its timer, then rests on frame 4.
struct TitleFrame {
    int frame;  // of the title's frames; 0: none
    int nextStep;
    int interval;  // 0: the timer keeps its interval
};
constexpr int FirstTitleStep = 1;
// Indexed by the step before the firing, 1..5.
constexpr std::array<TitleFrame, 6> TitleFrames{{
    {0, FirstTitleStep, 0},
    {2, 2, 0},
    {3, 3, 0},
    {4, 4, 0},
    {5, 5, 700},
    {4, 5, 0},
}};

}  // namespace

bool GameFlow::StartUp() {
    switch (lock_.take()) {
        case FolderLock::Outcome::InUse:
            dialogs_.message(FolderInUseMessage(files_));
            return false;
        case FolderLock::Outcome::HeldByAnother:
            dialogs_.message(FolderHeldByAnotherMessage(files_, lock_.holder()));
            return false;
        case FolderLock::Outcome::Unavailable:
            // Told before anything is written; a folder the game cannot write to
            // needs no lock.
            if (lock_.folderWritable()) dialogs_.message(FolderLockUnavailableMessage(files_));
            break;
        case FolderLock::Outcome::Held:
            break;
    }
    StartUpRanking(state_, dialogs_, files_);
    titleAnimationStep_ = FirstTitleStep;
    view_.showPicture(GameView::Picture::TitleFrame, FirstTitleFrame);
    return true;
}

void GameFlow::AnimateTitle() {
    if (titleAnimationStep_ < 1 || titleAnimationStep_ >= int(TitleFrames.size())) return;
    const TitleFrame& frame = TitleFrames[titleAnimationStep_];
    view_.showPicture(GameView::Picture::TitleFrame, TitleFrameKey(frame.frame));
    titleAnimationStep_ = frame.nextStep;
    if (frame.interval) view_.setTitleTimerInterval(frame.interval);
}

void GameFlow::StartNewGame() {
    if (gameBegun_) return;
    gameBegun_ = true;
    ResetForNewGame(state_, random_);
    savedTurns_ = 0;
    lines_.clear();
    const StoryStepText& opening = StoryStepAt(0);
    view_.showPicture(GameView::Picture::Story, opening.picture);
    SwitchScreen(GameView::Screen::Title, GameView::Screen::Story, GameView::Focus::None);
    state_.DialogueText = opening.text;
    ShowDialogue();
    reading_.Begin(0);
}

void GameFlow::ContinueGame() {
    if (gameBegun_) return;
    if (!ContinueSavedGame(state_, dialogs_, files_)) return;
    gameBegun_ = true;
    savedTurns_ = state_.TurnCount;
    lines_.clear();
    const QString picture = PlacePictureKey(state_.CurrentPlace, CurrentHour(clock_));
    FillMainScreenForPlay();
    view_.showPicture(GameView::Picture::Place, picture);
    SwitchScreen(GameView::Screen::Title, GameView::Screen::Main, GameView::Focus::Search);
    CountPar(PlayRecord::Start::SavedGame);
}
