// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/ClockRules.h"
#include "story/GameFlow.h"

void GameFlow::ShowClock(const TimeOfDay& now) {
    const QString text = ClockText(now);
    if (text == clockShown_) return;
    clockShown_ = text;
    view_.setStatus(GameView::Status::Clock, text);
}

void GameFlow::ClockTick() {
    if (state_.StoryStep != PlayStep) return;
    const TimeOfDay now = CurrentTimeOfDay(clock_);
    ShowClock(now);
    // Said on the main screen only, so the player reads it where the people are
    // looked for; a change seen elsewhere is said on the way back.
    const int slot = now.slot();
    if (!playing() || screen_ != GameView::Screen::Main || slot == slotSeen_) return;
    slotSeen_ = slot;
    state_.DialogueText = SlotChangedSaying(slot);
    ShowDialogue();
}
