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

// Plays a generated game through the session's own elements (buttons, list,
// menu) in rounds of every timed action, and times each; needs a QApplication.
// The data files go to a fresh temporary folder.
std::vector<ActionTimes> RunActionBench(int rounds);
