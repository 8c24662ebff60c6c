// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <sys/stat.h>

#include <QProcess>
#include <QtTest>

#include "StorageFixtures.h"
#include "storage/FolderLock.h"
#include "support/DataFolder.h"

namespace {

// A copy of the game as a process of its own (game_copy_helper.cpp).
class GameCopy {
  public:
    explicit GameCopy(const QString& dir) {
        process_.start(QStringLiteral(GAME_COPY_HELPER), {dir});
    }
    ~GameCopy() {
        if (process_.state() == QProcess::NotRunning) return;
        process_.kill();
        process_.waitForFinished();
    }

    // The lines it prints up to "ready", "refused" or "done" (which ends the list).
    QStringList lines() {
        QStringList read;
        for (;;) {
            while (!process_.canReadLine())
                if (!process_.waitForReadyRead(30000)) return read << u"(no answer)"_qs;
            const QString line = QString::fromUtf8(process_.readLine()).chopped(1);
            read << line;
            if (line == u"ready" || line == u"refused" || line == u"done") return read;
        }
    }
    QStringList command(const char* line) {
        process_.write(QByteArray(line) + '\n');
        return lines();
    }
    // Ends it as the player does; its exit code.
    int quit() {
        process_.write("quit\n");
        process_.closeWriteChannel();
        return finished();
    }
    int finished() {
        if (!process_.waitForFinished(30000)) return -1;
        return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -2;
    }
    // Ends it at once, as a crash or a power cut would: nothing of its own runs.
    void crash() {
        process_.kill();
        process_.waitForFinished();
    }

  private:
    QProcess process_;
};

QString Message(const QString& text) {
    return u"message "_qs + text;
}

ino_t Inode(const QString& path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

}  // namespace

// Two copies of the game started on one folder: the second is told, writes nothing
// and ends; the first goes on as if alone. A copy that dies leaves its lock file,
// and the next copy takes it over.
class TestFolderLock : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void init() {
        QVERIFY(folder_.clear());
        files_ = folder_.files();
        RankingRecord ranking{DefaultRanking(), true};
        ranking.table[0] = {u"雲猫"_qs, u"4321"_qs};
        lnk_ = RankingFileBytes(ranking).value();
        bnt_ = SavedBytes(GameInPlay(1));
        QVERIFY(WriteBytes(files_.rankingPath(), lnk_));
        QVERIFY(WriteBytes(files_.savedGamePath(), bnt_));
    }

    void secondCopyIsTurnedAwayAndWritesNothing() {
        const ino_t lnkInode = Inode(files_.rankingPath());
        const ino_t bntInode = Inode(files_.savedGamePath());
        GameCopy first(folder_.path());
        QCOMPARE(first.lines(), QStringList{u"ready"_qs});

        GameCopy second(folder_.path());
        QCOMPARE(second.lines(), (QStringList{Message(FolderInUseMessage(files_)), u"refused"_qs}));
        QCOMPARE(second.finished(), 3);
        QCOMPARE(ReadBytes(files_.rankingPath()), lnk_);
        QCOMPARE(ReadBytes(files_.savedGamePath()), bnt_);
        QCOMPARE(Inode(files_.rankingPath()), lnkInode);
        QCOMPARE(Inode(files_.savedGamePath()), bntInode);
        QCOMPARE(StrayFiles(folder_.path()), QStringList{FolderLockName});

        // The first copy still has the folder to itself.
        QCOMPARE(first.command("play"), QStringList{u"done"_qs});
        QCOMPARE(first.command("save"), (QStringList{Message(SavedMessage), u"done"_qs}));
        QCOMPARE(first.command("erase"), (QStringList{Message(ErasedMessage), u"done"_qs}));
        QCOMPARE(first.quit(), 0);
        QCOMPARE(StrayFiles(folder_.path()),
                 QStringList{FolderLockName});  // the empty lock file stays

        // Once it has ended, the next copy starts as usual.
        GameCopy next(folder_.path());
        QCOMPARE(next.lines(), QStringList{u"ready"_qs});
        QCOMPARE(next.quit(), 0);
    }

    // The lock of a copy that is killed ends with it: the next copy has the folder.
    void lockOfACrashedCopyIsTakenOver() {
        GameCopy crashed(folder_.path());
        QCOMPARE(crashed.lines(), QStringList{u"ready"_qs});
        crashed.crash();
        QCOMPARE(StrayFiles(folder_.path()), QStringList{FolderLockName});

        GameCopy next(folder_.path());
        QCOMPARE(next.lines(), QStringList{u"ready"_qs});
        QCOMPARE(next.command("play"), QStringList{u"done"_qs});
        QCOMPARE(next.command("save"), (QStringList{Message(SavedMessage), u"done"_qs}));
        // And holds the folder against the next one in turn.
        GameCopy another(folder_.path());
        QCOMPARE(another.lines(),
                 (QStringList{Message(FolderInUseMessage(files_)), u"refused"_qs}));
        QCOMPARE(next.quit(), 0);
    }

  private:
    DataFolder folder_;
    DataFiles files_;
    QByteArray lnk_, bnt_;
};

QTEST_GUILESS_MAIN(TestFolderLock)
#include "test_folder_lock.moc"
