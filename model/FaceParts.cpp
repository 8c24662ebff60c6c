/*
 * Builds the keys of face pictures as a part's gender prefix plus a number. AllFaceKeys lists
 * every part's keys once.
 */
#include "model/FaceParts.h"

QString FaceKey(const FacePart& part, bool isMale, int n) {
    return part.prefix(isMale) + QString::number(n);
}

bool IsFaceKey(const FacePart& part, bool isMale, const QString& key) {
    for (int n = 1; n <= part.count; ++n)
        if (key == FaceKey(part, isMale, n)) return true;
    return false;
}

QStringList AllFaceKeys() {
    QStringList keys;
    for (const FacePart& part : FaceParts) {
        for (int n = 1; n <= part.count; ++n) keys << FaceKey(part, true, n);
        // Contour, mouth and nose use one prefix for both genders, so their keys are listed only
        // once.
        if (part.prefix(false) == part.prefix(true)) continue;
        for (int n = 1; n <= part.count; ++n) keys << FaceKey(part, false, n);
    }
    return keys;
}
