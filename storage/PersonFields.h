// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <array>
#include <optional>

#include "model/Person.h"

// A person as "bnt.dat" holds one: 32 text fields.
//   0 name, 1 gender ("男" or "女"), 2..16 the fifteen traits in TraitNames order,
//   17..24 where the person was met in each slot ("--" or a place name), 25 the
//   count of traits not at 50, 26..31 the face-part keys (contour, eyes,
//   eyebrows, mouth, nose, hair).
inline constexpr int PersonFieldCount = 32;
using PersonFields = std::array<QString, PersonFieldCount>;

// What the file holds for nobody (a person id) and for not met (a slot's note).
inline const QString NoEntryText = QStringLiteral("--");

PersonFields PersonToFields(const Person& person);

// Nothing unless every field is one the game writes: a name, a gender, traits
// 0..100 in the writer's digits, notes that are "--" or a place, the count that
// the traits give, and face keys of the person's gender.
std::optional<Person> PersonFromFields(const PersonFields& fields);

// A person id: "--" or one digit.
QString PersonIdText(PersonId person);
// Nothing when the text is neither.
std::optional<PersonId> PersonIdFromText(const QString& text);
