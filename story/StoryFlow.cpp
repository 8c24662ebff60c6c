// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/ClockRules.h"
#include "model/WorldGeneration.h"
#include "storage/RankingFile.h"
#include "story/GameFlow.h"
#include "story/Messages.h"
#include "story/StoryTexts.h"

// はじめから: the opening's first step on the story screen, read from the start.
void GameFlow::OpenStory() {
    savedTurns_ = 0;
    lines_.clear();
    const StoryStepText& opening = StoryStepAt(0);
    view_.showPicture(GameView::Picture::Story, opening.picture);
    SwitchScreen(GameView::Screen::Title, GameView::Screen::Story, GameView::Focus::None);
    state_.DialogueText = opening.text;
    ShowDialogue();
    reading_.Begin(0);
}

// つづきから: play goes on where the saved game left it.
void GameFlow::PlayContinuedGame() {
    savedTurns_ = state_.TurnCount;
    lines_.clear();
    const QString picture = PlacePictureKey(state_.CurrentPlace, CurrentHour(clock_));
    FillMainScreenForPlay();
    view_.showPicture(GameView::Picture::Place, picture);
    SwitchScreen(GameView::Screen::Title, GameView::Screen::Main, GameView::Focus::Search);
    CountPar(PlayRecord::Start::SavedGame);
}

// The step after the opening's last: the town is made, and play begins.
void GameFlow::HandOverToPlay() {
    // The progress line goes straight to the story screen, which stays up;
    // its blocks are not read out, the greeting of play follows at once.
    GeneratePeople(state_, random_, [this](const QString& line) {
        view_.setDialogueLine(GameView::Line::Story, line, GameView::Speech::Silent);
    });
    reading_.Close();
    // Written once play shows: the wait for the disk is no part of its first frame.
    view_.afterFrame([this] { reading_.Save(); });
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
    state_.StoryStep = FinalStep;
    title_.Reopen();
    reading_.Close();
    reading_.Save();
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

void GameFlow::HistoryBack() {
    if (playing())
        lines_.back();
    else
        reading_.Back();
}

void GameFlow::HistoryForward() {
    if (playing())
        lines_.forward();
    else
        reading_.Forward();
}
