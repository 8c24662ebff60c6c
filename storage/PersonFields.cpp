// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/PersonFields.h"

#include "model/FaceParts.h"
#include "model/FixCounters.h"
#include "model/Places.h"
#include "storage/RecordSyntax.h"

namespace {

// Field positions in a record; each block starts where the one before ends, and the static_assert
// checks that the last face field is field 31 of 32.
constexpr int NameField = 0;
constexpr int GenderField = 1;
constexpr int FirstTraitField = 2;                            // trait k is field k + 2
constexpr int FirstNoteField = FirstTraitField + TraitCount;  // 17
constexpr int UnbalancedField = FirstNoteField + SlotCount;   // 25
constexpr int FirstFaceField = UnbalancedField + 1;           // 26
static_assert(FirstFaceField + FacePartCount == PersonFieldCount);

// Only the exact text that GenderText gives for one of the two genders is accepted; any other text
// gives nothing.
std::optional<Gender> GenderFromText(const QString& text) {
    for (Gender gender : {Gender::Male, Gender::Female})
        if (text == GenderText(gender)) return gender;
    return std::nullopt;
}

// The outer optional says whether the text is valid; a present value holding an empty PlaceId
// means "--", not met, while nothing means the text is neither "--" nor a known place.
std::optional<PlaceId> NoteFromText(const QString& text) {
    if (text == NoEntryText) return std::optional<PlaceId>(std::in_place);  // not met
    const PlaceId place = PlaceIndex(text);
    if (!place) return std::nullopt;
    return place;
}

}  // namespace

// The field for the unbalanced-trait count is computed from the traits each time, so a written
// record always agrees with itself.
PersonFields PersonToFields(const Person& person) {
    PersonFields fields;
    fields[NameField] = person.name;
    fields[GenderField] = GenderText(person.gender);
    for (int k = 0; k < TraitCount; ++k)
        fields[FirstTraitField + k] = QString::number(person.traits[std::size_t(k)]);
    for (int s = 0; s < SlotCount; ++s) {
        const PlaceId place = person.metAt[std::size_t(s)];
        fields[FirstNoteField + s] = place ? PlaceNames()[*place] : NoEntryText;
    }
    fields[UnbalancedField] = QString::number(UnbalancedTraits(person));
    for (int k = 0; k < FacePartCount; ++k)
        fields[FirstFaceField + k] = person.face[std::size_t(k)];
    return fields;
}

// Name and gender are checked first because the face keys are checked against the gender.
std::optional<Person> PersonFromFields(const PersonFields& fields) {
    Person person;
    person.name = fields[NameField];
    const std::optional<Gender> gender = GenderFromText(fields[GenderField]);
    if (person.name.isEmpty() || !gender) return std::nullopt;
    person.gender = *gender;
    for (int k = 0; k < TraitCount; ++k) {
        const auto value =
            IntegerValue(RecordValue{false, fields[FirstTraitField + k]}, 0, MaxTraitValue);
        if (!value) return std::nullopt;
        person.traits[std::size_t(k)] = int(*value);
    }
    for (int s = 0; s < SlotCount; ++s) {
        const std::optional<PlaceId> note = NoteFromText(fields[FirstNoteField + s]);
        if (!note) return std::nullopt;
        person.metAt[std::size_t(s)] = *note;
    }
    // Compared as text with the writer's own digits, after every trait is read: for a count of 3,
    // "03" fails.
    if (fields[UnbalancedField] != QString::number(UnbalancedTraits(person))) return std::nullopt;
    for (int k = 0; k < FacePartCount; ++k) {
        const QString& key = fields[FirstFaceField + k];
        if (!IsFaceKey(FaceParts[std::size_t(k)], person.isMale(), key)) return std::nullopt;
        person.face[std::size_t(k)] = key;
    }
    return person;
}

// An empty id is written as "--".
QString PersonIdText(PersonId person) {
    return person ? QString::number(*person) : NoEntryText;
}

// Only "--" or one digit '0' to '9' is accepted, so "10" or "-1" gives nothing.
std::optional<PersonId> PersonIdFromText(const QString& text) {
    if (text == NoEntryText) return std::optional<PersonId>(std::in_place);  // nobody
    if (text.size() == 1 && text[0] >= u'0' && text[0] <= u'9')
        return PersonId(text[0].digitValue());
    return std::nullopt;
}
