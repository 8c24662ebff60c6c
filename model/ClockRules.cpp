// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/ClockRules.h"

#include "model/Clock.h"

int CurrentHour(const Clock& clock) {
    return clock.hour();
}

int CurrentSlot(const Clock& clock) {
    return CurrentHour(clock) / 3;
}

QString PlacePictureKey(const QString& place, int hour) {
    if (place == u"公園"_qs || place == u"カフェ"_qs)
        return place + (hour >= 6 && hour <= 17 ? u"昼"_qs : u"夜"_qs);
    return place;
}

bool IsOpen(const QString& place, int hour) {
    if (hour < 0 || hour > 23) return false;
    if (place == u"公園"_qs || place == u"ゲームセンター"_qs || place == u"コンビニ"_qs)
        return true;
    if (place == u"デパート"_qs || place == u"スポーツジム"_qs) return hour >= 9 && hour <= 20;
    if (place == u"カフェ"_qs) return hour >= 6 && hour <= 20;
    if (place == u"レンタルビデオ屋"_qs) return hour >= 9 || hour <= 2;
    return false;
}
