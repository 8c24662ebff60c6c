// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <sys/stat.h>

#include <QCryptographicHash>
#include <QtTest>
#include <cerrno>

#include "SavedGameDigests.h"
#include "StorageFixtures.h"
#include "model/FixCounters.h"
#include "storage/RankingFile.h"
#include "storage/RecordSyntax.h"
#include "storage/SavedGameFile.h"
#include "support/DataFolder.h"

namespace {

const WriteOutcome SavedWithGame{WriteOutcome::Result::Written};

// 45,1,"--","公園",0,"--",10,150,#TRUE# and CR LF, in code page 932.
const QByteArray StartHead = QByteArray::fromHex(
    "34352c312c222d2d222c228cf68980222c302c222d2d222c31302c3135302c2354525545230d0a");

// A person's 32 fields in the file, as the format lays them out.
namespace Layout {
constexpr int Name = 0, Gender = 1, FirstTrait = 2, LastTrait = 16, FirstNote = 17, Unbalanced = 25;
constexpr int Contour = 26, Eyes = 27, Eyebrows = 28, Mouth = 29, Nose = 30;
}  // namespace Layout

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
        : saved(s), flag(s.SavedGameFlag), dialogue(s.DialogueText), firstName(s.NamePool[0]) {}
    bool operator==(const Snapshot&) const = default;
};

// A game written by hand from the file's layout, not by the writer: a
// different value in every position that the rules leave room for, so that a
// value read into the wrong place shows. Persons p and 9 - p mirror each other
// around 50 so that every trait adds up to 500; person p keeps min(p, 9 - p)
// traits at 50.
namespace hand {
const QStringList Names{u"青木"_qs, u"伊東"_qs, u"上野"_qs, u"江藤"_qs, u"大石"_qs,
                        u"加納"_qs, u"木下"_qs, u"久保"_qs, u"小池"_qs, u"佐野"_qs};
const std::array<std::int16_t, 12> MetList{5, 2, 8, 0, 9, 1, 7, 3, 6, 4, 10, 6};
constexpr int PersonsLeft = 10;

// The met list those twelve numbers stand for: ten places, the count, the cursor.
MetPeople Met() {
    MetPeople::Slots slots{};
    std::copy_n(MetList.begin(), slots.size(), slots.begin());
    return MetPeople(slots, MetList[10], MetList[11]);
}
constexpr int ItemsLeft = 2 * (15 + 14 + 13 + 12 + 11);

int TraitValue(int trait, int person) {
    const int pair = std::min(person, 9 - person);
    const int away = trait < pair ? 0 : 1 + (7 * trait + 3 * pair) % 40;
    return person == pair ? 50 + away : 50 - away;
}

QString Cell(int field, int p) {
    const bool male = p % 2 == 0;
    const QString sex = male ? u"b"_qs : u"g"_qs;
    const auto n = [](int v) { return QString::number(v); };
    if (field == Layout::Name) return Names[p];
    if (field == Layout::Gender) return male ? u"男"_qs : u"女"_qs;
    if (field <= Layout::LastTrait) return n(TraitValue(field - Layout::FirstTrait, p));
    if (field < Layout::Unbalanced) {
        const int slot = field - Layout::FirstNote;
        return (p + slot) % 3 == 0 ? u"--"_qs : PlaceNames()[(p + 2 * slot) % PlaceCount];
    }
    if (field == Layout::Unbalanced) return n(15 - std::min(p, 9 - p));
    if (field == Layout::Contour) return u"輪郭"_qs + n(1 + (p / 2) % 2);
    if (field == Layout::Eyes) return u"目"_qs + sex + n(1 + p / 2);
    if (field == Layout::Eyebrows) return u"眉毛"_qs + sex + n(1 + p % 3);
    if (field == Layout::Mouth) return u"口"_qs + n(1 + p % 6);
    if (field == Layout::Nose) return u"鼻"_qs + n(1 + (p + 1) % 3);
    return u"髪"_qs + sex + n(1 + p % 4);
}

QString ScheduleCell(int place, int slot) {
    const int v = (3 * place + 5 * slot) % 11;
    return v == 10 ? QString() : QString::number(v);
}

// The values in file order, each as written.
QStringList Values() {
    QStringList values{u"45"_qs,
                       u"12"_qs,
                       u"\"3\""_qs,
                       u"\"カフェ\""_qs,
                       u"4321"_qs,
                       u"\"7\""_qs,
                       QString::number(PersonsLeft),
                       QString::number(ItemsLeft),
                       u"#TRUE#"_qs};
    for (std::int16_t entry : MetList) values << QString::number(entry);
    for (int f = 0; f < 32; ++f)
        for (int p = 0; p < 10; ++p) values << u'"' + Cell(f, p) + u'"';
    for (int slot = 0; slot < 8; ++slot)
        for (int place = 0; place < 7; ++place) values << u'"' + ScheduleCell(place, slot) + u'"';
    return values;
}

// The file as the layout has it: the nine head values on the first line, then
// one value a line.
QString AsLaidOut() {
    const QStringList values = Values();
    return values.mid(0, 9).join(u',') + u"\r\n"_qs + values.mid(9).join(u"\r\n"_qs) + u"\r\n"_qs;
}
}  // namespace hand

}  // namespace

