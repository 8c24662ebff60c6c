// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reads arbitrary bytes as "bnt.dat". Whatever the reader accepts must write
// back to exactly the same bytes' meaning, and load into a state without harm.
#include <cstdint>
#include <cstdlib>

#include "model/GameState.h"
#include "storage/SavedGameFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<SavedGame> game =
        ReadSavedGameFile(QByteArrayView(data, static_cast<qsizetype>(size)));
    if (!game) return 0;
    const std::optional<QByteArray> bytes = SavedGameFileBytes(*game);
    if (!bytes) std::abort();
    const std::optional<SavedGame> again = ReadSavedGameFile(*bytes);
    if (!again || !(*again == *game)) std::abort();
    GameState state;
    static_cast<SavedGame&>(state) = *game;
    if (!(SavedGame(state) == *game)) std::abort();
    return 0;
}
