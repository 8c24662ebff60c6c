// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Which box the player sees for which outcome of the data files, word for word:
// the choice made by the messages, then the same boxes met through the menu
// and the title with real files in a temporary folder.
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <functional>

#include "FlowRig.h"
#include "story/Messages.h"
#include "story/PlayerFiles.h"
#include "support/NewWorld.h"

namespace {

using Found = RankingRead::Found;
using Result = WriteOutcome::Result;

// The texts as the player reads them.
const QString Saved = u"ゲームのデータを記録しました"_qs;
// Shown for an Unconfirmed save whether or not a game was saved before; the rows below also give
// it for an Unconfirmed outcome refused by a planted lnk.dat.
const QString SavedUnconfirmed =
    u"ゲームのデータを記録しましたが、ディスクへの書き込みが最後まで済んだかわかりませんでした。"
    u"つづきからは、このゲームが始まります。ディスクの状態を確かめてください。"_qs;
// The NotWritten text when a game had been saved before; SaveMessage picks this or the next one by
// its second argument alone.
const QString SaveFailed =
    u"ゲームのデータを記録できませんでした。ディスクの空きや書き込みの権限を確かめてください。"
    u"前に記録したデータはそのまま残っています。"_qs;
// The NotWritten text when nothing had been saved.
const QString SaveFailedNoGame =
    u"ゲームのデータを記録できませんでした。ディスクの空きや書き込みの権限を確かめてください。"
    u"つづきから始められるデータはありません。"_qs;
// Refused save: the ranking could not be read, so nothing was written; the player meets it after
// the start-up box when lnk.dat is a folder.
const QString SaveRefused =
    u"ランキングのファイル（lnk.dat）を読み込めないため、ゲームのデータを記録できませんでした。"
    u"どのファイルにも書き込んでいません。"_qs;
// LoadMessage's text for GameLoad::Refused, met through the menu when lnk.dat is a folder.
const QString ContinueRefused =
    u"ランキングのファイル（lnk.dat）を読み込めないため、記録したゲームがあるかわからず、"
    u"つづきから始められません。"_qs;
// The text for continuing when nothing is recorded as saved.
const QString NoSavedGame = u"データがありません"_qs;
// GameLoad::Missing, reached below by removing bnt.dat after a game was saved.
const QString SavedGameMissing =
    u"記録したゲームのデータ（bnt.dat）が見つからないため、つづきから始められません。"_qs;
// GameLoad::Unreadable, reached below by putting a folder where bnt.dat was.
const QString SavedGameUnreadable =
    u"記録したゲームのデータ（bnt.dat）を読み込めないため、つづきから始められません。"_qs;
// GameLoad::Damaged, reached below by overwriting bnt.dat with bytes that do not read as a saved
// game.
const QString SavedGameDamaged =
    u"記録したゲームのデータ（bnt.dat）が壊れているため、つづきから始められません。"_qs;
// Erase texts, one per WriteOutcome result that EraseMessage is given in the rows.
const QString Erased = u"ゲームのデータを消去しました"_qs;
const QString ErasedUnconfirmed =
    u"ゲームのデータを消去しましたが、ディスクへの書き込みが最後まで済んだかわかりませんでした。"
    u"ディスクの状態を確かめてください。"_qs;
const QString EraseFailed =
    u"ゲームのデータを消去できませんでした。ランキングのファイル（lnk.dat）を書き込めません。"
    u"記録したゲームはそのまま残っています。"_qs;
const QString NothingToErase = u"消去するデータはありません"_qs;
const QString EraseRefused =
    u"ランキングのファイル（lnk.dat）を読み込めないため、ゲームのデータを消去できませんでした。"
    u"lnk.dat はそのまま残っています。"_qs;
// ResetMessage gives this for Written, and RankingWriteFailed (below) for NotWritten.
const QString Reset = u"ランキングのデータを消去しました"_qs;
const QString ResetUnconfirmed =
    u"ランキングのデータを消去しましたが、ディスクへの書き込みが最後まで済んだかわかりませんでした"
    u"。"
    u"ディスクの状態を確かめてください。"_qs;
// Shared by the reset's NotWritten outcome; it says the ranking is left as it was.
const QString RankingWriteFailed =
    u"ランキングのファイル（lnk.dat）を書き込めませんでした。ディスクの空きや書き込みの権限を"
    u"確かめてください。ランキングは前のままです。"_qs;
const QString ResetRefused =
    u"ランキングのファイル（lnk.dat）を読み込めないため、ランキングのデータを消去できませんでした。"
    u"lnk.dat はそのまま残っています。"_qs;
// RankingEntryMessage's only box for a stored entry: Written shows none.
const QString EntryUnconfirmed =
    u"ランキングに記録しましたが、ディスクへの書き込みが最後まで済んだかわかりませんでした。"
    u"ディスクの状態を確かめてください。"_qs;
// The entry refused because lnk.dat could not be read.
const QString EntryRefused =
    u"ランキングのファイル（lnk.dat）を読み込めないため、今回のターン数をランキングに記録できません"
    u"でした。lnk.dat はそのまま残っています。"_qs;
// A data file that another user made a link: the file named, and what was written.
const QString PlantedBnt =
    u"bnt.dat は、ほかのユーザーが置いたリンクです。リンクの先にあるファイルを守るため、"
    u"どのファイルにも書き込みませんでした。ポロメキアは、自分のフォルダで始めてください。"_qs;
// One text for erase, reset and ranking entry alike when lnk.dat is a planted link.
const QString PlantedLnk =
    u"lnk.dat は、ほかのユーザーが置いたリンクです。リンクの先にあるファイルを守るため、"
    u"どのファイルにも書き込みませんでした。ポロメキアは、自分のフォルダで始めてください。"_qs;
// Used when the outcome's written field names bnt.dat: the text says that bnt.dat was written but
// leaves nothing to continue from.
const QString PlantedLnkBntWritten =
    u"lnk.dat は、ほかのユーザーが置いたリンクです。リンクの先にあるファイルを守るため、"
    u"lnk.dat には書き込みませんでした。bnt.dat は書き込みましたが、つづきから始められる"
    u"データはありません。ポロメキアは、自分のフォルダで始めてください。"_qs;
// The settings file's planted link is not named: only the scale is said to be unchanged.
const QString ScaleNotStored =
    u"表示の大きさを設定ファイルに書き込めませんでした。大きさは前のままです。"_qs;

// An outcome refused by a link that another user planted as file.
WriteOutcome PlantedLink(Result result, const QString& file, const QString& written = QString()) {
    // EACCES as the error, with the last argument true; written stays empty unless a file is
    // given, as in the row where bnt.dat was written before lnk.dat was refused.
    WriteOutcome outcome(result, file, EACCES, true);
    outcome.written = written;
    return outcome;
}

// Start-up text for an unreadable lnk.dat: the file is kept, and saving and ranking are blocked
// until it reads.
const QString RankingUnreadable =
    u"ランキングのファイル（lnk.dat）を読み込めませんでした。ファイルはそのまま残してあります。"
    u"読み込めるようになるまで、ランキングとゲームのデータは記録できません。"_qs;
// Always the first half of a damaged-file box; the rows expect it joined directly to DamagedKept
// or DamagedNotMoved, in that order.
const QString RankingDamaged =
    u"ランキングのファイル（lnk.dat）が壊れていたため、ランキングを最初の状態に戻しました。"_qs;
// Joined on when the RankingRead carries the name the damaged file was moved to.
const QString DamagedKept =
    u"元のファイルは「lnk.dat.damaged」として残してあります。"
    u"記録したゲームがあっても、つづきからは始められません。"_qs;
// Joined on when that name is empty, meaning the move failed and lnk.dat was left in place.
const QString DamagedNotMoved =
    u"元のファイルを別の名前に移せなかったため、lnk.dat は元のままです。"
    u"移せるようになるまで、ランキングとゲームのデータは記録できず、"
    u"つづきからも始められません。"_qs;

// A data file replaced by a folder: there, but no file to read.
void MakeFolder(const QString& path) {
    // Removing first lets mkdir succeed where a file stood; a missing file just makes remove
    // return false, which is ignored. A failed mkdir aborts the run rather than let the row test a
    // different folder.
    QFile::remove(path);
    if (!QDir().mkdir(path)) qFatal("cannot make %s", qPrintable(path));
}

// Truncate so no earlier contents follow the bytes; an open or short write that fails aborts the
// run.
void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

using Setup = std::function<void(const DataFiles&)>;
using Operation = std::function<void(GameState&, Dialogs&, const DataFiles&)>;

// A game in the park with nobody stocked and 120 turns, written through SavedGameIn, which aborts
// if the save does not report Written.
void WithSavedGame(const DataFiles& files) {
    SavedGameIn(files, u"公園"_qs, PersonId(), 120);
}

}  // namespace

