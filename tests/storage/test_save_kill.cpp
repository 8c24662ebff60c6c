#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>

#include "StorageFixtures.h"
#include "storage/RankingFile.h"
#include "storage/SavedGameFile.h"

namespace {

struct Run {
    bool killed = false;
    int exitCode = -1;
};

// The files a directory holds before the save, and what the save should write.
struct Scenario {
    QByteArray oldLnk, oldBnt;  // empty: no such file
    QByteArray newLnk, newBnt;
};

}  // namespace

// A save killed at any write, sync or rename, or failing there, leaves each file
// either the old one or the new one, whole; a flag that says true always has a
// valid saved game behind it.
class TestSaveKill : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() {
        strace_ = QStandardPaths::findExecutable(u"strace"_qs);
        if (strace_.isEmpty()) QSKIP("strace is not installed");
        QProcess probe;
        probe.start(strace_, {u"-f"_qs, u"-qq"_qs, u"-o"_qs, u"/dev/null"_qs, u"true"_qs});
        if (!probe.waitForFinished(30000) || probe.exitStatus() != QProcess::NormalExit ||
            probe.exitCode() != 0)
            QSKIP("strace cannot trace processes here");
        QVERIFY(QFile::exists(QStringLiteral(SAVE_HELPER)));
    }

    // Killed at the N-th call of each syscall, for every N the save reaches.
    void killedAnywhere_data() {
        QTest::addColumn<bool>("oldFlag");
        QTest::addColumn<bool>("oldGame");
        QTest::addColumn<QString>("syscalls");
        for (const QString& syscalls : {u"write"_qs, u"fsync"_qs, u"rename,renameat,renameat2"_qs,
                                        u"close"_qs, u"unlink,unlinkat"_qs}) {
            QTest::addRow("no saved game, %s", qPrintable(syscalls)) << false << false << syscalls;
            QTest::addRow("flag false over an old game, %s", qPrintable(syscalls))
                << false << true << syscalls;
            QTest::addRow("replacing a saved game, %s", qPrintable(syscalls))
                << true << true << syscalls;
        }
    }
    void killedAnywhere() {
        QFETCH(bool, oldFlag);
        QFETCH(bool, oldGame);
        QFETCH(QString, syscalls);
        const Scenario scenario = MakeScenario(oldFlag, oldGame);
        int kills = 0;
        for (int n = 1; n <= 400; ++n) {
            QTemporaryDir dir;
            Lay(dir.path(), scenario);
            const Run run =
                RunHelper(dir.path(), u"%1:signal=SIGKILL:when=%2"_qs.arg(syscalls).arg(n));
            CheckAfter(dir.path(), scenario, u"%1 #%2"_qs.arg(syscalls).arg(n));
            if (!run.killed) {
                // Past the last call: the save went through whole.
                QCOMPARE(run.exitCode, 0);
                QCOMPARE(ReadBytes(QDir(dir.path()).filePath(u"lnk.dat"_qs)), scenario.newLnk);
                QCOMPARE(ReadBytes(QDir(dir.path()).filePath(u"bnt.dat"_qs)), scenario.newBnt);
                QCOMPARE(StrayFiles(dir.path()), QStringList());
                break;
            }
            ++kills;
        }
        // Every file's write, sync and rename was hit at least once.
        const int least = syscalls == u"fsync" ? 4 : syscalls.startsWith(u"unlink") ? 0 : 2;
        QVERIFY2(kills >= least, qPrintable(QString::number(kills)));
    }

    // Injected errors make the save report failure; before anything is renamed
    // both old files stay exactly as they were and no temporary file is left.
    void injectedErrors_data() {
        QTest::addColumn<QString>("inject");
        QTest::addColumn<bool>("oldFilesKept");  // false: "bnt.dat" may already be new
        QTest::newRow("full disk writing bnt.dat") << u"write:error=ENOSPC:when=1"_qs << true;
        QTest::newRow("full disk writing lnk.dat") << u"write:error=ENOSPC:when=2"_qs << true;
        QTest::newRow("I/O error syncing bnt.dat") << u"fsync:error=EIO:when=1"_qs << true;
        QTest::newRow("I/O error syncing lnk.dat") << u"fsync:error=EIO:when=2"_qs << true;
        QTest::newRow("rename of bnt.dat fails")
            << u"rename,renameat,renameat2:error=EACCES:when=1"_qs << true;
        QTest::newRow("rename of lnk.dat fails")
            << u"rename,renameat,renameat2:error=EXDEV:when=2"_qs << false;
        QTest::newRow("I/O error syncing the directory") << u"fsync:error=EIO:when=3"_qs << false;
        QTest::newRow("I/O error syncing the directory at the end")
            << u"fsync:error=EIO:when=4"_qs << false;
        QTest::newRow("disk full creating the temporary file")
            << u"openat:error=ENOSPC:when=%1"_qs << true;
    }
    void injectedErrors() {
        QFETCH(QString, inject);
        QFETCH(bool, oldFilesKept);
        for (bool oldFlag : {false, true}) {
            const Scenario scenario = MakeScenario(oldFlag, true);
            QTemporaryDir dir;
            Lay(dir.path(), scenario);
            QString injection = inject;
            if (injection.contains(u"%1"))  // the first file the save creates
                injection = injection.arg(CountOpenAtBeforeSave(scenario) + 1);
            const Run run = RunHelper(dir.path(), injection);
            QVERIFY(!run.killed);
            QCOMPARE(run.exitCode, 3);  // failure reported, never "記録しました"
            CheckAfter(dir.path(), scenario, injection);
            QCOMPARE(StrayFiles(dir.path()), QStringList());
            const QByteArray lnk = ReadBytes(QDir(dir.path()).filePath(u"lnk.dat"_qs));
            const QByteArray bnt = ReadBytes(QDir(dir.path()).filePath(u"bnt.dat"_qs));
            if (oldFilesKept) {
                QCOMPARE(lnk, scenario.oldLnk);
                QCOMPARE(bnt, scenario.oldBnt);
            }
        }
    }

  private:
    static Scenario MakeScenario(bool oldFlag, bool oldGame) {
        Scenario s;
        RankingRecord ranking{DefaultRanking(), oldFlag};
        ranking.table[0] = {u"雲猫"_qs, u"4321"_qs};
        s.oldLnk = RankingFileBytes(ranking).value();
        if (oldGame) s.oldBnt = SavedGameFileBytes(SavedGameOf(GameInPlay(1))).value();
        ranking.savedGameFlag = true;
        s.newLnk = RankingFileBytes(ranking).value();
        s.newBnt = SavedGameFileBytes(SavedGameOf(GameInPlay(SaveHelperSeed))).value();
        return s;
    }

    static void Lay(const QString& dir, const Scenario& s) {
        QVERIFY(WriteBytes(QDir(dir).filePath(u"lnk.dat"_qs), s.oldLnk));
        if (!s.oldBnt.isEmpty()) QVERIFY(WriteBytes(QDir(dir).filePath(u"bnt.dat"_qs), s.oldBnt));
    }

    Run RunHelper(const QString& dir, const QString& inject) {
        QProcess process;
        process.start(strace_, {u"-f"_qs, u"-qq"_qs, u"-o"_qs, u"/dev/null"_qs, u"-e"_qs,
                                u"inject="_qs + inject, QStringLiteral(SAVE_HELPER), dir});
        Run run;
        if (!process.waitForFinished(60000)) {
            process.kill();
            process.waitForFinished();
            qWarning("helper timed out");
            return run;
        }
        // strace ends itself with the tracee's signal.
        run.killed =
            process.exitStatus() == QProcess::CrashExit || process.exitCode() == 128 + SIGKILL;
        run.exitCode = process.exitCode();
        return run;
    }

    // How many openat calls the helper makes before the save starts: the save
    // then creates its first temporary file.
    int CountOpenAtBeforeSave(const Scenario& scenario) {
        QTemporaryDir dir;
        Lay(dir.path(), scenario);
        const QString log = QDir(dir.path()).filePath(u"trace"_qs);
        QProcess process;
        process.start(strace_, {u"-f"_qs, u"-qq"_qs, u"-e"_qs, u"trace=openat"_qs, u"-o"_qs, log,
                                QStringLiteral(SAVE_HELPER), dir.path()});
        process.waitForFinished(60000);
        const QList<QByteArray> lines = ReadBytes(log).split('\n');
        for (int i = 0; i < lines.size(); ++i)
            if (lines[i].contains("bnt.dat.tmp-")) return i;
        return 0;
    }

    // Each file is the old or the new one, whole; the flag true has a valid game
    // behind it; the game's own readers load the directory without complaint.
    static void CheckAfter(const QString& dir, const Scenario& s, const QString& what) {
        const QByteArray lnk = ReadBytes(QDir(dir).filePath(u"lnk.dat"_qs));
        const QByteArray bnt = ReadBytes(QDir(dir).filePath(u"bnt.dat"_qs));
        QVERIFY2(lnk == s.oldLnk || lnk == s.newLnk, qPrintable(what));
        QVERIFY2(bnt == s.oldBnt || bnt == s.newBnt, qPrintable(what));
        const std::optional<RankingRecord> ranking = ReadRankingFile(lnk);
        QVERIFY2(ranking, qPrintable(what));
        if (ranking->savedGameFlag) QVERIFY2(ReadSavedGameFile(bnt), qPrintable(what));
        if (lnk == s.newLnk && lnk != s.oldLnk) QVERIFY2(bnt == s.newBnt, qPrintable(what));

        GameState state;
        FakeDialogs dialogs;
        LoadRanking(state, dialogs, DataFiles(QDir(dir)));
        QCOMPARE(state.SavedGameFlag, ranking->savedGameFlag);
        if (state.SavedGameFlag) QVERIFY(LoadGame(state, dialogs, DataFiles(QDir(dir))));
        QCOMPARE(dialogs.messages, QStringList());
    }

    QString strace_;
};

QTEST_GUILESS_MAIN(TestSaveKill)
#include "test_save_kill.moc"
