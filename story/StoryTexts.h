// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include "model/GameState.h"  // SayingCount

// The words of the story and of the cat's sayings, read from the writers'
// tables story/texts/story.txt and sayings.txt, which are compiled in.

// One step of the story as the writers' table gives it.
struct StoryStepText {
    QString picture;  // the story picture the step shows; empty: the picture stays
    QString text;     // DialogueText of the step, its lines joined with CR LF
};

// Step 0..55 (45 is empty). Out of range: an empty entry.
const StoryStepText& StoryStepAt(int step);

// Saying 1..60, pieces joined with nothing. Out of range: empty.
const QString& Saying(int number);

// The pieces of saying 1..60 as written.
QStringList SayingPieces(int number);

// What is wrong with the compiled-in tables, one entry each; empty when both
// are well formed. A fault is a mistake in our tables, for the tests to find:
// the game shows whatever could be read.
QStringList StoryTextFaults();
