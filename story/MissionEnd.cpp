// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "story/GameFlow.h"
#include "story/PlayerFiles.h"
#include "story/StoryTexts.h"

// The completion runs on the main screen with its own pauses; what the player
// clicks meanwhile is dropped (see playing()), so nothing runs inside it. The
// pauses let the window's events run, so a screen reader hears what shows; the
// close box is remembered (MayCloseWindow) and ends the game as soon as the
// ranking entry is stored or turned down, the name prompt included.
void GameFlow::CompleteMission() {
    completing_ = true;
    SwitchScreen(GameView::Screen::Averaging, GameView::Screen::Main, GameView::Focus::Search);
    view_.paintNow();
    view_.wait(1);

    state_.DialogueText = MissionCompleteMessage;
    ShowDialogue();
    view_.paintNow();
    view_.wait(2);

    if (const auto ranking = EnterRankingAtMissionEnd(state_, dialogs_, files_))
        view_.setDialogueLine(GameView::Line::Main, *ranking, GameView::Speech::Spoken);
    view_.paintNow();
    if (QuitIfCloseRequested()) return;
    view_.wait(3);
    if (QuitIfCloseRequested()) return;

    const StoryStepText& ending = StoryStepAt(EndingStep);
    view_.showPicture(GameView::Picture::Story, ending.picture);
    view_.setDialogueLine(GameView::Line::Story, QString(), GameView::Speech::Silent);
    state_.StoryStep = EndingStep;
    state_.DialogueText = ending.text;
    ShowDialogue();
    SwitchScreen(GameView::Screen::Main, GameView::Screen::Story, GameView::Focus::None);
    completing_ = false;
    reading_.Begin(EndingStep);
}

bool GameFlow::QuitIfCloseRequested() {
    if (!closeRequested_) return false;
    completing_ = false;
    view_.quit();
    return true;
}
