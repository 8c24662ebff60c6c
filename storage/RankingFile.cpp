// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/RankingFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstdio>

#include "model/GameState.h"
#include "storage/DurableWrite.h"
#include "storage/RecordSyntax.h"

namespace {

constexpr int ValuesPerRecord = 7;
constexpr int LongestName = 6;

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

// Reads "lnk.dat" into the state; a damaged file is moved aside first.
RankingRead ReadRankingInto(GameState& state, const DataFiles& files) {
    QByteArray bytes;
    const FileRead read = ReadWholeFile(files.rankingPath(), bytes);
    std::optional<RankingRecord> record;
    if (read == FileRead::Ok) record = ReadRankingFile(bytes);
    state.RankingTable = record ? record->table : DefaultRanking();
    state.SavedGameFlag = record && record->savedGameFlag;
    state.RankingFileUnread = false;
    if (record) return {RankingRead::Found::Whole, QString()};
    if (read == FileRead::Missing) return {RankingRead::Found::Missing, QString()};
    if (read == FileRead::Unreadable || read == FileRead::Planted) {
        state.RankingFileUnread = true;
        return {RankingRead::Found::Unreadable, QString(), read == FileRead::Planted};
    }
    const QString keptAs = KeepDamagedFile(files);
    state.RankingFileUnread = keptAs.isEmpty();
    return {RankingRead::Found::Damaged, keptAs};
}

RankingRecord RecordOf(const GameState& state) {
    return {state.RankingTable, state.SavedGameFlag};
}

// The rows with a new result inserted below any equal count, the third place
// dropped; nothing when the result does not beat the third place.
std::optional<RankingRows> WithEntry(const RankingRows& old, const QString& name,
                                     std::int32_t turns) {
    if (!(turns < old[2].turns)) return std::nullopt;
    const RankingRow entry{name, turns};
    if (turns < old[0].turns) return RankingRows{entry, old[0], old[1]};
    if (turns < old[1].turns) return RankingRows{old[0], entry, old[1]};
    return RankingRows{old[0], old[1], entry};
}

}  // namespace

const RankingRows& DefaultRanking() {
    static const RankingRows rows{{
        {u"老子"_qs, 600000},
        {u"孫子"_qs, 750000},
        {u"孔子"_qs, 900000},
    }};
    return rows;
}

std::optional<QByteArray> RankingFileBytes(const RankingRecord& record) {
    RecordWriter writer;
    for (const RankingRow& row : record.table) {
        writer.text(row.name);
        writer.text(QString::number(row.turns));
    }
    writer.boolean(record.savedGameFlag);
    writer.endRecord();
    return writer.bytes();
}

std::optional<RankingRecord> ReadRankingFile(QByteArrayView bytes) {
    const std::optional<QString> text = DecodeCp932(bytes);
    if (!text) return std::nullopt;
    const std::optional<QList<RecordValue>> values = SplitRecords(*text);
    if (!values || values->isEmpty() || values->size() % ValuesPerRecord != 0) return std::nullopt;
    RankingRecord record;
    for (qsizetype first = 0; first < values->size(); first += ValuesPerRecord) {
        for (int row = 0; row < 3; ++row) {
            const std::optional<QString> name = TextValue((*values)[first + 2 * row]);
            const std::optional<QString> turns = TextValue((*values)[first + 2 * row + 1]);
            if (!name || !turns || !IsTurnText(*turns)) return std::nullopt;
            record.table[row] = {*name, turns->toInt()};
        }
        const std::optional<bool> flag = BooleanValue((*values)[first + 6]);
        if (!flag) return std::nullopt;
        record.savedGameFlag = *flag;
    }
    return record;
}

WriteOutcome RefusedWhileUnread() {
    return {WriteOutcome::Result::Refused, RankingFileName};
}

WriteOutcome WriteRankingRecord(const RankingRecord& record, const DataFiles& files) {
    const std::optional<QByteArray> bytes = RankingFileBytes(record);
    if (!bytes) return {WriteOutcome::Result::NotWritten, RankingFileName, EILSEQ};
    return WriteFileDurably(files.directory(), RankingFileName, *bytes);
}

