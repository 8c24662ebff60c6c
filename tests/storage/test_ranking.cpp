// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <sys/stat.h>

#include <QtTest>

#include "StorageFixtures.h"
#include "model/GameState.h"
#include "storage/RankingFile.h"
#include "storage/RecordSyntax.h"
#include "support/DataFolder.h"
#include "support/FakeDialogs.h"

namespace {

// The default ranking with no saved game, as code page 932 bytes.
const QByteArray kDefaultLine = QByteArray::fromHex(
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
        QCOMPARE(ReadBytes(files_.rankingPath()), kDefaultLine);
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
        state.RankingTable[1] = {name, u"12"_qs};
        QVERIFY(WriteRankingFile(state, files_));
        GameState loaded;
        FakeDialogs dialogs;
        LoadRanking(loaded, dialogs, files_);
        QCOMPARE(dialogs.messages, QStringList());
        QCOMPARE(loaded.SavedGameFlag, flag);
        QCOMPARE(loaded.RankingTable[0], state.RankingTable[0]);
        QCOMPARE(loaded.RankingTable[1][0], QString(name).replace(u'〜', u'～'));
        QCOMPARE(loaded.RankingTable[1][1], u"12"_qs);
    }

    // A file of several whole records: the last one counts, as the reader goes on while data
    // remains.
    void lastOfSeveralRecordsCounts() {
        const QByteArray second = kDefaultLine;
        QByteArray first = second;
        first.replace("#FALSE#", "#TRUE#");
        QVERIFY(WriteBytes(files_.rankingPath(), first + second));
        GameState state;
        FakeDialogs dialogs;
        LoadRanking(state, dialogs, files_);
        QCOMPARE(dialogs.messages, QStringList());
        QCOMPARE(state.SavedGameFlag, false);
        QCOMPARE(state.RankingTable, DefaultRanking());
    }

    // Without "lnk.dat" the game starts from the defaults quietly and creates no file.
    void missingFileGivesDefaultsQuietly() {
        GameState state;
        state.SavedGameFlag = true;
        FakeDialogs dialogs;
        LoadRanking(state, dialogs, files_);
        QCOMPARE(state.RankingTable, DefaultRanking());
        QCOMPARE(state.SavedGameFlag, false);
        QCOMPARE(dialogs.messages, QStringList());
        QVERIFY(!QFile::exists(files_.rankingPath()));
    }

    // A damaged "lnk.dat" gives the defaults, a message, and is kept under another name.
    void damagedFileIsKeptAndReported_data() {
        QTest::addColumn<QByteArray>("bytes");
        QByteArray line = kDefaultLine;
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
        FakeDialogs dialogs;
        LoadRanking(state, dialogs, files_);
        QCOMPARE(state.RankingTable, DefaultRanking());
        QCOMPARE(state.SavedGameFlag, false);
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY2(dialogs.messages[0].contains(u"lnk.dat.damaged"), qPrintable(dialogs.messages[0]));
        QVERIFY(!QFile::exists(files_.rankingPath()));
        QCOMPARE(ReadBytes(folder_.filePath(u"lnk.dat.damaged"_qs)), bytes);
    }

    // A second damaged file does not replace the first kept one.
    void keptCopiesAreNotOverwritten() {
        FakeDialogs dialogs;
        GameState state;
        QVERIFY(WriteBytes(files_.rankingPath(), "first"));
        LoadRanking(state, dialogs, files_);
        QVERIFY(WriteBytes(files_.rankingPath(), "second"));
        LoadRanking(state, dialogs, files_);
        QCOMPARE(ReadBytes(folder_.filePath(u"lnk.dat.damaged"_qs)), QByteArray("first"));
        QCOMPARE(ReadBytes(folder_.filePath(u"lnk.dat.damaged2"_qs)), QByteArray("second"));
        QVERIFY(dialogs.messages.last().contains(u"lnk.dat.damaged2"));
    }

