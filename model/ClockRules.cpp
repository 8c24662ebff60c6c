// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/ClockRules.h"

#include "model/Clock.h"
#include "model/Places.h"

namespace {

// Eight slots of three hours cover the day: hour 14 falls in slot 4, whose first hour is 12.
constexpr int HoursPerSlot = 3;

const Place* Find(TownPlace place) {
    // Gives nullptr for an index that IsPlaceIndex rejects, so callers return an empty key or a
    // closed place.
    return IsPlaceIndex(place) ? &Places[std::size_t(place)] : nullptr;
}

}  // namespace

int CurrentHour(const Clock& clock) {
    return clock.hour();
}

int CurrentSlot(const Clock& clock) {
    return CurrentHour(clock) / HoursPerSlot;
}

int SlotFirstHour(int slot) {
    return slot * HoursPerSlot;
}

int TimeOfDay::slot() const {
    return hour / HoursPerSlot;
}

TimeOfDay CurrentTimeOfDay(const Clock& clock) {
    // Hour and minute are two readings: read again when the hour turned between them,
    // so 14:59 never shows as 14:00.
    TimeOfDay now{clock.hour(), clock.minute()};
    const int hourAgain = clock.hour();
    if (hourAgain != now.hour) now = {hourAgain, clock.minute()};
    return now;
}

QString PlacePictureKey(TownPlace place, int hour) {
    const Place* found = Find(place);
    if (!found) return {};
    // Both DayFirstHour and DayLastHour count as day; every other hour shows the night picture.
    const bool day = hour >= DayFirstHour && hour <= DayLastHour;
    return QString::fromUtf16(day ? found->dayPicture : found->nightPicture);
}

bool IsOpen(TownPlace place, int hour) {
    if (hour < 0 || hour > 23) return false;
    const Place* found = Find(place);
    if (!found) return false;
    // When opens <= lastOpen, the hours form one range with both ends included. When opens is
    // greater, the opening crosses midnight: opens 22 with lastOpen 2 admits 22, 23, 0, 1 and 2,
    // but not 3.
    if (found->opens <= found->lastOpen) return hour >= found->opens && hour <= found->lastOpen;
    return hour >= found->opens || hour <= found->lastOpen;  // open across midnight
}