Q_DECLARE_METATYPE(GameLoad)

class TestSavedGame : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void init() {
        QVERIFY(folder_.clear());
        files_ = folder_.files();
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
        QCOMPARE(SaveGame(state, files_), SavedWithGame);
        const QByteArray bytes = ReadBytes(files_.savedGamePath());
        QVERIFY(bytes.startsWith(StartHead));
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
        QCOMPARE(lines[PersonLine(Layout::FirstNote, 0) - 1], QByteArray("\"--\"\r"));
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
        QCOMPARE(SaveGame(played, files_), SavedWithGame);
        QVERIFY(played.SavedGameFlag);

        GameState loaded;
        loaded.DialogueText = u"そのまま"_qs;
        loaded.EventImageKey = u"key"_qs;
        loaded.RankingTable = DefaultRanking();
        QCOMPARE(LoadRanking(loaded, files_), RankingRead{});
        QVERIFY(loaded.SavedGameFlag);
        QCOMPARE(LoadGame(loaded, files_), GameLoad::Loaded);
        QCOMPARE(SavedGame(loaded), SavedGame(played));
        QCOMPARE(loaded.StockedPerson, PersonId(3));
        QCOMPARE(loaded.FacingPerson, PersonId(7));
        QCOMPARE(loaded.MetList, MetPeople({3, 7, 1, 9, 2, 0, 0, 5, 0, 4}, 3, 2));
        QCOMPARE(loaded.PersonTable[7].metAt[5], PlaceId(PlaceIndex(u"レンタルビデオ屋"_qs)));
        QCOMPARE(loaded.DialogueText, u"そのまま"_qs);
        QCOMPARE(loaded.EventImageKey, u"key"_qs);
        QVERIFY(loaded.NamePool[0].isEmpty());
        QVERIFY(loaded.SavedGameFlag);
    }

    // Games as generated by the world rules always load again (the reader's checks
    // agree with the rules).
    void everyGeneratedWorldLoads() {
        for (std::uint64_t seed = 1; seed <= 300; ++seed) {
            const SavedGame game = AsSaved(StartOfPlay(seed));
            const std::optional<SavedGame> back =
                ReadSavedGameFile(SavedGameFileBytes(game).value());
            QVERIFY2(back && *back == game, qPrintable(QString::number(seed)));
        }
    }

    // A damaged "bnt.dat" with the flag true gives its message and changes no state;
    // so does one that is not a file to read, without waiting on it.
    void damagedFileChangesNothing_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<GameLoad>("load");
        QTest::addColumn<bool>("fifo");  // a FIFO stands where the file belongs
        const QByteArray good = SavedBytes(GameInPlay(5));
        const GameLoad damaged = GameLoad::Damaged;
        QTest::newRow("empty") << QByteArray() << damaged << false;
        for (int cut : {1, 20, 50, 1000, 2000})
            QTest::addRow("cut at byte %d", cut) << good.left(cut) << damaged << false;
        QTest::newRow("cut in the middle") << good.left(good.size() / 2) << damaged << false;
        QTest::newRow("cut inside the last value") << good.chopped(3) << damaged << false;
        QTest::newRow("cut before the last line")
            << good.left(good.lastIndexOf("\r\n", good.size() - 3) + 2) << damaged << false;
        QTest::newRow("invalid code page 932")
            << QByteArray(good).replace("\"--\"", "\"\x85\x40\"") << damaged << false;
        QTest::newRow("lone lead byte at the end") << good + "\x82" << damaged << false;
        QTest::newRow("unbalanced quote")
            << WithLine(good, PersonLine(0, 4), u"\"abc"_qs) << damaged << false;
        QTest::newRow("story step 44")
            << QByteArray(good).replace("45,37,", "44,37,") << damaged << false;
        QTest::newRow("turns above 999999")
            << QByteArray(good).replace(",123456,", ",1000000,") << damaged << false;
        QTest::newRow("turns beyond 32 bits")
            << QByteArray(good).replace(",123456,", ",99999999999,") << damaged << false;
        QTest::newRow("last saying 61")
            << QByteArray(good).replace("45,37,", "45,61,") << damaged << false;
        QTest::newRow("facing person 10")
            << QByteArray(good).replace(",\"7\",", ",\"10\",") << damaged << false;
        QTest::newRow("stocked person blank")
            << QByteArray(good).replace(",\"3\",", ",\"\",") << damaged << false;
        QTest::newRow("flag false")
            << QByteArray(good).replace("#TRUE#", "#FALSE#") << damaged << false;
        QTest::newRow("met count 11") << WithLine(good, MetLine(10), u"11"_qs) << damaged << false;
        QTest::newRow("met entry -1") << WithLine(good, MetLine(8), u"-1"_qs) << damaged << false;
        QTest::newRow("met entries repeated")
            << WithLine(good, MetLine(1), u"3"_qs) << damaged << false;
        QTest::newRow("met entry quoted")
            << WithLine(good, MetLine(0), u"\"3\""_qs) << damaged << false;
        QTest::newRow("trait 101")
            << WithLine(good, PersonLine(2, 0), u"\"101\""_qs) << damaged << false;
        QTest::newRow("trait bare")
            << WithLine(good, PersonLine(2, 0), u"50"_qs) << damaged << false;
        QTest::newRow("gender unknown")
            << WithLine(good, PersonLine(Layout::Gender, 2), u"\"猫\""_qs) << damaged << false;
        QTest::newRow("unknown place name")
            << QByteArray(good).replace(EncodeCp932(u"\"ゲームセンター\""_qs).value(),
                                        EncodeCp932(u"\"遊園地\""_qs).value())
            << damaged << false;
        QTest::newRow("unknown place in a note")
            << WithLine(good, PersonLine(Layout::FirstNote + 2, 3), u"\"駅\""_qs) << damaged
            << false;
        QTest::newRow("schedule index x")
            << WithLine(good, ScheduleLine(0, 0), u"\"x\""_qs) << damaged << false;
        QTest::newRow("face key out of range")
            << WithLine(good, PersonLine(Layout::Contour, 1), u"\"輪郭3\""_qs) << damaged << false;
        QTest::newRow("too few values")
            << WithLine(good, 100, QString()).replace("\r\n\r\n", "\r\n") << damaged << false;
        QTest::newRow("too many values") << good + "\"\"\r\n" << damaged << false;
        QTest::newRow("two values on a line") << WithLine(good, 2, u"3,7"_qs) << damaged << false;
        QTest::newRow("a whole game, then a damaged one")
            << good + QByteArray(good).replace("45,37,", "44,37,") << damaged << false;
        QTest::newRow("empty name")
            << WithLine(good, PersonLine(Layout::Name, 6), u"\"\""_qs) << damaged << false;
        QTest::newRow("met cursor 10") << WithLine(good, MetLine(11), u"10"_qs) << damaged << false;
        QTest::newRow("met cursor -1") << WithLine(good, MetLine(11), u"-1"_qs) << damaged << false;
        // Whole games, read while data remains, but more bytes than a data file may have.
        QTest::newRow("larger than any data file")
            << good.repeated(LargestDataFile / good.size() + 1) << damaged << false;
        QTest::newRow("a FIFO") << QByteArray() << GameLoad::Unreadable << true;
        // Trait values that no longer add up to 500, or disagree with the counts.
        const GameState base = GameInPlay(5);
        const int first = base.PersonTable[0].traits[0];
        const QString moved = QString::number((first + 1) % 101);
        QTest::newRow("trait sum off")
            << WithLine(good, PersonLine(Layout::FirstTrait, 0), u"\"%1\""_qs.arg(moved)) << damaged
            << false;
        QTest::newRow("count of traits off")
            << WithLine(good, PersonLine(Layout::Unbalanced, 0),
                        u"\"%1\""_qs.arg(UnbalancedTraits(base.PersonTable[0]) ^ 1))
            << damaged << false;
        QTest::newRow("items left off")
            << QByteArray(good).replace(u",%1,#TRUE#"_qs.arg(base.ItemsLeft).toLatin1(),
                                        u",%1,#TRUE#"_qs.arg(base.ItemsLeft + 1).toLatin1())
            << damaged << false;
    }
    void damagedFileChangesNothing() {
        QFETCH(QByteArray, bytes);
        QFETCH(GameLoad, load);
        QFETCH(bool, fifo);
        const QString path = files_.savedGamePath();
        if (fifo)
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else
            QVERIFY(WriteBytes(path, bytes));
        GameState state = GameInPlay(77);
        state.SavedGameFlag = true;
        state.DialogueText = u"台詞"_qs;
        const Snapshot before(state);
        GameLoad loaded = GameLoad::Loaded;
        QVERIFY2(FinishesWithin(5000, path, [&] { loaded = LoadGame(state, files_); }),
                 "LoadGame waited on the FIFO");
        QCOMPARE(loaded, load);
        QVERIFY(Snapshot(state) == before);
        if (bytes.size() <= LargestDataFile) QVERIFY(!ReadSavedGameFile(bytes));
    }

    // A file of several whole games is read to its end, and the last game counts,
    // as the ranking file's reader does with several records.
    void lastOfSeveralGamesCounts() {
        const GameState first = GameInPlay(61);
        const GameState second = StartOfPlay(62);
        QVERIFY(WriteBytes(files_.savedGamePath(), SavedBytes(first) + SavedBytes(second)));
        GameState state;
        state.SavedGameFlag = true;
        QCOMPARE(LoadGame(state, files_), GameLoad::Loaded);
        QCOMPARE(SavedGame(state), AsSaved(second));
        QCOMPARE(ReadSavedGameFile(SavedBytes(second) + SavedBytes(first)), AsSaved(first));
    }

    // A hand-written file, with a different value in each position, loads every value
    // into its place, whichever way its values are divided into lines; the writer
    // writes it back line for line.
    void handWrittenFileLoadsEveryPosition_data() {
        QTest::addColumn<QString>("text");
        const QStringList values = hand::Values();
        QTest::newRow("as laid out") << hand::AsLaidOut();
        // The same values in lines of 1, 2, 3, … values; the last line end missing.
        QStringList lines;
        for (qsizetype at = 0, size = 1; at < values.size(); at += size, ++size)
            lines << values.mid(at, size).join(u',');
        QTest::newRow("values spread over other lines") << lines.join(u"\r\n"_qs);
    }
    // The files of a hundred worlds, played by a fixed script past every kind of
    // change the rules make, hash to what the writer wrote before the game held
    // typed values: the same game gives the same bytes.
    void bytesAsEverWritten() {
        for (int seed = 1; seed <= int(SavedGameDigests.size()); ++seed) {
            GameState s = NewWorld(std::uint64_t(seed));
            SeededRandom r(std::uint64_t(seed) * 7919 + 1);
            QCryptographicHash hash(QCryptographicHash::Sha256);
            const auto snap = [&] { hash.addData(SavedBytes(s)); };
            snap();
            for (int step = 0; step < 400; ++step) {
                const int a = RandomInt(10, r.next()), b = RandomInt(11, r.next());
                const int trait = RandomInt(15, r.next());
                const int place = RandomInt(7, r.next()), slot = RandomInt(8, r.next());
                s.CurrentPlace = TownPlace(place);
                s.PersonTable[a].metAt[slot] = TownPlace(place);
                s.MetList.meet(a);
                const int count = s.MetList.count();
                s.MetList = MetPeople(s.MetList.slots(), count, RandomInt(count, r.next()));
                s.FacingPerson = a;
                s.StockedPerson = b == 10 ? PersonId() : PersonId(b);
                AverageTrait(s, trait);
                s.LastSaying = std::int16_t(1 + RandomInt(60, r.next()));
                if (step % 50 == 49) snap();
            }
            QVERIFY2(hash.result().toHex() == SavedGameDigests[seed - 1],
                     qPrintable(u"world %1"_qs.arg(seed)));
        }
    }

    // Every saved game among the test files that reads at all is written back as
    // it was read: one game byte for byte, several as their last.
    void storedGamesWriteBackAsRead() {
        const QDir corpus(QStringLiteral(SAVED_GAME_CORPUS));
        int games = 0;
        for (const QString& name : corpus.entryList(QDir::Files)) {
            const QByteArray bytes = ReadBytes(corpus.filePath(name));
            const std::optional<SavedGame> game = ReadSavedGameFile(bytes);
            if (!game) continue;
            ++games;
            const QByteArray written = SavedGameFileBytes(*game).value();
            QVERIFY2(bytes == written || bytes.endsWith(written), qPrintable(name));
        }
        QVERIFY(games >= 2);
        const QByteArray hand = EncodeCp932(hand::AsLaidOut()).value();
        QCOMPARE(SavedGameFileBytes(ReadSavedGameFile(hand).value()), hand);
    }

    void handWrittenFileLoadsEveryPosition() {
        QFETCH(QString, text);
        const QByteArray bytes = EncodeCp932(text).value();
        QVERIFY(WriteBytes(files_.savedGamePath(), bytes));
        GameState state;
        state.SavedGameFlag = true;
        QCOMPARE(LoadGame(state, files_), GameLoad::Loaded);
        QCOMPARE(state.StoryStep, 45);
        QCOMPARE(state.LastSaying, 12);
        QCOMPARE(state.FacingPerson, PersonId(3));
        QCOMPARE(PlaceNames()[state.CurrentPlace], u"カフェ"_qs);
        QCOMPARE(state.TurnCount, 4321);
        QCOMPARE(state.StockedPerson, PersonId(7));
        QCOMPARE(state.PersonsLeft, hand::PersonsLeft);
        QCOMPARE(state.ItemsLeft, hand::ItemsLeft);
        QVERIFY(state.SavedGameFlag);
        QCOMPARE(state.MetList, hand::Met());
        for (int p = 0; p < 10; ++p) {
            const Person& person = state.PersonTable[p];
            const auto line = [&](int f) {
                return qPrintable(u"line %1"_qs.arg(PersonLine(f, p)));
            };
            QVERIFY2(person.name == hand::Cell(Layout::Name, p), line(Layout::Name));
            QVERIFY2(GenderText(person.gender) == hand::Cell(Layout::Gender, p),
                     line(Layout::Gender));
            for (int k = 0; k < 15; ++k)
                QVERIFY2(QString::number(person.traits[k]) == hand::Cell(Layout::FirstTrait + k, p),
                         line(Layout::FirstTrait + k));
            for (int slot = 0; slot < 8; ++slot) {
                const PlaceId at = person.metAt[slot];
                QVERIFY2(
                    (at ? PlaceNames()[*at] : u"--"_qs) == hand::Cell(Layout::FirstNote + slot, p),
                    line(Layout::FirstNote + slot));
            }
            for (int k = 0; k < 6; ++k)
                QVERIFY2(person.face[k] == hand::Cell(Layout::Contour + k, p),
                         line(Layout::Contour + k));
        }
        for (int slot = 0; slot < 8; ++slot) {
            for (int place = 0; place < 7; ++place) {
                const PersonId cell = state.PlaceSchedule[place][slot];
                QVERIFY2(
                    (cell ? QString::number(*cell) : QString()) == hand::ScheduleCell(place, slot),
                    qPrintable(u"line %1"_qs.arg(ScheduleLine(slot, place))));
            }
        }
        QCOMPARE(SavedGameFileBytes(state), EncodeCp932(hand::AsLaidOut()));
    }

    // A missing or unreadable "bnt.dat" while the flag is true gives its own message.
    void missingOrUnreadableFile() {
        GameState state = GameInPlay(3);
        state.SavedGameFlag = true;
        const Snapshot before(state);
        QCOMPARE(LoadGame(state, files_), GameLoad::Missing);
        QVERIFY(QDir().mkpath(files_.savedGamePath()));
        QCOMPARE(LoadGame(state, files_), GameLoad::Unreadable);
        QVERIFY(Snapshot(state) == before);
    }

    // Without the flag there is nothing to continue, even with "bnt.dat" on disk.
    void noFlagNoGame() {
        GameState played = GameInPlay(11);
        QCOMPARE(SaveGame(played, files_), SavedWithGame);
        GameState state;
        QCOMPARE(LoadGame(state, files_), GameLoad::NoSavedGame);
        QCOMPARE(state.CurrentPlace, StartPlace);
    }

    // Erase: nothing to erase, then a saved game (only the flag changes on disk).
    void eraseSavedGame() {
        GameState state = GameInPlay(8);
        state.RankingTable = DefaultRanking();
        QVERIFY(!HasSavedGame(state, files_));
        QCOMPARE(EraseSavedGame(state, files_).result, WriteOutcome::Result::NothingToErase);
        QVERIFY(!QFile::exists(files_.rankingPath()));

        QCOMPARE(SaveGame(state, files_), SavedWithGame);
        const QByteArray game = ReadBytes(files_.savedGamePath());
        QVERIFY(HasSavedGame(state, files_));
        QCOMPARE(EraseSavedGame(state, files_).result, WriteOutcome::Result::Written);
        QVERIFY(!state.SavedGameFlag);
        QVERIFY(ReadBytes(files_.rankingPath()).endsWith(",#FALSE#\r\n"));
        QCOMPARE(ReadBytes(files_.savedGamePath()), game);

        // A new start of the program: the file is there, the game is not.
        GameState next;
        QCOMPARE(LoadRanking(next, files_), RankingRead{});
        QCOMPARE(LoadGame(next, files_), GameLoad::NoSavedGame);
    }

    // A second save replaces the first completely.
    void secondSaveReplacesTheFirst() {
        GameState first = GameInPlay(21);
        first.RankingTable = DefaultRanking();  // as start-up leaves it
        QCOMPARE(SaveGame(first, files_), SavedWithGame);
        GameState second = StartOfPlay(22);
        second.SavedGameFlag = true;
        QCOMPARE(SaveGame(second, files_), SavedWithGame);
        QCOMPARE(ReadBytes(files_.savedGamePath()), SavedBytes(second));
        QCOMPARE(StrayFiles(folder_.path()), QStringList());
    }

    // When "bnt.dat" cannot be written the save says so, the flag and files stay,
    // and the outcome tells what there is to continue: the earlier save, or
    // nothing when there is none (a new folder, or after an erase).
    void failedGameWriteKeepsEverything_data() {
        QTest::addColumn<int>("flag");  // "lnk.dat"'s: 0 or 1, or -1 for no such file
        QTest::newRow("new folder") << -1;
        QTest::newRow("after an erase") << 0;
        QTest::newRow("over an earlier save") << 1;
    }
    void failedGameWriteKeepsEverything() {
        QFETCH(int, flag);
        // "bnt.dat" names a file in a folder that is not there: it cannot be replaced.
        QVERIFY(QFile::link(u"missing/bnt.dat"_qs, files_.savedGamePath()));
        if (flag >= 0)
            QVERIFY(WriteRankingRecord({DefaultRanking(), flag == 1}, files_).result ==
                    WriteOutcome::Result::Written);
        const std::optional<QByteArray> lnk = ReadFileIfAny(files_.rankingPath());
        GameState state = GameInPlay(31);
        LoadRanking(state, files_);
        const WriteOutcome saved = SaveGame(state, files_);
        QCOMPARE(saved.result, WriteOutcome::Result::NotWritten);
        QCOMPARE(state.SavedGameFlag, flag == 1);
        // Why: the folder that "bnt.dat" names is not there.
        QCOMPARE(saved.file, SavedGameFileName);
        QCOMPARE(saved.error, ENOENT);
        QCOMPARE(saved.written, QString());
        QCOMPARE(ReadFileIfAny(files_.rankingPath()), lnk);
        QCOMPARE(StrayFiles(folder_.path()), QStringList());
        if (flag == 1) return;
        // What the outcome said: nothing to continue.
        GameState next;
        LoadRanking(next, files_);
        QCOMPARE(LoadGame(next, files_), GameLoad::NoSavedGame);
    }

    // When "lnk.dat" cannot be written after "bnt.dat" the flag stays false, in
    // memory and on disk, so it never points at a game that was not confirmed; the
    // player learns that nothing can be continued.
    void failedFlagWriteKeepsTheFlag() {
        GameState state = GameInPlay(32);
        state.RankingTable = DefaultRanking();
        QVERIFY(QDir().mkpath(files_.rankingPath()));
        const WriteOutcome saved = SaveGame(state, files_);
        QCOMPARE(saved.result, WriteOutcome::Result::NotWritten);
        QCOMPARE(saved.written, SavedGameFileName);
        // Why: "lnk.dat" is a folder, which no file can replace.
        QCOMPARE(saved.file, RankingFileName);
        QCOMPARE(saved.error, EISDIR);
        QVERIFY(!saved.planted);
        QVERIFY(!state.SavedGameFlag);
        QCOMPARE(ReadBytes(files_.savedGamePath()), SavedBytes(state));

        // Erasing with a flag that cannot be written keeps the flag true.
        state.SavedGameFlag = true;
        const WriteOutcome erased = EraseSavedGame(state, files_);
        QCOMPARE(erased.result, WriteOutcome::Result::NotWritten);
        QCOMPARE(erased.file, RankingFileName);
        QCOMPARE(erased.error, EISDIR);
        QVERIFY(state.SavedGameFlag);
    }

    // Temporary files left by a killed save are not read.
    void leftoverTemporaryFilesAreIgnored() {
        GameState state = GameInPlay(41);
        state.RankingTable = DefaultRanking();
        QCOMPARE(SaveGame(state, files_), SavedWithGame);
        QVERIFY(WriteBytes(files_.savedGamePath() + u".tmp-999-0"_qs, SavedBytes(state).left(100)));
        QVERIFY(WriteBytes(files_.rankingPath() + u".tmp-999-0"_qs, "\"x"));
        GameState loaded;
        LoadRanking(loaded, files_);
        QCOMPARE(LoadGame(loaded, files_), GameLoad::Loaded);
        QCOMPARE(SavedGame(loaded), AsSaved(state));
    }

    // The next write of a data file removes the temporary files of that file which an
    // ended run left behind, and nothing else: not those of a running program, not
    // other names, not the other file's.
    void leftoversAreRemovedOnTheNextWrite() {
        QFile pidMax(u"/proc/sys/kernel/pid_max"_qs);
        QVERIFY(pidMax.open(QIODevice::ReadOnly));
        const QString ended = QString::number(pidMax.readAll().trimmed().toLongLong() + 1);
        const QString self = QString::number(QCoreApplication::applicationPid());
        const QStringList gone{u"bnt.dat.tmp-%1-0"_qs.arg(ended), u"bnt.dat.tmp-%1-7"_qs.arg(ended),
                               u"bnt.dat.tmp-%1-3"_qs.arg(self)};
        const QStringList kept{u"bnt.dat.tmp-1-0"_qs, u"bnt.dat.tmp-x"_qs,
                               u"bnt.dat.tmp-%1-"_qs.arg(ended), u"bnt.dat.damaged"_qs,
                               u"xbnt.dat.tmp-%1-0"_qs.arg(ended)};
        const QString rankingLeftover = u"lnk.dat.tmp-%1-0"_qs.arg(ended);
        for (const QString& name : gone + kept + QStringList{rankingLeftover})
            QVERIFY(WriteBytes(folder_.filePath(name), "x"));

        GameState state = GameInPlay(42);
        state.RankingTable = DefaultRanking();
        state.TurnCount = 1;
        QVERIFY(EntersRanking(state, files_));
        QCOMPARE(StoreRankingEntry(state, u"猫"_qs, files_).write.result,
                 WriteOutcome::Result::Written);  // writes "lnk.dat" only
        QVERIFY(!QFile::exists(folder_.filePath(rankingLeftover)));
        for (const QString& name : gone)
            QVERIFY2(QFile::exists(folder_.filePath(name)), qPrintable(name));

        QCOMPARE(SaveGame(state, files_), SavedWithGame);
        QStringList left = StrayFiles(folder_.path());
        left.sort();
        QStringList expected = kept;
        expected.sort();
        QCOMPARE(left, expected);
    }

    // A data file that is a symbolic link is written through to the file it names
    // (through a chain of links, or to a target not there yet); the links stay links,
    // and the game reads the targets back through them.
    void symbolicLinksAreWrittenThrough() {
        QVERIFY(QDir(folder_.path()).mkdir(u"real"_qs));
        const QString game = folder_.filePath(u"real/game"_qs);
        const QString ranking = folder_.filePath(u"real/ranking"_qs);
        QVERIFY(WriteBytes(game, "old"));
        QVERIFY(QFile::link(game, files_.savedGamePath()));  // absolute, to a file
        QVERIFY(QFile::link(u"real/ranking"_qs, folder_.filePath(u"middle"_qs)));
        QVERIFY(QFile::link(u"middle"_qs, files_.rankingPath()));  // relative chain, to nothing yet

        GameState state = GameInPlay(43);
        state.RankingTable = DefaultRanking();
        QCOMPARE(SaveGame(state, files_), SavedWithGame);
        QVERIFY(QFileInfo(files_.savedGamePath()).isSymLink());
        QVERIFY(QFileInfo(files_.rankingPath()).isSymLink());
        QVERIFY(QFileInfo(folder_.filePath(u"middle"_qs)).isSymLink());
        QCOMPARE(ReadBytes(game), SavedBytes(state));
        QCOMPARE(ReadBytes(ranking), RankingFileBytes({DefaultRanking(), true}).value());
        QCOMPARE(QDir(folder_.filePath(u"real"_qs)).entryList(QDir::Files),
                 (QStringList{u"game"_qs, u"ranking"_qs}));

        GameState loaded;
        LoadRanking(loaded, files_);
        QCOMPARE(LoadGame(loaded, files_), GameLoad::Loaded);
        QCOMPARE(SavedGame(loaded), AsSaved(state));
    }

    // A damaged "lnk.dat" is moved aside with the flag that pointed at the saved game:
    // the message says that the game cannot be continued either, which holds.
    void damagedRankingTakesTheSavedGameWithIt_data() {
        QTest::addColumn<bool>("canKeep");  // whether the damaged file can be moved aside
        QTest::addColumn<QString>("message");
        QTest::newRow("moved aside")
            << true
            << u"ランキングのファイル（lnk."
               u"dat）が壊れていたため、ランキングを最初の状態に戻しました。"
               "元のファイルは「lnk.dat.damaged」として残してあります。"
               "記録したゲームがあっても、つづきからは始められません。"_qs;
        QTest::newRow("left in place")
            << false
            << u"ランキングのファイル（lnk."
               u"dat）が壊れていたため、ランキングを最初の状態に戻しました。"
               "元のファイルを別の名前に移せなかったため、lnk.dat は元のままです。"
               "移せるようになるまで、ランキングとゲームのデータは記録できず、"
               "つづきからも始められません。"_qs;
    }
    void damagedRankingTakesTheSavedGameWithIt() {
        QFETCH(bool, canKeep);
        QFETCH(QString, message);
        GameState played = GameInPlay(45);
        QCOMPARE(SaveGame(played, files_), SavedWithGame);
        QVERIFY(WriteBytes(files_.rankingPath(),
                           ReadBytes(files_.rankingPath()).replace("#TRUE#", "#TRUE")));
        if (!canKeep)
            for (int n = 1; n < 100; ++n)
                QVERIFY(WriteBytes(folder_.filePath(u"lnk.dat.damaged"_qs +
                                                    (n == 1 ? QString() : QString::number(n))),
                                   "kept"));
        // As the player meets it: the message at start-up, then continue.
        GameState state;
        FakeDialogs title;
        StartUpRanking(state, title, files_);
        QCOMPARE(title.messages, QStringList{message});
        QCOMPARE(LoadGame(state, files_), canKeep ? GameLoad::NoSavedGame : GameLoad::Refused);
        QCOMPARE(ReadBytes(files_.savedGamePath()),
                 SavedBytes(played));  // whole, yet not reachable
    }

    // A save replaces each file with one that has the old file's permission bits.
    void savingKeepsEachFilesPermissions_data() {
        QTest::addColumn<int>("mode");
        QTest::newRow("0600") << 0600;
        QTest::newRow("0640") << 0640;
        QTest::newRow("0444") << 0444;
    }
    void savingKeepsEachFilesPermissions() {
        QFETCH(int, mode);
        GameState state = GameInPlay(44);
        state.RankingTable = DefaultRanking();
        QCOMPARE(SaveGame(state, files_), SavedWithGame);
        for (const QString& path : {files_.savedGamePath(), files_.rankingPath()})
            QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode_t(mode)), 0);
        state.TurnCount = 7;
        QCOMPARE(SaveGame(state, files_), SavedWithGame);
        QCOMPARE(ReadBytes(files_.savedGamePath()), SavedBytes(state));
        for (const QString& path : {files_.savedGamePath(), files_.rankingPath()}) {
            struct stat status {};
            QCOMPARE(::stat(QFile::encodeName(path).constData(), &status), 0);
            QCOMPARE(int(status.st_mode & 07777), mode);
        }
    }

    // Each write changes only its own part of "lnk.dat" and takes the rest from the
    // file as it is now, not as it was read at start-up: two runs that read the same
    // folder undo nothing of each other (a folder where no lock can be had).
    void writesKeepWhatTheFileGainedMeanwhile() {
        GameState a = GameInPlay(51);
        GameState b = GameInPlay(52);
        LoadRanking(a, files_);
        LoadRanking(b, files_);
        const auto onDisk = [this] { return ReadRankingFile(ReadBytes(files_.rankingPath())); };

        QCOMPARE(SaveGame(a, files_), SavedWithGame);
        QCOMPARE(ResetRanking(b, files_).result,
                 WriteOutcome::Result::Written);  // b read "no saved game" at its start
        QVERIFY(onDisk()->savedGameFlag);

        a.TurnCount = 1;
        QVERIFY(EntersRanking(a, files_));
        QCOMPARE(StoreRankingEntry(a, u"雲猫"_qs, files_).write.result,
                 WriteOutcome::Result::Written);
        QCOMPARE(SaveGame(b, files_), SavedWithGame);  // b's table is the default one
        QCOMPARE(onDisk()->table[0], (RankingRow{u"雲猫"_qs, 1}));
        QCOMPARE(ReadBytes(files_.savedGamePath()), SavedBytes(b));

        QVERIFY(HasSavedGame(a, files_));
        QCOMPARE(EraseSavedGame(a, files_).result, WriteOutcome::Result::Written);
        b.TurnCount = 2;
        QVERIFY(EntersRanking(b, files_));
        QCOMPARE(StoreRankingEntry(b, u"孔雀"_qs, files_).write.result,
                 WriteOutcome::Result::Written);  // b still holds the flag true
        QCOMPARE(onDisk(),
                 (RankingRecord{{{{u"雲猫"_qs, 1}, {u"孔雀"_qs, 2}, DefaultRanking()[0]}}, false}));

        QCOMPARE(EraseSavedGame(b, files_).result,
                 WriteOutcome::Result::NothingToErase);  // already erased by a
        QVERIFY(!b.SavedGameFlag);
    }

  private:
    DataFolder folder_;
    DataFiles files_;
};

QTEST_GUILESS_MAIN(TestSavedGame)
#include "test_saved_game.moc"
