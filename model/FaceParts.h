// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <array>

#include "model/Person.h"

// The face set: for each part of a face, the key prefix of each gender and how
// many pictures the part has. A key is its prefix followed by a number from 1
// to count ("目b7", "口2").
struct FacePart {
    const char16_t* male;
    const char16_t* female;
    int count;

    QString prefix(bool isMale) const { return QString::fromUtf16(isMale ? male : female); }
};

// In the order of Person::face: contour, eyes, eyebrows, mouth, nose, hair.
inline constexpr std::array<FacePart, FacePartCount> FaceParts{{
    {u"輪郭", u"輪郭", 2},
    {u"目b", u"目g", 9},
    {u"眉毛b", u"眉毛g", 3},
    {u"口", u"口", 6},
    {u"鼻", u"鼻", 3},
    {u"髪b", u"髪g", 4},
}};
// No two persons share their eyes.
inline constexpr int EyesPart = 1;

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
