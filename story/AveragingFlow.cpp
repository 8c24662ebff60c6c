// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/Averaging.h"
#include "model/ClockRules.h"
#include "story/Dialogs.h"
#include "story/GameFlow.h"

void GameFlow::StockFacingPerson() {
    if (!playing()) return;
    // Checked before FacingPerson is tested: stocking whoever is already stocked shows a message
    // and costs no turn.
    if (state_.StockedPerson == state_.FacingPerson) {
        dialogs_.message(AlreadyStockedMessage);
        return;
    }
    // Nobody faced: nothing changes and no turn is counted.
    if (!state_.FacingPerson) return;
    state_.StockedPerson = state_.FacingPerson;
    const Person& stocked = state_.PersonTable[*state_.FacingPerson];
    view_.showPanel(GameView::Panel::Stock, stocked);
    // The turn is counted only once the stock has really changed; the screen reader hears the name
    // after the panel shows.
    CountTurn(state_);
    view_.say(StockedMessage(stocked.name));
}

void GameFlow::ReleaseStock() {
    if (!playing()) return;
    if (!state_.StockedPerson) {
        dialogs_.message(NobodyStockedMessage);
        return;
    }
    // The name is taken before the reset, which leaves no index to look it up by.
    const QString released = state_.PersonTable[*state_.StockedPerson].name;
    state_.StockedPerson.reset();
    view_.clearStockPanel();
    CountTurn(state_);
    view_.say(ReleasedMessage(released));
}

void GameFlow::AverageTraitButton(int trait) {
    if (!playing() || trait < 0 || trait >= TraitCount) return;
    const AveragingResult result = AverageTrait(state_, trait);
    // Only an averaging carried out shows its row and counts in the record; a refusal, when its
    // message is not empty, is shown either way.
    if (result.carriedOut) {
        view_.showAveragedRow(result);
        record_.countAveraging();
    }
    const QString refusal = AveragingRefusalMessage(result.refusal);
    if (!refusal.isEmpty()) dialogs_.message(refusal);
}

void GameFlow::ReturnToMainScreen() {
    if (!playing()) return;
    const QString picture = PlacePictureKey(state_.CurrentPlace, CurrentHour(clock_));
    view_.setDialogueLine(GameView::Line::Main, QString(), GameView::Speech::Silent);
    FillMainStatus();
    view_.showPicture(GameView::Picture::Place, picture);
    SwitchScreen(GameView::Screen::Averaging, GameView::Screen::Main, GameView::Focus::Search);
    // Tested after the switch, so the mission completes with the main screen up.
    if (state_.PersonsLeft <= 0) CompleteMission();
}
