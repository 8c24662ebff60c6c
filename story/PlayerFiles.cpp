// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "story/PlayerFiles.h"

#include "model/GameState.h"
#include "storage/RankingFile.h"
#include "storage/SavedGameFile.h"
#include "story/Dialogs.h"
#include "story/Messages.h"

namespace {

void Tell(Dialogs& dialogs, const QString& text) {
    if (!text.isEmpty()) dialogs.message(text);
}

// True when "lnk.dat" may be written: read at start-up, or readable again now.
// Otherwise the player is told the refusal.
bool RankingFileWritable(GameState& state, Dialogs& dialogs, const DataFiles& files,
                         const QString& refusal) {
    if (const std::optional<RankingRead> again = ReadRankingAgainIfUnread(state, files))
        Tell(dialogs, RankingReadAgainMessage(*again));
    if (!state.RankingFileUnread) return true;
    dialogs.message(refusal);
    return false;
}

QString AskRankingName(Dialogs& dialogs) {
    for (;;) {
        const QString name = dialogs.prompt(RankingPromptText);
        const NameCheck check = CheckRankingName(name);
        if (check.verdict == NameCheck::Verdict::Accepted) return name;
        Tell(dialogs, NameRefusalMessage(check));
    }
}

}  // namespace

void StartUpRanking(GameState& state, Dialogs& dialogs, const DataFiles& files) {
    Tell(dialogs, RankingReadMessage(LoadRanking(state, files)));
}

bool ContinueSavedGame(GameState& state, Dialogs& dialogs, const DataFiles& files) {
    if (!RankingFileWritable(state, dialogs, files, ContinueRefusedMessage)) return false;
    const GameLoad load = LoadGame(state, files);
    Tell(dialogs, LoadMessage(load));
    return load == GameLoad::Loaded;
}

bool SaveGameFromMenu(GameState& state, Dialogs& dialogs, const DataFiles& files) {
    if (!RankingFileWritable(state, dialogs, files, SaveRefusedMessage)) return false;
    const SaveOutcome outcome = SaveGame(state, files);
    Tell(dialogs, SaveMessage(outcome));
    return outcome.result == SaveOutcome::Result::Saved ||
           outcome.result == SaveOutcome::Result::Unconfirmed;
}

void EraseSavedGameFromMenu(GameState& state, Dialogs& dialogs, const DataFiles& files) {
    if (!RankingFileWritable(state, dialogs, files, EraseRefusedMessage)) return;
    if (!HasSavedGame(state, files)) {
        dialogs.message(NothingToEraseMessage);
        return;
    }
    if (!dialogs.question(EraseQuestion)) return;
    Tell(dialogs, EraseMessage(EraseSavedGame(state, files)));
}

void ResetRankingFromMenu(GameState& state, Dialogs& dialogs, const DataFiles& files) {
    if (!RankingFileWritable(state, dialogs, files, RankingResetRefusedMessage)) return;
    if (!dialogs.question(RankingResetQuestion)) return;
    Tell(dialogs, ResetMessage(ResetRanking(state, files)));
}

std::optional<QString> EnterRankingAtMissionEnd(GameState& state, Dialogs& dialogs,
                                                const DataFiles& files) {
    if (!RankingFileWritable(state, dialogs, files, RankingEntryRefusedMessage))
        return std::nullopt;
    if (!EntersRanking(state, files)) return std::nullopt;
    const QString name = AskRankingName(dialogs);

    // The result cannot be earned again, so a failed write is offered again
    // (the player may free some space first) before it is given up.
    for (;;) {
        const RankingEntry entry = StoreRankingEntry(state, name, files);
        if (entry.write == RankingWrite::Refused) {
            Tell(dialogs, RankingEntryMessage(entry.write));
            return std::nullopt;
        }
        if (entry.entered && entry.write == RankingWrite::NotWritten) {
            if (dialogs.question(RankingEntryRetryQuestion)) continue;
            // Shown for the rest of this run, as the player earned it.
            state.RankingTable = entry.rows;
            dialogs.message(RankingEntryNotStoredMessage);
            return RankingText(state);
        }
        if (entry.entered) Tell(dialogs, RankingEntryMessage(entry.write));
        return RankingText(state);
    }
}
