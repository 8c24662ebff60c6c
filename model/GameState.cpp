// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/GameState.h"

#include "model/FixCounters.h"
#include "model/WorldGeneration.h"

namespace {

// Copied one to one into NamePool by ResetForNewGame, so index 70 is the first man's given name
// and index 100 the first woman's.
const char16_t* const NamePoolParts[NamePoolSize] = {
    // Surnames, entries 0..69.
    u"木村",
    u"竹内",
    u"内山",
    u"藤木",
    u"鈴木",
    u"加藤",
    u"浜田",
    u"桜井",
    u"畑野",
    u"中山",
    u"米倉",
    u"松岡",
    u"伊藤",
    u"藤井",
    u"原田",
    u"小川",
    u"森田",
    u"岡村",
    u"矢部",
    u"松本",
    u"寺田",
    u"斉藤",
    u"田村",
    u"佐藤",
    u"石川",
    u"水野",
    u"服部",
    u"田中",
    u"後藤",
    u"大橋",
    u"中井",
    u"向井",
    u"織田",
    u"小野",
    u"山崎",
    u"山田",
    u"古田",
    u"坂本",
    u"長谷川",
    u"吉井",
    u"吉田",
    u"宇井",
    u"上原",
    u"大野",
    u"内田",
    u"今井",
    u"平山",
    u"宮崎",
    u"池田",
    u"星野",
    u"内藤",
    u"野村",
    u"永田",
    u"吉川",
    u"小林",
    u"谷",
    u"福井",
    u"福田",
    u"高木",
    u"安井",
    u"酒井",
    u"平野",
    u"小柳",
    u"中島",
    u"八神",
    u"土田",
    u"豊島",
    u"市川",
    u"三浦",
    u"島田",
    // Men's given names, entries 70..99 (FirstMaleName).
    u"直人",
    u"康",
    u"慎吾",
    u"晴彦",
    u"守",
    u"智也",
    u"直樹",
    u"真一",
    u"亮",
    u"雅樹",
    u"誠",
    u"哲",
    u"和也",
    u"哲也",
    u"隆",
    u"剛",
    u"直也",
    u"裕二",
    u"貴志",
    u"雅治",
    u"拓哉",
    u"洋介",
    u"隆之",
    u"雅之",
    u"明",
    u"吾郎",
    u"竜乙",
    u"翼",
    u"一朗",
    u"秀明",
    // Women's given names, entries 100..129 (FirstFemaleName).
    u"美佳",
    u"愛",
    u"亜希子",
    u"理名",
    u"あゆみ",
    u"瞳",
    u"浩子",
    u"由美",
    u"美咲",
    u"美穂",
    u"恭子",
    u"真理子",
    u"淳子",
    u"久美子",
    u"玲子",
    u"洋子",
    u"佳奈",
    u"恵利香",
    u"有紀",
    u"絵里",
    u"美紀",
    u"恵",
    u"千鶴",
    u"由佳",
    u"理沙",
    u"綾香",
    u"彩",
    u"まなみ",
    u"麗奈",
    u"真希",
};

}  // namespace

const QStringList& TraitNames() {
    // Built on the first call and kept for the rest of the run. Its order is the trait index that
    // AverageTrait and each person's traits use.
    static const QStringList names{
        u"知識度"_qs,   u"数学度"_qs, u"哲学度"_qs, u"疑問度"_qs,     u"器用度"_qs,
        u"柔軟度"_qs,   u"読書度"_qs, u"感性度"_qs, u"ユーモア度"_qs, u"積極度"_qs,
        u"マジメ度"_qs, u"魅力度"_qs, u"心強度"_qs, u"優しい度"_qs,   u"一般度"_qs,
    };
    return names;
}

void ResetForNewGame(GameState& s, RandomSource& random) {
    s.CurrentPlace = StartPlace;
    s.TurnCount = 0;
    s.StockedPerson.reset();
    s.FacingPerson.reset();
    // Both counters start at their maximums here, not counted from PersonTable. RecountFixesLeft
    // gives the values that the traits actually bear.
    s.PersonsLeft = MaxPersonsLeft;
    s.ItemsLeft = MaxItemsLeft;
    // Sets the met count to zero and puts the met list's cursor back at 1.
    s.MetList.forget();
    for (int i = 0; i < NamePoolSize; ++i) s.NamePool[i] = QString::fromUtf16(NamePoolParts[i]);
    // The cat's sayings are numbered from 1, so 1 is the lowest value LastSaying can hold.
    s.LastSaying = 1;
    // In this function, only this step draws on random.
    BuildPlaceSchedule(s, random);
    s.StoryStep = 0;
    s.EventImageKey.clear();
}

void CountTurn(GameState& s) {
    // Clamps at MaxTurnCount: 999998 becomes 999999 and then stays there. A value already above
    // the limit is pulled back down to it.
    if (s.TurnCount < MaxTurnCount) ++s.TurnCount;
    if (s.TurnCount > MaxTurnCount) s.TurnCount = MaxTurnCount;
}

void RecountFixesLeft(SavedGame& game) {
    // Both counters come from the trait values alone, so they agree with PersonTable however those
    // values came to change.
    const FixCounters counters = CountFixesLeft(game.PersonTable);
    game.ItemsLeft = counters.itemsLeft;
    game.PersonsLeft = counters.personsLeft;
}
