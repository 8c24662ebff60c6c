// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

// The time of one kind of player action, in milliseconds per sample: the
// handler alone, and the handler with the repaint it causes, on the wall clock;
// and the processor time of the latter, which other programs on a busy machine
// do not stretch.
struct ActionTimes {
    std::string name;
    std::vector<double> handler;
    std::vector<double> painted;
    std::vector<double> cpu;
};

// The first opening of each screen, in the program's first game: the last
// story step into play, the first search, the first personal data, each once.
// afterIdleWork: the game first finishes what it does ahead while the player
// reads the title and the story; else the player acts at once. Caches that last
// for the program (pictures, fonts) stay warm after it: one call per program.
std::vector<ActionTimes> RunFirstOpenings(bool afterIdleWork);

// Plays a generated game through the session's own elements (buttons, list,
// menu) in rounds of every timed action, and times each; needs a QApplication.
// The data files and the settings file go to a fresh temporary folder.
std::vector<ActionTimes> RunActionBench(int rounds);
