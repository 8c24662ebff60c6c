// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/screenshots/ScreenShots.h"

#include <QComboBox>
#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <cstdio>

#include "model/Clock.h"
#include "model/ClockRules.h"
#include "model/GameState.h"
#include "model/RandomSource.h"
#include "model/TownPar.h"
#include "model/WorldGeneration.h"
#include "screens/ScreenView.h"
#include "screens/Screens.h"
#include "storage/RankingFile.h"
#include "story/Messages.h"
#include "story/StoryTexts.h"

namespace ScreenShots {
namespace {

constexpr quint64 Seed = 20260101;
constexpr int Hour = 10;  // late morning: the park by day

// A sample game part-way through play: four people met, the second of them
// stocked and averaged with the fourth on two traits.
void sampleGame(GameState& state) {
    SeededRandom random(Seed);
    ResetForNewGame(state, random);
    GeneratePeople(state, random);
    state.RankingTable = DefaultRanking();
    state.StoryStep = PlayStep;
    const std::array<int, 4> met{3, 7, 1, 5};
    const std::array<int, 4> slots{3, 4, 3, 6};
    for (size_t i = 0; i < met.size(); ++i) {
        state.MetList.meet(met[i]);
        state.PersonTable[met[i]].metAt[slots[i]] = TownPlace(int(i) % 3);
    }
    state.StockedPerson = met[1];
    state.FacingPerson = met[3];
    state.CurrentPlace = StartPlace;
    // Two traits already averaged: both people stand at 50 there.
    for (int trait : {1, 9}) {
        state.PersonTable[met[1]].traits[trait] = BalancedValue;
        state.PersonTable[met[3]].traits[trait] = BalancedValue;
    }
    state.TurnCount = 23;
}

void fillTitle(Screens& screens, GameView& view) {
    screens.title().Timer1->stop();
    view.showPicture(GameView::Picture::TitleFrame, u"タイトル画面4"_qs);
}

// Step 34 of the story: the sage explains averaging with its picture.
void fillStory(GameView& view) {
    constexpr int step = 34;
    view.showPicture(GameView::Picture::Story, StoryStepAt(step).picture);
    view.setDialogueLine(GameView::Line::Story, StoryStepAt(step).text, GameView::Speech::Spoken);
}

void fillMain(Screens& screens, GameView& view, const GameState& state) {
    view.showPicture(GameView::Picture::Place, PlacePictureKey(state.CurrentPlace, Hour));
    view.setStatus(GameView::Status::Place, PlaceNames()[state.CurrentPlace]);
    view.setStatus(GameView::Status::Stock, state.PersonTable[*state.StockedPerson].name);
    view.setStatus(GameView::Status::PersonsLeft, QString::number(state.PersonsLeft));
    view.setStatus(GameView::Status::ItemsLeft, QString::number(state.ItemsLeft));
    view.setStatus(GameView::Status::Turns, QString::number(state.TurnCount));
    view.setStatus(GameView::Status::Clock, ClockText({Hour, 25}));
    screens.main().Combo移動->setCurrentIndex(0);
    // The menu's ranking, three lines, in the dialogue line.
    view.setDialogueLine(GameView::Line::Main, RankingText(state), GameView::Speech::Spoken);
}

void fillAveraging(GameView& view, const GameState& state) {
    view.showPanel(GameView::Panel::Stock, state.PersonTable[*state.StockedPerson]);
    view.showPanel(GameView::Panel::Front, state.PersonTable[*state.FacingPerson]);
}

}  // namespace

bool writeAll(const QDir& out, const QString& suffix) {
    GameState state;
    sampleGame(state);
    Screens screens;
    SystemClock clock;  // never waited on here
    ScreenView view(screens, clock);
    fillTitle(screens, view);
    fillStory(view);
    fillMain(screens, view, state);
    fillAveraging(view, state);
    view.showPersonalData(state.PersonTable[state.MetList.at(0)]);

    screens.help().showHelpPage(0);
    const std::array<std::pair<QWidget*, const char*>, 6> shots{{
        {&screens.title(), "screen-title"},
        {&screens.story(), "screen-story"},
        {&screens.main(), "screen-main"},
        {&screens.averaging(), "screen-averaging"},
        {&screens.personal(), "screen-personal"},
        {&screens.help(), "screen-help"},
    }};
    bool ok = true;
    const auto save = [&](QWidget* window, const QString& name) {
        const QString path = out.filePath(name + suffix + u".png"_qs);
        if (!window->grab().save(path)) {
            std::fprintf(stderr, "could not write %s\n", qPrintable(path));
            ok = false;
        }
    };
    for (const auto& [window, name] : shots) save(window, QString::fromLatin1(name));

    // The main screen once more with the longest of the cat's sayings, to see that
    // its box shows it in whole lines.
    QString longest;
    for (int n = 1; n <= SayingCount; ++n)
        if (Saying(n).size() > longest.size()) longest = Saying(n);
    view.setDialogueLine(GameView::Line::Main, longest, GameView::Speech::Spoken);
    save(&screens.main(), u"screen-main-longest-saying"_qs);

    // The title after the sample town's ending: the turns, the town's par (its
    // own, searched for as the game does) and the player's averagings.
    GameState ended;
    SeededRandom random(Seed);
    ResetForNewGame(ended, random);
    GeneratePeople(ended, random);
    ended.RankingTable = DefaultRanking();
    BlockCosts costs;
    const TownPar par = SolveTown(ended.PersonTable, costs);
    ended.TurnCount = 612;
    PlayResult result;
    result.parLow = par.lowerBound();
    result.parHigh = par.moves();
    result.averagings = par.moves() + 17;
    view.setTitleRanking(TitleRankingText(ended, result));
    save(&screens.title(), u"screen-title-result"_qs);
    return ok;
}

}  // namespace ScreenShots
