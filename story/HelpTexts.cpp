// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "story/HelpTexts.h"

#include <QFile>

#include "model/Places.h"
#include "story/Messages.h"
#include "story/TextTable.h"

namespace {

// The line of the table that stands for the opening hours of every place.
const QString OpeningHoursLine = u"{営業時間}"_qs;

// The pages and the faults are built by one call to Load, so the two lists always describe the
// same reading of the table.
struct Texts {
    QList<HelpPageText> pages;
    QStringList faults;
};

// If the resource cannot be opened, the result has no pages and a single fault naming the path.
// Otherwise the table is read with the page numbers 1 to HelpPageCount and with keys allowed, so
// each block's key becomes that page's heading.
Texts Load() {
    Texts texts;
    const QString path = u":/story/help.txt"_qs;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        texts.faults << path + u": not compiled in"_qs;
        return texts;
    }
    QList<int> numbers;
    for (int page = 1; page <= HelpPageCount; ++page) numbers << page;
    const TextTable table =
        ReadTextTable(QString::fromUtf8(file.readAll()), numbers, /*keysAllowed=*/true);
    for (const QString& fault : table.faults) texts.faults << path + u": "_qs + fault;
    for (const TextBlock& block : table.blocks) {
        // A block without a key is still kept as a page, with an empty heading, so the page count
        // is not changed by a missing heading; the fault is recorded beside it.
        if (block.key.isEmpty()) texts.faults << path + u": a page without a heading"_qs;
        QStringList lines = block.lines;
        // Only a line that is exactly the marker is replaced; a marker inside a longer line is
        // left as written.
        for (QString& line : lines)
            if (line == OpeningHoursLine) line = OpeningHoursOfAllPlaces();
        texts.pages << HelpPageText{block.key, lines.join(u"\r\n"_qs)};
    }
    return texts;
}

const Texts& TheTexts() {
    // A function-local static is initialised once, on the first call, so the resource is read and
    // parsed a single time and HelpPages and HelpTextFaults share the result.
    static const Texts texts = Load();
    return texts;
}

}  // namespace

const QList<HelpPageText>& HelpPages() {
    return TheTexts().pages;
}

QStringList HelpTextFaults() {
    return TheTexts().faults;
}

QString OpeningHoursOfAllPlaces() {
    // Places whose sentences differ only in the name share one sentence.
    QStringList sentences;
    QList<QStringList> names;
    for (int place = 0; place < PlaceCount; ++place) {
        const QString name = PlaceNames()[place];
        // OpeningHoursText begins with the place's name, so cutting that many characters leaves
        // the sentence from 「は」 on: 「カフェは6時から21時まで開いています。」 becomes 「は6時から21時まで開いています。」. Places
        // whose remainders are equal are then grouped together.
        const QString hours = OpeningHoursText(place).mid(name.size());
        const qsizetype same = sentences.indexOf(hours);
        if (same >= 0) {
            names[same] << name;
        } else {
            sentences << hours;
            names << QStringList{name};
        }
    }
    QString text;
    // Groups come out in the order of the first place index that produced each sentence.
    for (qsizetype i = 0; i < sentences.size(); ++i) {
        const QStringList& group = names[i];
        // Two names are joined with と and any other count with 、. For example, [公園, ゲームセンター, コンビニ]
        // gives 「公園、ゲームセンター、コンビニ」, and a single name stays as it is.
        const QString joined = group.size() == 2 ? group.join(u'と') : group.join(u'、');
        text += joined + sentences[i];
    }
    return text;
}
