// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

struct GameState;
class Dialogs;

// What a trait label should do with its background after an averaging.
enum class LabelColour { Unchanged, Balanced, Unbalanced };

// What the averaging screen needs to show the result on its two rows.
struct AveragingResult {
    bool carriedOut = false;  // false: refused with a message, nothing changed
    int trait = -1;           // k = ChosenField − 2, the row of both labels
    QString frontText;        // new caption of Label目の前(k)
    QString stockText;        // new caption of Labelストック(k)
    LabelColour frontColour = LabelColour::Unchanged;
    LabelColour stockColour = LabelColour::Unchanged;
};

inline const QString SelfAveragingMessage = QStringLiteral("自分自身とは平均化できません");
inline const QString NoPartnerMessage = QStringLiteral("平均化する相手が決まっていません");

// Averages trait ChosenField of FacingPerson and StockedPerson; the odd point
// goes to the person in front. Refusals show their message and change nothing.
AveragingResult AverageTrait(GameState& state, Dialogs& dialogs);
