// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "story/GameFlow.h"

#include <utility>

#include "model/ClockRules.h"

// lines_ is declared before view_, so the history exists when view_ is bound to it; every later
// member, title_ and reading_ included, then talks to the view through the history.
GameFlow::GameFlow(GameState& state, GameView& view, Clock& clock, RandomSource& random,
                   Dialogs& dialogs, DataFiles files)
    : state_(state),
      lines_(view),
      view_(lines_),
      clock_(clock),
      random_(random),
      dialogs_(dialogs),
      files_(std::move(files)),
      title_(state_, view_, dialogs_, random_, files_),
      reading_(state_, view_) {
    // Beginning a new game opens the story; continuing plays the saved game.
    title_.whenBegun({[this] { OpenStory(); }, [this] { PlayContinuedGame(); }});
    // A reading ends by handing over to play, or by going back to the title.
    reading_.whenEnded({[this] { HandOverToPlay(); }, [this] { ReturnToTitle(); }});
}

void GameFlow::ShowDialogue(GameView::Speech speech) {
    const auto line = state_.StoryStep == PlayStep ? GameView::Line::Main : GameView::Line::Story;
    view_.setDialogueLine(line, state_.DialogueText, speech);
}

bool GameFlow::playing() const {
    // False while the completion runs, so every play handler that checks it ignores input queued
    // during its waits.
    return state_.StoryStep == PlayStep && !completing_;
}

QString GameFlow::StockName() const {
    const PersonId stocked = state_.StockedPerson;
    // NoValueText fills the stock status when nobody is stocked.
    return stocked ? state_.PersonTable[*stocked].name : NoValueText;
}

void GameFlow::SwitchScreen(GameView::Screen from, GameView::Screen to, GameView::Focus focus) {
    view_.switchScreen(from, to, focus);
    // ClockTick reads screen_ to announce a slot change only on the main screen.
    screen_ = to;
}

// The main screen as play begins, new or continued: every status value, the
// time of day, the greeting in the dialogue line.
void GameFlow::FillMainScreenForPlay() {
    view_.setDialogueLine(GameView::Line::Main, QString(), GameView::Speech::Silent);
    const TimeOfDay now = CurrentTimeOfDay(clock_);
    // Recorded now, so ClockTick does not announce the slot that play begins in.
    slotSeen_ = now.slot();
    ShowClock(now);
    view_.setStatus(GameView::Status::Place, PlaceNames()[state_.CurrentPlace]);
    FillMainStatus();
    state_.DialogueText = Greeting;
    ShowDialogue();
}

// The status values that every return to the main screen refreshes.
void GameFlow::FillMainStatus() {
    view_.setStatus(GameView::Status::Stock, StockName());
    view_.setStatus(GameView::Status::PersonsLeft, QString::number(state_.PersonsLeft));
    view_.setStatus(GameView::Status::ItemsLeft, QString::number(state_.ItemsLeft));
    view_.setStatus(GameView::Status::Turns, QString::number(state_.TurnCount));
}
