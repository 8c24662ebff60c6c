// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <sys/stat.h>
#include <unistd.h>

#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include "StorageFixtures.h"
#include "storage/FolderLock.h"
#include "support/DataFolder.h"

namespace {

// A copy of the game as a process of its own (game_copy_helper.cpp), started
// through runAs (a program and its arguments) when given.
class GameCopy {
  public:
    explicit GameCopy(const QString& dir, const QStringList& runAs = {}) {
        const QStringList helper{QStringLiteral(GAME_COPY_HELPER), dir};
        if (runAs.isEmpty())
            process_.start(helper[0], helper.mid(1));
        else
            process_.start(runAs[0], runAs.mid(1) + helper);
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
// and ends; the first goes on as if alone. A copy that dies takes its lock with it,
// and the next copy has the folder. Nothing left in the folder turns the lock off.
class TestFolderLock : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void init() {
        QVERIFY(folder_.clear());
        QVERIFY(elsewhere_.clear());
        QVERIFY(::chmod(QFile::encodeName(elsewhere_.path()).constData(), 0755) == 0);
        files_ = folder_.files();
        RankingRecord ranking{DefaultRanking(), true};
        ranking.table[0] = {u"雲猫"_qs, 4321};
        lnk_ = RankingFileBytes(ranking).value();
        bnt_ = SavedBytes(GameInPlay(1));
        QVERIFY(WriteBytes(files_.rankingPath(), lnk_));
        QVERIFY(WriteBytes(files_.savedGamePath(), bnt_));
    }

    // A folder left unlistable can be emptied again.
    void cleanup() { ::chmod(QFile::encodeName(folder_.path()).constData(), 0700); }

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
        QCOMPARE(StrayFiles(folder_.path()), QStringList());

        // The first copy still has the folder to itself.
        QCOMPARE(first.command("play"), QStringList{u"done"_qs});
        QCOMPARE(first.command("save"), (QStringList{Message(SavedMessage), u"done"_qs}));
        QCOMPARE(first.command("erase"), (QStringList{Message(ErasedMessage), u"done"_qs}));
        QCOMPARE(first.quit(), 0);
        QCOMPARE(StrayFiles(folder_.path()), QStringList());  // the lock leaves nothing behind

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
        QCOMPARE(StrayFiles(folder_.path()), QStringList());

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

    // Whatever an earlier program left under the name of a lock file (the game's
    // own, before, or anybody's), the first copy starts and the second is kept
    // off; where no lock can be had at all (a folder that cannot be listed), both
    // copies say so before writing anything. The copies run as an ordinary user in
    // a folder of that user's, since root would read a file of mode 000.
    void lockHoldsWhateverTheFolderHolds_data() {
        QTest::addColumn<QString>("left");
        QTest::addColumn<bool>("locked");
        QTest::newRow("a directory") << u"directory"_qs << true;
        QTest::newRow("a dangling link") << u"dangling link"_qs << true;
        QTest::newRow("a link to a file elsewhere") << u"live link"_qs << true;
        QTest::newRow("mode 000") << u"mode 000"_qs << true;
        QTest::newRow("mode 444") << u"mode 444"_qs << true;
        QTest::newRow("owned by root (after sudo)") << u"root's"_qs << true;
        QTest::newRow("owned by another user") << u"another user's"_qs << true;
        QTest::newRow("a folder that cannot be listed") << u"unlistable folder"_qs << false;
    }
    void lockHoldsWhateverTheFolderHolds() {
        QFETCH(QString, left);
        QFETCH(bool, locked);
        const bool root = ::geteuid() == 0;
        QStringList runAs;
        uid_t player = ::geteuid();
        if (root) {
            const QString setpriv = QStandardPaths::findExecutable(u"setpriv"_qs);
            if (setpriv.isEmpty()) QSKIP("as root, setpriv is needed to run the game as a user");
            player = NobodyId;
            runAs = {setpriv, u"--reuid=65534"_qs, u"--regid=65534"_qs, u"--clear-groups"_qs};
        } else if (left == u"root's" || left == u"another user's") {
            QSKIP("only root can leave a file of another owner here");
        }
        const QString dir = folder_.path();
        const QString lock = folder_.filePath(u"polomekia.lock"_qs);
        const QString outside = elsewhere_.filePath(u"notes.txt"_qs);
        QVERIFY(WriteBytes(outside, "notes"));
        if (left == u"directory") QVERIFY(QDir().mkdir(lock));
        if (left == u"dangling link") QVERIFY(QFile::link(u"nowhere/polomekia.lock"_qs, lock));
        if (left == u"live link") QVERIFY(QFile::link(outside, lock));
        if (left.startsWith(u"mode") || left.endsWith(u"'s")) QVERIFY(WriteBytes(lock, {}));
        if (left == u"mode 000") QVERIFY(::chmod(QFile::encodeName(lock).constData(), 0) == 0);
        if (left == u"mode 444") QVERIFY(::chmod(QFile::encodeName(lock).constData(), 0444) == 0);
        for (const QString& path : {dir, files_.rankingPath(), files_.savedGamePath()})
            QVERIFY(Own(path, player));
        if (QFileInfo(lock).isSymLink() || (QFileInfo::exists(lock) && left != u"root's"))
            QVERIFY(Own(lock, player));
        if (left == u"another user's") QVERIFY(Own(lock, 4242));
        if (left == u"unlistable folder")
            QVERIFY(::chmod(QFile::encodeName(dir).constData(), 0300) == 0);

        GameCopy first(dir, runAs);
        if (!locked) {
            const QStringList told{Message(FolderLockUnavailableMessage(files_)), u"ready"_qs};
            QCOMPARE(first.lines(), told);
            GameCopy second(dir, runAs);
            QCOMPARE(second.lines(), told);
            QCOMPARE(second.quit(), 0);
            QCOMPARE(first.quit(), 0);
            return;
        }
        QCOMPARE(first.lines(), QStringList{u"ready"_qs});
        GameCopy second(dir, runAs);
        QCOMPARE(second.lines(), (QStringList{Message(FolderInUseMessage(files_)), u"refused"_qs}));
        QCOMPARE(second.finished(), 3);
        QCOMPARE(ReadBytes(files_.savedGamePath()), bnt_);
        QCOMPARE(first.command("play"), QStringList{u"done"_qs});
        QCOMPARE(first.command("save"), (QStringList{Message(SavedMessage), u"done"_qs}));
        QCOMPARE(first.quit(), 0);
        QVERIFY(ReadBytes(files_.savedGamePath()) != bnt_);
        QCOMPARE(ReadBytes(outside), QByteArray("notes"));  // the lock writes through nothing
    }

    // An earlier version of the game locked "polomekia.lock" instead of the folder
    // (flock on the file, opened without following a link). Where that file is
    // there, a copy of this version and an earlier one keep each other off the
    // folder, whichever starts first; where it is not, this version makes none.
    // The earlier copy is played by flock(1), which takes the very same lock.
    void earlierVersionsAreKeptOff_data() {
        QTest::addColumn<QString>("first");
        QTest::newRow("an earlier copy first") << u"earlier"_qs;
        QTest::newRow("this copy first") << u"this"_qs;
        QTest::newRow("no lock file: none made") << u"none"_qs;
    }
    void earlierVersionsAreKeptOff() {
        QFETCH(QString, first);
        const QString flock = QStandardPaths::findExecutable(u"flock"_qs);
        if (flock.isEmpty()) QSKIP("flock(1) is needed to play an earlier copy");
        const QString lock = folder_.filePath(OldFolderLockName);
        if (first == u"none") {
            GameCopy only(folder_.path());
            QCOMPARE(only.lines(), QStringList{u"ready"_qs});
            QVERIFY(!QFileInfo::exists(lock));
            QCOMPARE(only.quit(), 0);
            return;
        }
        QVERIFY(WriteBytes(lock, {}));  // as the earlier version left it
        if (first == u"earlier") {
            Holder earlier({flock, u"-F"_qs, u"-x"_qs, u"-n"_qs, lock});
            QVERIFY(earlier.holding());
            GameCopy later(folder_.path());
            QCOMPARE(later.lines(),
                     (QStringList{Message(FolderInUseMessage(files_)), u"refused"_qs}));
            QCOMPARE(later.finished(), 3);
            QCOMPARE(ReadBytes(files_.savedGamePath()), bnt_);
            return;
        }
        GameCopy now(folder_.path());
        QCOMPARE(now.lines(), QStringList{u"ready"_qs});
        QProcess earlier;
        earlier.start(flock, {u"-x"_qs, u"-n"_qs, lock, u"true"_qs});
        QVERIFY(earlier.waitForFinished(30000));
        QCOMPARE(earlier.exitCode(), 1);  // flock(1): the lock is held
        QCOMPARE(now.quit(), 0);
    }

    // Anyone who can read a folder can take its lock. When a process of another
    // user holds the folder's (or the earlier versions' lock file's), the copy that
    // cannot start says who holds it, not that the game runs there already; one of
    // the player's own is the game running already.
    void lockHolderIsNamed_data() {
        QTest::addColumn<QString>("held");  // "folder" or the earlier lock file
        QTest::addColumn<bool>("byAnother");
        QTest::newRow("the folder, by another user") << u"folder"_qs << true;
        QTest::newRow("polomekia.lock, by another user") << u"file"_qs << true;
        QTest::newRow("the folder, by the player") << u"folder"_qs << false;
        QTest::newRow("polomekia.lock, by the player") << u"file"_qs << false;
    }
    void lockHolderIsNamed() {
        QFETCH(QString, held);
        QFETCH(bool, byAnother);
        const QString flock = QStandardPaths::findExecutable(u"flock"_qs);
        const QString setpriv = QStandardPaths::findExecutable(u"setpriv"_qs);
        if (flock.isEmpty()) QSKIP("flock(1) is needed to hold the lock");
        if (byAnother && (::geteuid() != 0 || setpriv.isEmpty()))
            QSKIP("needs root and setpriv, to hold the lock as another user");
        QVERIFY(::chmod(QFile::encodeName(folder_.path()).constData(), 0755) == 0);
        const QString lock = folder_.filePath(OldFolderLockName);
        QVERIFY(WriteBytes(lock, {}));
        QStringList command;
        if (byAnother)
            command << setpriv << u"--reuid=65534"_qs << u"--regid=65534"_qs
                    << u"--clear-groups"_qs;
        command << flock << u"-F"_qs << u"-x"_qs << u"-n"_qs
                << (held == u"folder" ? folder_.path() : lock);
        Holder holder(command);
        QVERIFY(holder.holding());
        GameCopy copy(folder_.path());
        const QString told = byAnother ? FolderHeldByAnotherMessage(files_, u"nobody"_qs)
                                       : FolderInUseMessage(files_);
        QCOMPARE(copy.lines(), (QStringList{Message(told), u"refused"_qs}));
        QCOMPARE(copy.finished(), 3);
        QCOMPARE(ReadBytes(files_.rankingPath()), lnk_);
        QCOMPARE(ReadBytes(files_.savedGamePath()), bnt_);
    }

  private:
    static constexpr uid_t NobodyId = 65534;

    // A process that holds a lock with flock(1) (command: the flock command up to
    // the locked path) until it is ended.
    class Holder {
      public:
        explicit Holder(const QStringList& command) {
            const QStringList full =
                command + QStringList{u"sh"_qs, u"-c"_qs, u"echo held; exec sleep 120"_qs};
            process_.start(full[0], full.mid(1));
        }
        ~Holder() {
            process_.kill();
            process_.waitForFinished();
        }
        bool holding() {
            while (!process_.canReadLine())
                if (!process_.waitForReadyRead(30000)) return false;
            return process_.readLine() == "held\n";
        }

      private:
        QProcess process_;
    };

    static bool Own(const QString& path, uid_t owner) {
        return ::lchown(QFile::encodeName(path).constData(), owner, owner) == 0;
    }

    DataFolder elsewhere_;
    DataFolder folder_;
    DataFiles files_;
    QByteArray lnk_, bnt_;
};

QTEST_GUILESS_MAIN(TestFolderLock)
#include "test_folder_lock.moc"
