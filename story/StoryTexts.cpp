// Placeholder until the writers' table lands.
#include "story/StoryTexts.h"

#include <array>

const StoryStepText& StoryStepAt(int step) {
    static const std::array<StoryStepText, 57> steps = [] {
        std::array<StoryStepText, 57> s;
        for (int i = 0; i < 56; ++i) s[i].text = QStringLiteral("ステップ%1").arg(i);
        s[0].picture = s[1].picture = s[44].picture = u"オープニング1"_qs;
        s[2].picture = s[40].picture = s[50].picture = u"オープニング2"_qs;
        s[28].picture = s[39].picture = s[46].picture = s[49].picture = u"オープニング3"_qs;
        s[29].picture = s[38].picture = s[47].picture = u"オープニング4"_qs;
        s[32].picture = u"オープニング5"_qs;
        s[34].picture = u"オープニング6"_qs;
        s[43].picture = u"オープニング7"_qs;
        s[51].picture = u"エンディング1"_qs;
        s[52].picture = u"エンディング2"_qs;
        s[53].picture = u"エンディング3"_qs;
        s[54].picture = u"エンディング4"_qs;
        s[45].text.clear();
        s[46].text = u"数日後・・・。"_qs;
        return s;
    }();
    static const StoryStepText empty;
    return step >= 0 && step <= 55 ? steps[step] : empty;
}

const QString& Saying(int number) {
    static const std::array<QString, 61> sayings = [] {
        std::array<QString, 61> s;
        for (int i = 1; i <= 60; ++i) s[i] = QStringLiteral("雲猫「%1」").arg(i);
        return s;
    }();
    static const QString empty;
    return number >= 1 && number <= 60 ? sayings[number] : empty;
}

QStringList SayingPieces(int number) {
    return {Saying(number)};
}
