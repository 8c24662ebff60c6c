// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <sys/stat.h>

#include <QtTest>

#include "StorageFixtures.h"
#include "model/GameState.h"
#include "storage/RankingFile.h"
#include "storage/RecordSyntax.h"
#include "support/DataFolder.h"

namespace {

// The default ranking with no saved game, as code page 932 bytes.
const QByteArray DefaultLine = QByteArray::fromHex(
    "2298568e71222c22363030303030222c2291b78e71222c22373530303030222c228d458e71222c22393030303030"
    "222c2346414c5345230d0a");

QByteArray Sjis(const char16_t* text) {
    return EncodeCp932(QString::fromUtf16(text)).value();
}

GameState WithDefaultRanking(bool savedGame = false) {
    GameState state;
    state.RankingTable = DefaultRanking();
    state.SavedGameFlag = savedGame;
    return state;
}

// Puts something that is not a regular file where "lnk.dat" belongs.
bool MakeUnreadable(const QString& kind, const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    if (kind == u"FIFO") return ::mkfifo(name.constData(), 0600) == 0;
    if (kind == u"directory") return QDir().mkdir(path);
    return QFile::link(path, path);  // a link to itself: a loop
}

}  // namespace

Q_DECLARE_METATYPE(NameCheck)

class TestRanking : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void init() {
        QVERIFY(folder_.clear());
        files_ = folder_.files();
    }

    // The default ranking with no saved game is written as exactly the documented line.
    void defaultFileIsTheDocumentedLine() {
        QVERIFY(WriteRankingFile(WithDefaultRanking(), files_));
        QCOMPARE(ReadBytes(files_.rankingPath()), DefaultLine);
        QCOMPARE(StrayFiles(folder_.path()), QStringList());
    }

    // The ranking text has full-width places, half-width colons and no final line end.
    void rankingTextOfTheDefaults() {
        QCOMPARE(RankingText(WithDefaultRanking()),
                 u"１位:老子:600000ターン\r\n２位:孫子:750000ターン\r\n３位:孔子:900000ターン"_qs);
    }

    // Marks typed on Linux are stored as the code page 932 marks; characters without
    // a place there are refused rather than written as garbage.
    void linuxMarksAreStoredAsWindowsMarks() {
        QCOMPARE(EncodeCp932(u"〜−‖—"_qs), std::optional(QByteArray::fromHex("8160817c8161815c")));
        QCOMPARE(EncodeCp932(u"～－∥―"_qs), std::optional(QByteArray::fromHex("8160817c8161815c")));
        QVERIFY(!EncodeCp932(u"é"_qs));
        QVERIFY(!EncodeCp932(QString::fromUcs4(U"猫😀")));
        QCOMPARE(CharactersOutsideCp932(QString::fromUcs4(U"aé😀éb")), QString::fromUcs4(U"é😀"));
    }

    // Every file written comes back whole: names with commas, full width, marks.
    void writtenFileReadsBack_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("flag");
        QTest::newRow("comma") << u"a,b,c"_qs << false;
        QTest::newRow("full width") << u"ポロメキア猫"_qs << true;
        QTest::newRow("spaces") << u" 　x "_qs << false;
        QTest::newRow("wave dash") << u"〜〜"_qs << true;
        QTest::newRow("record syntax") << u"#TRUE#,\r\n"_qs << false;
    }
    void writtenFileReadsBack() {
        QFETCH(QString, name);
        QFETCH(bool, flag);
        GameState state = WithDefaultRanking(flag);
        state.RankingTable[1] = {name, 12};
        QVERIFY(WriteRankingFile(state, files_));
        GameState loaded;
        QCOMPARE(LoadRanking(loaded, files_), RankingRead{});
        QCOMPARE(loaded.SavedGameFlag, flag);
        QCOMPARE(loaded.RankingTable[0], state.RankingTable[0]);
        QCOMPARE(loaded.RankingTable[1].name, QString(name).replace(u'〜', u'～'));
        QCOMPARE(loaded.RankingTable[1].turns, 12);
    }

    // A file of several whole records: the last one counts, as the reader goes on while data
    // remains.
    void lastOfSeveralRecordsCounts() {
        const QByteArray second = DefaultLine;
        QByteArray first = second;
        first.replace("#FALSE#", "#TRUE#");
        QVERIFY(WriteBytes(files_.rankingPath(), first + second));
        GameState state;
        QCOMPARE(LoadRanking(state, files_), RankingRead{});
        QCOMPARE(state.SavedGameFlag, false);
        QCOMPARE(state.RankingTable, DefaultRanking());
    }

    // Without "lnk.dat" the game starts from the defaults quietly and creates no file.
    void missingFileGivesDefaultsQuietly() {
        GameState state;
        state.SavedGameFlag = true;
        QCOMPARE(LoadRanking(state, files_), (RankingRead{RankingRead::Found::Missing, QString()}));
        QCOMPARE(state.RankingTable, DefaultRanking());
        QCOMPARE(state.SavedGameFlag, false);
        QVERIFY(!QFile::exists(files_.rankingPath()));
    }

    // A damaged "lnk.dat" gives the defaults, is said to be damaged, and is kept under another
    // name.
    void damagedFileIsKeptAndReported_data() {
        QTest::addColumn<QByteArray>("bytes");
        QByteArray line = DefaultLine;
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("only a line end") << QByteArray("\r\n");
        for (int cut : {1, 10, 30, 50, 54}) QTest::addRow("cut at %d", cut) << line.left(cut);
        QTest::newRow("invalid code page 932") << QByteArray(line).replace(1, 1, "\xA0");
        QTest::newRow("lead byte at the end") << line.left(line.size() - 2) + "\x82";
        QTest::newRow("unbalanced quote")
            << QByteArray(line).replace(Sjis(u"\"孔子\""), Sjis(u"\"孔子"));
        QTest::newRow("turns not a number") << QByteArray(line).replace("750000", "75O000");
        QTest::newRow("turns negative") << QByteArray(line).replace("\"750000\"", "\"-1\"");
        QTest::newRow("turns too large") << QByteArray(line).replace("900000", "9000000");
        QTest::newRow("turns bare") << QByteArray(line).replace("\"750000\"", "750000");
        QTest::newRow("flag quoted") << QByteArray(line).replace("#FALSE#", "\"#FALSE#\"");
        QTest::newRow("flag unknown") << QByteArray(line).replace("#FALSE#", "#MAYBE#");
        QTest::newRow("too few values") << QByteArray(line).replace(",#FALSE#", "");
        QTest::newRow("too many values") << QByteArray(line).replace("#FALSE#", "#FALSE#,#TRUE#");
        QTest::newRow("empty record") << line + "\r\n";
        QTest::newRow("stray CR") << QByteArray(line).replace(Sjis(u",\"孫子\""),
                                                              Sjis(u",\r\"孫子\""));
    }
    void damagedFileIsKeptAndReported() {
        QFETCH(QByteArray, bytes);
        QVERIFY(WriteBytes(files_.rankingPath(), bytes));
        GameState state;
        QCOMPARE(LoadRanking(state, files_),
                 (RankingRead{RankingRead::Found::Damaged, u"lnk.dat.damaged"_qs}));
        QCOMPARE(state.RankingTable, DefaultRanking());
        QCOMPARE(state.SavedGameFlag, false);
        QVERIFY(!state.RankingFileUnread);
        QVERIFY(!QFile::exists(files_.rankingPath()));
        QCOMPARE(ReadBytes(folder_.filePath(u"lnk.dat.damaged"_qs)), bytes);
    }

    // A second damaged file does not replace the first kept one.
    void keptCopiesAreNotOverwritten() {
        GameState state;
        QVERIFY(WriteBytes(files_.rankingPath(), "first"));
        QCOMPARE(LoadRanking(state, files_).keptAs, u"lnk.dat.damaged"_qs);
        QVERIFY(WriteBytes(files_.rankingPath(), "second"));
        QCOMPARE(LoadRanking(state, files_).keptAs, u"lnk.dat.damaged2"_qs);
        QCOMPARE(ReadBytes(folder_.filePath(u"lnk.dat.damaged"_qs)), QByteArray("first"));
        QCOMPARE(ReadBytes(folder_.filePath(u"lnk.dat.damaged2"_qs)), QByteArray("second"));
    }

    // A reset writes the defaults with the flag as the file has it.
    void resetRanking() {
        GameState state = WithDefaultRanking(true);
        state.RankingTable[0] = {u"猫"_qs, 5};
        QVERIFY(WriteRankingFile(state, files_));
        QCOMPARE(ResetRanking(state, files_).result, WriteOutcome::Result::Written);
        QCOMPARE(state.RankingTable, DefaultRanking());
        QByteArray expected = DefaultLine;
        expected.replace("#FALSE#", "#TRUE#");
        QCOMPARE(ReadBytes(files_.rankingPath()), expected);
    }

    // The ranking cases against the default table: strict comparisons, ties rank below.
    void enterRanking_data() {
        QTest::addColumn<int>("turns");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QStringList>("expected");       // six texts, or empty: not entered
        QTest::addColumn<QList<NameCheck>>("refusals");  // of the answers before the last
        const QList<NameCheck> none;
        using V = NameCheck::Verdict;
        QTest::newRow("599999 first") << 599999 << QStringList{u"猫"_qs}
                                      << QStringList{u"猫"_qs,     u"599999"_qs, u"老子"_qs,
                                                     u"600000"_qs, u"孫子"_qs,   u"750000"_qs}
                                      << none;
        QTest::newRow("600000 ties first, second")
            << 600000 << QStringList{u"猫"_qs}
            << QStringList{u"老子"_qs,   u"600000"_qs, u"猫"_qs,
                           u"600000"_qs, u"孫子"_qs,   u"750000"_qs}
            << none;
        QTest::newRow("750000 ties second, third")
            << 750000 << QStringList{u"猫"_qs}
            << QStringList{u"老子"_qs,   u"600000"_qs, u"孫子"_qs,
                           u"750000"_qs, u"猫"_qs,     u"750000"_qs}
            << none;
        QTest::newRow("899999 third") << 899999 << QStringList{u"猫"_qs}
                                      << QStringList{u"老子"_qs,   u"600000"_qs, u"孫子"_qs,
                                                     u"750000"_qs, u"猫"_qs,     u"899999"_qs}
                                      << none;
        QTest::newRow("900000 ties third, out") << 900000 << QStringList() << QStringList() << none;
        QTest::newRow("999999 out") << 999999 << QStringList() << QStringList() << none;
        QTest::newRow("0 first") << 0 << QStringList{u"a"_qs}
                                 << QStringList{u"a"_qs,      u"0"_qs,    u"老子"_qs,
                                                u"600000"_qs, u"孫子"_qs, u"750000"_qs}
                                 << none;
        QTest::newRow("empty, cancel, seven, then six full width")
            << 123
            << QStringList{QString(), QString(), u"ななもじのなまえ"_qs.left(7), u"六文字の名前"_qs}
            << QStringList{u"六文字の名前"_qs, u"123"_qs,  u"老子"_qs,
                           u"600000"_qs,       u"孫子"_qs, u"750000"_qs}
            << none;
        QTest::newRow("comma and spaces kept")
            << 700000 << QStringList{u" a,b "_qs}
            << QStringList{u"老子"_qs,   u"600000"_qs, u" a,b "_qs,
                           u"700000"_qs, u"孫子"_qs,   u"750000"_qs}
            << none;
        // Seven characters outside the BMP (fourteen UTF-16 units) are too long; six are
        // not, and are then refused because code page 932 has no place for them.
        const QString kichi = QString::fromUcs4(U"𠮷");
        QTest::newRow("characters outside the BMP count one each")
            << 1 << QStringList{kichi.repeated(7), kichi.repeated(6), u"吉"_qs}
            << QStringList{u"吉"_qs, u"1"_qs, u"老子"_qs, u"600000"_qs, u"孫子"_qs, u"750000"_qs}
            << QList<NameCheck>{{V::OutsideCodePage, kichi}};
        QTest::newRow("quote refused with a message")
            << 1 << QStringList{u"a\"b"_qs, u"ab"_qs}
            << QStringList{u"ab"_qs, u"1"_qs, u"老子"_qs, u"600000"_qs, u"孫子"_qs, u"750000"_qs}
            << QList<NameCheck>{{V::Quote, QString()}};
        QTest::newRow("characters outside code page 932 named")
            << 1 << QStringList{u"Zoë"_qs, QString::fromUcs4(U"猫😀"), u"Zoe"_qs}
            << QStringList{u"Zoe"_qs, u"1"_qs, u"老子"_qs, u"600000"_qs, u"孫子"_qs, u"750000"_qs}
            << QList<NameCheck>{{V::OutsideCodePage, u"ë"_qs},
                                {V::OutsideCodePage, QString::fromUcs4(U"😀")}};
        // Invisible in a message box, so named by code point; inside a name or first.
        QTest::newRow("byte-order mark refused and named")
            << 1 << QStringList{u"猫\uFEFF猫"_qs, u"\uFEFF猫"_qs, u"猫猫"_qs}
            << QStringList{u"猫猫"_qs, u"1"_qs, u"老子"_qs, u"600000"_qs, u"孫子"_qs, u"750000"_qs}
            << QList<NameCheck>{{V::OutsideCodePage, u"\uFEFF"_qs},
                                {V::OutsideCodePage, u"\uFEFF"_qs}};
        QTest::newRow("Linux marks accepted")
            << 1 << QStringList{u"〜−‖—"_qs}
            << QStringList{u"〜−‖—"_qs, u"1"_qs, u"老子"_qs, u"600000"_qs, u"孫子"_qs, u"750000"_qs}
            << none;
    }
    // A name is checked, then stored; a result that does not enter asks for none.
    void enterRanking() {
        QFETCH(int, turns);
        QFETCH(QStringList, answers);
        QFETCH(QStringList, expected);
        QFETCH(QList<NameCheck>, refusals);
        GameState state = WithDefaultRanking(true);
        state.TurnCount = turns;
        QCOMPARE(EntersRanking(state, files_), !expected.isEmpty());
        if (expected.isEmpty()) {
            QCOMPARE(state.RankingTable, DefaultRanking());
            QVERIFY(!QFile::exists(files_.rankingPath()));
            return;
        }
        // Every answer but the last is refused; the wrong lengths without a reason.
        QList<NameCheck> refused;
        for (const QString& answer : answers.first(answers.size() - 1)) {
            const NameCheck check = CheckRankingName(answer);
            QVERIFY2(check.verdict != NameCheck::Verdict::Accepted, qPrintable(answer));
            if (check.verdict != NameCheck::Verdict::WrongLength) refused << check;
        }
        QCOMPARE(refused, refusals);
        QCOMPARE(CheckRankingName(answers.last()), NameCheck{});

        const RankingEntry entry = StoreRankingEntry(state, answers.last(), files_);
        QCOMPARE(entry.write.result, WriteOutcome::Result::Written);
        QVERIFY(entry.entered);
        RankingRows rows;
        for (int i = 0; i < 3; ++i) rows[i] = {expected[2 * i], expected[2 * i + 1].toInt()};
        QCOMPARE(entry.rows, rows);
        QCOMPARE(state.RankingTable, rows);
        // Written with the flag unchanged, and read back whole.
        GameState reloaded;
        QCOMPARE(LoadRanking(reloaded, files_), RankingRead{});
        QCOMPARE(reloaded.SavedGameFlag, true);
        for (auto& row : rows)
            row.name.replace(u'〜', u'～')
                .replace(u'−', u'－')
                .replace(u'‖', u'∥')
                .replace(u'—', u'―');
        QCOMPARE(reloaded.RankingTable, rows);
    }

    // The prompt text has six full-width spaces before the limit.
    void promptTextIsExact() {
        QCOMPARE(RankingPromptText, u"ターン数がランクインしました、名前を入力して下さい"_qs +
                                        QString(6, QChar(0x3000)) + u"（６文字まで）"_qs);
    }

    // A "lnk.dat" that cannot be read is said to be unreadable (not damaged) and is
    // left where it is, without waiting on it; each operation that would rewrite it
    // (and continue, which needs its flag) reads it again and refuses while it still
    // cannot be read, so it is never replaced by a ranking that was not read from it.
    void unreadableFileIsNeverOverwritten_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("refusal");
        // The mission's end offers the read again instead (answered Yes, then No),
        // and then says that the result (1 turn) was not recorded.
        const QStringList refusals{SaveRefusedMessage, RankingEntryNotReadMessage(1),
                                   RankingResetRefusedMessage, EraseRefusedMessage,
                                   ContinueRefusedMessage};
        for (const QString& kind : {u"FIFO"_qs, u"directory"_qs, u"link loop"_qs})
            for (int i = 0; i < Operations.size(); ++i)
                QTest::addRow("%s, %s", qPrintable(kind), qPrintable(Operations[i]))
                    << kind << Operations[i] << refusals[i];
    }
    void unreadableFileIsNeverOverwritten() {
        QFETCH(QString, kind);
        QFETCH(QString, operation);
        QFETCH(QString, refusal);
        const QString path = files_.rankingPath();
        QVERIFY(MakeUnreadable(kind, path));
        const QStringList before = QDir(folder_.path()).entryList(QDir::AllEntries | QDir::System);
        GameState state;
        RankingRead read;
        QVERIFY(FinishesWithin(5000, path, [&] { read = LoadRanking(state, files_); }));
        QCOMPARE(read, (RankingRead{RankingRead::Found::Unreadable, QString()}));
        QCOMPARE(state.RankingTable, DefaultRanking());
        QVERIFY(!state.SavedGameFlag);
        QVERIFY(state.RankingFileUnread);

        // Through the player's side: the refusal is all the player is told.
        FakeDialogs dialogs;
        QVERIFY(
            FinishesWithin(5000, path, [&] { RunOperation(operation, state, dialogs, files_); }));
        QCOMPARE(dialogs.messages, QStringList{refusal});
        QCOMPARE(dialogs.questions,
                 QStringList(operation == u"enter" ? 2 : 0, RankingReadRetryQuestion));
        QCOMPARE(dialogs.prompts, QStringList());
        QVERIFY(!WriteRankingFile(state, files_));
        QCOMPARE(QDir(folder_.path()).entryList(QDir::AllEntries | QDir::System), before);
        QVERIFY(state.RankingFileUnread);
    }

    // Once the file can be read, the operation reads it first and works from what it
    // holds: the ranking and the saved-game flag on disk are carried over, never
    // replaced by the defaults that stood in for them.
    void unreadableFileIsReadAgainFirst_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("ranking");  // six texts, as the file then holds it
        QTest::addColumn<bool>("flag");
        const QStringList kept{u"雲猫"_qs,   u"4321"_qs, u"孫子"_qs,
                               u"750000"_qs, u"孔子"_qs, u"900000"_qs};
        QTest::newRow("save") << u"save"_qs << QStringList{SavedMessage} << kept << true;
        QTest::newRow("enter") << u"enter"_qs << QStringList()
                               << QStringList{u"新記録"_qs, u"1"_qs,    u"雲猫"_qs,
                                              u"4321"_qs,   u"孫子"_qs, u"750000"_qs}
                               << true;
        QTest::newRow("reset") << u"reset"_qs << QStringList{RankingResetMessage}
                               << QStringList{u"老子"_qs,   u"600000"_qs, u"孫子"_qs,
                                              u"750000"_qs, u"孔子"_qs,   u"900000"_qs}
                               << true;
        QTest::newRow("erase") << u"erase"_qs << QStringList{ErasedMessage} << kept << false;
        QTest::newRow("continue") << u"continue"_qs << QStringList() << kept << true;
    }
    void unreadableFileIsReadAgainFirst() {
        QFETCH(QString, operation);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, ranking);
        QFETCH(bool, flag);
        const QString path = files_.rankingPath();
        QVERIFY(MakeUnreadable(u"FIFO"_qs, path));
        GameState state = GameInPlay(5);
        QVERIFY(FinishesWithin(5000, path, [&] { LoadRanking(state, files_); }));
        QVERIFY(state.RankingFileUnread);

        RankingRecord onDisk{DefaultRanking(), true};
        onDisk.table[0] = {u"雲猫"_qs, 4321};
        QVERIFY(QFile::remove(path));
        QVERIFY(WriteRankingRecord(onDisk, files_).result == WriteOutcome::Result::Written);
        QVERIFY(WriteBytes(files_.savedGamePath(), SavedBytes(GameInPlay(6))));
        QCOMPARE(ReadRankingBeforeWrite(state, files_), std::optional(RankingRead{}));
        FakeDialogs dialogs;
        RunOperation(operation, state, dialogs, files_);
        QCOMPARE(dialogs.messages, messages);
        QVERIFY(!state.RankingFileUnread);
        RankingRows rows;
        for (int i = 0; i < 3; ++i) rows[i] = {ranking[2 * i], ranking[2 * i + 1].toInt()};
        QCOMPARE(state.RankingTable, rows);
        QCOMPARE(state.SavedGameFlag, flag);
        QCOMPARE(ReadRankingFile(ReadBytes(path)), std::optional(RankingRecord{rows, flag}));
    }

    // A file larger than any data file is not read, though its records are whole: it
    // is kept aside as damaged. One of exactly that size is read.
    void sizeLimit_data() {
        QTest::addColumn<int>("over");
        QTest::newRow("at the limit") << 0;
        QTest::newRow("one byte over") << 1;
    }
    void sizeLimit() {
        QFETCH(int, over);
        RankingRecord last{DefaultRanking(), true};
        last.table[0].name.clear();
        const qsizetype room = LargestDataFile - RankingFileBytes(last).value().size();
        const qsizetype copies = room / DefaultLine.size();
        last.table[0].name = QString(room - copies * DefaultLine.size() + over, u'x');
        const QByteArray bytes = DefaultLine.repeated(copies) + RankingFileBytes(last).value();
        QCOMPARE(bytes.size(), LargestDataFile + over);
        QVERIFY(WriteBytes(files_.rankingPath(), bytes));
        GameState state;
        const RankingRead read = LoadRanking(state, files_);
        if (over == 0) {
            QCOMPARE(read, RankingRead{});
            QCOMPARE(state.RankingTable, last.table);
            QVERIFY(state.SavedGameFlag);
            return;
        }
        QCOMPARE(state.RankingTable, DefaultRanking());
        QVERIFY(!state.SavedGameFlag);
        QCOMPARE(read, (RankingRead{RankingRead::Found::Damaged, u"lnk.dat.damaged"_qs}));
        QCOMPARE(ReadBytes(folder_.filePath(u"lnk.dat.damaged"_qs)), bytes);
    }

    // "lnk.dat" damaged while the game runs (it was whole at start-up) is kept
    // aside before any write, as at start-up, and the player is told so first;
    // the operation then goes on from the default ranking with no saved game.
    void damagedDuringPlayIsKeptBeforeAWrite_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QByteArray>("damage");
        QTest::addColumn<QString>("then");  // what the operation says after
        QTest::newRow("save") << u"save"_qs << QByteArray("\"cut") << SavedMessage;
        QTest::newRow("save, too large")
            << u"save"_qs << DefaultLine.repeated(LargestDataFile / DefaultLine.size() + 1)
            << SavedMessage;
        QTest::newRow("ranking reset") << u"reset"_qs << QByteArray("x,\"") << RankingResetMessage;
        QTest::newRow("erase") << u"erase"_qs << QByteArray("\x81") << NothingToEraseMessage;
        QTest::newRow("ranking entry") << u"enter"_qs << QByteArray("#TRUE#") << QString();
        QTest::newRow("continue") << u"continue"_qs << QByteArray("\"\"\r\n") << NoSavedGameMessage;
    }
    void damagedDuringPlayIsKeptBeforeAWrite() {
        QFETCH(QString, operation);
        QFETCH(QByteArray, damage);
        QFETCH(QString, then);
        RankingRecord whole{DefaultRanking(), true};
        whole.table[0] = {u"雲猫"_qs, 4321};
        QVERIFY(WriteRankingRecord(whole, files_).result == WriteOutcome::Result::Written);
        QVERIFY(WriteBytes(files_.savedGamePath(), SavedBytes(GameInPlay(8))));
        GameState state = GameInPlay(9);
        FakeDialogs dialogs;
        StartUpRanking(state, dialogs, files_);
        QVERIFY(dialogs.messages.isEmpty());
        QVERIFY(WriteBytes(files_.rankingPath(), damage));

        RunOperation(operation, state, dialogs, files_);
        const QString kept = u"lnk.dat.damaged"_qs;
        QCOMPARE(ReadBytes(folder_.filePath(kept)), damage);
        QStringList told{RankingReadMessage({RankingRead::Found::Damaged, kept})};
        if (!then.isEmpty()) told << then;
        QCOMPARE(dialogs.messages, told);
        QVERIFY(!state.RankingFileUnread);
        // What lnk.dat says now is what the game holds: nothing of the damaged file.
        const std::optional<QByteArray> now = ReadFileIfAny(files_.rankingPath());
        if (now) {
            const std::optional<RankingRecord> record = ReadRankingFile(*now);
            QVERIFY(record);
            QCOMPARE(record->table, state.RankingTable);
            QCOMPARE(record->savedGameFlag, state.SavedGameFlag);
        }
    }

    // A damaged file that cannot be moved aside is left in place and, like an
    // unreadable one, not overwritten.
    void damagedFileThatCannotBeKeptIsNotOverwritten() {
        QVERIFY(WriteBytes(files_.rankingPath(), "\"x"));
        for (int n = 1; n < 100; ++n)
            QVERIFY(WriteBytes(
                folder_.filePath(u"lnk.dat.damaged"_qs + (n == 1 ? QString() : QString::number(n))),
                "kept"));
        GameState state;
        QCOMPARE(LoadRanking(state, files_), (RankingRead{RankingRead::Found::Damaged, QString()}));
        QVERIFY(state.RankingFileUnread);
        QCOMPARE(ReadRankingBeforeWrite(state, files_),
                 std::optional(RankingRead{RankingRead::Found::Damaged, QString()}));
        QCOMPARE(ResetRanking(state, files_).result, WriteOutcome::Result::Refused);
        QCOMPARE(ReadBytes(files_.rankingPath()), QByteArray("\"x"));
    }

    // A reset that cannot be written says so and keeps the table as the file has it.
    void failedResetChangesNothing() {
        GameState state = WithDefaultRanking();
        state.RankingTable[0] = {u"猫"_qs, 5};
        const RankingRows before = state.RankingTable;
        QVERIFY(QDir().mkpath(files_.rankingPath()));  // a directory where the file belongs
        QCOMPARE(ResetRanking(state, files_).result, WriteOutcome::Result::NotWritten);
        QCOMPARE(state.RankingTable, before);
        QCOMPARE(StrayFiles(folder_.path()), QStringList());
    }

    // A ranking entry that cannot be written leaves the file and the table as they
    // were, says what it would have stored, and can be tried again: the first
    // write that works stores it.
    void failedEntryCanBeTriedAgain() {
        GameState state = WithDefaultRanking(true);
        QVERIFY(WriteRankingFile(state, files_));
        const QByteArray before = ReadBytes(files_.rankingPath());
        // A directory in the temporary file's way makes every write fail.
        const QString blocker = files_.rankingPath() + u".tmp-%1-"_qs.arg(getpid());
        for (int n = 0; n < 100; ++n) QVERIFY(QDir().mkpath(blocker + QString::number(n)));
        state.TurnCount = 7;
        const RankingRows earned{{{u"犬"_qs, 7}, DefaultRanking()[0], DefaultRanking()[1]}};
        for (int attempt = 0; attempt < 2; ++attempt) {
            const RankingEntry entry = StoreRankingEntry(state, u"犬"_qs, files_);
            QCOMPARE(entry.write.result, WriteOutcome::Result::NotWritten);
            QVERIFY(entry.entered);
            QCOMPARE(entry.rows, earned);
            QCOMPARE(state.RankingTable, DefaultRanking());
            QCOMPARE(ReadBytes(files_.rankingPath()), before);
        }
        for (int n = 0; n < 100; ++n) QVERIFY(QDir().rmdir(blocker + QString::number(n)));
        const RankingEntry entry = StoreRankingEntry(state, u"犬"_qs, files_);
        QCOMPARE(entry.write.result, WriteOutcome::Result::Written);
        QCOMPARE(state.RankingTable, earned);
        QCOMPARE(ReadBytes(files_.rankingPath()), RankingFileBytes({earned, true}).value());
    }

  private:
    DataFolder folder_;
    DataFiles files_;
};

QTEST_GUILESS_MAIN(TestRanking)
#include "test_ranking.moc"