RankingRead LoadRanking(GameState& state, const DataFiles& files) {
    return ReadRankingInto(state, files);
}

std::optional<RankingRead> ReadRankingBeforeWrite(GameState& state, const DataFiles& files) {
    if (state.RankingFileUnread) return ReadRankingInto(state, files);
    return FollowRankingOnDisk(state, files);
}

std::optional<RankingRead> FollowRankingOnDisk(GameState& state, const DataFiles& files) {
    QByteArray bytes;
    const FileRead read = ReadWholeFile(files.rankingPath(), bytes);
    if (read != FileRead::Ok && read != FileRead::TooLarge) return std::nullopt;
    if (const std::optional<RankingRecord> record = ReadRankingFile(bytes)) {
        state.RankingTable = record->table;
        state.SavedGameFlag = record->savedGameFlag;
        return std::nullopt;
    }
    // Read again rather than judged on these bytes: the same steps as at start-up.
    const RankingRead again = ReadRankingInto(state, files);
    if (again.found == RankingRead::Found::Whole) return std::nullopt;  // mended meanwhile
    return again;
}

bool WriteRankingFile(const GameState& state, const DataFiles& files) {
    if (state.RankingFileUnread) return false;
    return WriteRankingRecord(RecordOf(state), files).result == WriteOutcome::Result::Written;
}

QString RankingText(const GameState& state) {
    static const QString places[3] = {u"１位:"_qs, u"２位:"_qs, u"３位:"_qs};
    QString text;
    for (int row = 0; row < 3; ++row) {
        if (row > 0) text += u"\r\n";
        const RankingRow& entry = state.RankingTable[row];
        text += places[row] + entry.name + u':' + QString::number(entry.turns) + u"ターン"_qs;
    }
    return text;
}

WriteOutcome ResetRanking(GameState& state, const DataFiles& files) {
    if (state.RankingFileUnread) return RefusedWhileUnread();
    FollowRankingOnDisk(state, files);  // the flag is not this operation's to change
    if (state.RankingFileUnread) return RefusedWhileUnread();
    RankingRecord record = RecordOf(state);
    record.table = DefaultRanking();
    const WriteOutcome written = WriteRankingRecord(record, files);
    if (written.stored()) state.RankingTable = record.table;
    return written;
}

bool EntersRanking(GameState& state, const DataFiles& files) {
    // The result is compared with the ranking on disk, never with a stand-in.
    if (state.RankingFileUnread) return false;
    FollowRankingOnDisk(state, files);
    if (state.RankingFileUnread) return false;
    return WithEntry(state.RankingTable, QString(), state.TurnCount).has_value();
}

NameCheck CheckRankingName(const QString& name) {
    // Characters, not UTF-16 units: a character outside the BMP counts one.
    const qsizetype length = QStringView(name).toUcs4().size();
    if (length == 0 || length > LongestName) return {NameCheck::Verdict::WrongLength, QString()};
    // The file has no escape for a quote, and only code page 932 characters.
    if (name.contains(u'"')) return {NameCheck::Verdict::Quote, QString()};
    const QString outside = CharactersOutsideCp932(name);
    if (!outside.isEmpty()) return {NameCheck::Verdict::OutsideCodePage, outside};
    // Every character passed on its own; the name as a whole must too, or the
    // write would fail for a reason that is not the disk's.
    if (!EncodeCp932(name)) return {NameCheck::Verdict::NotStorable, QString()};
    return {NameCheck::Verdict::Accepted, QString()};
}

RankingEntry StoreRankingEntry(GameState& state, const QString& name, const DataFiles& files) {
    RankingEntry entry;
    entry.write = RefusedWhileUnread();
    if (state.RankingFileUnread) return entry;
    FollowRankingOnDisk(state, files);
    if (state.RankingFileUnread) return entry;
    const std::optional<RankingRows> table = WithEntry(state.RankingTable, name, state.TurnCount);
    if (!table) {
        entry.write = {WriteOutcome::Result::NotWritten};  // no room: nothing was tried
        return entry;
    }
    entry.entered = true;
    entry.rows = *table;
    entry.write = WriteRankingRecord({*table, state.SavedGameFlag}, files);
    if (entry.write.stored()) state.RankingTable = *table;
    return entry;
}
