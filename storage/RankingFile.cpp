// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/RankingFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstdio>

#include "model/Dialogs.h"
#include "model/GameState.h"
#include "storage/DurableWrite.h"
#include "storage/RecordSyntax.h"

namespace {

constexpr int kValuesPerRecord = 7;
constexpr int kLongestName = 6;

constexpr qsizetype DigitsOf(std::int64_t n) {
    return n < 10 ? 1 : 1 + DigitsOf(n / 10);
}

// Turn counts are digits only, as TurnCount can reach them.
bool IsTurnText(const QString& text) {
    if (text.isEmpty() || text.size() > DigitsOf(MaxTurnCount)) return false;
    for (QChar c : text)
        if (c < u'0' || c > u'9') return false;
    return text.toLongLong() <= MaxTurnCount;
}

// The number a ranking turn text stands for; a text that is none (only an
// unloaded table holds one) ranks below every result.
qint64 TurnsOf(const QString& text) {
    return IsTurnText(text) ? text.toLongLong() : (1LL << 40);
}

// keptAs: the name the damaged file was moved to, or empty when it could not be.
// The flag that says whether a saved game exists went with the file.
QString DamagedMessage(const QString& keptAs) {
    QString text = QStringLiteral(
        "ランキングのファイル（lnk.dat）が壊れていたため、ランキングを最初の状態に戻しました。");
    if (!keptAs.isEmpty())
        return text + QStringLiteral(
                          "元のファイルは「%1」として残してあります。"
                          "記録したゲームがあっても、つづきからは始められません。")
                          .arg(keptAs);
    return text + QStringLiteral(
                      "元のファイルを別の名前で残せなかったため、lnk.dat はそのまま残してあります。"
                      "残せるようになるまで、ランキングとゲームのデータは記録できず、"
                      "つづきからも始められません。");
}

// Moves a damaged file aside without replacing anything; the name used, or
// empty when it could not be moved.
QString KeepDamagedFile(const DataFiles& files) {
    const QByteArray from = QFile::encodeName(files.rankingPath());
    for (int n = 1; n < 100; ++n) {
        const QString name = RankingFileName + QStringLiteral(".damaged") +
                             (n == 1 ? QString() : QString::number(n));
        const QByteArray to = QFile::encodeName(QDir(files.directory()).filePath(name));
        int moved =
            ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE);
        if (moved != 0 && errno == EINVAL) {  // a file system without RENAME_NOREPLACE
            if (::access(to.constData(), F_OK) == 0 || errno != ENOENT) continue;
            moved = ::rename(from.constData(), to.constData());
        }
        if (moved == 0) return name;
        if (errno != EEXIST) return QString();
    }
    return QString();
}

// Reads "lnk.dat" into the state. The player is told about a damaged file
// here; true when the file was there but could not be read, which the caller
// tells.
bool ReadRankingInto(GameState& state, Dialogs& dialogs, const DataFiles& files) {
    QByteArray bytes;
    const FileRead read = ReadWholeFile(files.rankingPath(), bytes);
    std::optional<RankingRecord> record;
    if (read == FileRead::Ok) record = ReadRankingFile(bytes);
    state.RankingTable = record ? record->table : DefaultRanking();
    state.SavedGameFlag = record && record->savedGameFlag;
    state.RankingFileUnread = false;
    if (record || read == FileRead::Missing) return false;
    if (read == FileRead::Unreadable) {
        state.RankingFileUnread = true;
        return true;
    }
    const QString keptAs = KeepDamagedFile(files);
    state.RankingFileUnread = keptAs.isEmpty();
    dialogs.message(DamagedMessage(keptAs));
    return false;
}

RankingRecord RecordOf(const GameState& state) {
    return {state.RankingTable, state.SavedGameFlag};
}

