// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "story/StoryTexts.h"

#include <QFile>
#include <array>

#include "model/GameState.h"
#include "story/TextTable.h"

namespace {

// The steps with words: the opening and the ending. Step 45 generates the
// people and shows their progress instead; step 56 shows nothing new.
constexpr int LastTextStep = FinalStep - 1;

// All texts are loaded together once. steps is indexed by step number, 0 to LastTextStep, and the
// saying arrays by saying number, 1 to SayingCount.
struct Texts {
    std::array<StoryStepText, LastTextStep + 1> steps;
    std::array<QStringList, SayingCount + 1> pieces;  // index 0 unused
    std::array<QString, SayingCount + 1> sayings;     // index 0 unused
    QStringList faults;
};

// The table compiled in under path, as UTF-8; its faults go to faults.
QString ReadResource(const QString& path, QStringList& faults) {
    QFile file(path);
    // A resource that cannot be opened gives an empty text plus this fault; reading that empty
    // text then adds a "missing" fault for every expected block.
    if (!file.open(QIODevice::ReadOnly)) {
        faults << u"%1: not compiled in"_qs.arg(path);
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

Texts Load() {
    Texts texts;

    QList<int> steps;
    // PlayStep is left out of the expected numbers, so its block is reported as a fault if present
    // and its entry stays empty.
    for (int step = 0; step <= LastTextStep; ++step) {
        if (step != PlayStep) steps << step;
    }
    const QString storyPath = u":/story/story.txt"_qs;
    const TextTable story =
        ReadTextTable(ReadResource(storyPath, texts.faults), steps, /*keysAllowed=*/true);
    // Each table fault is prefixed with its resource path, e.g. ":/story/story.txt: block 3
    // missing".
    for (const QString& fault : story.faults) texts.faults << storyPath + u": "_qs + fault;
    for (auto it = story.blocks.cbegin(); it != story.blocks.cend(); ++it) {
        texts.steps[it.key()] = {it->key, it->lines.join(u"\r\n"_qs)};
    }

    QList<int> numbers;
    for (int number = 1; number <= SayingCount; ++number) numbers << number;
    const QString sayingsPath = u":/story/sayings.txt"_qs;
    const TextTable sayings =
        ReadTextTable(ReadResource(sayingsPath, texts.faults), numbers, /*keysAllowed=*/false);
    for (const QString& fault : sayings.faults) texts.faults << sayingsPath + u": "_qs + fault;
    for (auto it = sayings.blocks.cbegin(); it != sayings.blocks.cend(); ++it) {
        texts.pieces[it.key()] = it->lines;
        // pieces keeps a saying's lines apart, while sayings joins them with nothing in between.
        texts.sayings[it.key()] = it->lines.join(QString());
    }
    return texts;
}

const Texts& TheTexts() {
    // The function-local static loads on first use, only once; every later call gets the same
    // Texts.
    static const Texts texts = Load();
    return texts;
}

}  // namespace

const StoryStepText& StoryStepAt(int step) {
    static const StoryStepText none;
    // A step out of range gets one shared empty entry instead of reading past the array.
    if (step < 0 || step > LastTextStep) return none;
    return TheTexts().steps[step];
}

const QString& Saying(int number) {
    static const QString none;
    if (number < 1 || number > SayingCount) return none;
    return TheTexts().sayings[number];
}

QStringList SayingPieces(int number) {
    if (number < 1 || number > SayingCount) return {};
    return TheTexts().pieces[number];
}

QStringList StoryTextFaults() {
    return TheTexts().faults;
}
