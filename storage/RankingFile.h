// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>
#include <optional>

#include "storage/DataFiles.h"
#include "storage/DurableWrite.h"

struct GameState;
class Dialogs;

using RankingRows = std::array<std::array<QString, 2>, 3>;

// What "lnk.dat" holds: the ranking (row 0 first; name, turns as decimal text)
// and whether a saved game exists.
struct RankingRecord {
    RankingRows table;
    bool savedGameFlag = false;
    friend bool operator==(const RankingRecord&, const RankingRecord&) = default;
};

// 老子 600000, 孫子 750000, 孔子 900000.
const RankingRows& DefaultRanking();

// The bytes of "lnk.dat": one record of seven values. Nothing when a name
// holds a character that code page 932 cannot hold.
std::optional<QByteArray> RankingFileBytes(const RankingRecord& record);

// Reads the bytes of "lnk.dat" (no I/O). Several whole records: the last one
// counts. Nothing when the bytes are not code page 932, the syntax is broken,
// the values are not a whole number of records, or a turn count is not 0 to
// MaxTurnCount written in digits.
std::optional<RankingRecord> ReadRankingFile(QByteArrayView bytes);

// Messages of the ranking operations.
inline const QString RankingResetQuestion = QStringLiteral("ランキングのデータを消去しますか？");
inline const QString RankingResetMessage = QStringLiteral("ランキングのデータを消去しました");
inline const QString RankingPromptText =
    QStringLiteral("ターン数がランクインしました、名前を入力して下さい　　　　　　（６文字まで）");
inline const QString RankingWriteFailedMessage = QStringLiteral(
    "ランキングのファイル（lnk.dat）を書き込めませんでした。ディスクの空きや書き込みの権限を"
    "確かめて下さい。ランキングは前のままです。");
inline const QString RankingEntryUnconfirmedMessage = QStringLiteral(
    "ランキングに記録しましたが、ディスクへの書き込みを最後まで確かめられませんでした。"
    "ディスクの状態を確かめて下さい。");
inline const QString RankingResetUnconfirmedMessage = QStringLiteral(
    "ランキングのデータを消去しましたが、ディスクへの書き込みを最後まで確かめられませんでした。"
    "ディスクの状態を確かめて下さい。");
inline const QString NameQuoteMessage =
    QStringLiteral("名前に「\"」（ダブルクォーテーション）は使えません");
// Followed by the characters that cannot be used.
inline const QString NameCharactersMessage = QStringLiteral("名前に使えない文字があります：");
// A name whose characters pass one by one but not together.
inline const QString NameNotStorableMessage =
    QStringLiteral("この名前はランキングに記録できません。別の名前を入力して下さい");
// The ranking entry at the mission's end, when "lnk.dat" could not be written.
inline const QString RankingEntryRetryQuestion = QStringLiteral(
    "ランキングのファイル（lnk.dat）を書き込めませんでした。ディスクの空きや書き込みの権限を"
    "確かめてから、もう一度書き込みますか？");
inline const QString RankingEntryNotStoredMessage = QStringLiteral(
    "今回のターン数はランキングのファイル（lnk.dat）に記録されていません。"
    "このあと見るランキングには入っていますが、次に起動したときには前のランキングに戻ります。");

// Start-up, when "lnk.dat" is there but cannot be read.
inline const QString RankingUnreadableMessage = QStringLiteral(
    "ランキングのファイル（lnk.dat）を読み込めませんでした。ファイルはそのまま残してあります。"
    "読み込めるようになるまで、ランキングとゲームのデータは記録できません。");
// An operation that would rewrite "lnk.dat" while it still cannot be read.
inline const QString RankingEntryRefusedMessage = QStringLiteral(
    "ランキングのファイル（lnk.dat）を読み込めないため、今回のターン数をランキングに記録できません"
    "でした。lnk.dat はそのまま残っています。");
inline const QString RankingResetRefusedMessage = QStringLiteral(
    "ランキングのファイル（lnk.dat）を読み込めないため、ランキングのデータを消去できませんでした。"
    "lnk.dat はそのまま残っています。");

// Start-up: "lnk.dat" into RankingTable and SavedGameFlag. A missing file gives
// the default ranking with no saved game and no message (the file is written at
// the first change). A damaged one gives the same defaults and a message; the
// file is kept under another name ("lnk.dat.damaged", numbered when taken) so
// that the next write does not destroy it. One that cannot be read (or, damaged,
// cannot be moved aside) gives the defaults, a message, stays where it is and
// sets RankingFileUnread: every operation that writes "lnk.dat" reads it again
// first and refuses, with a message, while it still cannot be read.
void LoadRanking(GameState& state, Dialogs& dialogs, const DataFiles& files = DataFiles());

// For the operations that write "lnk.dat": true when the file may be written,
// which after a start-up that could not read it means reading it again now
// (RankingTable and SavedGameFlag then come from the file). Otherwise the
// player is told refusal and false is returned.
bool ReadRankingAgainIfUnread(GameState& state, Dialogs& dialogs, const DataFiles& files,
                              const QString& refusal);

// Replaces "lnk.dat" with a record, all or nothing (see Replacement).
Replacement WriteRankingRecord(const RankingRecord& record, const DataFiles& files = DataFiles());

// Before a write: RankingTable and SavedGameFlag as "lnk.dat" holds them now,
// when it holds a whole record (otherwise they stay), so that a write changes
// only its own part. The folder's lock keeps other copies of the game away,
// but one that could make no lock file may still have written there.
void FollowRankingOnDisk(GameState& state, const DataFiles& files);

// Writes RankingTable and SavedGameFlag to "lnk.dat", all or nothing; no
// message is shown. False when the file was not written and confirmed on disk,
// and always while RankingFileUnread holds (the file then stays untouched).
bool WriteRankingFile(const GameState& state, const DataFiles& files = DataFiles());

// "１位:name:turnsターン" CR LF "２位:…" CR LF "３位:…", no line end at the end.
QString RankingText(const GameState& state);

// Asks first; on Yes the default ranking is written (the flag unchanged). When
// the file cannot be written the table stays as it was and the player is told.
void ResetRanking(GameState& state, Dialogs& dialogs, const DataFiles& files = DataFiles());

// After a completed mission: when TurnCount beats the third place strictly,
// prompts for a name (1 to 6 characters; the double quote and characters that
// code page 932 cannot hold are refused with a message and asked again),
// inserts it below any equal count, writes the file and returns the new
// RankingText for the main screen's dialogue label. A write that fails is
// offered again; given up, the entry stays in RankingTable for this run and
// the player is told it was not stored. Nothing when the result did not enter
// the ranking.
std::optional<QString> EnterRanking(GameState& state, Dialogs& dialogs,
                                    const DataFiles& files = DataFiles());
