// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/ClockRules.h"
#include "model/WorldGeneration.h"
#include "story/GameFlow.h"
#include "story/StoryTexts.h"

void GameFlow::AdvanceStory() {
    // The story screen is hidden during play: a key or click queued for it
    // while play began must not move the story on.
    if (!gameBegun_ || state_.StoryStep == PlayStep) return;
    if (state_.StoryStep < FinalStep) ++state_.StoryStep;
    StoryScript();
    if (state_.StoryStep == PlayStep) {
        HandOverToPlay();
        return;
    }
    view_.showPicture(GameView::Picture::Story, state_.EventImageKey);
    if (state_.StoryStep < FinalStep) ShowDialogue();
}

void GameFlow::StoryScript() {
    if (state_.StoryStep == PlayStep) {
        // The progress line goes straight to the story screen, which stays up.
        GeneratePeople(state_, random_, [this](const QString& line) {
            view_.setDialogueLine(GameView::Line::Story, line);
        });
        return;
    }
    if (state_.StoryStep >= FinalStep) return;
    const StoryStepText& step = StoryStepAt(state_.StoryStep);
    if (!step.picture.isEmpty()) state_.EventImageKey = step.picture;
    state_.DialogueText = step.text;
}

void GameFlow::HandOverToPlay() {
    const int hour = CurrentHour(clock_);
    view_.showPicture(GameView::Picture::Place, PlacePictureKey(state_.CurrentPlace, hour));
    FillMainScreenForPlay();
    // The keyboard lies on サーチ, as after continuing a saved game.
    SwitchScreen(GameView::Screen::Story, GameView::Screen::Main, GameView::Focus::Search);
}
