// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDir>

// The five screens as the player sees them, filled with a sample game (a world
// from a fixed seed, a few people met, one stocked), grabbed headless to PNG.
namespace ScreenShots {

// Writes screen-title.png, screen-story.png, screen-main.png,
// screen-averaging.png and screen-personal.png into out, with suffix before
// ".png" (for example "@2x"), at the application's pixel ratio. False when a
// file could not be written.
bool writeAll(const QDir& out, const QString& suffix = {});

}  // namespace ScreenShots
