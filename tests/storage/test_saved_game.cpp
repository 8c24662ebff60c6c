#include <QTemporaryDir>
#include <QtTest>

#include "StorageFixtures.h"
#include "storage/RankingFile.h"
#include "storage/RecordSyntax.h"
#include "storage/SavedGameFile.h"

namespace {

// 45,1,"--","公園",0,"--",10,150,#TRUE# and CR LF, in code page 932.
const QByteArray kStartHead = QByteArray::fromHex(
    "34352c312c222d2d222c228cf68980222c302c222d2d222c31302c3135302c2354525545230d0a");

// Line numbers (from 1) of the values of "bnt.dat".
int MetLine(int entry) {
    return 2 + entry;
}
int PersonLine(int field, int person) {
    return 14 + 10 * field + person;
}
int ScheduleLine(int slot, int place) {
    return 334 + 7 * slot + place;
}

// The bytes with one line (from 1) replaced by text.
QByteArray WithLine(const QByteArray& bytes, int line, const QString& text) {
    QStringList lines = DecodeCp932(bytes).value().split(u"\r\n"_qs);
    lines[line - 1] = text;
    return EncodeCp932(lines.join(u"\r\n"_qs)).value();
}

// Everything a failed load must leave as it was.
struct Snapshot {
    SavedGame saved;
    bool flag;
    QString dialogue;
    QString firstName;
    explicit Snapshot(const GameState& s)
        : saved(SavedGameOf(s)),
          flag(s.SavedGameFlag),
          dialogue(s.DialogueText),
          firstName(s.NamePool[0]) {}
    bool operator==(const Snapshot&) const = default;
};

QByteArray SavedBytes(const GameState& state) {
    return SavedGameFileBytes(SavedGameOf(state)).value();
}

}  // namespace

