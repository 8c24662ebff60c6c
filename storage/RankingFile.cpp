#include "storage/RankingFile.h"

#include <QFile>

#include "model/Dialogs.h"
#include "model/GameState.h"
#include "storage/DurableWrite.h"
#include "storage/RecordSyntax.h"

namespace {

constexpr int kValuesPerRecord = 7;
constexpr int kLongestName = 6;

// Turn counts are digits only, as TurnCount can reach them.
bool IsTurnText(const QString& text) {
    if (text.isEmpty() || text.size() > 6) return false;
    for (QChar c : text)
        if (c < u'0' || c > u'9') return false;
    return true;
}

// The number a ranking turn text stands for; a text that is none (only an
// unloaded table holds one) ranks below every result.
qint64 TurnsOf(const QString& text) {
    return IsTurnText(text) ? text.toLongLong() : (1LL << 40);
}

QString DamagedMessage(FileRead read, const QString& keptAs) {
    QString text = read == FileRead::Ok
                       ? QStringLiteral("ランキングのファイル（lnk.dat）が壊れていたため、")
                       : QStringLiteral("ランキングのファイル（lnk.dat）を読み込めなかったため、");
    text += QStringLiteral("ランキングを最初の状態に戻しました。");
    if (!keptAs.isEmpty())
        text += QStringLiteral("元のファイルは「%1」として残してあります。").arg(keptAs);
    return text;
}

// Moves a damaged file aside without replacing anything; the name used, or
// empty when it could not be moved.
QString KeepDamagedFile(const DataFiles& files) {
    for (int n = 1; n < 100; ++n) {
        const QString name = RankingFileName + QStringLiteral(".damaged") +
                             (n == 1 ? QString() : QString::number(n));
        const QString path = QDir(files.directory()).filePath(name);
        if (QFile::exists(path)) continue;
        if (QFile::rename(files.rankingPath(), path)) return name;
        return QString();
    }
    return QString();
}

RankingRecord RecordOf(const GameState& state) {
    return {state.RankingTable, state.SavedGameFlag};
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

bool WriteRankingRecord(const RankingRecord& record, const DataFiles& files) {
    const std::optional<QByteArray> bytes = RankingFileBytes(record);
    if (!bytes) return false;
    return WriteFileDurably(files.directory(), RankingFileName, *bytes);
}

void LoadRanking(GameState& state, Dialogs& dialogs, const DataFiles& files) {
    QByteArray bytes;
    const FileRead read = ReadWholeFile(files.rankingPath(), bytes);
    if (read == FileRead::Ok) {
        if (const std::optional<RankingRecord> record = ReadRankingFile(bytes)) {
            state.RankingTable = record->table;
            state.SavedGameFlag = record->savedGameFlag;
            return;
        }
    }
    state.RankingTable = DefaultRanking();
    state.SavedGameFlag = false;
    if (read == FileRead::Missing) return;
    dialogs.message(DamagedMessage(read, KeepDamagedFile(files)));
}

bool WriteRankingFile(const GameState& state, const DataFiles& files) {
    return WriteRankingRecord(RecordOf(state), files);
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
    if (!dialogs.question(RankingResetQuestion)) return;
    RankingRecord record = RecordOf(state);
    record.table = DefaultRanking();
    if (!WriteRankingRecord(record, files)) {
        dialogs.message(RankingWriteFailedMessage);
        return;
    }
    state.RankingTable = record.table;
    dialogs.message(RankingResetMessage);
}

std::optional<QString> EnterRanking(GameState& state, Dialogs& dialogs, const DataFiles& files) {
    const RankingRows old = state.RankingTable;
    const qint64 turns = state.TurnCount;
    if (!(turns < TurnsOf(old[2][1]))) return std::nullopt;

    QString name;
    for (;;) {
        name = dialogs.prompt(RankingPromptText);
        // Characters, not UTF-16 units: a character outside the BMP counts one.
        const qsizetype length = name.toUcs4().size();
        if (length == 0 || length > kLongestName) continue;
        // The file has no escape for a quote, and only code page 932 characters.
        if (name.contains(u'"')) {
            dialogs.message(NameQuoteMessage);
            continue;
        }
        const QString outside = CharactersOutsideCp932(name);
        if (!outside.isEmpty()) {
            dialogs.message(NameCharactersMessage + outside);
            continue;
        }
        break;
    }

    const std::array<QString, 2> entry{name, QString::number(turns)};
    RankingRows& rows = state.RankingTable;
    if (turns < TurnsOf(old[0][1])) {
        rows = {entry, old[0], old[1]};
    } else if (turns < TurnsOf(old[1][1])) {
        rows = {old[0], entry, old[1]};
    } else {
        rows = {old[0], old[1], entry};
    }
    const QString text = RankingText(state);
    if (!WriteRankingFile(state, files)) dialogs.message(RankingWriteFailedMessage);
    return text;
}
