// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

#include "storage/PlayerSettings.h"

// The window's scale as the player changes it from the game. Qt fixes the scale
// of every window when the program starts (it cannot change while the windows
// exist), so a new scale is remembered in the player's settings and shown from
// the next start on.

// The scales offered, smallest first: from the smallest the settings take to the largest.
inline constexpr std::array<double, 9> ScaleSteps{
    PlayerSettings::MinScale, 1.25, 1.5, 1.75, 2, 2.5, 3, 3.5, PlayerSettings::MaxScale};

// The next scale up (direction > 0) or down (< 0) from current (0 counts as 1),
// staying within ScaleSteps; direction 0 gives 0, the desktop's own scale.
double StepScale(double current, int direction);