class TestSavedGame : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void init() {
        QVERIFY(dir_.isValid());
        QDir(dir_.path()).removeRecursively();
        QDir().mkpath(dir_.path());
        files_ = DataFiles(QDir(dir_.path()));
    }

    // A game saved as play starts begins with the documented head record and has
    // 389 lines: nine values on the first, one on every other.
    void startOfPlayFileLayout() {
        GameState state;
        for (std::uint64_t seed = 1; seed < 200; ++seed) {
            state = StartOfPlay(seed);
            if (state.ItemsLeft == 150) break;
        }
        QCOMPARE(state.ItemsLeft, 150);
        state.RankingTable = DefaultRanking();
        FakeDialogs dialogs;
        SaveGame(state, dialogs, files_);
        QCOMPARE(dialogs.messages, QStringList{u"ゲームのデータを記録しました"_qs});
        const QByteArray bytes = ReadBytes(files_.savedGamePath());
        QVERIFY(bytes.startsWith(kStartHead));
        QVERIFY(bytes.endsWith("\r\n"));
        const QList<QByteArray> lines = bytes.chopped(1).split('\n');
        QCOMPARE(lines.size(), 389);
        for (int i = 1; i < lines.size(); ++i) {
            const QByteArray& line = lines[i];
            QVERIFY2(line.endsWith('\r'), qPrintable(QString::number(i + 1)));
            const bool quoted =
                line.startsWith('"') && line.count('"') == 2 && line.endsWith("\"\r");
            const bool bare = !line.contains('"') && !line.contains(',');
            QVERIFY2(i <= 12 ? bare : quoted, line.constData());
        }
        // Empty schedule cells are two double quotes; notes are "--" before anyone is met.
        QVERIFY(lines.contains("\"\"\r"));
        QCOMPARE(lines[PersonLine(Field::FirstNote, 0) - 1], QByteArray("\"--\"\r"));
        QByteArray lnk = ReadBytes(files_.rankingPath());
        QVERIFY(lnk.endsWith(",#TRUE#\r\n"));
    }

    // Save and load restore every saved value, and nothing that is not saved.
    void roundTripRestoresEverySavedValue_data() {
        QTest::addColumn<quint64>("seed");
        for (quint64 seed : {1, 7, 42, 1234, 99999}) QTest::addRow("seed %llu", seed) << seed;
    }
    void roundTripRestoresEverySavedValue() {
        QFETCH(quint64, seed);
        GameState played = GameInPlay(seed);
        played.RankingTable = DefaultRanking();
        QVERIFY(played.PersonTable != StartOfPlay(seed).PersonTable);
        FakeDialogs dialogs;
        SaveGame(played, dialogs, files_);
        QCOMPARE(dialogs.messages, QStringList{SavedMessage});
        QVERIFY(played.SavedGameFlag);

        GameState loaded;
        loaded.DialogueText = u"そのまま"_qs;
        loaded.EventImageKey = u"key"_qs;
        loaded.ChosenField = 9;
        loaded.RankingTable = DefaultRanking();
        FakeDialogs title;
        LoadRanking(loaded, title, files_);
        QVERIFY(loaded.SavedGameFlag);
        QVERIFY(LoadGame(loaded, title, files_));
        QCOMPARE(title.messages, QStringList());
        QCOMPARE(SavedGameOf(loaded), SavedGameOf(played));
        QCOMPARE(loaded.StockedPerson, u"3"_qs);
        QCOMPARE(loaded.FacingPerson, u"7"_qs);
        QCOMPARE(loaded.MetList,
                 (std::array<std::int16_t, 12>{3, 7, 1, 9, 2, 0, 0, 5, 0, 4, 3, 2}));
        QCOMPARE(loaded.PersonTable[7][Field::FirstNote + 5], u"レンタルビデオ屋"_qs);
        QCOMPARE(loaded.DialogueText, u"そのまま"_qs);
        QCOMPARE(loaded.EventImageKey, u"key"_qs);
        QCOMPARE(loaded.ChosenField, 9);
        QVERIFY(loaded.NamePool[0].isEmpty());
        QVERIFY(loaded.SavedGameFlag);
    }

    // Games as generated by the world rules always load again (the reader's checks
    // agree with the rules).
    void everyGeneratedWorldLoads() {
        for (std::uint64_t seed = 1; seed <= 300; ++seed) {
            const SavedGame game = SavedGameOf(StartOfPlay(seed));
            const std::optional<SavedGame> back =
                ReadSavedGameFile(SavedGameFileBytes(game).value());
            QVERIFY2(back && *back == game, qPrintable(QString::number(seed)));
        }
    }

    // A damaged "bnt.dat" with the flag true gives its message and changes no state.
    void damagedFileChangesNothing_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        const QByteArray good = SavedBytes(GameInPlay(5));
        const QString damaged = SavedGameDamagedMessage;
        QTest::newRow("empty") << QByteArray() << damaged;
        for (int cut : {1, 20, 50, 1000, 2000})
            QTest::addRow("cut at byte %d", cut) << good.left(cut) << damaged;
        QTest::newRow("cut in the middle") << good.left(good.size() / 2) << damaged;
        QTest::newRow("cut inside the last value") << good.chopped(3) << damaged;
        QTest::newRow("cut before the last line")
            << good.left(good.lastIndexOf("\r\n", good.size() - 3) + 2) << damaged;
        QTest::newRow("invalid code page 932")
            << QByteArray(good).replace("\"--\"", "\"\x85\x40\"") << damaged;
        QTest::newRow("lone lead byte at the end") << good + "\x82" << damaged;
        QTest::newRow("unbalanced quote")
            << WithLine(good, PersonLine(0, 4), u"\"abc"_qs) << damaged;
        QTest::newRow("story step 44") << QByteArray(good).replace("45,37,", "44,37,") << damaged;
        QTest::newRow("turns above 999999")
            << QByteArray(good).replace(",123456,", ",1000000,") << damaged;
        QTest::newRow("turns beyond 32 bits")
            << QByteArray(good).replace(",123456,", ",99999999999,") << damaged;
        QTest::newRow("last saying 61") << QByteArray(good).replace("45,37,", "45,61,") << damaged;
        QTest::newRow("facing person 10")
            << QByteArray(good).replace(",\"7\",", ",\"10\",") << damaged;
        QTest::newRow("stocked person blank")
            << QByteArray(good).replace(",\"3\",", ",\"\",") << damaged;
        QTest::newRow("flag false") << QByteArray(good).replace("#TRUE#", "#FALSE#") << damaged;
        QTest::newRow("met count 11") << WithLine(good, MetLine(10), u"11"_qs) << damaged;
        QTest::newRow("met entry -1") << WithLine(good, MetLine(8), u"-1"_qs) << damaged;
        QTest::newRow("met entries repeated") << WithLine(good, MetLine(1), u"3"_qs) << damaged;
        QTest::newRow("met entry quoted") << WithLine(good, MetLine(0), u"\"3\""_qs) << damaged;
        QTest::newRow("trait 101") << WithLine(good, PersonLine(2, 0), u"\"101\""_qs) << damaged;
        QTest::newRow("trait bare") << WithLine(good, PersonLine(2, 0), u"50"_qs) << damaged;
        QTest::newRow("gender unknown")
            << WithLine(good, PersonLine(Field::Gender, 2), u"\"猫\""_qs) << damaged;
        QTest::newRow("unknown place name")
            << QByteArray(good).replace(EncodeCp932(u"\"ゲームセンター\""_qs).value(),
                                        EncodeCp932(u"\"遊園地\""_qs).value())
            << damaged;
        QTest::newRow("unknown place in a note")
            << WithLine(good, PersonLine(Field::FirstNote + 2, 3), u"\"駅\""_qs) << damaged;
        QTest::newRow("schedule index x")
            << WithLine(good, ScheduleLine(0, 0), u"\"x\""_qs) << damaged;
        QTest::newRow("face key out of range")
            << WithLine(good, PersonLine(Field::Contour, 1), u"\"輪郭3\""_qs) << damaged;
        QTest::newRow("too few values")
            << WithLine(good, 100, QString()).replace("\r\n\r\n", "\r\n") << damaged;
        QTest::newRow("too many values") << good + "\"\"\r\n" << damaged;
        QTest::newRow("two values on a line") << WithLine(good, 2, u"3,7"_qs) << damaged;
        QTest::newRow("a whole second game") << good + good << damaged;
        // Trait values that no longer add up to 500, or disagree with the counts.
        const GameState base = GameInPlay(5);
        const QString first = base.PersonTable[0][Field::FirstTrait];
        const QString moved = QString::number((first.toInt() + 1) % 101);
        QTest::newRow("trait sum off")
            << WithLine(good, PersonLine(Field::FirstTrait, 0), u"\"%1\""_qs.arg(moved)) << damaged;
        QTest::newRow("count of traits off")
            << WithLine(good, PersonLine(Field::Unbalanced, 0),
                        u"\"%1\""_qs.arg(base.PersonTable[0][Field::Unbalanced].toInt() ^ 1))
            << damaged;
        QTest::newRow("items left off")
            << QByteArray(good).replace(u",%1,#TRUE#"_qs.arg(base.ItemsLeft).toLatin1(),
                                        u",%1,#TRUE#"_qs.arg(base.ItemsLeft + 1).toLatin1())
            << damaged;
    }
    void damagedFileChangesNothing() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QVERIFY(WriteBytes(files_.savedGamePath(), bytes));
        GameState state = GameInPlay(77);
        state.SavedGameFlag = true;
        state.DialogueText = u"台詞"_qs;
        const Snapshot before(state);
        FakeDialogs dialogs;
        QVERIFY(!LoadGame(state, dialogs, files_));
        QCOMPARE(dialogs.messages, QStringList{message});
        QVERIFY(Snapshot(state) == before);
        QVERIFY(!ReadSavedGameFile(bytes));
    }

    // A missing or unreadable "bnt.dat" while the flag is true gives its own message.
    void missingOrUnreadableFile() {
        GameState state = GameInPlay(3);
        state.SavedGameFlag = true;
        const Snapshot before(state);
        FakeDialogs dialogs;
        QVERIFY(!LoadGame(state, dialogs, files_));
        QVERIFY(QDir().mkpath(files_.savedGamePath()));
        QVERIFY(!LoadGame(state, dialogs, files_));
        QCOMPARE(dialogs.messages,
                 (QStringList{SavedGameMissingMessage, SavedGameUnreadableMessage}));
        QVERIFY(Snapshot(state) == before);
    }

    // Without the flag there is nothing to continue, even with "bnt.dat" on disk.
    void noFlagNoGame() {
        GameState played = GameInPlay(11);
        FakeDialogs dialogs;
        SaveGame(played, dialogs, files_);
        GameState state;
        QVERIFY(!LoadGame(state, dialogs, files_));
        QCOMPARE(dialogs.messages.last(), u"データがありません"_qs);
        QCOMPARE(state.CurrentPlace, QString());
    }

    // Erase: nothing to erase, answered No, answered Yes (only the flag changes on disk).
    void eraseSavedGame() {
        GameState state = GameInPlay(8);
        state.RankingTable = DefaultRanking();
        FakeDialogs dialogs;
        EraseSavedGame(state, dialogs, files_);
        QCOMPARE(dialogs.messages, QStringList{u"消去するデータはありません"_qs});
        QCOMPARE(dialogs.questions, QStringList());

        SaveGame(state, dialogs, files_);
        const QByteArray game = ReadBytes(files_.savedGamePath());
        const QByteArray flagged = ReadBytes(files_.rankingPath());
        dialogs.answers = {false};
        EraseSavedGame(state, dialogs, files_);
        QCOMPARE(dialogs.questions, QStringList{u"ゲームのデータを消去しますか？"_qs});
        QVERIFY(state.SavedGameFlag);
        QCOMPARE(ReadBytes(files_.rankingPath()), flagged);

        dialogs.answers = {true};
        EraseSavedGame(state, dialogs, files_);
        QCOMPARE(dialogs.messages.last(), u"ゲームのデータを消去しました"_qs);
        QVERIFY(!state.SavedGameFlag);
        QVERIFY(ReadBytes(files_.rankingPath()).endsWith(",#FALSE#\r\n"));
        QCOMPARE(ReadBytes(files_.savedGamePath()), game);

        // A new start of the program: the file is there, the game is not.
        GameState next;
        FakeDialogs title;
        LoadRanking(next, title, files_);
        QVERIFY(!LoadGame(next, title, files_));
        QCOMPARE(title.messages, QStringList{u"データがありません"_qs});
    }

    // A second save replaces the first completely.
    void secondSaveReplacesTheFirst() {
        GameState first = GameInPlay(21);
        FakeDialogs dialogs;
        SaveGame(first, dialogs, files_);
        GameState second = StartOfPlay(22);
        second.SavedGameFlag = true;
        SaveGame(second, dialogs, files_);
        QCOMPARE(ReadBytes(files_.savedGamePath()), SavedBytes(second));
        QCOMPARE(dialogs.messages, (QStringList{SavedMessage, SavedMessage}));
        QCOMPARE(StrayFiles(dir_.path()), QStringList());
    }

    // When "bnt.dat" cannot be written the save says so, and the flag and files stay.
    void failedGameWriteKeepsEverything() {
        GameState state = GameInPlay(31);
        state.RankingTable = DefaultRanking();
        QVERIFY(WriteRankingFile(state, files_));
        const QByteArray lnk = ReadBytes(files_.rankingPath());
        QVERIFY(QDir().mkpath(files_.savedGamePath()));  // rename over a directory fails
        FakeDialogs dialogs;
        SaveGame(state, dialogs, files_);
        QCOMPARE(dialogs.messages, QStringList{SaveFailedMessage});
        QVERIFY(!state.SavedGameFlag);
        QCOMPARE(ReadBytes(files_.rankingPath()), lnk);
        QCOMPARE(StrayFiles(dir_.path()), QStringList());
    }

    // When "lnk.dat" cannot be written after "bnt.dat" the flag stays false, in
    // memory and on disk, so it never points at a game that was not confirmed.
    void failedFlagWriteKeepsTheFlag() {
        GameState state = GameInPlay(32);
        state.RankingTable = DefaultRanking();
        QVERIFY(QDir().mkpath(files_.rankingPath()));
        FakeDialogs dialogs;
        SaveGame(state, dialogs, files_);
        QCOMPARE(dialogs.messages, QStringList{SaveFailedMessage});
        QVERIFY(!state.SavedGameFlag);
        QVERIFY(!dialogs.messages.contains(SavedMessage));

        // Erasing with a flag that cannot be written keeps the flag true.
        state.SavedGameFlag = true;
        dialogs.answers = {true};
        EraseSavedGame(state, dialogs, files_);
        QCOMPARE(dialogs.messages.last(), EraseFailedMessage);
        QVERIFY(state.SavedGameFlag);
    }

    // Temporary files left by a killed save are not read.
    void leftoverTemporaryFilesAreIgnored() {
        GameState state = GameInPlay(41);
        state.RankingTable = DefaultRanking();
        FakeDialogs dialogs;
        SaveGame(state, dialogs, files_);
        QVERIFY(WriteBytes(files_.savedGamePath() + u".tmp-999-0"_qs, SavedBytes(state).left(100)));
        QVERIFY(WriteBytes(files_.rankingPath() + u".tmp-999-0"_qs, "\"x"));
        GameState loaded;
        LoadRanking(loaded, dialogs, files_);
        QVERIFY(LoadGame(loaded, dialogs, files_));
        QCOMPARE(SavedGameOf(loaded), SavedGameOf(state));
        QCOMPARE(dialogs.messages, QStringList{SavedMessage});
    }

  private:
    QTemporaryDir dir_;
    DataFiles files_;
};

QTEST_GUILESS_MAIN(TestSavedGame)
#include "test_saved_game.moc"
