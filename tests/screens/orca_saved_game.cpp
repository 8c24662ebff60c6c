// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the saved game the screen-reader walk continues, into the folder given:
// the cat at the コンビニ, where nobody ever is, and person 0 at the 公園 at every
// hour, with person 1 stocked; so the walk hears an empty search first and then
// meets somebody whatever the time of day.
#include <QCoreApplication>
#include <QDir>
#include <cstdio>

#include "model/Places.h"
#include "storage/RankingFile.h"
#include "storage/SavedGameFile.h"
#include "support/NewWorld.h"

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc != 2) return 2;
    GameState state = NewWorld(24);
    const int park = PlaceIndex(u"公園"_qs);
    const int shop = PlaceIndex(u"コンビニ"_qs);
    for (int slot = 0; slot < SlotCount; ++slot) {
        state.PlaceSchedule[park][slot] = 0;
        state.PlaceSchedule[shop][slot].reset();
    }
    state.CurrentPlace = PlaceIndex(u"コンビニ"_qs);
    state.StockedPerson = 1;
    state.RankingTable = DefaultRanking();
    const SaveOutcome outcome = SaveGame(state, DataFiles(QDir(QString::fromLocal8Bit(argv[1]))));
    if (outcome.result != SaveOutcome::Result::Saved) {
        std::fputs("could not write the saved game\n", stderr);
        return 1;
    }
    return 0;
}