// Registering both std::function types lets them be test columns and be fetched with QFETCH.
Q_DECLARE_METATYPE(Setup)
Q_DECLARE_METATYPE(Operation)

class TestMessages : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Each outcome storage reports, to the text the player is shown (empty: no box).
    void outcomeToMessage_data() {
        // Each message is computed here, when the row is built; the test slot only compares the
        // pair.
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("expected");
        // Only the NotWritten save text depends on whether a game existed; the other three rows
        // repeat to show that.
        for (const bool existed : {true, false}) {
            const QByteArray had = existed ? " (a game saved before)" : " (none saved before)";
            QTest::newRow("save Written" + had) << SaveMessage(Result::Written, existed) << Saved;
            QTest::newRow("save Unconfirmed" + had)
                << SaveMessage(Result::Unconfirmed, existed) << SavedUnconfirmed;
            QTest::newRow("save NotWritten" + had) << SaveMessage(Result::NotWritten, existed)
                                                   << (existed ? SaveFailed : SaveFailedNoGame);
            QTest::newRow("save Refused" + had)
                << SaveMessage(Result::Refused, existed) << SaveRefused;
        }
        // An empty expected text means no box at all: a load that succeeds says nothing.
        QTest::newRow("load Loaded") << LoadMessage(GameLoad::Loaded) << QString();
        QTest::newRow("load Refused") << LoadMessage(GameLoad::Refused) << ContinueRefused;
        QTest::newRow("load NoSavedGame") << LoadMessage(GameLoad::NoSavedGame) << NoSavedGame;
        QTest::newRow("load Missing") << LoadMessage(GameLoad::Missing) << SavedGameMissing;
        QTest::newRow("load Unreadable")
            << LoadMessage(GameLoad::Unreadable) << SavedGameUnreadable;
        QTest::newRow("load Damaged") << LoadMessage(GameLoad::Damaged) << SavedGameDamaged;
        QTest::newRow("erase Written") << EraseMessage(Result::Written) << Erased;
        QTest::newRow("erase Unconfirmed")
            << EraseMessage(Result::Unconfirmed) << ErasedUnconfirmed;
        QTest::newRow("erase NotWritten") << EraseMessage(Result::NotWritten) << EraseFailed;
        QTest::newRow("erase NothingToErase")
            << EraseMessage(Result::NothingToErase) << NothingToErase;
        QTest::newRow("erase Refused") << EraseMessage(Result::Refused) << EraseRefused;
        QTest::newRow("reset Written") << ResetMessage(Result::Written) << Reset;
        QTest::newRow("reset Unconfirmed") << ResetMessage(Result::Unconfirmed) << ResetUnconfirmed;
        QTest::newRow("reset NotWritten") << ResetMessage(Result::NotWritten) << RankingWriteFailed;
        QTest::newRow("reset Refused") << ResetMessage(Result::Refused) << ResetRefused;
        // A failed entry is asked about instead (its own question).
        QTest::newRow("entry Written") << RankingEntryMessage(Result::Written) << QString();
        QTest::newRow("entry Unconfirmed")
            << RankingEntryMessage(Result::Unconfirmed) << EntryUnconfirmed;
        QTest::newRow("entry NotWritten") << RankingEntryMessage(Result::NotWritten) << QString();
        QTest::newRow("entry Refused") << RankingEntryMessage(Result::Refused) << EntryRefused;
        // A planted link is named, with the file written all the same, whenever
        // nothing was stored; the settings file says only that the scale was not.
        for (const bool existed : {true, false}) {
            const QByteArray had = existed ? " (a game saved before)" : " (none saved before)";
            QTest::newRow("save, bnt.dat planted" + had)
                << SaveMessage(PlantedLink(Result::NotWritten, u"bnt.dat"_qs), existed)
                << PlantedBnt;
        }
        QTest::newRow("save, lnk.dat planted, bnt.dat written")
            << SaveMessage(PlantedLink(Result::NotWritten, u"lnk.dat"_qs, u"bnt.dat"_qs), false)
            << PlantedLnkBntWritten;
        // Unconfirmed rather than NotWritten: this planted outcome still reads as an ordinary
        // unconfirmed save and the link is not named.
        QTest::newRow("save, lnk.dat planted after it was pointed at")
            << SaveMessage(PlantedLink(Result::Unconfirmed, u"lnk.dat"_qs), true)
            << SavedUnconfirmed;
        QTest::newRow("erase, lnk.dat planted")
            << EraseMessage(PlantedLink(Result::NotWritten, u"lnk.dat"_qs)) << PlantedLnk;
        QTest::newRow("reset, lnk.dat planted")
            << ResetMessage(PlantedLink(Result::NotWritten, u"lnk.dat"_qs)) << PlantedLnk;
        QTest::newRow("entry, lnk.dat planted")
            << RankingEntryMessage(PlantedLink(Result::NotWritten, u"lnk.dat"_qs)) << PlantedLnk;
        // The scale value 2 does not appear in the text the player sees.
        QTest::newRow("scale, settings.ini planted")
            << ScaleMessage(2, PlantedLink(Result::NotWritten, u"settings.ini"_qs))
            << ScaleNotStored;
        // With the planted flag set, start-up names the link instead of saying the file is
        // unreadable; read again, it adds no box.
        QTest::newRow("start-up Unreadable, planted")
            << RankingReadMessage({Found::Unreadable, {}, true}) << RankingLinkPlantedMessage;
        QTest::newRow("again Unreadable, planted")
            << RankingReadAgainMessage({Found::Unreadable, {}, true}) << QString();
        // kept carries the aside name the damaged file was moved to; notMoved's empty name stands
        // for a move that failed.
        const RankingRead kept{Found::Damaged, u"lnk.dat.damaged"_qs};
        const RankingRead notMoved{Found::Damaged, QString()};
        // A whole or missing lnk.dat at start-up shows no box.
        QTest::newRow("start-up Whole") << RankingReadMessage({Found::Whole, {}}) << QString();
        QTest::newRow("start-up Missing") << RankingReadMessage({Found::Missing, {}}) << QString();
        QTest::newRow("start-up Damaged, kept aside")
            << RankingReadMessage(kept) << RankingDamaged + DamagedKept;
        QTest::newRow("start-up Damaged, not moved")
            << RankingReadMessage(notMoved) << RankingDamaged + DamagedNotMoved;
        QTest::newRow("start-up Unreadable")
            << RankingReadMessage({Found::Unreadable, {}}) << RankingUnreadable;
        // Read again before an operation: a file still unread is said by the refusal.
        QTest::newRow("again Whole") << RankingReadAgainMessage({Found::Whole, {}}) << QString();
        QTest::newRow("again Damaged, kept aside")
            << RankingReadAgainMessage(kept) << RankingDamaged + DamagedKept;
        QTest::newRow("again Unreadable")
            << RankingReadAgainMessage({Found::Unreadable, {}}) << QString();
    }
    // Compares each computed text with the expected one, word for word.
    void outcomeToMessage() {
        QFETCH(QString, shown);
        QFETCH(QString, expected);
        QCOMPARE(shown, expected);
    }

    // The other texts that name a data file, as they read.
    void textsNamingTheFiles() {
        // These constants and the function below come from Messages.h and are checked verbatim.
        QCOMPARE(
            RankingEntryRetryQuestion,
            u"ランキングのファイル（lnk.dat）を書き込めませんでした。ディスクの空きや書き込みの"
            u"権限を確かめてから、もう一度書き込みますか？"_qs);
        QCOMPARE(RankingEntryNotStoredMessage,
                 u"今回のターン数はランキングのファイル（lnk.dat）に記録されていません。"
                 u"このあと見るランキングには入っていますが、次に起動したときには前のランキングに"
                 u"戻ります。"_qs);
        QCOMPARE(
            RankingReadRetryQuestion,
            u"ランキングのファイル（lnk.dat）を読み込めないため、今回のターン数がランキングに"
            u"入るかわかりません。読み込めるように権限などを直してから、もう一度読み込みますか？"_qs);
        QCOMPARE(RankingLinkPlantedMessage,
                 u"ランキングのファイル（lnk.dat）は、ほかのユーザーが置いたリンクなので、読み込み"
                 u"ませんでした。このフォルダでは、ランキングとゲームのデータは記録できません。"
                 u"ポロメキアは、自分のフォルダで始めてください。"_qs);
        // The turn count passed in (650) appears in the text as 650ターン.
        QCOMPARE(
            RankingEntryNotReadMessage(650),
            u"今回のターン数（650ターン）は、ランキングのファイル（lnk.dat）を読み込めないため、"
            u"ランキングに記録していません。lnk.dat はそのまま残っています。"_qs);
    }

    // The same boxes as the player meets them: the folder as the row leaves it,
    // start-up, then one operation answered Yes; every box of both, in order.
    void boxesThePlayerSees_data() {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<QStringList>("boxes");
        // An empty folder: start-up finds lnk.dat missing and shows nothing, so only the
        // operation's own box is expected.
        const Setup fresh = [](const DataFiles&) {};
        // A folder where lnk.dat belongs reads as Unreadable at start-up and then refuses every
        // operation.
        const Setup rankingFolder = [](const DataFiles& files) { MakeFolder(files.rankingPath()); };
        const Operation save = [](GameState& s, Dialogs& d, const DataFiles& f) {
            SaveGameFromMenu(s, d, f);
        };
        const Operation load = [](GameState& s, Dialogs& d, const DataFiles& f) {
            ContinueSavedGame(s, d, f);
        };
        const Operation erase = [](GameState& s, Dialogs& d, const DataFiles& f) {
            EraseSavedGameFromMenu(s, d, f);
        };
        const Operation reset = [](GameState& s, Dialogs& d, const DataFiles& f) {
            ResetRankingFromMenu(s, d, f);
        };
        // Each row's list is every box of start-up followed by every box of the operation, in
        // order.
        QTest::newRow("save") << fresh << save << QStringList{Saved};
        QTest::newRow("save over a saved game")
            << Setup(WithSavedGame) << save << QStringList{Saved};
        QTest::newRow("continue, nothing saved") << fresh << load << QStringList{NoSavedGame};
        // The game is saved first and only then is bnt.dat removed, so continuing gives Missing
        // and not NoSavedGame.
        QTest::newRow("continue, bnt.dat gone") << Setup([](const DataFiles& files) {
            WithSavedGame(files);
            QFile::remove(files.savedGamePath());
        }) << load << QStringList{SavedGameMissing};
        QTest::newRow("continue, bnt.dat a folder") << Setup([](const DataFiles& files) {
            WithSavedGame(files);
            MakeFolder(files.savedGamePath());
        }) << load << QStringList{SavedGameUnreadable};
        QTest::newRow("continue, bnt.dat damaged") << Setup([](const DataFiles& files) {
            WithSavedGame(files);
            // A short line that does not read as a saved game, so the load reports Damaged.
            WriteBytes(files.savedGamePath(), "\"broken\r\n");
        }) << load << QStringList{SavedGameDamaged};
        QTest::newRow("erase") << Setup(WithSavedGame) << erase << QStringList{Erased};
        QTest::newRow("erase, nothing saved") << fresh << erase << QStringList{NothingToErase};
        QTest::newRow("reset") << fresh << reset << QStringList{Reset};
        // Start-up moves the damaged lnk.dat aside and resets the ranking, after which the save
        // goes through.
        QTest::newRow("damaged lnk.dat, then save")
            << Setup([](const DataFiles& files) { WriteBytes(files.rankingPath(), "x\r\n"); })
            << save << QStringList{RankingDamaged + DamagedKept, Saved};
        QTest::newRow("lnk.dat a folder, save")
            << rankingFolder << save << QStringList{RankingUnreadable, SaveRefused};
        QTest::newRow("lnk.dat a folder, continue")
            << rankingFolder << load << QStringList{RankingUnreadable, ContinueRefused};
        QTest::newRow("lnk.dat a folder, erase")
            << rankingFolder << erase << QStringList{RankingUnreadable, EraseRefused};
        QTest::newRow("lnk.dat a folder, reset")
            << rankingFolder << reset << QStringList{RankingUnreadable, ResetRefused};
    }
    // Each row runs in its own temporary folder, so no row sees another's files.
    void boxesThePlayerSees() {
        QFETCH(Setup, setup);
        QFETCH(Operation, operation);
        QFETCH(QStringList, boxes);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const DataFiles files{QDir(dir.path())};
        setup(files);
        // The same generated world for every row; only the folder and the operation differ.
        GameState state = NewWorld(5);
        FakeDialogs dialogs;
        // The single queued Yes answers whatever question the operation asks first.
        dialogs.answers = {true};
        // Start-up reads lnk.dat before the operation, so its box, if any, comes first in
        // dialogs.messages.
        StartUpRanking(state, dialogs, files);
        operation(state, dialogs, files);
        QCOMPARE(dialogs.messages, boxes);
    }
};

// Runs every private slot of TestMessages, each _data slot feeding its test row by row.
QTEST_MAIN(TestMessages)
#include "test_messages.moc"
