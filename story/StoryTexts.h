#pragma once

#include <QString>
#include <QStringList>

// One step of the story as the writers' table gives it.
struct StoryStepText {
    QString picture;  // the story picture the step shows; empty: the picture stays
    QString text;     // DialogueText of the step, its lines joined with CR LF
};
inline constexpr int SayingCount = 60;
// Step 0..55 (45 is empty). Out of range: an empty entry.
const StoryStepText& StoryStepAt(int step);
// Saying 1..60, pieces joined with nothing. Out of range: empty.
const QString& Saying(int number);
// The pieces of saying 1..60 as written.
QStringList SayingPieces(int number);
