#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>
#include <optional>

#include "storage/DataFiles.h"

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
// 999999 written in digits.
std::optional<RankingRecord> ReadRankingFile(QByteArrayView bytes);

// Messages of the ranking operations.
inline const QString RankingResetQuestion = QStringLiteral("ランキングのデータを消去しますか？");
inline const QString RankingResetMessage = QStringLiteral("ランキングのデータを消去しました");
inline const QString RankingPromptText =
    QStringLiteral("ターン数がランクインしました、名前を入力して下さい　　　　　　（６文字まで）");
inline const QString RankingWriteFailedMessage = QStringLiteral(
    "ランキングのファイル（lnk."
    "dat）を書き込めませんでした。ディスクの空きや書き込みの権限を確かめて"
    "下さい。");
inline const QString NameQuoteMessage =
    QStringLiteral("名前に「\"」（ダブルクォーテーション）は使えません");
// Followed by the characters that cannot be used.
inline const QString NameCharactersMessage = QStringLiteral("名前に使えない文字があります：");

// Start-up: "lnk.dat" into RankingTable and SavedGameFlag. A missing file gives
// the default ranking with no saved game and no message (the file is written at
// the first change). A damaged or unreadable one gives the same defaults and a
// message; the file is kept under another name ("lnk.dat.damaged", numbered
// when taken) so that the next write does not destroy it.
void LoadRanking(GameState& state, Dialogs& dialogs, const DataFiles& files = DataFiles());

// Writes a record to "lnk.dat", all or nothing; false when it failed.
bool WriteRankingRecord(const RankingRecord& record, const DataFiles& files = DataFiles());

// Writes RankingTable and SavedGameFlag to "lnk.dat", all or nothing. False
// (and nothing changed on disk) when it failed; no message is shown.
bool WriteRankingFile(const GameState& state, const DataFiles& files = DataFiles());

// "１位:name:turnsターン" CR LF "２位:…" CR LF "３位:…", no line end at the end.
QString RankingText(const GameState& state);

// Asks first; on Yes the default ranking is written (the flag unchanged). When
// the file cannot be written the table stays as it was and the player is told.
void ResetRanking(GameState& state, Dialogs& dialogs, const DataFiles& files = DataFiles());

// After a completed mission: when TurnCount beats the third place strictly,
// prompts for a name (1 to 6 characters; the double quote and characters that
// code page 932 cannot hold are refused with a message), inserts it below any
// equal count, writes the file and returns the new RankingText for the main
// screen's dialogue label. Nothing when the result did not enter the ranking.
// A failed write is told to the player; the new ranking stays in memory.
std::optional<QString> EnterRanking(GameState& state, Dialogs& dialogs,
                                    const DataFiles& files = DataFiles());
