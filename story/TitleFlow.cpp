// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "story/TitleFlow.h"

#include <array>

#include "model/GameState.h"
#include "story/Dialogs.h"
#include "story/GameView.h"
#include "story/Messages.h"
#include "story/PlayerFiles.h"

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

TitleFlow::TitleFlow(GameState& state, GameView& view, Dialogs& dialogs, RandomSource& random,
                     const DataFiles& files)
    : state_(state), view_(view), dialogs_(dialogs), random_(random), files_(files), lock_(files) {}

bool TitleFlow::StartUp() {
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
    animationStep_ = FirstTitleStep;
    view_.showPicture(GameView::Picture::TitleFrame, FirstTitleFrame);
    return true;
}

void TitleFlow::AnimateTitle() {
    if (animationStep_ < 1 || animationStep_ >= int(TitleFrames.size())) return;
    const TitleFrame& frame = TitleFrames[animationStep_];
    view_.showPicture(GameView::Picture::TitleFrame, TitleFrameKey(frame.frame));
    animationStep_ = frame.nextStep;
    if (frame.interval) view_.setTitleTimerInterval(frame.interval);
}

void TitleFlow::StartNewGame() {
    if (begun_) return;
    begun_ = true;
    ResetForNewGame(state_, random_);
    begins_.story();
}

void TitleFlow::ContinueGame() {
    if (begun_) return;
    if (!ContinueSavedGame(state_, dialogs_, files_)) return;
    begun_ = true;
    begins_.play();
}
