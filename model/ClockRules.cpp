// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/ClockRules.h"

#include "model/Clock.h"
#include "model/Places.h"

namespace {

constexpr int HoursPerSlot = 3;

const Place* Find(const QString& name) {
    const int index = PlaceIndex(name);
    return index < 0 ? nullptr : &Places[index];
}

}  // namespace

int CurrentHour(const Clock& clock) {
    return clock.hour();
}

int CurrentSlot(const Clock& clock) {
    return CurrentHour(clock) / HoursPerSlot;
}

QString PlacePictureKey(const QString& place, int hour) {
    const Place* found = Find(place);
    if (!found) return place;
    const bool day = hour >= DayFirstHour && hour <= DayLastHour;
    return QString::fromUtf16(day ? found->dayPicture : found->nightPicture);
}

bool IsOpen(const QString& place, int hour) {
    if (hour < 0 || hour > 23) return false;
    const Place* found = Find(place);
    if (!found) return false;
    if (found->opens <= found->lastOpen) return hour >= found->opens && hour <= found->lastOpen;
    return hour >= found->opens || hour <= found->lastOpen;  // open across midnight
}
