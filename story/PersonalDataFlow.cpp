// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/ClockRules.h"
#include "story/GameFlow.h"

void GameFlow::OpenPersonalData() {
    if (!playing()) return;
    if (state_.MetList[MetCountEntry] <= 0) {
        state_.DialogueText = NoPersonalDataMessage;
        ShowDialogue();
        return;
    }
    view_.setDialogueLine(GameView::Line::Main, QString(), GameView::Speech::Silent);
    state_.MetList[MetCursorEntry] = 0;
    ShowPersonalData();
    SwitchScreen(GameView::Screen::Main, GameView::Screen::PersonalData,
                 GameView::Focus::PersonalDataBack);
}

void GameFlow::ShowPersonalData() {
    const auto& met = state_.MetList;
    const int cursor = met[MetCursorEntry];
    if (cursor < 0 || cursor >= met[MetCountEntry]) return;
    const int person = met[cursor];
    if (person < 0 || person >= PersonCount) return;
    view_.showPersonalData(state_.PersonTable[person]);
    view_.say(state_.PersonTable[person].name);
}

void GameFlow::NextPerson() {
    if (!playing()) return;
    auto& met = state_.MetList;
    int i = met[MetCursorEntry] + 1;
    if (i > met[MetCountEntry] - 1) i = 0;
    met[MetCursorEntry] = std::int16_t(i);
    ShowPersonalData();
}

void GameFlow::PreviousPerson() {
    if (!playing()) return;
    auto& met = state_.MetList;
    int i = met[MetCursorEntry] - 1;
    if (i < 0) i = met[MetCountEntry] - 1;
    met[MetCursorEntry] = std::int16_t(i);
    ShowPersonalData();
}

void GameFlow::BackFromPersonalData() {
    if (!playing()) return;
    view_.showPicture(GameView::Picture::Place,
                      PlacePictureKey(state_.CurrentPlace, CurrentHour(clock_)));
    SwitchScreen(GameView::Screen::PersonalData, GameView::Screen::Main, GameView::Focus::Search);
}
