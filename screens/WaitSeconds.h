// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/Clock.h"

// Returns once n seconds of the wall clock have passed, counting whole clock
// seconds (more than n − 1, at most n seconds of real time). Blocks: handles no
// window events, so a caller that wants the screen drawn first lets pending
// events run before. n is held to 0 … 59, since the seconds of a minute can
// never show a longer wait. Header-only: it needs nothing but the clock seam.
inline void WaitSeconds(Clock& clock, int n) {
    if (n > 59) n = 59;
    const int start = clock.second();
    for (;;) {
        const int now = clock.second();
        const int elapsed = now >= start ? now - start : now + 60 - start;
        if (elapsed >= n) return;
        clock.pause();
    }
}
