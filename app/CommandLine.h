// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <optional>

// What a player may ask for on the command line.
struct LaunchOptions {
    // How much larger than 400 × 300 the game is shown (1 to 4); 0 leaves it to the desktop.
    double scale = 0;
    // The folder of lnk.dat and bnt.dat that the player named (--data-dir);
    // empty for the game's own data folder.
    QString dataDir;
};

// How the program ends on a mistake on its command line, as command-line programs do.
constexpr int UsageErrorExitCode = 2;

// Reads the command line before Qt starts, since the scale must be set before the
// application object exists. After --help or --version, or on a mistake, it prints
// what it has to and gives no options: the program then ends with exitCode.
std::optional<LaunchOptions> ReadCommandLine(int argc, char* argv[], int& exitCode);

// Shows the whole game at options.scale, sharp: sets Qt's scale factor, so every
// window, font and picture is laid out and drawn at that many device pixels.
void ApplyScale(const LaunchOptions& options);
