// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>
#include <optional>

#include "model/GameState.h"
#include "storage/DataFiles.h"
#include "storage/WriteOutcome.h"

// What "lnk.dat" holds: the ranking (row 0 first; each row a name and its turns
// as decimal text) and whether a saved game exists.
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

// What reading "lnk.dat" found. Whole: the ranking and the flag came from it.
// Missing: there is no such file. Damaged: it could not be read as a ranking;
// keptAs is the name it was moved to so that no write destroys it, or empty
// when it could not be moved and stays where it is, unread. Unreadable: it is
// there but could not be read at all, and stays where it is; planted says that
// its name is a link another user planted, which is not followed.
struct RankingRead {
    enum class Found { Whole, Missing, Damaged, Unreadable };
    Found found = Found::Whole;
    QString keptAs;
    bool planted = false;
    friend bool operator==(const RankingRead&, const RankingRead&) = default;
};

// Start-up: "lnk.dat" into RankingTable and SavedGameFlag. Anything but a whole
// file gives the default ranking with no saved game (a missing file is written
// at the first change). While the file stays unread (Unreadable, or Damaged and
// not moved aside) RankingFileUnread is set: every operation that writes
// "lnk.dat" is refused until ReadRankingBeforeWrite has read it.
RankingRead LoadRanking(GameState& state, const DataFiles& files = DataFiles());

// For the operations that write "lnk.dat", before anything else, so that the
// player hears of what it finds before anything is written. After a start-up
// that could not read the file, reads it again now (RankingTable and
// SavedGameFlag then come from the file) and says what it found. After one that
// did, follows the file (FollowRankingOnDisk), and says Damaged when it has been
// damaged since and was moved aside (or could not be). Nothing otherwise.
// RankingFileUnread tells whether the file stands unread.
std::optional<RankingRead> ReadRankingBeforeWrite(GameState& state, const DataFiles& files);

// A write or erase not tried because "lnk.dat" stands unread.
WriteOutcome RefusedWhileUnread();

// Replaces "lnk.dat" with a record, all or nothing (see WriteFileDurably).
WriteOutcome WriteRankingRecord(const RankingRecord& record, const DataFiles& files = DataFiles());

// Before a write: RankingTable and SavedGameFlag as "lnk.dat" holds them now,
// when it holds a whole record, so that a write changes only its own part. The
// folder's lock keeps other copies of the game away, but one that could take no
// lock may still have written there. A file that is missing or cannot be read
// now leaves them as they are. A file damaged since it was read is moved aside
// first, as at start-up, so that no write destroys it (the state then holds the
// default ranking and no saved game; RankingFileUnread is set when it could not
// be moved, and every write is refused): that read is returned, nothing otherwise.
std::optional<RankingRead> FollowRankingOnDisk(GameState& state, const DataFiles& files);

// Writes RankingTable and SavedGameFlag to "lnk.dat", all or nothing. False
// when the file was not written and confirmed on disk, and always while
// RankingFileUnread holds (the file then stays untouched).
bool WriteRankingFile(const GameState& state, const DataFiles& files = DataFiles());

// "１位:name:turnsターン" CR LF "２位:…" CR LF "３位:…", no line end at the end.
QString RankingText(const GameState& state);

// Writes the default ranking, the flag as "lnk.dat" has it. RankingTable
// follows the file: it stays as it was when nothing was written. Refused, not
// tried, while "lnk.dat" stands unread.
WriteOutcome ResetRanking(GameState& state, const DataFiles& files = DataFiles());

// After a completed mission: whether TurnCount beats the third place of the
// ranking on disk strictly (RankingTable follows the file first).
bool EntersRanking(GameState& state, const DataFiles& files = DataFiles());

// Whether a typed name can go into the ranking: 1 to 6 characters (WrongLength
// otherwise), no double quote (the file has no escape for it), only characters
// that code page 932 holds (outside: the ones it does not), and a whole that
// encodes (NotStorable: every character passed alone, the name did not).
struct NameCheck {
    enum class Verdict { Accepted, WrongLength, Quote, OutsideCodePage, NotStorable };
    Verdict verdict = Verdict::Accepted;
    QString outside;
    friend bool operator==(const NameCheck&, const NameCheck&) = default;
};
NameCheck CheckRankingName(const QString& name);

// One attempt to store an accepted name with TurnCount, inserted below any
// equal count of the ranking on disk, the third place dropped. entered is
// false when that ranking has no room for it any more (only a change made
// meanwhile outside the game): nothing is written, RankingTable is the file's.
// Written or Unconfirmed: RankingTable holds rows. NotWritten: the file and
// RankingTable are as they were; rows is what it would have held.
struct RankingEntry {
    WriteOutcome write;
    bool entered = false;
    RankingRows rows;
};
RankingEntry StoreRankingEntry(GameState& state, const QString& name,
                               const DataFiles& files = DataFiles());
