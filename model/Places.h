// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// The seven places of the town, each once: its name, the hours it may be
// entered, its pictures by day and by night, and the slots in which a new world
// may schedule somebody there. The clock rules, world generation, the place
// list and the place pictures all read this table.

// Slots a person may be scheduled in: slot = Int(width × r) + low − 1, that is
// low − 1 to low + width − 2.
struct ScheduleWindow {
    int low, width;
};

struct Place {
    const char16_t* name;
    // Open from the hour opens to the hour lastOpen, both included; a place whose
    // last hour comes before its first is open across midnight.
    int opens, lastOpen;
    // Keys of the place picture set: by day (DayFirstHour to DayLastHour) and by
    // night; the same key where the place looks the same at every hour.
    const char16_t* dayPicture;
    const char16_t* nightPicture;
    // One window, or two between which a coin Int(2 × r) decides (0: the first).
    int windowCount;
    std::array<ScheduleWindow, 2> windows;

    QString nameText() const { return QString::fromUtf16(name); }
    bool changesByDay() const { return QStringView(dayPicture) != QStringView(nightPicture); }
};

inline constexpr int DayFirstHour = 6;
inline constexpr int DayLastHour = 17;

// By schedule index: the row of PlaceSchedule and the order of PlaceNames.
// Every window lies inside its place's opening hours, so a person is only ever
// waiting where the player may enter.
inline constexpr std::array<Place, 7> Places{{
    {u"公園", 0, 23, u"公園昼", u"公園夜", 1, {{{1, 8}}}},
    {u"デパート", 9, 20, u"デパート", u"デパート", 1, {{{4, 4}}}},
    {u"カフェ", 6, 20, u"カフェ昼", u"カフェ夜", 1, {{{3, 5}}}},
    {u"スポーツジム", 9, 20, u"スポーツジム", u"スポーツジム", 1, {{{4, 4}}}},
    {u"ゲームセンター", 0, 23, u"ゲームセンター", u"ゲームセンター", 1, {{{1, 8}}}},
    // Late at night (slot 0), or from the morning to midnight (slots 3..7).
    {u"レンタルビデオ屋", 9, 2, u"レンタルビデオ屋", u"レンタルビデオ屋", 2, {{{1, 1}, {4, 5}}}},
    {u"コンビニ", 0, 23, u"コンビニ", u"コンビニ", 1, {{{1, 8}}}},
}};

inline constexpr int PlaceCount = int(Places.size());
// Whether an index names one of the places.
inline constexpr bool IsPlaceIndex(int place) {
    return place >= 0 && place < PlaceCount;
}

// A place of the town: its index into Places, and so the row of PlaceSchedule
// and of PlaceNames. Made from a number only on purpose (PlaceAt checks it), so
// that an hour, a slot or a person's index never passes for a place; it gives
// its index wherever a table is looked up.
class TownPlace {
  public:
    constexpr explicit TownPlace(int index) : index_(index) {}
    constexpr operator int() const { return index_; }
    friend constexpr bool operator==(TownPlace, TownPlace) = default;

  private:
    int index_;
};

// The place of an index, nothing when no place has it.
constexpr std::optional<TownPlace> PlaceAt(int index) {
    if (!IsPlaceIndex(index)) return std::nullopt;
    return TownPlace(index);
}

// Where every new game starts: the park.
inline constexpr TownPlace StartPlace{0};

// The seven names, by schedule index.
const QStringList& PlaceNames();
// The place of a name in PlaceNames; nothing for any other text.
std::optional<TownPlace> PlaceIndex(const QString& place);
// Every key of the place picture set once, in the order of the game's list: the
// places that change between day and night first, then the others.
QStringList PlacePictureKeys();
