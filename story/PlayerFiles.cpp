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
    if (const std::optional<RankingRead> again = ReadRankingBeforeWrite(state, files))
        Tell(dialogs, RankingReadAgainMessage(*again));
    if (!state.RankingFileUnread) return true;
    dialogs.message(refusal);
    return false;
}

// The mission's result is compared with the ranking on disk, so that file has to
// be read first; since the result cannot be earned again, a failed read is
// offered again (the player may mend the file's permissions meanwhile). False
// when the player gives up, who is then told that the result was not recorded.
bool RankingReadAtMissionEnd(GameState& state, Dialogs& dialogs, const DataFiles& files) {
    for (;;) {
        if (const std::optional<RankingRead> again = ReadRankingBeforeWrite(state, files))
            Tell(dialogs, RankingReadAgainMessage(*again));
        if (!state.RankingFileUnread) return true;
        if (!dialogs.question(RankingReadRetryQuestion)) {
            dialogs.message(RankingEntryNotReadMessage(state.TurnCount));
            return false;
        }
    }
}

// A player who cannot see the field learns from the prompt itself why it came back.
QString AskRankingName(Dialogs& dialogs) {
    QString prompt = RankingPromptText;
    for (;;) {
        const QString name = dialogs.prompt(prompt);
        const NameCheck check = CheckRankingName(name);
        if (check.verdict == NameCheck::Verdict::Accepted) return name;
        Tell(dialogs, NameRefusalMessage(check));
        const QString retry = NameRetryPrompt(name, check);
        prompt = retry.isEmpty() ? RankingPromptText : retry;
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
    const WriteOutcome outcome = SaveGame(state, files);
    Tell(dialogs, SaveMessage(outcome, state.SavedGameFlag));
    return outcome.stored();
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
    if (!RankingReadAtMissionEnd(state, dialogs, files)) return std::nullopt;
    if (!EntersRanking(state, files)) return std::nullopt;
    const QString name = AskRankingName(dialogs);

    // The result cannot be earned again, so a failed write is offered again
    // (the player may free some space first) before it is given up.
    using Result = WriteOutcome::Result;
    for (;;) {
        const RankingEntry entry = StoreRankingEntry(state, name, files);
        if (entry.write.result == Result::Refused) {
            Tell(dialogs, RankingEntryMessage(entry.write));
            return std::nullopt;
        }
        if (entry.entered && entry.write.result == Result::NotWritten) {
            // A planted link stays whatever the player does: no use asking again.
            // It is named; any other failure is asked about.
            Tell(dialogs, RankingEntryMessage(entry.write));
            if (!entry.write.planted && dialogs.question(RankingEntryRetryQuestion)) continue;
            // Shown for the rest of this run, as the player earned it.
            state.RankingTable = entry.rows;
            dialogs.message(RankingEntryNotStoredMessage);
            return RankingText(state);
        }
        if (entry.entered) Tell(dialogs, RankingEntryMessage(entry.write));
        return RankingText(state);
    }
}
