// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One copy of the game on the data folder given, with fakes for the screens and
// the boxes: it starts as the game starts (the folder's lock, then the ranking)
// and then plays what it reads on its input, one command a line: "play" (a new
// game up to the first moment of play), "save", "reset", "erase" (each answered
// Yes), "quit". It prints "message <text>" for every box, "ready" once started,
// "done" after each command; refused the folder, it prints "refused" and ends
// with 3. The folder-lock tests run two of these on one folder.
#include <QCoreApplication>
#include <QDir>
#include <cstdio>
#include <iostream>
#include <string>

#include "model/RandomSource.h"
#include "story/GameFlow.h"
#include "support/FakeClock.h"
#include "support/FakeDialogs.h"
#include "support/FakeView.h"

namespace {

void PrintMessages(FakeDialogs& dialogs) {
    for (const QString& message : dialogs.messages)
        std::printf("message %s\n", message.toUtf8().constData());
    dialogs.messages.clear();
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc != 2) return 2;
    GameState state;
    FakeView view;
    FakeClock clock;
    SeededRandom random(5);
    FakeDialogs dialogs;
    GameFlow flow(state, view, clock, random, dialogs,
                  DataFiles(QDir(QString::fromLocal8Bit(argv[1]))));
    const bool started = flow.title().StartUp();
    PrintMessages(dialogs);
    std::puts(started ? "ready" : "refused");
    std::fflush(stdout);
    if (!started) return 3;
    for (std::string line; std::getline(std::cin, line) && line != "quit";) {
        dialogs.answers = {true};
        if (line == "play") {
            flow.title().StartNewGame();
            while (state.StoryStep != PlayStep) flow.reading().Advance();
        }
        if (line == "save") flow.SaveGame();
        if (line == "reset") flow.ResetRanking();
        if (line == "erase") flow.EraseSavedGame();
        PrintMessages(dialogs);
        std::puts("done");
        std::fflush(stdout);
    }
    return 0;
}
