// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The pages of how to play, read from the writers' table story/texts/help.txt,
// which is compiled in.

struct HelpPageText {
    QString heading;
    QString text;  // paragraphs joined with CR LF
};

inline constexpr int HelpPageCount = 13;

// Pages 1..HelpPageCount, in order.
const QList<HelpPageText>& HelpPages();

// What is wrong with the compiled-in table, one entry each; empty when it is well formed.
QStringList HelpTextFaults();

// The opening hours of every place, places with the same hours together, as the
// table of places gives them: "公園、ゲームセンター、コンビニはいつでも開いています。…"
QString OpeningHoursOfAllPlaces();
