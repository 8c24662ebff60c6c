// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/Clock.h"

// A clock the test sets by hand. Each pause moves it on by stepSeconds, so a
// wait that pauses between readings sees time pass.
class FakeClock final : public Clock {
  public:
    int hourValue = 12;
    int minuteValue = 0;
    int secondValue = 0;
    int stepSeconds = 1;
    int pauses = 0;

    int hour() const override { return hourValue; }
    int minute() const override { return minuteValue; }
    int second() const override { return secondValue; }
    void pause() override {
        ++pauses;
        secondValue += stepSeconds;
        while (secondValue >= 60) {
            secondValue -= 60;
            if (++minuteValue < 60) continue;
            minuteValue = 0;
            hourValue = (hourValue + 1) % 24;
        }
    }
};
