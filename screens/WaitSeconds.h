// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

#include "model/Clock.h"

// Returns once n seconds of the wall clock have passed, counting whole clock
// seconds (more than n − 1, at most n seconds of real time), running between
// each look at the clock whatever the caller gives (the window's events). n is
// held to 0 … 59, since the seconds of a minute can never show a longer wait.
// Header-only: it needs nothing but the clock seam.
inline void WaitSeconds(Clock& clock, int n, const std::function<void()>& meanwhile = {}) {
    if (n > 59) n = 59;
    const int start = clock.second();
    for (;;) {
        const int now = clock.second();
        const int elapsed = now >= start ? now - start : now + 60 - start;
        if (elapsed >= n) return;
        if (meanwhile) meanwhile();
        clock.pause();
    }
}
