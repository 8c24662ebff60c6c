// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/WorldGeneration.h"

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
        if (s.PersonTable[q][Field::Eyes] == key) return true;
    return false;
}

}  // namespace

void BuildPlaceSchedule(GameState& s, RandomSource& random) {
    for (auto& place : s.PlaceSchedule)
        for (auto& cell : place) cell.clear();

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
        if (!s.PlaceSchedule[place][slot].isEmpty()) continue;
        const QString person = QString::number(p);
        bool busy = false;
        for (int q = 0; q < PlaceCount; ++q) busy = busy || s.PlaceSchedule[q][slot] == person;
        if (busy) continue;
        s.PlaceSchedule[place][slot] = person;
        ++placed;
    }
}

void ClearPersonTable(GameState& s) {
    for (auto& person : s.PersonTable)
        for (auto& field : person) field.clear();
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
        person[Field::Gender] = male ? Male : Female;
    }
}

void AssignNames(GameState& s, RandomSource& random) {
    for (int i = 0; i < PersonCount;) {
        const int base = IsMale(s.PersonTable[i]) ? FirstMaleName : FirstFemaleName;
        const QString given = s.NamePool[base + Draw(random, GivenNameCount)];
        const QString surname = s.NamePool[Draw(random, SurnameCount)];
        const QString full = surname + given;
        bool taken = false;
        for (int j = i - 1; j >= 0 && !taken; --j) taken = s.PersonTable[j][Field::Name] == full;
        if (taken) continue;
        s.PersonTable[i][Field::Name] = full;
        ++i;
    }
}

void GenerateTraitValues(GameState& s, RandomSource& random) {
    for (auto& person : s.PersonTable) person[Field::Unbalanced] = QString::number(TraitCount);
    for (int f = Field::FirstTrait; f <= Field::LastTrait; ++f) {
        int sum = 0, low = 0, width = MaxTraitValue + 1;
        for (int p = 0; p < PersonCount;) {
            int v;
            if (p < LastPerson) {
                do v = low + Draw(random, width);
                while (v == BalancedValue);
            } else {
                v = TraitTotal - sum;
            }
            const int rem = TraitTotal - (sum + v);
            const int cap = MaxTraitValue * (LastPerson - p);
            if (cap < rem) {  // too low: the rest could not reach the total
                low = TraitTotal - cap - sum;
                width = MaxTraitValue + 1 - low;
                continue;
            }
            if (rem < 0) {  // too high: the sum would pass the total
                width = TraitTotal - sum;
                low = 0;
                continue;
            }
            if (p == LastPerson && v == BalancedValue) {
                // The last person may start balanced on this trait: one item less to fix.
                QString& count = s.PersonTable[LastPerson][Field::Unbalanced];
                const int n = LeadingNumber(count) - 1;
                count = QString::number(n);
                --s.ItemsLeft;
                if (n <= 0) --s.PersonsLeft;
            }
            s.PersonTable[p][f] = QString::number(v);
            sum += v;
            ++p;
        }
    }
}

void ResetScheduleNotes(GameState& s) {
    for (auto& person : s.PersonTable)
        for (int f = Field::FirstNote; f < Field::FirstNote + SlotCount; ++f) person[f] = NoPerson;
}

void AssignFaceKeys(GameState& s, RandomSource& random) {
    for (int p = 0; p < PersonCount; ++p) {
        PersonRecord& person = s.PersonTable[p];
        const bool male = IsMale(person);
        for (const FacePart& part : FaceParts) {
            QString& key = person[part.field];
            // No two persons share their eyes: drawn again until unused.
            do key = FaceKey(part, male, Draw(random, part.count) + 1);
            while (part.field == Field::Eyes && EyesTaken(s, p, key));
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
