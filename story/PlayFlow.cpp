// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/ClockRules.h"
#include "model/RandomSource.h"
#include "storage/RankingFile.h"
#include "story/Dialogs.h"
#include "story/GameFlow.h"
#include "story/PlayerFiles.h"
#include "story/StoryTexts.h"

void GameFlow::MoveToPlace(int place) {
    const std::optional<TownPlace> to = PlaceAt(place);
    // An unknown place number, or a move to the place the player already stands in, is ignored and
    // costs no turn.
    if (!playing() || !to || *to == state_.CurrentPlace) return;
    view_.setDialogueLine(GameView::Line::Main, QString(), GameView::Speech::Silent);
    const int hour = CurrentHour(clock_);
    // A closed place costs no turn either. The player stays put and hears that place's closed
    // answer.
    if (!IsOpen(*to, hour)) {
        state_.DialogueText = ClosedAnswer(*to);
        ShowDialogue();
        return;
    }
    view_.showPicture(GameView::Picture::Place, PlacePictureKey(*to, hour));
    state_.CurrentPlace = *to;
    view_.setStatus(GameView::Status::Place, PlaceNames()[*to]);
    // Only a move that happened counts a turn, and the turns status is refreshed from TurnCount
    // straight after.
    CountTurn(state_);
    view_.setStatus(GameView::Status::Turns, QString::number(state_.TurnCount));
    view_.setFocus(GameView::Focus::Search);
    view_.say(MovedMessage(*to));
}

void GameFlow::SearchPlace() {
    if (!playing()) return;
    const int slot = CurrentSlot(clock_);
    const TownPlace place = state_.CurrentPlace;
    // Only a state made by hand could leave the player somewhere unknown: nobody is there.
    const PersonId found = IsPlaceIndex(place) ? state_.PlaceSchedule[place][slot] : PersonId();
    // An empty place still costs a turn, unlike a closed one in MoveToPlace.
    if (!found) {
        state_.DialogueText = NobodyHereMessage;
        ShowDialogue();
        CountTurn(state_);
        view_.setStatus(GameView::Status::Turns, QString::number(state_.TurnCount));
        return;
    }
    state_.FacingPerson = found;
    const int person = *found;

    state_.MetList.meet(person);

    // metAt keeps, for each time slot, where this person was found; a later find in the same slot
    // overwrites it.
    state_.PersonTable[person].metAt[slot] = state_.CurrentPlace;
    CountTurn(state_);

    // The averaging screen shows the stocked person beside the one just found, or an empty stock
    // panel when none is stocked.
    if (state_.StockedPerson)
        view_.showPanel(GameView::Panel::Stock, state_.PersonTable[*state_.StockedPerson]);
    else
        view_.clearStockPanel();
    view_.showPanel(GameView::Panel::Front, state_.PersonTable[person]);
    SwitchScreen(GameView::Screen::Main, GameView::Screen::Averaging,
                 GameView::Focus::AveragingBack);
}

void GameFlow::NextSaying() {
    if (!playing()) return;
    int number = 0;
    // The number is drawn again until it differs from LastSaying, so no saying follows itself.
    do {
        number = RandomInt(SayingCount, random_.next()) + 1;
    } while (number == state_.LastSaying);
    state_.DialogueText = Saying(number);
    state_.LastSaying = std::int16_t(number);
    ShowDialogue();
}

void GameFlow::ShowRanking() {
    if (!playing()) return;
    view_.setDialogueLine(GameView::Line::Main, RankingText(state_), GameView::Speech::Spoken);
}

void GameFlow::ResetRanking() {
    if (playing()) ResetRankingFromMenu(state_, dialogs_, files_);
}

void GameFlow::SaveGame() {
    // savedTurns_ moves to TurnCount only when the save was stored; a refused or failed write
    // leaves it where it was.
    if (playing() && SaveGameFromMenu(state_, dialogs_, files_)) savedTurns_ = state_.TurnCount;
}

void GameFlow::EraseSavedGame() {
    if (playing()) EraseSavedGameFromMenu(state_, dialogs_, files_);
}

void GameFlow::QuitGame() {
    if (!playing()) return;
    // With unsaved turns the player is asked first, and declining keeps the game running.
    if (unsavedTurns() && !dialogs_.question(QuitUnsavedQuestion)) return;
    view_.quit();
}

bool GameFlow::MayCloseWindow() {
    // While completing_ is set, the close is refused for now and only noted in closeRequested_.
    if (completing_) {
        closeRequested_ = true;
        return false;
    }
    // Outside play, or with nothing unsaved, the window may close without a question.
    if (!playing() || !unsavedTurns()) return true;
    return dialogs_.question(QuitUnsavedQuestion);
}