    // Reset asks first; No changes nothing, Yes writes the defaults with the flag unchanged.
    void resetRanking_data() {
        QTest::addColumn<bool>("answer");
        QTest::newRow("no") << false;
        QTest::newRow("yes") << true;
    }
    void resetRanking() {
        QFETCH(bool, answer);
        GameState state = WithDefaultRanking(true);
        state.RankingTable[0] = {u"猫"_qs, u"5"_qs};
        QVERIFY(WriteRankingFile(state, files_));
        const QByteArray before = ReadBytes(files_.rankingPath());
        FakeDialogs dialogs;
        dialogs.answers = {answer};
        ResetRanking(state, dialogs, files_);
        QCOMPARE(dialogs.questions, QStringList{u"ランキングのデータを消去しますか？"_qs});
        if (!answer) {
            QCOMPARE(state.RankingTable[0][0], u"猫"_qs);
            QCOMPARE(ReadBytes(files_.rankingPath()), before);
            QCOMPARE(dialogs.messages, QStringList());
            return;
        }
        QCOMPARE(state.RankingTable, DefaultRanking());
        QCOMPARE(dialogs.messages, QStringList{u"ランキングのデータを消去しました"_qs});
        QByteArray expected = kDefaultLine;
        expected.replace("#FALSE#", "#TRUE#");
        QCOMPARE(ReadBytes(files_.rankingPath()), expected);
    }

