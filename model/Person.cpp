// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/Person.h"

// Each word is built once on the first call, so the returned reference stays valid afterwards.
const QString& GenderText(Gender gender) {
    static const QString male = QStringLiteral("男");
    static const QString female = QStringLiteral("女");
    return gender == Gender::Male ? male : female;
}
