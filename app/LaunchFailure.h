// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include "app/CommandLine.h"
#include "storage/DataFolder.h"

class Dialogs;

// How the program ends when it cannot have its data folder.
constexpr int LaunchFailureExitCode = 1;

// The data folder the options name: the one given with --data-dir, else the
// game's own (storage/DataFolder.h; empty when there is none, HOME unset).
QString ChosenDataFolder(const LaunchOptions& options);

// Makes the data folder ready (storage/DataFolder.h). When it cannot be,
// tells the player why, in a box (from the desktop's menu nobody reads
// standard error; the reason goes there too), and returns false: the program
// then ends.
bool DataFolderReady(const LaunchOptions& options, const QString& folder, Dialogs& dialogs);
