// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <sys/stat.h>

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include "SaveScenarios.h"
#include "StorageFixtures.h"
#include "StraceRunner.h"
#include "storage/RankingFile.h"
#include "storage/SavedGameFile.h"

// An operation on the data files killed at any system call it makes on them, or
// failing there, leaves each file either the old one or the new one, whole; a
// flag that says true always has a valid game behind it; the player is told what
// the files hold, and the ranking and flag in memory agree with them.
class TestSaveKill : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() {
        if (!strace_.usable()) QSKIP(STRACE_UNUSABLE);
    }

    // Killed at each call that the operation makes on the folder, counted from where
    // it starts, every intermediate state is sound, the states expected between the
    // renames are all reached, and the next run removes what the killed one left.
    void killedAtEveryCall_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<bool>("oldFlag");
        QTest::addColumn<bool>("oldGame");
        QTest::addColumn<bool>("leftovers");
        QTest::newRow("save, no saved game") << u"save"_qs << false << false << false;
        QTest::newRow("save, flag false over an old game") << u"save"_qs << false << true << false;
        QTest::newRow("save, replacing a saved game, with leftovers")
            << u"save"_qs << true << true << true;
        QTest::newRow("ranking entry") << u"enter"_qs << true << true << true;
        QTest::newRow("erase") << u"erase"_qs << true << true << false;
        QTest::newRow("reset") << u"reset"_qs << false << false << false;
    }
    void killedAtEveryCall() {
        QFETCH(QString, operation);
        QFETCH(bool, oldFlag);
        QFETCH(bool, oldGame);
        QFETCH(bool, leftovers);
        const Scenario scenario = MakeScenario(operation, oldFlag, oldGame, leftovers);
        QList<TracedCall> calls;
        {
            ScratchDir dir;
            Lay(dir.path(), scenario);
            calls = strace_.callsOn(operation, dir.path());
        }
        // The operation's own calls were seen: no count of program start-up's.
        QVERIFY(StraceRunner::Find(calls, u"renameat"_qs, {u"lnk.dat.tmp-PID-"_qs}));
        if (leftovers)
            QVERIFY(StraceRunner::Find(calls, u"unlinkat"_qs, {u"lnk.dat.tmp-PID-0"_qs}));

        QSet<int> reached;
        for (const TracedCall& call : calls) {
            ScratchDir dir;
            const auto laid = Lay(dir.path(), scenario);
            const HelperRun run = strace_.run(
                operation, dir.path(),
                {u"-e"_qs, u"inject=%1:signal=SIGKILL:when=%2"_qs.arg(call.name).arg(call.nth)},
                true);
            QVERIFY2(run.killed, qPrintable(call.line));
            QCOMPARE(StraceRunner::Key(run.lastCall), StraceRunner::Key(call.line));
            reached.insert(CheckAfter(dir.path(), scenario, laid, call.line));
            if (QTest::currentTestFailed()) return;

            // The next save writes both files and leaves no temporary file behind.
            GameState state = GameInPlay(SaveHelperSeed);
            LoadRanking(state, DataFiles(QDir(dir.path())));
            QCOMPARE(SaveGame(state, DataFiles(QDir(dir.path()))).result,
                     WriteOutcome::Result::Written);
            QCOMPARE(StrayFiles(dir.path()), QStringList());
        }
        // How many kills this row made, for the record of a run.
        qInfo("%s: killed at each of %lld calls", qPrintable(operation),
              static_cast<long long>(calls.size()));
        const QSet<int> expected = operation == u"save"
                                       ? QSet<int>{OldOld, NewGameOldRanking, NewNew}
                                       : QSet<int>{OldOld, NewNew};
        QCOMPARE(reached, expected);
    }

    // An error injected at one call makes the operation report what the files then
    // hold; before the first rename both old files stay exactly as they were; no
    // temporary file is left; the ranking and flag in memory match "lnk.dat".
    void injectedErrors_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<bool>("oldFlag");
        QTest::addColumn<QString>("call");  // name
        QTest::addColumn<QStringList>("parts");
        QTest::addColumn<int>("occurrence");
        QTest::addColumn<QString>("error");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("message");
        const QStringList bnt{u"bnt.dat.tmp-PID-"_qs};
        const QStringList lnk{u"lnk.dat.tmp-PID-"_qs};
        const QStringList folder{u"<DIR>"_qs};  // the folder's own descriptor
        for (bool flag : {false, true}) {
            const char* f = flag ? "flag true" : "flag false";
            // Before the first rename nothing changed: the earlier save, or none, stands.
            const QString failed = flag ? SaveFailedMessage : SaveFailedNoGameMessage;
            const QString halfway = flag ? SavedUnconfirmedMessage : SaveFailedNoGameMessage;
            const auto row = [&](const char* what) -> QTestData& {
                return QTest::addRow("save, %s, %s", f, what) << u"save"_qs << flag;
            };
            row("opening the folder") << u"openat"_qs << QStringList{u"\"DIR\""_qs} << 1
                                      << u"EMFILE"_qs << int(OldOld) << failed;
            row("creating bnt.dat's file")
                << u"openat"_qs << bnt << 1 << u"ENOSPC"_qs << int(OldOld) << failed;
            row("full disk writing bnt.dat")
                << u"write"_qs << bnt << 1 << u"ENOSPC"_qs << int(OldOld) << failed;
            row("syncing bnt.dat") << u"fsync"_qs << bnt << 1 << u"EIO"_qs << int(OldOld) << failed;
            row("closing bnt.dat") << u"close"_qs << bnt << 1 << u"EIO"_qs << int(OldOld) << failed;
            row("full disk writing lnk.dat")
                << u"write"_qs << lnk << 1 << u"ENOSPC"_qs << int(OldOld) << failed;
            row("syncing lnk.dat") << u"fsync"_qs << lnk << 1 << u"EIO"_qs << int(OldOld) << failed;
            row("closing lnk.dat") << u"close"_qs << lnk << 1 << u"EIO"_qs << int(OldOld) << failed;
            row("renaming bnt.dat")
                << u"renameat"_qs << bnt << 1 << u"EACCES"_qs << int(OldOld) << failed;
            row("syncing the folder after bnt.dat")
                << u"fsync"_qs << folder << 1 << u"EIO"_qs << int(NewGameOldRanking) << halfway;
            row("renaming lnk.dat")
                << u"renameat"_qs << lnk << 1 << u"EXDEV"_qs << int(NewGameOldRanking) << halfway;
            row("syncing the folder after lnk.dat") << u"fsync"_qs << folder << 2 << u"EIO"_qs
                                                    << int(NewNew) << SavedUnconfirmedMessage;
        }
        struct Single {
            const char* operation;
            QString failed, unconfirmed;
        };
        // A ranking entry whose write fails is offered again (the helper answers Yes),
        // and the second write, with nothing injected, stores it without a message.
        for (const Single& op :
             {Single{"enter", QString(), RankingEntryUnconfirmedMessage},
              Single{"erase", EraseFailedMessage, ErasedUnconfirmedMessage},
              Single{"reset", RankingWriteFailedMessage, RankingResetUnconfirmedMessage}}) {
            const auto row = [&](const char* what) -> QTestData& {
                return QTest::addRow("%s, %s", op.operation, what)
                       << QString::fromLatin1(op.operation) << true;
            };
            const int failed = op.failed.isEmpty() ? int(NewNew) : int(OldOld);
            row("full disk writing lnk.dat")
                << u"write"_qs << lnk << 1 << u"ENOSPC"_qs << failed << op.failed;
            row("closing lnk.dat") << u"close"_qs << lnk << 1 << u"EIO"_qs << failed << op.failed;
            row("renaming lnk.dat")
                << u"renameat"_qs << lnk << 1 << u"EACCES"_qs << failed << op.failed;
            row("syncing the folder")
                << u"fsync"_qs << folder << 1 << u"EIO"_qs << int(NewNew) << op.unconfirmed;
        }
    }
    void injectedErrors() {
        QFETCH(QString, operation);
        QFETCH(bool, oldFlag);
        QFETCH(QString, call);
        QFETCH(QStringList, parts);
        QFETCH(int, occurrence);
        QFETCH(QString, error);
        QFETCH(int, outcome);
        QFETCH(QString, message);
        const Scenario scenario = MakeScenario(operation, oldFlag, true, false);
        const QString key = operation + (oldFlag ? u" true"_qs : u" false"_qs);
        if (!traces_.contains(key)) {
            ScratchDir traced;
            Lay(traced.path(), scenario);
            traces_[key] = strace_.callsOn(operation, traced.path());
        }
        const std::optional<TracedCall> target =
            StraceRunner::Find(traces_[key], call, parts, occurrence);
        ScratchDir dir;
        const auto laid = Lay(dir.path(), scenario);
        QVERIFY2(target, "the operation makes no such call");
        const QString injection =
            u"inject=%1:error=%2:when=%3"_qs.arg(call, error).arg(target->nth);
        const HelperRun run = strace_.run(operation, dir.path(), {u"-e"_qs, injection});
        QVERIFY(!run.killed && !run.timedOut);
        QCOMPARE(run.messages, message.isEmpty() ? QStringList() : QStringList{message});
        const bool retried = operation == u"enter" && message.isEmpty();
        QCOMPARE(run.questions.contains(RankingEntryRetryQuestion), retried);
        QCOMPARE(int(CheckAfter(dir.path(), scenario, laid, injection)), outcome);
        QCOMPARE(StrayFiles(dir.path()), QStringList());
        QCOMPARE(run.memory, Lnk(dir.path()).value_or(QByteArray()));
    }

    // Every call that an operation makes on the folder, made to fail with each
    // error it can meet: what the player is told is what the files hold (as
    // CheckAfter finds them), never a success the disk did not confirm; the
    // ranking and flag in memory match "lnk.dat"; no temporary file is left.
    void everyCallFailingIsToldTruly_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<bool>("oldFlag");
        for (bool flag : {false, true})
            QTest::addRow("save, flag %s", flag ? "true" : "false") << u"save"_qs << flag;
        for (const char* operation : {"enter", "erase", "reset"})
            QTest::addRow("%s", operation) << QString::fromLatin1(operation) << true;
    }
    void everyCallFailingIsToldTruly() {
        QFETCH(QString, operation);
        QFETCH(bool, oldFlag);
        const Scenario scenario = MakeScenario(operation, oldFlag, true, false);
        QList<TracedCall> calls;
        {
            ScratchDir traced;
            Lay(traced.path(), scenario);
            calls = strace_.callsOn(operation, traced.path());
        }
        int injected = 0, untrue = 0;
        for (const TracedCall& call : calls) {
            QStringList errors{u"EIO"_qs};
            if (call.name == u"write" || call.name == u"fsync" || call.name.startsWith(u"open"))
                errors << u"ENOSPC"_qs;
            if (call.name.startsWith(u"open") || call.name.startsWith(u"rename"))
                errors << u"EACCES"_qs;
            for (const QString& error : errors) {
                ScratchDir dir;
                const auto laid = Lay(dir.path(), scenario);
                const QString injection =
                    u"inject=%1:error=%2:when=%3"_qs.arg(call.name, error).arg(call.nth);
                const HelperRun run = strace_.run(operation, dir.path(), {u"-e"_qs, injection});
                QVERIFY2(!run.killed && !run.timedOut, qPrintable(injection));
                ++injected;
                const Outcome outcome = CheckAfter(dir.path(), scenario, laid, injection);
                if (QTest::currentTestFailed()) return;  // a file neither old nor new
                const bool told = run.messages == Truth(operation, oldFlag, outcome, call) &&
                                  run.memory == Lnk(dir.path()).value_or(QByteArray()) &&
                                  StrayFiles(dir.path()).isEmpty();
                if (!told) {
                    ++untrue;
                    qWarning("%s %s: outcome %d, told %s", qPrintable(call.line),
                             qPrintable(injection), int(outcome),
                             qPrintable(run.messages.join(u" / ")));
                }
            }
        }
        qInfo("%s: %d injected errors, %d untrue", qPrintable(operation), injected, untrue);
        QCOMPARE(untrue, 0);
    }

    // Each temporary file reaches the disk before it replaces its file, and the
    // folder after: the sync of a file is on the file itself, not on its folder.
    void syncsComeBeforeEachRename() {
        const Scenario scenario = MakeScenario(u"save"_qs, true, true, false);
        ScratchDir dir;
        Lay(dir.path(), scenario);
        QStringList order;
        for (const TracedCall& call : strace_.callsOn(u"save"_qs, dir.path())) {
            const bool onBnt = call.line.contains(u"bnt.dat.tmp-PID-");
            const bool onLnk = call.line.contains(u"lnk.dat.tmp-PID-");
            const QString file = onBnt ? u"bnt"_qs : onLnk ? u"lnk"_qs : u"folder"_qs;
            if (call.name == u"fsync" || call.name == u"renameat") order << call.name + u' ' + file;
        }
        QCOMPARE(order, (QStringList{u"fsync bnt"_qs, u"fsync lnk"_qs, u"renameat bnt"_qs,
                                     u"fsync folder"_qs, u"renameat lnk"_qs, u"fsync folder"_qs}));
    }

    // A link that another user plants as "lnk.dat" while a save runs, in an empty
    // sticky folder that everyone may write to, is neither written through nor
    // renamed over (the folder's sticky bit keeps the player from replacing
    // another user's entry): "bnt.dat" is in place by then, and the player is told
    // that it was written, not that nothing was. The save runs as nobody; strace
    // holds its first rename back while the link is planted.
    void linkPlantedDuringSaveIsToldTruly() {
        const QString setpriv = QStandardPaths::findExecutable(u"setpriv"_qs);
        if (::geteuid() != 0 || setpriv.isEmpty())
            QSKIP("needs root and setpriv, to save as one user and plant as another");
        ScratchDir dir, home;
        QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 01777) == 0);
        const QString notes = QDir(home.path()).filePath(u"notes.txt"_qs);
        QVERIFY(WriteBytes(notes, "the player's notes"));
        const QString link = QDir(dir.path()).filePath(RankingFileName);
        const HelperRun run = strace_.run(
            u"save"_qs, dir.path(), {u"-e"_qs, u"inject=renameat:delay_enter=1500000:when=1"_qs},
            false, {setpriv, u"--reuid=65534"_qs, u"--regid=65534"_qs, u"--clear-groups"_qs}, [&] {
                // Both files are staged once the temporary "lnk.dat" is there.
                QElapsedTimer waited;
                waited.start();
                while (QDir(dir.path()).entryList({u"lnk.dat.tmp-*"_qs}).isEmpty() &&
                       waited.elapsed() < 20000)
                    QThread::msleep(5);
                QVERIFY(QFile::link(notes, link));
                QVERIFY(::lchown(QFile::encodeName(link).constData(), 4242, 4242) == 0);
            });
        if (QTest::currentTestFailed()) return;
        QVERIFY(!run.killed && !run.timedOut);
        QCOMPARE(run.messages, QStringList{LinkPlantedMessage(RankingFileName, SavedGameFileName)});
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(ReadBytes(notes), QByteArray("the player's notes"));
        QCOMPARE(Bnt(dir.path()), std::optional(SavedBytes(GameInPlay(SaveHelperSeed))));
        QCOMPARE(StrayFiles(dir.path()), QStringList());
        // The flag says no saved game, and the player was told so.
        GameState next;
        QCOMPARE(LoadRanking(next, DataFiles(QDir(dir.path()))).found,
                 RankingRead::Found::Unreadable);
    }

  private:
    // What the player must be told when the files hold outcome after the call
    // failed: a failed sync of the folder after the last rename is the one way
    // to a complete write that is not confirmed; any other failure either leaves
    // the old files or changed nothing that matters (a read of "lnk.dat" that
    // fails before the write is no failure of the write).
    static QStringList Truth(const QString& operation, bool oldFlag, Outcome outcome,
                             const TracedCall& call) {
        const bool lastFolderSync =
            call.name == u"fsync" && call.line.contains(u"<DIR>") && outcome == NewNew;
        // "lnk.dat"'s own write failing can only leave the old files behind.
        QString done, unconfirmed, failed;
        if (operation == u"save") {
            if (outcome == NewGameOldRanking)
                return {oldFlag ? SavedUnconfirmedMessage : SaveFailedNoGameMessage};
            done = SavedMessage;
            unconfirmed = SavedUnconfirmedMessage;
            failed = oldFlag ? SaveFailedMessage : SaveFailedNoGameMessage;
        } else if (operation == u"enter") {
            // A failed entry is offered again, and the second write (nothing injected) stores it.
            done = QString();
            unconfirmed = RankingEntryUnconfirmedMessage;
            failed = QString();
        } else if (operation == u"erase") {
            done = ErasedMessage;
            unconfirmed = ErasedUnconfirmedMessage;
            failed = EraseFailedMessage;
        } else {
            done = RankingResetMessage;
            unconfirmed = RankingResetUnconfirmedMessage;
            failed = RankingWriteFailedMessage;
        }
        const QString told = outcome != NewNew ? failed : lastFolderSync ? unconfirmed : done;
        return told.isEmpty() ? QStringList() : QStringList{told};
    }

    StraceRunner strace_;
    QHash<QString, QList<TracedCall>> traces_;  // by operation and old flag
};

QTEST_GUILESS_MAIN(TestSaveKill)
#include "test_save_kill.moc"
