// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <array>

#include "model/GameState.h"

// The face set: for each face field of a PersonRecord, the key prefix of each
// gender and how many pictures the part has. A key is its prefix followed by a
// number from 1 to count ("目b7", "口2").
struct FacePart {
    int field;
    const char16_t* male;
    const char16_t* female;
    int count;

    QString prefix(bool isMale) const { return QString::fromUtf16(isMale ? male : female); }
};

// In field order, 26 to 31: contour, eyes, eyebrows, mouth, nose, hair.
inline constexpr std::array<FacePart, 6> FaceParts{{
    {Field::Contour, u"輪郭", u"輪郭", 2},
    {Field::Eyes, u"目b", u"目g", 9},
    {Field::Eyebrows, u"眉毛b", u"眉毛g", 3},
    {Field::Mouth, u"口", u"口", 6},
    {Field::Nose, u"鼻", u"鼻", 3},
    {Field::Hair, u"髪b", u"髪g", 4},
}};

// Key n (1..count) of a part for a person of that gender.
inline QString FaceKey(const FacePart& part, bool isMale, int n) {
    return part.prefix(isMale) + QString::number(n);
}

// Whether key is one of the part's keys for a person of that gender.
inline bool IsFaceKey(const FacePart& part, bool isMale, const QString& key) {
    for (int n = 1; n <= part.count; ++n)
        if (key == FaceKey(part, isMale, n)) return true;
    return false;
}

// Every key of the face set once, part by part, the men's before the women's
// where they differ.
inline QStringList AllFaceKeys() {
    QStringList keys;
    for (const FacePart& part : FaceParts) {
        for (int n = 1; n <= part.count; ++n) keys << FaceKey(part, true, n);
        if (part.prefix(false) == part.prefix(true)) continue;
        for (int n = 1; n <= part.count; ++n) keys << FaceKey(part, false, n);
    }
    return keys;
}
