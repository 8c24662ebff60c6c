#include "tools/screenshots/ScreenShots.h"

#include <QComboBox>
#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <cstdio>

#include "model/ClockRules.h"
#include "model/GameState.h"
#include "model/RandomSource.h"
#include "model/WorldGeneration.h"
#include "screens/DrawFace.h"
#include "screens/Elements.h"
#include "screens/Screens.h"
#include "storage/RankingFile.h"

namespace ScreenShots {
namespace {

constexpr quint64 kSeed = 20260101;
constexpr int kHour = 10;  // late morning: the park by day

// A value label as the averaging and personal-data screens fill it.
void fillValue(QLabel* label, const QString& text) {
    label->setText(text);
    SetBackground(
        label, ToColor(LeadingNumber(text) == BalancedValue && !text.isEmpty() ? BalancedColour
                                                                               : UnbalancedColour));
}

// A sample game part-way through play: four people met, the second of them
// stocked and averaged with the fourth on two traits.
void sampleGame(GameState& state) {
    SeededRandom random(kSeed);
    ResetForNewGame(state, random);
    GeneratePeople(state, random);
    state.RankingTable = DefaultRanking();
    state.StoryStep = PlayStep;
    const std::array<int, 4> met{3, 7, 1, 5};
    const std::array<int, 4> slots{3, 4, 3, 6};
    for (size_t i = 0; i < met.size(); ++i) {
        state.MetList[i] = std::int16_t(met[i]);
        state.PersonTable[met[i]][Field::FirstNote + slots[i]] = PlaceNames()[int(i) % 3];
    }
    state.MetList[MetCountEntry] = std::int16_t(met.size());
    state.StockedPerson = QString::number(met[1]);
    state.FacingPerson = QString::number(met[3]);
    state.CurrentPlace = PlaceNames()[0];
    // Two traits already averaged: both people stand at 50 there.
    for (int field : {Field::FirstTrait + 1, Field::FirstTrait + 9}) {
        state.PersonTable[met[1]][field] = u"50"_qs;
        state.PersonTable[met[3]][field] = u"50"_qs;
    }
    state.TurnCount = 23;
}

void fillTitle(Screens& screens) {
    screens.title().Timer1->stop();
    screens.title().Imageタイトル->showPicture(u"タイトル画面4"_qs);
}

void fillStory(Screens& screens, GameState& state) {
    state.StoryStep = 34;
    screens.story().Imageイベント->showPicture(u"オープニング6"_qs);
    state.DialogueText =
        u"孔子「例えば積極度が７２の人をストックしておき、積極度が２８の人に向けて発射する。"
        u"合わせて１００じゃから、平均化すれば二人とも５０になるというわけじゃ」"_qs;
    screens.story().Label台詞->setText(state.DialogueText);
    state.StoryStep = PlayStep;
}

void fillMain(Screens& screens, const GameState& state) {
    Formメイン画面& main = screens.main();
    main.Image場所->showPicture(PlacePictureKey(state.CurrentPlace, kHour));
    main.Label場所->setText(state.CurrentPlace);
    main.Labelストック->setText(state.PersonTable[PersonIndex(state.StockedPerson)][Field::Name]);
    main.Label残り修正人数->setText(QString::number(state.PersonsLeft));
    main.Label残り修正項目->setText(QString::number(state.ItemsLeft));
    main.Labelターン->setText(QString::number(state.TurnCount));
    main.Combo移動->setCurrentIndex(0);
    // The menu's ranking, three lines, in the dialogue line.
    main.Label台詞->setText(RankingText(state));
    main.SetPlaySize();
}

void fillAveraging(Screens& screens, const GameState& state) {
    Form平均化画面& form = screens.averaging();
    const PersonRecord& stocked = state.PersonTable[PersonIndex(state.StockedPerson)];
    const PersonRecord& facing = state.PersonTable[PersonIndex(state.FacingPerson)];
    DrawFace(stocked, form.Pictureストック->canvas());
    form.Pictureストック->refresh();
    DrawFace(facing, form.Picture目の前->canvas());
    form.Picture目の前->refresh();
    form.Labelストック名前->setText(stocked[Field::Name]);
    form.Label目の前名前->setText(facing[Field::Name]);
    for (int k = 0; k < TraitCount; ++k) {
        fillValue(form.Labelストック[k], stocked[Field::FirstTrait + k]);
        fillValue(form.Label目の前[k], facing[Field::FirstTrait + k]);
    }
}

void fillPersonal(Screens& screens, const GameState& state) {
    Form情報画面& form = screens.personal();
    const PersonRecord& person = state.PersonTable[state.MetList[0]];
    form.Label名前->setText(person[Field::Name]);
    form.Label性別->setText(person[Field::Gender]);
    for (int k = 0; k < TraitCount; ++k)
        fillValue(form.Label数値[k], person[Field::FirstTrait + k]);
    const auto boxes = form.scheduleBoxes();
    for (int s = 0; s < SlotCount; ++s) boxes[s]->setText(person[Field::FirstNote + s]);
    DrawFace(person, form.Picture顔->canvas());
    form.Picture顔->refresh();
}

}  // namespace

bool writeAll(const QDir& out, const QString& suffix) {
    GameState state;
    sampleGame(state);
    Screens screens(state);
    fillTitle(screens);
    fillStory(screens, state);
    fillMain(screens, state);
    fillAveraging(screens, state);
    fillPersonal(screens, state);

    const std::array<std::pair<QWidget*, const char*>, 5> shots{{
        {&screens.title(), "screen-title"},
        {&screens.story(), "screen-story"},
        {&screens.main(), "screen-main"},
        {&screens.averaging(), "screen-averaging"},
        {&screens.personal(), "screen-personal"},
    }};
    bool ok = true;
    for (const auto& [window, name] : shots) {
        const QString path = out.filePath(QString::fromLatin1(name) + suffix + u".png"_qs);
        if (!window->grab().save(path)) {
            std::fprintf(stderr, "could not write %s\n", qPrintable(path));
            ok = false;
        }
    }
    return ok;
}

}  // namespace ScreenShots