// The rows with a new result inserted below any equal count, the third place
// dropped; nothing when the result does not beat the third place.
std::optional<RankingRows> WithEntry(const RankingRows& old, const QString& name, qint64 turns) {
    if (!(turns < TurnsOf(old[2][1]))) return std::nullopt;
    const std::array<QString, 2> entry{name, QString::number(turns)};
    if (turns < TurnsOf(old[0][1])) return RankingRows{entry, old[0], old[1]};
    if (turns < TurnsOf(old[1][1])) return RankingRows{old[0], entry, old[1]};
    return RankingRows{old[0], old[1], entry};
}

// Characters as the player can see them in a message: one that shows nothing
// (a byte-order mark, a joiner) is named by its code point.
QString Visible(const QString& characters) {
    QString shown;
    for (char32_t point : QStringView(characters).toUcs4()) {
        if (QChar::isPrint(point) && !QChar::isSpace(point))
            shown += QStringView(QChar::fromUcs4(point));
        else
            shown += QStringLiteral("（U+%1）").arg(uint(point), 4, 16, QChar(u'0')).toUpper();
    }
    return shown;
}

// Asks until the answer is 1 to 6 characters that the file can hold.
QString AskRankingName(Dialogs& dialogs) {
    for (;;) {
        const QString name = dialogs.prompt(RankingPromptText);
        // Characters, not UTF-16 units: a character outside the BMP counts one.
        const qsizetype length = QStringView(name).toUcs4().size();
        if (length == 0 || length > kLongestName) continue;
        // The file has no escape for a quote, and only code page 932 characters.
        if (name.contains(u'"')) {
            dialogs.message(NameQuoteMessage);
            continue;
        }
        const QString outside = CharactersOutsideCp932(name);
        if (!outside.isEmpty()) {
            dialogs.message(NameCharactersMessage + Visible(outside));
            continue;
        }
        // Every character passed on its own; the name as a whole must too, or
        // the write would fail for a reason that is not the disk's.
        if (!EncodeCp932(name)) {
            dialogs.message(NameNotStorableMessage);
            continue;
        }
        return name;
    }
}

}  // namespace

const RankingRows& DefaultRanking() {
    static const RankingRows rows{{
        {u"老子"_qs, u"600000"_qs},
        {u"孫子"_qs, u"750000"_qs},
        {u"孔子"_qs, u"900000"_qs},
    }};
    return rows;
}

std::optional<QByteArray> RankingFileBytes(const RankingRecord& record) {
    RecordWriter writer;
    for (const auto& row : record.table) {
        writer.text(row[0]);
        writer.text(row[1]);
    }
    writer.boolean(record.savedGameFlag);
    writer.endRecord();
    return writer.bytes();
}

std::optional<RankingRecord> ReadRankingFile(QByteArrayView bytes) {
    const std::optional<QString> text = DecodeCp932(bytes);
    if (!text) return std::nullopt;
    const std::optional<QList<RecordValue>> values = SplitRecords(*text);
    if (!values || values->isEmpty() || values->size() % kValuesPerRecord != 0) return std::nullopt;
    RankingRecord record;
    for (qsizetype first = 0; first < values->size(); first += kValuesPerRecord) {
        for (int row = 0; row < 3; ++row) {
            const std::optional<QString> name = TextValue((*values)[first + 2 * row]);
            const std::optional<QString> turns = TextValue((*values)[first + 2 * row + 1]);
            if (!name || !turns || !IsTurnText(*turns)) return std::nullopt;
            record.table[row] = {*name, *turns};
        }
        const std::optional<bool> flag = BooleanValue((*values)[first + 6]);
        if (!flag) return std::nullopt;
        record.savedGameFlag = *flag;
    }
    return record;
}

Replacement WriteRankingRecord(const RankingRecord& record, const DataFiles& files) {
    const std::optional<QByteArray> bytes = RankingFileBytes(record);
    if (!bytes) return Replacement::NotDone;
    return WriteFileDurably(files.directory(), RankingFileName, *bytes);
}

