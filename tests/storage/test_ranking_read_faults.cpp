// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QTemporaryDir>
#include <QtTest>

#include "StorageFixtures.h"
#include "StraceRunner.h"
#include "storage/RankingFile.h"
#include "storage/SavedGameFile.h"

namespace {

// A saved game and a ranking of the player's own, flag true.
void LayPlayersFiles(const QString& dir) {
    RankingRecord ranking{DefaultRanking(), true};
    ranking.table[0] = {u"雲猫"_qs, 4321};
    QVERIFY(WriteBytes(QDir(dir).filePath(u"lnk.dat"_qs), RankingFileBytes(ranking).value()));
    QVERIFY(WriteBytes(QDir(dir).filePath(u"bnt.dat"_qs), SavedBytes(GameInPlay(1))));
}

// What start-up makes of an error reading "lnk.dat".
enum Effect {
    Unnoticed,  // the file is read as if nothing happened
    ReadAgain,  // start-up cannot read it; the operation reads it again and goes on
    Refused,    // it cannot be read at all; the operation refuses and the file stays (the
                // mission's end offers the read again first, and the helper's one Yes
                // is spent on it)
};

const QHash<QString, QString> Refusals{{u"save"_qs, SaveRefusedMessage},
                                       {u"enter"_qs, RankingEntryNotReadMessage(1)},
                                       {u"reset"_qs, RankingResetRefusedMessage},
                                       {u"erase"_qs, EraseRefusedMessage},
                                       {u"continue"_qs, ContinueRefusedMessage}};

}  // namespace

// Errors reading "lnk.dat" at start-up (access, open, status, read, close) never
// cost the player the ranking: only a missing file counts as none, a file that
// could not be read is said to be so and is never overwritten with a ranking that
// was not read from it, and whatever an operation writes carries the ranking on.
class TestRankingReadFaults : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() {
        if (!strace_.usable()) QSKIP(STRACE_UNUSABLE);
    }

    // Each injected error, before each operation that writes "lnk.dat" and before
    // continue: the messages and files are those of a run without the error, with
    // the start-up message added, or a refusal that leaves "lnk.dat" as it was.
    void startUpErrors_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("injection");  // on calls that name "lnk.dat" only
        QTest::addColumn<int>("effect");
        const QList<std::tuple<const char*, QString, Effect>> errors{
            {"access and stat fail", u"access,faccessat,faccessat2,stat,lstat,statx:error=EIO"_qs,
             Unnoticed},
            {"open: permission denied", u"openat:error=EACCES:when=1"_qs, ReadAgain},
            {"open: too many open files", u"openat:error=EMFILE:when=1"_qs, ReadAgain},
            {"open: out of memory", u"openat:error=ENOMEM:when=1"_qs, ReadAgain},
            {"open: I/O error", u"openat:error=EIO:when=1"_qs, ReadAgain},
            {"open: I/O error, lasting", u"openat:error=EIO"_qs, Refused},
            {"open: permission denied, lasting", u"openat:error=EACCES"_qs, Refused},
            {"status: I/O error", u"fstat,newfstatat:error=EIO:when=1"_qs, ReadAgain},
            {"read: I/O error", u"read:error=EIO:when=1"_qs, ReadAgain},
            {"read: I/O error, lasting", u"read:error=EIO"_qs, Refused},
            {"read: out of memory, lasting", u"read:error=ENOMEM"_qs, Refused},
            {"read: interrupted", u"read:error=EINTR:when=1"_qs, Unnoticed},
            {"close: I/O error", u"close:error=EIO:when=1"_qs, Unnoticed},
        };
        for (const QString& operation : Operations)
            for (const auto& [what, injection, effect] : errors)
                QTest::addRow("%s, %s", qPrintable(operation), what)
                    << operation << injection << int(effect);
    }
    void startUpErrors() {
        QFETCH(QString, operation);
        QFETCH(QString, injection);
        QFETCH(int, effect);

        // The same operation without the error, in-process.
        ScratchDir clean;
        LayPlayersFiles(clean.path());
        GameState state = GameInPlay(SaveHelperSeed);
        FakeDialogs dialogs;
        StartUpRanking(state, dialogs, DataFiles(QDir(clean.path())));
        RunOperation(operation, state, dialogs, DataFiles(QDir(clean.path())));
        const QByteArray cleanLnk = ReadBytes(QDir(clean.path()).filePath(u"lnk.dat"_qs));

        ScratchDir dir;
        LayPlayersFiles(dir.path());
        const QString lnk = QDir(dir.path()).filePath(u"lnk.dat"_qs);
        const QByteArray before = ReadBytes(lnk);
        const HelperRun run = strace_.run(operation, dir.path(),
                                          {u"-P"_qs, lnk, u"-e"_qs, u"inject="_qs + injection});
        QVERIFY(!run.killed && !run.timedOut);
        QCOMPARE(run.exitCode, 0);
        switch (effect) {
            case Unnoticed:
                QCOMPARE(run.messages, dialogs.messages);
                QCOMPARE(ReadBytes(lnk), cleanLnk);
                break;
            case ReadAgain:
                QCOMPARE(run.messages, QStringList{RankingUnreadableMessage} + dialogs.messages);
                QCOMPARE(ReadBytes(lnk), cleanLnk);
                break;
            case Refused:
                QCOMPARE(run.messages,
                         (QStringList{RankingUnreadableMessage, Refusals[operation]}));
                QCOMPARE(run.questions,
                         QStringList(operation == u"enter" ? 2 : 0, RankingReadRetryQuestion));
                QCOMPARE(ReadBytes(lnk), before);
                break;
        }
        // Never moved aside as damaged, and the memory agrees with the file when it
        // was read.
        QCOMPARE(StrayFiles(dir.path()), QStringList());
        if (effect != Refused) QCOMPARE(run.memory, ReadBytes(lnk));
    }

  private:
    StraceRunner strace_;
};

QTEST_GUILESS_MAIN(TestRankingReadFaults)
#include "test_ranking_read_faults.moc"
