// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reads arbitrary bytes as "lnk.dat". Whatever the reader accepts must write
// back to a file that reads as the same ranking.
#include <cstdint>
#include <cstdlib>

#include "storage/RankingFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<RankingRecord> record =
        ReadRankingFile(QByteArrayView(data, static_cast<qsizetype>(size)));
    if (!record) return 0;
    const std::optional<QByteArray> bytes = RankingFileBytes(*record);
    if (!bytes) std::abort();
    const std::optional<RankingRecord> again = ReadRankingFile(*bytes);
    if (!again || !(*again == *record)) std::abort();
    return 0;
}
