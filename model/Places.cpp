// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/Places.h"

const QStringList& PlaceNames() {
    // Built once, on the first call, from the Places table, so a name's position is its schedule
    // index.
    static const QStringList names = [] {
        QStringList list;
        for (const Place& place : Places) list << place.nameText();
        return list;
    }();
    return names;
}

std::optional<TownPlace> PlaceIndex(const QString& place) {
    // Seven names: the index always fits.
    return PlaceAt(static_cast<int>(PlaceNames().indexOf(place)));
}

QStringList PlacePictureKeys() {
    QStringList keys;
    // A place that changes between day and night gives two keys, day then night.
    for (const Place& place : Places)
        if (place.changesByDay())
            keys << QString::fromUtf16(place.dayPicture) << QString::fromUtf16(place.nightPicture);
    // A place that looks the same at every hour gives its one key only once.
    for (const Place& place : Places)
        if (!place.changesByDay()) keys << QString::fromUtf16(place.dayPicture);
    return keys;
}
