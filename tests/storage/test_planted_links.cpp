// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <sys/stat.h>
#include <unistd.h>

#include <QtTest>

#include "StorageFixtures.h"
#include "storage/PlayerSettings.h"
#include "support/DataFolder.h"

namespace {

// Who made the link: the player, the folder's owner, or someone else.
enum Owner { Player, FolderOwner, Stranger };

constexpr uid_t FolderOwnerId = 4242;
constexpr uid_t StrangerId = 65534;

bool Own(const QString& path, uid_t owner) {
    return ::lchown(QFile::encodeName(path).constData(), owner, owner) == 0;
}

QStringList Entries(const QString& dir) {
    return QDir(dir).entryList(QDir::AllEntries | QDir::System | QDir::Hidden);
}

}  // namespace

// A data file's name may be a link that another user put there to have the game
// write over a file of the player's: in a folder that everyone may write to,
// sticky (as the system's temporary folder is) or not, in one shared with a
// group, or in one that other user owns. Such a link is never followed, whether
// it was there at start-up or came later: nothing outside the folder changes,
// nothing in it either, and the player is told why. The player's own links are
// written through as before. The settings file is held to the same rule.
class TestPlantedLinks : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() {
        if (::geteuid() != 0) QSKIP("only root can give a link another owner here");
    }
    void init() {
        QVERIFY(folder_.clear());
        QVERIFY(home_.clear());
        notes_ = home_.filePath(u"notes.txt"_qs);
        QVERIFY(WriteBytes(notes_, "the player's notes"));
    }

    void onlyTrustedLinksAreFollowed_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("name");  // the data file that is a link to the notes
        QTest::addColumn<int>("owner");
        QTest::addColumn<int>("mode");  // the folder's
        QTest::addColumn<bool>("afterStartUp");
        QTest::addColumn<bool>("followed");
        const QString bnt = SavedGameFileName, lnk = RankingFileName;
        const int shared = 01777;
        QTest::newRow("save, bnt.dat")
            << u"save"_qs << bnt << int(Stranger) << shared << false << false;
        QTest::newRow("save, bnt.dat, after start-up")
            << u"save"_qs << bnt << int(Stranger) << shared << true << false;
        QTest::newRow("save, lnk.dat")
            << u"save"_qs << lnk << int(Stranger) << shared << false << false;
        QTest::newRow("save, lnk.dat, after start-up")
            << u"save"_qs << lnk << int(Stranger) << shared << true << false;
        QTest::newRow("reset, lnk.dat, after start-up")
            << u"reset"_qs << lnk << int(Stranger) << shared << true << false;
        QTest::newRow("ranking entry, lnk.dat, after start-up")
            << u"enter"_qs << lnk << int(Stranger) << shared << true << false;
        QTest::newRow("save, bnt.dat, the folder owner's link")
            << u"save"_qs << bnt << int(FolderOwner) << shared << false << false;
        QTest::newRow("save, bnt.dat, a folder that is not sticky")
            << u"save"_qs << bnt << int(Stranger) << 0777 << false << false;
        QTest::newRow("save, lnk.dat, a folder that is not sticky, after start-up")
            << u"save"_qs << lnk << int(Stranger) << 0777 << true << false;
        QTest::newRow("save, bnt.dat, a folder shared with a group")
            << u"save"_qs << bnt << int(Stranger) << 02770 << false << false;
        QTest::newRow("reset, lnk.dat, a folder shared with a group, after start-up")
            << u"reset"_qs << lnk << int(Stranger) << 02770 << true << false;
        QTest::newRow("save, bnt.dat, the folder owner's own folder")
            << u"save"_qs << bnt << int(FolderOwner) << 0755 << false << false;
        QTest::newRow("save, bnt.dat, the player's own link")
            << u"save"_qs << bnt << int(Player) << shared << false << true;
        QTest::newRow("save, bnt.dat, the player's own link, a folder that is not sticky")
            << u"save"_qs << bnt << int(Player) << 0777 << false << true;
        QTest::newRow("reset, lnk.dat, the player's own folder")
            << u"reset"_qs << lnk << int(Player) << 0700 << true << true;
    }
    void onlyTrustedLinksAreFollowed() {
        QFETCH(QString, operation);
        QFETCH(QString, name);
        QFETCH(int, owner);
        QFETCH(int, mode);
        QFETCH(bool, afterStartUp);
        QFETCH(bool, followed);
        const QString dir = folder_.path();
        const DataFiles files = folder_.files();
        QVERIFY(Own(dir, FolderOwnerId));
        QVERIFY(::chmod(QFile::encodeName(dir).constData(), mode) == 0);
        // A ranking of the player's own, unless the link stands for it.
        if (name == SavedGameFileName)
            QVERIFY(WriteBytes(files.rankingPath(),
                               RankingFileBytes({DefaultRanking(), false}).value()));
        // A link of the player's own to a ranking of the player's own: what it
        // names is read and written as the file itself.
        if (followed && name == RankingFileName) {
            RankingRecord own{DefaultRanking(), false};
            own.table[0] = {u"雲猫"_qs, 4321};
            QVERIFY(WriteBytes(notes_, RankingFileBytes(own).value()));
        }
        const QString link = folder_.filePath(name);
        const auto plant = [&] {
            QVERIFY(QFile::link(notes_, link));
            const uid_t uid = owner == Player        ? ::geteuid()
                              : owner == FolderOwner ? FolderOwnerId
                                                     : StrangerId;
            QVERIFY(Own(link, uid));
        };
        if (!afterStartUp) plant();
        GameState state = GameInPlay(7);
        FakeDialogs dialogs;
        StartUpRanking(state, dialogs, files);
        if (afterStartUp) plant();
        if (QTest::currentTestFailed()) return;
        const QByteArray notes = ReadBytes(notes_);
        const QStringList entries = Entries(dir);
        const QStringList outside = Entries(home_.path());

        RunOperation(operation, state, dialogs, files);
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(Entries(home_.path()), outside);
        if (followed) {
            QVERIFY(ReadBytes(notes_) != notes);
            const QString done = operation == u"save" ? SavedMessage : RankingResetMessage;
            QCOMPARE(dialogs.messages, QStringList{done});
            return;
        }
        QCOMPARE(ReadBytes(notes_), notes);
        QCOMPARE(Entries(dir), entries);
        QCOMPARE(StrayFiles(dir), QStringList());
        if (name == RankingFileName && !afterStartUp) {
            // Not read either: the ranking stays unread, and the save says so.
            QCOMPARE(dialogs.messages,
                     (QStringList{RankingLinkPlantedMessage, SaveRefusedMessage}));
            QCOMPARE(state.RankingTable, DefaultRanking());
            return;
        }
        QStringList told{LinkPlantedMessage(name)};
        // The result earned stays in view for this run, and the player is told so.
        if (operation == u"enter") told << RankingEntryNotStoredMessage;
        QCOMPARE(dialogs.messages, told);
        QCOMPARE(dialogs.questions.contains(RankingEntryRetryQuestion), false);
    }

    // The settings file follows the same rule: with XDG_CONFIG_HOME in a folder
    // others can write to, a "settings.ini" that another user made a link to a
    // file of the player's is not written through at a scale change, and the
    // player is told that the scale was not stored.
    void settingsLinksAreFollowedAlike_data() {
        QTest::addColumn<int>("owner");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("followed");
        QTest::newRow("sticky, shared with everyone") << int(Stranger) << 01777 << false;
        QTest::newRow("shared with everyone") << int(Stranger) << 0777 << false;
        QTest::newRow("shared with a group") << int(Stranger) << 02770 << false;
        QTest::newRow("the folder owner's link") << int(FolderOwner) << 0755 << false;
        QTest::newRow("the player's own link") << int(Player) << 01777 << true;
    }
    void settingsLinksAreFollowedAlike() {
        QFETCH(int, owner);
        QFETCH(int, mode);
        QFETCH(bool, followed);
        const QString dir = folder_.path();
        QVERIFY(Own(dir, FolderOwnerId));
        QVERIFY(::chmod(QFile::encodeName(dir).constData(), mode) == 0);
        const QString link = folder_.filePath(SettingsFileName);
        QVERIFY(QFile::link(notes_, link));
        QVERIFY(Own(link, owner == Player        ? ::geteuid()
                          : owner == FolderOwner ? FolderOwnerId
                                                 : StrangerId));
        const QByteArray notes = ReadBytes(notes_);
        PlayerSettings settings(link);
        const WriteOutcome stored = settings.chooseScale(HelperScale);
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(Entries(dir), (QStringList{u"."_qs, u".."_qs, SettingsFileName}));
        if (followed) {
            QCOMPARE(stored.result, WriteOutcome::Result::Written);
            QCOMPARE(PlayerSettings(notes_).scale(), HelperScale);
            return;
        }
        QCOMPARE(stored.result, WriteOutcome::Result::NotWritten);
        QCOMPARE(settings.scale(), 0.0);
        QCOMPARE(ScaleMessage(settings.scale(), stored),
                 ScaleMessage(0, WriteOutcome::Result::NotWritten));
        QCOMPARE(ReadBytes(notes_), notes);
    }

  private:
    DataFolder folder_;
    DataFolder home_;
    QString notes_;
};

QTEST_GUILESS_MAIN(TestPlantedLinks)
#include "test_planted_links.moc"
