// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <array>
#include <optional>

#include "model/Places.h"

inline constexpr int PersonCount = 10;
inline constexpr int TraitCount = 15;
inline constexpr int SlotCount = 8;
inline constexpr int FacePartCount = 6;

inline constexpr int BalancedValue = 50;
inline constexpr int MaxTraitValue = 100;

// A person of the person table by index 0..9; nothing: nobody.
using PersonId = std::optional<int>;
// A place of the town; nothing: not met there (yet).
using PlaceId = std::optional<TownPlace>;

enum class Gender { Male, Female };

// The word for a gender, as the personal data show it and the saved game holds it.
const QString& GenderText(Gender gender);

// One person as the rules see it.
struct Person {
    QString name;
    Gender gender = Gender::Male;
    // In TraitNames order, each 0..100.
    std::array<int, TraitCount> traits{};
    // Where the player found the person in each three-hour slot of the day.
    std::array<PlaceId, SlotCount> metAt{};
    // Keys of the face pictures, in FaceParts order: contour, eyes, eyebrows,
    // mouth, nose, hair.
    std::array<QString, FacePartCount> face;

    bool isMale() const { return gender == Gender::Male; }
    friend bool operator==(const Person&, const Person&) = default;
};

using Persons = std::array<Person, PersonCount>;
