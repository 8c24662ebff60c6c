// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a saved game for the screen-reader walks into the folder given.
//
//   orca_saved_game <folder>           the cat at the コンビニ, where nobody ever
//       is, and person 0 at the 公園 at every hour, with person 1 stocked; so the
//       walk hears an empty search first and then meets somebody whatever the time.
//   orca_saved_game <folder> finish    the cat in the 公園 with person 0 there at
//       every hour and person 1 stocked, everybody balanced but their 知識度 (49
//       and 51): one search and one averaging finish the mission, in 12 turns.
#include <QCoreApplication>
#include <QDir>
#include <cstdio>

#include "model/FixCounters.h"
#include "model/Places.h"
#include "storage/RankingFile.h"
#include "storage/SavedGameFile.h"
#include "support/NewWorld.h"

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const bool finish = argc == 3 && QByteArray(argv[2]) == "finish";
    if (argc != 2 && !finish) return 2;
    GameState state = NewWorld(24);
    const TownPlace park = *PlaceIndex(u"公園"_qs);
    const TownPlace shop = *PlaceIndex(u"コンビニ"_qs);
    for (int slot = 0; slot < SlotCount; ++slot) {
        state.PlaceSchedule[park][slot] = 0;
        state.PlaceSchedule[shop][slot].reset();
    }
    state.CurrentPlace = finish ? park : shop;
    state.StockedPerson = 1;
    if (finish) {
        for (Person& person : state.PersonTable) person.traits.fill(BalancedValue);
        state.PersonTable[0].traits[0] = BalancedValue - 1;
        state.PersonTable[1].traits[0] = BalancedValue + 1;
        RecountFixesLeft(state);
        state.TurnCount = 10;
    }
    state.RankingTable = DefaultRanking();
    const WriteOutcome outcome = SaveGame(state, DataFiles(QDir(QString::fromLocal8Bit(argv[1]))));
    if (outcome.result != WriteOutcome::Result::Written) {
        std::fputs("could not write the saved game\n", stderr);
        return 1;
    }
    return 0;
}
