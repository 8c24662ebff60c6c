// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Whether the game can reach a desktop to open its windows on: a display of X11
// or Wayland, or a platform asked for by QT_QPA_PLATFORM or -platform. When it
// cannot, it says so in one line on stderr (Qt's own word for this is a crash
// that advises reinstalling). Checked before the application object exists.
bool DesktopReachable(int argc, char* argv[]);

// How the program ends when there is no desktop.
constexpr int NoDesktopExitCode = 1;
