// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/WindowScale.h"

// The 1e-9 margin passes over a step equal to current: from 1.5, up gives 1.75 and down gives
// 1.25; beyond either end the end step is kept.
double StepScale(double current, int direction) {
    if (direction == 0) return 0;
    const double from = current > 0 ? current : 1;
    if (direction > 0) {
        for (double step : ScaleSteps)
            if (step > from + 1e-9) return step;
        return ScaleSteps.back();
    }
    for (auto it = ScaleSteps.rbegin(); it != ScaleSteps.rend(); ++it)
        if (*it < from - 1e-9) return *it;
    return ScaleSteps.front();
}
