// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "story/StoryReading.h"

#include "story/Messages.h"
#include "story/StoryTexts.h"

StoryReading::StoryReading(GameState& state, GameView& view) : state_(state), view_(view) {}

void StoryReading::Begin(int first) {
    open_ = true;
    start_ = first;
    back_ = 0;
    ShowHint();
}

void StoryReading::Close() {
    StopSkip();
    open_ = false;
    ShowHint();
}

// A key or click queued for the story while play began must not move it on.
bool StoryReading::open() const {
    return open_ && state_.StoryStep != PlayStep && state_.StoryStep < FinalStep;
}

void StoryReading::Advance() {
    if (!open()) return;
    if (skipping_) {
        StopSkip();
        return;
    }
    if (back_ > 0) {
        LeaveHistory();
        return;
    }
    Step();
}

// A step counts as read once the player has moved on from it. Step 0 opens
// every new game and is not kept: whoever has read step 1 has read it.
bool StoryReading::readBefore(int step) const {
    return settings_->seen(step == 0 ? 1 : step);
}

void StoryReading::Step() {
    const int from = state_.StoryStep;
    if (from >= 1 && !settings_->seen(from)) {
        settings_->markSeen(from);
        unsaved_ = true;
    }
    if (from == FinalStep - 1) {
        ends_.title();
        return;
    }
    ++state_.StoryStep;
    if (state_.StoryStep == PlayStep) {
        ends_.play();
        return;
    }
    Script();
    view_.showPicture(GameView::Picture::Story, state_.EventImageKey);
    // A skip runs past steps faster than they can be heard: only where it stops is said.
    ShowStep(skipping_ ? GameView::Speech::Silent : GameView::Speech::Spoken);
    skippedSilently_ = skipping_;
    ShowHint();
}

void StoryReading::Script() {
    const StoryStepText& step = StoryStepAt(state_.StoryStep);
    if (!step.picture.isEmpty()) state_.EventImageKey = step.picture;
    state_.DialogueText = step.text;
}

void StoryReading::ShowStep(GameView::Speech speech) {
    view_.setDialogueLine(GameView::Line::Story, state_.DialogueText, speech);
}

void StoryReading::Save() {
    if (!unsaved_) return;
    unsaved_ = false;
    settings_->save();
}

// Skipping moves on from a step read before, never into play or past the end mark.
bool StoryReading::maySkipOn() const {
    const int next = state_.StoryStep + 1;
    return open() && back_ == 0 && readBefore(state_.StoryStep) && next != PlayStep &&
           next < FinalStep;
}

void StoryReading::HoldSkip(bool held) {
    if (held)
        StartSkip();
    else
        StopSkip();
}

void StoryReading::ToggleSkip() {
    if (skipping_)
        StopSkip();
    else
        StartSkip();
}

void StoryReading::StartSkip() {
    if (skipping_ || !open()) return;
    if (back_ > 0) LeaveHistory();
    if (!maySkipOn()) return;
    skipping_ = true;
    view_.runSkipTimer(true);
    ShowHint();
}

void StoryReading::StopSkip() {
    if (!skipping_) return;
    skipping_ = false;
    view_.runSkipTimer(false);
    if (skippedSilently_) view_.say(state_.DialogueText);
    skippedSilently_ = false;
    ShowHint();
}

void StoryReading::SkipStep() {
    if (!skipping_) return;
    if (maySkipOn()) Step();
    // Stopped where the player has something to do: the timer ends with the step.
    if (!maySkipOn()) StopSkip();
}

// The note by the story's box: how to skip, once the player has read the step
// on show before; that the skip runs; that an earlier step shows.
void StoryReading::ShowHint() {
    QString hint;
    if (open()) {
        if (back_ > 0)
            hint = StoryHistoryHint;
        else if (skipping_)
            hint = SkippingHint;
        else if (maySkipOn())
            hint = SkipHint;
    }
    if (hint == hint_) return;
    hint_ = hint;
    view_.setStoryHint(hint);
    if (hint == SkipHint && !hintSaid_) {
        hintSaid_ = true;
        view_.say(hint);
    }
}

// The picture a step shows: its own, or the last one named before it in this reading.
QString StoryReading::Picture(int step) const {
    for (int s = step; s > start_; --s)
        if (!StoryStepAt(s).picture.isEmpty()) return StoryStepAt(s).picture;
    return StoryStepAt(start_).picture;
}

void StoryReading::ShowPage(int step) {
    view_.showPicture(GameView::Picture::Story, Picture(step));
    view_.setDialogueLine(GameView::Line::Story, StoryStepAt(step).text, GameView::Speech::Spoken);
}

void StoryReading::Back() {
    if (!open()) return;
    StopSkip();
    const int step = state_.StoryStep - back_ - 1;
    if (step < start_) return;
    if (back_ == 0) view_.setLineLook(GameView::Line::Story, GameView::LineLook::History);
    ++back_;
    ShowPage(step);
    ShowHint();
}

void StoryReading::Forward() {
    if (!open() || back_ == 0) return;
    if (back_ == 1) {
        LeaveHistory();
        return;
    }
    --back_;
    ShowPage(state_.StoryStep - back_);
}

// Back where the story stands: its step, its picture, as they were.
void StoryReading::LeaveHistory() {
    back_ = 0;
    view_.setLineLook(GameView::Line::Story, GameView::LineLook::Present);
    view_.showPicture(GameView::Picture::Story, Picture(state_.StoryStep));
    ShowStep(GameView::Speech::Spoken);
    ShowHint();
}
