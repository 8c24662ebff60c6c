// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "story/GameFlow.h"
#include "story/PlayerFiles.h"
#include "story/StoryTexts.h"

// The completion runs on the main screen with its own pauses; what the player
// clicks meanwhile is dropped (see playing()), so nothing runs inside it. The
// close box is remembered instead (MayCloseWindow).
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
        view_.setDialogueLine(GameView::Line::Main, *ranking);
    view_.paintNow();
    // A close asked for up to here ends the game now that the entry is stored; one
    // asked for later waits with the other input and closes the story screen.
    if (closeRequested_) {
        completing_ = false;
        view_.quit();
        return;
    }
    view_.wait(3);

    const StoryStepText& ending = StoryStepAt(EndingStep);
    view_.showPicture(GameView::Picture::Story, ending.picture);
    view_.setDialogueLine(GameView::Line::Story, QString());
    state_.StoryStep = EndingStep;
    state_.DialogueText = ending.text;
    ShowDialogue();
    SwitchScreen(GameView::Screen::Main, GameView::Screen::Story, GameView::Focus::None);
    readingStart_ = EndingStep;
    storyBack_ = 0;
    completing_ = false;
    ShowStoryHint();
}
