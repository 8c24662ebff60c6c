// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/WorldGeneration.h"

#include "model/FaceParts.h"
#include "model/GameState.h"
#include "model/RandomSource.h"

namespace {

// Slots a person may be scheduled in, per place: slot = Int(width × r) + low − 1.
struct Window {
    int low, width;
};
constexpr Window kWindows[PlaceCount] = {{1, 8}, {4, 4}, {3, 5}, {4, 4}, {1, 8}, {0, 0}, {1, 8}};
constexpr int kVideoShop = 5;

int Draw(RandomSource& random, int n) {
    return RandomInt(n, random.next());
}

const QString kBlock = QStringLiteral("■■■■■");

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
        if (placed >= 3) {
            placed = 0;
            if (++p > 9) break;
        }
        const int place = Draw(random, 7);
        Window w = kWindows[place];
        if (place == kVideoShop) {
            // A coin decides between the late-night slot and the day-to-night slots.
            w = Draw(random, 2) == 0 ? Window{1, 1} : Window{4, 5};
        }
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
        if (men >= 5 && women <= 4)
            male = false;
        else if (women >= 5 && men <= 4)
            male = true;
        else
            male = Draw(random, 2) + 1 == 1;
        (male ? men : women)++;
        person[Field::Gender] = male ? u"男"_qs : u"女"_qs;
    }
}

void AssignNames(GameState& s, RandomSource& random) {
    for (int i = 0; i < PersonCount;) {
        const int base = s.PersonTable[i][Field::Gender] == u"男"_qs ? 70 : 100;
        const QString given = s.NamePool[base + Draw(random, 30)];
        const QString surname = s.NamePool[Draw(random, 70)];
        const QString full = surname + given;
        bool taken = false;
        for (int j = i - 1; j >= 0 && !taken; --j) taken = s.PersonTable[j][Field::Name] == full;
        if (taken) continue;
        s.PersonTable[i][Field::Name] = full;
        ++i;
    }
}

void GenerateTraitValues(GameState& s, RandomSource& random) {
    for (auto& person : s.PersonTable) person[Field::Unbalanced] = u"15"_qs;
    for (int f = Field::FirstTrait; f <= Field::LastTrait; ++f) {
        int sum = 0, low = 0, width = 101;
        for (int p = 0; p < PersonCount;) {
            int v;
            if (p < 9) {
                do v = low + Draw(random, width);
                while (v == BalancedValue);
            } else {
                v = TraitTotal - sum;
            }
            const int rem = TraitTotal - (sum + v);
            const int cap = 100 * (9 - p);
            if (cap < rem) {  // too low: the rest could not reach the total
                low = TraitTotal - cap - sum;
                width = 101 - low;
                continue;
            }
            if (rem < 0) {  // too high: the sum would pass the total
                width = TraitTotal - sum;
                low = 0;
                continue;
            }
            if (p == 9 && v == BalancedValue) {
                // Person 9 may start balanced on this trait: one item less to fix.
                QString& count = s.PersonTable[9][Field::Unbalanced];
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
        const bool male = person[Field::Gender] == u"男"_qs;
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
        s.DialogueText += kBlock;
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