    // The ranking cases against the default table: strict comparisons, ties rank below.
    void enterRanking_data() {
        QTest::addColumn<int>("turns");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QStringList>("expected");  // six texts, or empty: not entered
        QTest::addColumn<QStringList>("messages");
        const QStringList none;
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
            << QStringList{NameCharactersMessage + kichi};
        QTest::newRow("quote refused with a message")
            << 1 << QStringList{u"a\"b"_qs, u"ab"_qs}
            << QStringList{u"ab"_qs, u"1"_qs, u"老子"_qs, u"600000"_qs, u"孫子"_qs, u"750000"_qs}
            << QStringList{NameQuoteMessage};
        QTest::newRow("characters outside code page 932 named")
            << 1 << QStringList{u"Zoë"_qs, QString::fromUcs4(U"猫😀"), u"Zoe"_qs}
            << QStringList{u"Zoe"_qs, u"1"_qs, u"老子"_qs, u"600000"_qs, u"孫子"_qs, u"750000"_qs}
            << QStringList{NameCharactersMessage + u"ë"_qs,
                           NameCharactersMessage + QString::fromUcs4(U"😀")};
        // Invisible in a message box, so named by code point; inside a name or first.
        QTest::newRow("byte-order mark refused and named")
            << 1 << QStringList{u"猫\uFEFF猫"_qs, u"\uFEFF猫"_qs, u"猫猫"_qs}
            << QStringList{u"猫猫"_qs, u"1"_qs, u"老子"_qs, u"600000"_qs, u"孫子"_qs, u"750000"_qs}
            << QStringList{NameCharactersMessage + u"（U+FEFF）"_qs,
                           NameCharactersMessage + u"（U+FEFF）"_qs};
        QTest::newRow("Linux marks accepted")
            << 1 << QStringList{u"〜−‖—"_qs}
            << QStringList{u"〜−‖—"_qs, u"1"_qs, u"老子"_qs, u"600000"_qs, u"孫子"_qs, u"750000"_qs}
            << none;
    }
    void enterRanking() {
        QFETCH(int, turns);
        QFETCH(QStringList, answers);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, messages);
        GameState state = WithDefaultRanking(true);
        state.TurnCount = turns;
        FakeDialogs dialogs;
        dialogs.promptAnswers = answers;
        const std::optional<QString> caption = EnterRanking(state, dialogs, files_);
        QCOMPARE(dialogs.messages, messages);
        if (expected.isEmpty()) {
            QVERIFY(!caption);
            QCOMPARE(dialogs.prompts, QStringList());
            QCOMPARE(state.RankingTable, DefaultRanking());
            QVERIFY(!QFile::exists(files_.rankingPath()));
            return;
        }
        QCOMPARE(dialogs.prompts.size(), answers.size());
        QCOMPARE(dialogs.prompts[0], RankingPromptText);
        QVERIFY(dialogs.promptAnswers.isEmpty());
        RankingRows rows;
        for (int i = 0; i < 6; ++i) rows[i / 2][i % 2] = expected[i];
        QCOMPARE(state.RankingTable, rows);
        QVERIFY(caption);
        QCOMPARE(*caption, RankingText(state));
        // Written with the flag unchanged, and read back whole.
        GameState reloaded;
        FakeDialogs quiet;
        LoadRanking(reloaded, quiet, files_);
        QCOMPARE(quiet.messages, QStringList());
        QCOMPARE(reloaded.SavedGameFlag, true);
        for (auto& row : rows)
            row[0]
                .replace(u'〜', u'～')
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
        const QStringList refusals{SaveRefusedMessage, RankingEntryRefusedMessage,
                                   RankingResetRefusedMessage, EraseRefusedMessage,
                                   ContinueRefusedMessage};
        for (const QString& kind : {u"FIFO"_qs, u"directory"_qs, u"link loop"_qs})
            for (int i = 0; i < kOperations.size(); ++i)
                QTest::addRow("%s, %s", qPrintable(kind), qPrintable(kOperations[i]))
                    << kind << kOperations[i] << refusals[i];
    }
    void unreadableFileIsNeverOverwritten() {
        QFETCH(QString, kind);
        QFETCH(QString, operation);
        QFETCH(QString, refusal);
        const QString path = files_.rankingPath();
        QVERIFY(MakeUnreadable(kind, path));
        const QStringList before = QDir(folder_.path()).entryList(QDir::AllEntries | QDir::System);
        GameState state;
        FakeDialogs dialogs;
        QVERIFY(FinishesWithin(5000, path, [&] { LoadRanking(state, dialogs, files_); }));
        QCOMPARE(dialogs.messages, QStringList{RankingUnreadableMessage});
        QCOMPARE(state.RankingTable, DefaultRanking());
        QVERIFY(!state.SavedGameFlag);
        QVERIFY(state.RankingFileUnread);

        QVERIFY(
            FinishesWithin(5000, path, [&] { RunOperation(operation, state, dialogs, files_); }));
        QCOMPARE(dialogs.messages, (QStringList{RankingUnreadableMessage, refusal}));
        QCOMPARE(dialogs.questions, QStringList());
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
        FakeDialogs dialogs;
        QVERIFY(FinishesWithin(5000, path, [&] { LoadRanking(state, dialogs, files_); }));
        dialogs.messages.clear();

        RankingRecord onDisk{DefaultRanking(), true};
        onDisk.table[0] = {u"雲猫"_qs, u"4321"_qs};
        QVERIFY(QFile::remove(path));
        QVERIFY(WriteRankingRecord(onDisk, files_) == Replacement::Done);
        QVERIFY(WriteBytes(files_.savedGamePath(), SavedBytes(GameInPlay(6))));
        RunOperation(operation, state, dialogs, files_);
        QCOMPARE(dialogs.messages, messages);
        QVERIFY(!state.RankingFileUnread);
        RankingRows rows;
        for (int i = 0; i < 6; ++i) rows[i / 2][i % 2] = ranking[i];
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
        last.table[0][0].clear();
        const qsizetype room = LargestDataFile - RankingFileBytes(last).value().size();
        const qsizetype copies = room / kDefaultLine.size();
        last.table[0][0] = QString(room - copies * kDefaultLine.size() + over, u'x');
        const QByteArray bytes = kDefaultLine.repeated(copies) + RankingFileBytes(last).value();
        QCOMPARE(bytes.size(), LargestDataFile + over);
        QVERIFY(WriteBytes(files_.rankingPath(), bytes));
        GameState state;
        FakeDialogs dialogs;
        LoadRanking(state, dialogs, files_);
        if (over == 0) {
            QCOMPARE(dialogs.messages, QStringList());
            QCOMPARE(state.RankingTable, last.table);
            QVERIFY(state.SavedGameFlag);
            return;
        }
        QCOMPARE(state.RankingTable, DefaultRanking());
        QVERIFY(!state.SavedGameFlag);
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY(dialogs.messages[0].contains(u"lnk.dat.damaged"));
        QCOMPARE(ReadBytes(folder_.filePath(u"lnk.dat.damaged"_qs)), bytes);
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
        FakeDialogs dialogs;
        LoadRanking(state, dialogs, files_);
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY2(dialogs.messages[0].contains(u"lnk.dat はそのまま残して"),
                 qPrintable(dialogs.messages[0]));
        QVERIFY(state.RankingFileUnread);
        dialogs.answers = {true};
        ResetRanking(state, dialogs, files_);
        QCOMPARE(dialogs.messages.last(), RankingResetRefusedMessage);
        QCOMPARE(ReadBytes(files_.rankingPath()), QByteArray("\"x"));
    }

    // A reset that cannot be written says so and keeps the table as the file has it.
    void failedResetChangesNothing() {
        GameState state = WithDefaultRanking();
        state.RankingTable[0] = {u"猫"_qs, u"5"_qs};
        const RankingRows before = state.RankingTable;
        QVERIFY(QDir().mkpath(files_.rankingPath()));  // a directory where the file belongs
        FakeDialogs dialogs;
        dialogs.answers = {true};
        ResetRanking(state, dialogs, files_);
        QCOMPARE(state.RankingTable, before);
        QCOMPARE(dialogs.messages, QStringList{RankingWriteFailedMessage});
        QCOMPARE(StrayFiles(folder_.path()), QStringList());
    }

    // A ranking entry that cannot be written is offered again, as often as the player
    // asks; the first write that works stores it. Given up, the entry still shows in
    // this run's ranking, the file keeps the old one, and the player is told so.
    void failedEntryIsOfferedAgain_data() {
        QTest::addColumn<QList<bool>>("answers");  // to "try again?"
        QTest::addColumn<int>("fixedAtQuestion");  // the player frees the way; 0: never
        QTest::addColumn<bool>("stored");
        QTest::newRow("stored on the first retry") << QList<bool>{true} << 1 << true;
        QTest::newRow("stored on the second retry") << QList<bool>{true, true} << 2 << true;
        QTest::newRow("given up at once") << QList<bool>{false} << 0 << false;
        QTest::newRow("given up after a retry") << QList<bool>{true, false} << 0 << false;
    }
    void failedEntryIsOfferedAgain() {
        QFETCH(QList<bool>, answers);
        QFETCH(int, fixedAtQuestion);
        QFETCH(bool, stored);
        GameState state = WithDefaultRanking(true);
        QVERIFY(WriteRankingFile(state, files_));
        const QByteArray before = ReadBytes(files_.rankingPath());
        // A directory in the temporary file's way makes every write fail.
        const QString blocker = files_.rankingPath() + u".tmp-%1-"_qs.arg(getpid());
        for (int n = 0; n < 100; ++n) QVERIFY(QDir().mkpath(blocker + QString::number(n)));
        FakeDialogs dialogs;
        dialogs.answers = answers;
        dialogs.promptAnswers = {u"犬"_qs};
        dialogs.whileAsked = [&](const QString&) {
            if (dialogs.questions.size() != fixedAtQuestion) return;
            for (int n = 0; n < 100; ++n) QDir().rmdir(blocker + QString::number(n));
        };
        state.TurnCount = 7;
        const std::optional<QString> caption = EnterRanking(state, dialogs, files_);
        const RankingRows earned{{{u"犬"_qs, u"7"_qs}, DefaultRanking()[0], DefaultRanking()[1]}};
        QCOMPARE(state.RankingTable, earned);
        QCOMPARE(caption, std::optional<QString>(RankingText(state)));
        QCOMPARE(dialogs.questions, QStringList(answers.size(), RankingEntryRetryQuestion));
        if (stored) {
            QCOMPARE(dialogs.messages, QStringList());
            QCOMPARE(ReadBytes(files_.rankingPath()), RankingFileBytes({earned, true}).value());
        } else {
            QCOMPARE(dialogs.messages, QStringList{RankingEntryNotStoredMessage});
            QCOMPARE(ReadBytes(files_.rankingPath()), before);
        }
    }

  private:
    DataFolder folder_;
    DataFiles files_;
};

QTEST_GUILESS_MAIN(TestRanking)
#include "test_ranking.moc"
