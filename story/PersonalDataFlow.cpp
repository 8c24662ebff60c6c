// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/ClockRules.h"
#include "story/GameFlow.h"

void GameFlow::OpenPersonalData() {
    if (!playing()) return;
    // With nobody met yet there is nothing to browse, so the player gets a dialogue message and
    // the main screen stays up.
    if (state_.MetList.count() <= 0) {
        state_.DialogueText = NoPersonalDataMessage;
        ShowDialogue();
        return;
    }
    view_.setDialogueLine(GameView::Line::Main, QString(), GameView::Speech::Silent);
    // Browsing always restarts at the first person met, whatever was on show the last time the
    // screen was open.
    state_.MetList.browseFromFirst();
    ShowPersonalData();
    SwitchScreen(GameView::Screen::Main, GameView::Screen::PersonalData,
                 GameView::Focus::PersonalDataBack);
}

void GameFlow::ShowPersonalData() {
    const PersonId person = state_.MetList.current();
    // When the list yields no current person, the screen keeps whatever it showed before.
    if (!person) return;
    view_.showPersonalData(state_.PersonTable[*person]);
    view_.say(state_.PersonTable[*person].name);
}

void GameFlow::NextPerson() {
    if (!playing()) return;
    state_.MetList.next();
    ShowPersonalData();
}

void GameFlow::PreviousPerson() {
    if (!playing()) return;
    state_.MetList.previous();
    ShowPersonalData();
}

void GameFlow::BackFromPersonalData() {
    if (!playing()) return;
    // The place picture is chosen by the hour now, not the hour at which the data screen was
    // opened.
    view_.showPicture(GameView::Picture::Place,
                      PlacePictureKey(state_.CurrentPlace, CurrentHour(clock_)));
    SwitchScreen(GameView::Screen::PersonalData, GameView::Screen::Main, GameView::Focus::Search);
}
