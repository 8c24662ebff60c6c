// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include "model/Places.h"

class Clock;

// The hour 0..23 of the local clock, read now.
int CurrentHour(const Clock& clock);
// The three-hour slot 0..7 of the hour read now.
int CurrentSlot(const Clock& clock);
// The first hour of a slot, 0, 3 … 21.
int SlotFirstHour(int slot);

// The time of day read now, hour and minute of one moment.
struct TimeOfDay {
    int hour, minute;
    int slot() const;
};
TimeOfDay CurrentTimeOfDay(const Clock& clock);

// Key of the picture of a place by day (6..17) or by night; a place made from
// an index that names none has none.
QString PlacePictureKey(TownPlace place, int hour);
// Whether the place may be entered at that hour; unknown places never.
bool IsOpen(TownPlace place, int hour);
