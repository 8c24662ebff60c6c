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
// not exist. Answers before the application object exists too.
QString GameFontFile();

// Makes the folder of fontFile the only fonts fontconfig knows for this run, with
// the folder's font list kept in the user's fontconfig cache. Must come before Qt
// first asks for a font (before the application object is made): the system's
// font configuration and its hundreds of fonts are then never read, which was a
// third of the work before the first frame, and no font rule of the player's
// system can change how the measured texts are drawn. False, leaving the system's
// configuration in place, when the folder holds no font fontconfig can read.
bool UseOnlyFontsOf(const QString& fontFile);
// The same for the game's own font file.
bool UseOnlyTheGameFont();

// Makes the game's font available: nothing more to do after UseOnlyTheGameFont();
// otherwise loads the font file once as an application font (by path, so the file
// is mapped rather than copied into memory), which needs the application object.
// True when the family is available to the game. Called by GameFont(), so
// whatever asks for the game's font gets the shipped one.
bool LoadGameFontFile();
