// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The game ships its own font, IPAPGothic (fonts/ipagp.ttf), because every box is
// measured for it: no font of the player's system decides the layout.

// Where the font file is looked for: in the game's data folder, found from the
// program's own folder (<prefix>/games -> <prefix>/share/games/polomekia; the build
// tree links the font to the same place beside its programs), or, in a build that
// uses the system's copy of the same font, at that copy's path. Empty when it does
// not exist.
QString GameFontFile();

// Loads the font file once as an application font (by path, so the file is
// mapped rather than copied into memory). Needs the application object; true
// when the family is available to the game. Called by GameFont(), so whatever
// asks for the game's font gets the shipped one.
bool LoadGameFontFile();
