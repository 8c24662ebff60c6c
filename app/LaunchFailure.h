// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/CommandLine.h"

class Dialogs;

// How the program ends after showing a failure of the launcher.
constexpr int LaunchFailureExitCode = 1;

// When the launcher handed over a failure, tells the player why the game cannot
// start, in a box (from the desktop's menu nobody reads standard error), and
// returns true: the program then ends. False when there is none.
bool ReportLaunchFailure(const LaunchOptions& options, Dialogs& dialogs);
