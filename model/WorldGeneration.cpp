// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/WorldGeneration.h"

#include <optional>

#include "model/FaceParts.h"
#include "model/GameState.h"
#include "model/Places.h"
#include "model/RandomSource.h"

namespace {

constexpr int AppointmentsPerPerson = 3;
constexpr int LastPerson = PersonCount - 1;
constexpr int PersonsPerGender = PersonCount / 2;

int Draw(RandomSource& random, int n) {
    return RandomInt(n, random.next());
}

const QString Block = QStringLiteral("■■■■■");

// Whether a person before p has these eyes already.
bool EyesTaken(const GameState& s, int p, const QString& key) {
    for (int q = 0; q < p; ++q)
        if (s.PersonTable[q].face[EyesPart] == key) return true;
    return false;
}

// The range one trait's values are drawn from. It narrows whenever a draw would
// leave the persons after it unable to bring the trait to its total.
struct TraitDraw {
    int low = 0;
    int width = MaxTraitValue + 1;
};

// The value of person p for a trait whose values before p add up to sum; nothing
// when the range had to narrow and p draws again.
std::optional<int> TryTraitValue(RandomSource& random, TraitDraw& range, int p, int sum) {
    int v;
    if (p < LastPerson) {
        // Nobody but the last person starts balanced.
        do v = range.low + Draw(random, range.width);
        while (v == BalancedValue);
    } else {
        v = TraitTotal - sum;
    }
    const int rest = TraitTotal - (sum + v);
    const int cap = MaxTraitValue * (LastPerson - p);
    if (cap < rest) {  // too low: the rest could not reach the total
        range.low = TraitTotal - cap - sum;
        range.width = MaxTraitValue + 1 - range.low;
        return std::nullopt;
    }
    if (rest < 0) {  // too high: the sum would pass the total
        range.width = TraitTotal - sum;
        range.low = 0;
        return std::nullopt;
    }
    return v;
}

void GenerateTrait(Persons& persons, int trait, RandomSource& random) {
    TraitDraw range;
    int sum = 0;
    for (int p = 0; p < PersonCount;) {
        const std::optional<int> v = TryTraitValue(random, range, p, sum);
        if (!v) continue;
        persons[p].traits[trait] = *v;
        sum += *v;
        ++p;
    }
}

}  // namespace

void BuildPlaceSchedule(GameState& s, RandomSource& random) {
    for (auto& place : s.PlaceSchedule)
        for (auto& cell : place) cell.reset();

    int p = 0;
    int placed = 0;
    for (;;) {
        if (placed >= AppointmentsPerPerson) {
            placed = 0;
            if (++p > LastPerson) break;
        }
        const int place = Draw(random, PlaceCount);
        const Place& at = Places[place];
        // Where the place has two windows, a coin decides between them.
        const ScheduleWindow w = at.windowCount == 1 ? at.windows[0] : at.windows[Draw(random, 2)];
        const int slot = Draw(random, w.width) + w.low - 1;
        if (s.PlaceSchedule[place][slot]) continue;
        const PersonId person = p;
        bool busy = false;
        for (int q = 0; q < PlaceCount; ++q) busy = busy || s.PlaceSchedule[q][slot] == person;
        if (busy) continue;
        s.PlaceSchedule[place][slot] = person;
        ++placed;
    }
}

void ClearPersonTable(GameState& s) {
    s.PersonTable = {};
}

void AssignGenders(GameState& s, RandomSource& random) {
    int men = 0, women = 0;
    for (auto& person : s.PersonTable) {
        bool male;
        if (men >= PersonsPerGender && women < PersonsPerGender)
            male = false;
        else if (women >= PersonsPerGender && men < PersonsPerGender)
            male = true;
        else
            male = Draw(random, 2) + 1 == 1;
        (male ? men : women)++;
        person.gender = male ? Gender::Male : Gender::Female;
    }
}

void AssignNames(GameState& s, RandomSource& random) {
    for (int i = 0; i < PersonCount;) {
        const int base = s.PersonTable[i].isMale() ? FirstMaleName : FirstFemaleName;
        const QString given = s.NamePool[base + Draw(random, GivenNameCount)];
        const QString surname = s.NamePool[Draw(random, SurnameCount)];
        const QString full = surname + given;
        bool taken = false;
        for (int j = i - 1; j >= 0 && !taken; --j) taken = s.PersonTable[j].name == full;
        if (taken) continue;
        s.PersonTable[i].name = full;
        ++i;
    }
}

void GenerateTraitValues(GameState& s, RandomSource& random) {
    for (int trait = 0; trait < TraitCount; ++trait) GenerateTrait(s.PersonTable, trait, random);
    // The last person may start balanced on a trait: one item less to fix.
    RecountFixesLeft(s);
}

void ResetScheduleNotes(GameState& s) {
    for (auto& person : s.PersonTable) person.metAt = {};
}

void AssignFaceKeys(GameState& s, RandomSource& random) {
    for (int p = 0; p < PersonCount; ++p) {
        Person& person = s.PersonTable[p];
        for (int k = 0; k < FacePartCount; ++k) {
            const FacePart& part = FaceParts[k];
            QString& key = person.face[k];
            // No two persons share their eyes: drawn again until unused.
            do key = FaceKey(part, person.isMale(), Draw(random, part.count) + 1);
            while (k == EyesPart && EyesTaken(s, p, key));
        }
    }
}

void GeneratePeople(GameState& s, RandomSource& random, const GenerationProgress& progress) {
    const auto block = [&] {
        s.DialogueText += Block;
        if (progress) progress(s.DialogueText);
    };
    ClearPersonTable(s);
    s.DialogueText = u"\r\n"_qs;
    block();
    AssignGenders(s, random);
    block();
    AssignNames(s, random);
    block();
    GenerateTraitValues(s, random);
    block();
    ResetScheduleNotes(s);
    block();
    AssignFaceKeys(s, random);
    block();
}