void LoadRanking(GameState& state, Dialogs& dialogs, const DataFiles& files) {
    if (ReadRankingInto(state, dialogs, files)) dialogs.message(RankingUnreadableMessage);
}

bool ReadRankingAgainIfUnread(GameState& state, Dialogs& dialogs, const DataFiles& files,
                              const QString& refusal) {
    if (!state.RankingFileUnread) return true;
    ReadRankingInto(state, dialogs, files);
    if (!state.RankingFileUnread) return true;
    dialogs.message(refusal);
    return false;
}

void FollowRankingOnDisk(GameState& state, const DataFiles& files) {
    QByteArray bytes;
    if (ReadWholeFile(files.rankingPath(), bytes) != FileRead::Ok) return;
    const std::optional<RankingRecord> record = ReadRankingFile(bytes);
    if (!record) return;
    state.RankingTable = record->table;
    state.SavedGameFlag = record->savedGameFlag;
}

bool WriteRankingFile(const GameState& state, const DataFiles& files) {
    if (state.RankingFileUnread) return false;
    return WriteRankingRecord(RecordOf(state), files) == Replacement::Done;
}

QString RankingText(const GameState& state) {
    static const QString places[3] = {u"１位:"_qs, u"２位:"_qs, u"３位:"_qs};
    QString text;
    for (int row = 0; row < 3; ++row) {
        if (row > 0) text += u"\r\n";
        text += places[row] + state.RankingTable[row][0] + u':' + state.RankingTable[row][1] +
                u"ターン"_qs;
    }
    return text;
}

void ResetRanking(GameState& state, Dialogs& dialogs, const DataFiles& files) {
    if (!ReadRankingAgainIfUnread(state, dialogs, files, RankingResetRefusedMessage)) return;
    if (!dialogs.question(RankingResetQuestion)) return;
    FollowRankingOnDisk(state, files);  // the flag is not this operation's to change
    RankingRecord record = RecordOf(state);
    record.table = DefaultRanking();
    switch (WriteRankingRecord(record, files)) {
        case Replacement::NotDone:
            dialogs.message(RankingWriteFailedMessage);
            return;
        case Replacement::Unconfirmed:
            state.RankingTable = record.table;
            dialogs.message(RankingResetUnconfirmedMessage);
            return;
        case Replacement::Done:
            state.RankingTable = record.table;
            dialogs.message(RankingResetMessage);
            return;
    }
}

std::optional<QString> EnterRanking(GameState& state, Dialogs& dialogs, const DataFiles& files) {
    // The result is compared with the ranking on disk, never with a stand-in.
    if (!ReadRankingAgainIfUnread(state, dialogs, files, RankingEntryRefusedMessage))
        return std::nullopt;
    FollowRankingOnDisk(state, files);
    const qint64 turns = state.TurnCount;
    if (!WithEntry(state.RankingTable, QString(), turns)) return std::nullopt;
    const QString name = AskRankingName(dialogs);

    // The result cannot be earned again, so a failed write is offered again
    // (the player may free some space first) before it is given up.
    for (;;) {
        FollowRankingOnDisk(state, files);
        const std::optional<RankingRows> table = WithEntry(state.RankingTable, name, turns);
        if (!table) return RankingText(state);  // only a change made meanwhile outside the game
        switch (WriteRankingRecord({*table, state.SavedGameFlag}, files)) {
            case Replacement::NotDone:
                if (dialogs.question(RankingEntryRetryQuestion)) continue;
                // Shown for the rest of this run, as the player earned it.
                state.RankingTable = *table;
                dialogs.message(RankingEntryNotStoredMessage);
                return RankingText(state);
            case Replacement::Unconfirmed:
                dialogs.message(RankingEntryUnconfirmedMessage);
                break;
            case Replacement::Done:
                break;
        }
        state.RankingTable = *table;
        return RankingText(state);
    }
}
