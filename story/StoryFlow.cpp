// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/ClockRules.h"
#include "model/WorldGeneration.h"
#include "storage/RankingFile.h"
#include "story/GameFlow.h"
#include "story/Messages.h"
#include "story/StoryTexts.h"

// The story takes input only while its screen is up: not at the title, not
// during play (a key or click queued for it while play began must not move the
// story on), not while the mission's completion runs.
bool GameFlow::onStory() const {
    return gameBegun_ && state_.StoryStep != PlayStep && state_.StoryStep < FinalStep &&
           !completing_;
}

void GameFlow::AdvanceStory() {
    if (!onStory()) return;
    if (skipping_) {
        StopSkip();
        return;
    }
    if (storyBack_ > 0) {
        LeaveStoryHistory();
        return;
    }
    StepStory();
}

// A step counts as read once the player has moved on from it. Step 0 opens
// every new game and is not kept: whoever has read step 1 has read it.
bool GameFlow::readBefore(int step) const {
    return settings_->seen(step == 0 ? 1 : step);
}

void GameFlow::StepStory() {
    const int from = state_.StoryStep;
    if (from >= 1 && !settings().seen(from)) {
        settings().markSeen(from);
        readingUnsaved_ = true;
    }
    if (from == FinalStep - 1) {
        ReturnToTitle();
        return;
    }
    ++state_.StoryStep;
    StoryScript();
    if (state_.StoryStep == PlayStep) {
        HandOverToPlay();
        return;
    }
    view_.showPicture(GameView::Picture::Story, state_.EventImageKey);
    // A skip runs past steps faster than they can be heard: only where it stops is said.
    ShowDialogue(skipping_ ? GameView::Speech::Silent : GameView::Speech::Spoken);
    skippedSilently_ = skipping_;
    ShowStoryHint();
}

void GameFlow::StoryScript() {
    if (state_.StoryStep == PlayStep) {
        // The progress line goes straight to the story screen, which stays up;
        // its blocks are not read out, the greeting of play follows at once.
        GeneratePeople(state_, random_, [this](const QString& line) {
            view_.setDialogueLine(GameView::Line::Story, line, GameView::Speech::Silent);
        });
        return;
    }
    if (state_.StoryStep >= FinalStep) return;
    const StoryStepText& step = StoryStepAt(state_.StoryStep);
    if (!step.picture.isEmpty()) state_.EventImageKey = step.picture;
    state_.DialogueText = step.text;
}

void GameFlow::HandOverToPlay() {
    StopSkip();
    ShowStoryHint();
    // Written once play shows: the wait for the disk is no part of its first frame.
    view_.afterFrame([this] { SaveReading(); });
    const int hour = CurrentHour(clock_);
    view_.showPicture(GameView::Picture::Place, PlacePictureKey(state_.CurrentPlace, hour));
    FillMainScreenForPlay();
    // The keyboard lies on サーチ, as after continuing a saved game.
    SwitchScreen(GameView::Screen::Story, GameView::Screen::Main, GameView::Focus::Search);
    CountPar(PlayRecord::Start::NewGame);
}

// After the end mark the game goes back to its title, where the result and
// the ranking stand, and a new game (or the saved one) can begin.
void GameFlow::ReturnToTitle() {
    StopSkip();
    state_.StoryStep = FinalStep;
    gameBegun_ = false;
    ShowStoryHint();
    SaveReading();
    view_.setTitleRanking(TitleRankingText(state_, record_.result()));
    SwitchScreen(GameView::Screen::Story, GameView::Screen::Title, GameView::Focus::TitleRanking);
}

void GameFlow::CountPar(PlayRecord::Start start) {
    record_.begin(start, state_.PersonTable);
    view_.inIdleTurns([this, game = record_.game()] {
        if (game != record_.game()) return true;  // another game has begun since
        if (!record_.searchSome()) return false;
        if (screen_ == GameView::Screen::Title && state_.StoryStep == FinalStep) {
            const PlayResult result = record_.result();
            view_.setTitleRanking(TitleRankingText(state_, result));
            view_.say(TitleResultLine(state_, result));
        }
        return true;
    });
}

void GameFlow::SaveReading() {
    if (!readingUnsaved_) return;
    readingUnsaved_ = false;
    settings().save();
}

// Skipping moves on from a step read before, never into play or past the end mark.
bool GameFlow::maySkipOn() const {
    const int next = state_.StoryStep + 1;
    return onStory() && storyBack_ == 0 && readBefore(state_.StoryStep) && next != PlayStep &&
           next < FinalStep;
}

void GameFlow::HoldSkip(bool held) {
    if (held)
        StartSkip();
    else
        StopSkip();
}

void GameFlow::ToggleSkip() {
    if (skipping_)
        StopSkip();
    else
        StartSkip();
}

void GameFlow::StartSkip() {
    if (skipping_ || !onStory()) return;
    if (storyBack_ > 0) LeaveStoryHistory();
    if (!maySkipOn()) return;
    skipping_ = true;
    view_.runSkipTimer(true);
    ShowStoryHint();
}

void GameFlow::StopSkip() {
    if (!skipping_) return;
    skipping_ = false;
    view_.runSkipTimer(false);
    if (skippedSilently_) view_.say(state_.DialogueText);
    skippedSilently_ = false;
    ShowStoryHint();
}

void GameFlow::SkipStep() {
    if (!skipping_) return;
    if (maySkipOn()) StepStory();
    // Stopped where the player has something to do: the timer ends with the step.
    if (!maySkipOn()) StopSkip();
}

// The note by the story's box: how to skip, once the player has read the step
// on show before; that the skip runs; that an earlier step shows.
void GameFlow::ShowStoryHint() {
    QString hint;
    if (onStory()) {
        if (storyBack_ > 0)
            hint = StoryHistoryHint;
        else if (skipping_)
            hint = SkippingHint;
        else if (maySkipOn())
            hint = SkipHint;
    }
    if (hint == storyHint_) return;
    storyHint_ = hint;
    view_.setStoryHint(hint);
    if (hint == SkipHint && !hintSaid_) {
        hintSaid_ = true;
        view_.say(hint);
    }
}

// The picture a step shows: its own, or the last one named before it in this reading.
QString GameFlow::StoryPicture(int step) const {
    for (int s = step; s > readingStart_; --s)
        if (!StoryStepAt(s).picture.isEmpty()) return StoryStepAt(s).picture;
    return StoryStepAt(readingStart_).picture;
}

void GameFlow::ShowStoryPage(int step) {
    view_.showPicture(GameView::Picture::Story, StoryPicture(step));
    view_.setDialogueLine(GameView::Line::Story, StoryStepAt(step).text, GameView::Speech::Spoken);
}

void GameFlow::HistoryBack() {
    if (playing()) {
        lines_.back();
        return;
    }
    if (!onStory()) return;
    StopSkip();
    const int step = state_.StoryStep - storyBack_ - 1;
    if (step < readingStart_) return;
    if (storyBack_ == 0) view_.setLineLook(GameView::Line::Story, GameView::LineLook::History);
    ++storyBack_;
    ShowStoryPage(step);
    ShowStoryHint();
}

void GameFlow::HistoryForward() {
    if (playing()) {
        lines_.forward();
        return;
    }
    if (!onStory() || storyBack_ == 0) return;
    if (storyBack_ == 1) {
        LeaveStoryHistory();
        return;
    }
    --storyBack_;
    ShowStoryPage(state_.StoryStep - storyBack_);
}

// Back where the story stands: its step, its picture, as they were.
void GameFlow::LeaveStoryHistory() {
    storyBack_ = 0;
    view_.setLineLook(GameView::Line::Story, GameView::LineLook::Present);
    view_.showPicture(GameView::Picture::Story, StoryPicture(state_.StoryStep));
    ShowDialogue();
    ShowStoryHint();
}
