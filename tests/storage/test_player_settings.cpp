// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "StorageFixtures.h"
#include "storage/PlayerSettings.h"

namespace {

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList Entries(const QString& dir) {
    return QDir(dir).entryList(QDir::AllEntries | QDir::System | QDir::Hidden |
                               QDir::NoDotAndDotDot);
}

bool Own(const QString& path, uid_t owner) {
    return ::lchown(QFile::encodeName(path).constData(), owner, owner) == 0;
}

constexpr uid_t NobodyId = 65534;

// The storage helper's "steps" (storage_helper.cpp) as one copy of the game
// reading its story, run as runAs (a program and its arguments) when given.
class StepsCopy {
  public:
    StepsCopy(const QString& dir, int from, int to, const QStringList& runAs = {}) {
        const QStringList helper{QStringLiteral(STORAGE_HELPER), u"steps"_qs, dir,
                                 QString::number(from), QString::number(to)};
        const QStringList command = runAs + helper;
        process_.start(command[0], command.mid(1));
    }
    ~StepsCopy() {
        if (process_.state() == QProcess::NotRunning) return;
        process_.kill();
        process_.waitForFinished();
    }
    // The next line it prints.
    QString line() {
        while (!process_.canReadLine())
            if (!process_.waitForReadyRead(30000)) return u"(no answer)"_qs;
        return QString::fromUtf8(process_.readLine()).trimmed();
    }
    // Lets it mark its steps and write: how the write ended.
    QString save() {
        process_.write("go\n");
        return line();
    }

  private:
    QProcess process_;
};

QString Saved(WriteOutcome::Result result) {
    return u"saved %1"_qs.arg(int(result));
}

// The setpriv command that runs a program as nobody; empty when there is none.
QStringList AsNobody() {
    const QString setpriv = QStandardPaths::findExecutable(u"setpriv"_qs);
    if (setpriv.isEmpty()) return {};
    return {setpriv, u"--reuid=65534"_qs, u"--regid=65534"_qs, u"--clear-groups"_qs};
}

}  // namespace

class TestPlayerSettings : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // What was saved is what the next start reads, in a folder made on the way,
    // readable by the player alone.
    void savedSettingsReadBack() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("config/polomekia/settings.ini"));
        PlayerSettings first(path);
        first.setScale(1.5);
        first.markSeen(1);
        first.markSeen(33);
        first.markSeen(PlayerSettings::LastStep);
        QCOMPARE(first.save().result, WriteOutcome::Result::Written);

        const PlayerSettings next(path);
        QCOMPARE(next.scale(), 1.5);
        QVERIFY(next.seen(1) && next.seen(33) && next.seen(PlayerSettings::LastStep));
        QVERIFY(!next.seen(2));
        QVERIFY(next.anySeen());
        struct stat folder {};
        QVERIFY(::stat(QFile::encodeName(dir.filePath(u"config/polomekia"_qs)).constData(),
                       &folder) == 0);
        QCOMPARE(folder.st_mode & 0777, mode_t(0700));
    }

    // A missing file, and every kind of damage, give the defaults for what is damaged
    // and keep what still reads.
    void damagedFilesGiveDefaults_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QList<int>>("seen");
        QTest::newRow("empty") << QByteArray() << 0.0 << QList<int>{};
        QTest::newRow("binary") << QByteArray("\x00\xff\xfe=\x01\n", 6) << 0.0 << QList<int>{};
        QTest::newRow("scale too large")
            << QByteArray("scale=40\nseen-steps=3\n") << 0.0 << QList<int>{3};
        QTest::newRow("scale not a number")
            << QByteArray("scale=nan\nseen-steps=2,x,4\n") << 0.0 << QList<int>{2, 4};
        QTest::newRow("steps out of range")
            << QByteArray("scale=2\nseen-steps=-1,0,999,7\n") << 2.0 << QList<int>{7};
        QTest::newRow("cut mid-line") << QByteArray("scale=2\nseen-st") << 2.0 << QList<int>{};
        QTest::newRow("huge") << QByteArray(200000, 'a') << 0.0 << QList<int>{};
    }
    void damagedFilesGiveDefaults() {
        QFETCH(QByteArray, content);
        QFETCH(double, scale);
        QFETCH(QList<int>, seen);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("settings.ini"));
        WriteFile(path, content);
        const PlayerSettings settings(path);
        QCOMPARE(settings.scale(), scale);
        for (int step = 0; step <= PlayerSettings::LastStep + 1; ++step)
            QCOMPARE(settings.seen(step), seen.contains(step));
    }

    void missingFileOrFolderGivesDefaults() {
        QTemporaryDir dir;
        const PlayerSettings missing(dir.filePath(QStringLiteral("none/settings.ini")));
        QCOMPARE(missing.scale(), 0.0);
        QVERIFY(!missing.anySeen());
        // A folder where the file should be.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("settings.ini")));
        const PlayerSettings folder(dir.filePath(QStringLiteral("settings.ini")));
        QCOMPARE(folder.scale(), 0.0);
    }

    // A write that cannot be made says so and leaves the file that was there; a
    // scale chosen then stays as it was.
    void failedWriteKeepsTheOldFile() {
        QTemporaryDir dir;
        // The config folder's parent is a file: no folder can be made.
        WriteFile(dir.filePath(QStringLiteral("blocked")), "x");
        PlayerSettings blocked(dir.filePath(QStringLiteral("blocked/polomekia/settings.ini")));
        QCOMPARE(blocked.chooseScale(2).result, WriteOutcome::Result::NotWritten);
        QCOMPARE(blocked.scale(), 0.0);
        QCOMPARE(ReadFile(dir.filePath(QStringLiteral("blocked"))), QByteArray("x"));

        // The file's place is taken by a folder: the folder stays, untouched.
        const QString taken = dir.filePath(QStringLiteral("taken.ini"));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("taken.ini")));
        PlayerSettings onFolder(taken);
        onFolder.markSeen(5);
        QCOMPARE(onFolder.save().result, WriteOutcome::Result::NotWritten);
        QVERIFY(QFileInfo(taken).isDir());
    }

    // Only usable scales are taken; 0 gives the choice back to the desktop.
    void scaleStaysInRange() {
        PlayerSettings settings;
        settings.setScale(2.5);
        settings.setScale(0.5);
        settings.setScale(4.5);
        settings.setScale(std::numeric_limits<double>::infinity());
        QCOMPARE(settings.scale(), 2.5);
        settings.setScale(0);
        QCOMPARE(settings.scale(), 0.0);
        QCOMPARE(settings.save().result,
                 WriteOutcome::Result::Written);  // in memory only: nothing to write
    }

    void defaultPathFollowsXdgConfigHome() {
        QTemporaryDir dir;
        qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
        QCOMPARE(PlayerSettings::DefaultPath(), dir.path() + u"/polomekia/settings.ini"_qs);
        qunsetenv("XDG_CONFIG_HOME");
    }

    // A write keeps every line the game does not know (a later version's, or the
    // player's own) where it stood, and each of its own once, where it first
    // stood, with the value read (the last one given).
    void unknownLinesAreKept() {
        QTemporaryDir dir;
        const QString path = dir.filePath(SettingsFileName);
        WriteFile(path, "# mine\nwindow=left\nscale=2\nseen-steps=4\nsound = off\nscale=3");
        PlayerSettings settings(path);
        settings.markSeen(7);
        QCOMPARE(settings.save().result, WriteOutcome::Result::Written);
        QCOMPARE(ReadFile(path),
                 QByteArray("# mine\nwindow=left\nscale=3\nseen-steps=4,7\nsound = off\n"));
    }

    // Two copies of the game, each a process of its own, read their steps from one
    // settings file and write in turn: the file then holds every step either read,
    // and the scale chosen in the one is not taken back by the other.
    void twoCopiesKeepEachOthersSteps() {
        QTemporaryDir dir;
        const QString path = dir.filePath(SettingsFileName);
        WriteFile(path, "scale=1.5\nseen-steps=1\n");
        StepsCopy first(dir.path(), 2, 5);
        StepsCopy second(dir.path(), 6, 11);
        QCOMPARE(first.line(), u"loaded"_qs);
        QCOMPARE(second.line(), u"loaded"_qs);
        // Meanwhile a third copy chooses a scale.
        PlayerSettings third(path);
        QCOMPARE(third.chooseScale(3).result, WriteOutcome::Result::Written);
        QCOMPARE(first.save(), Saved(WriteOutcome::Result::Written));
        QCOMPARE(second.save(), Saved(WriteOutcome::Result::Written));
        const PlayerSettings now(path);
        for (int step = 1; step <= 11; ++step)
            QVERIFY2(now.seen(step), qPrintable(QString::number(step)));
        QVERIFY(!now.seen(12));
        QCOMPARE(now.scale(), 3.0);
    }

    // A settings file that cannot be read when the game writes is never replaced:
    // not after a start-up that could not read it either (it may hold the player's
    // steps), not when a FIFO or a device stands in its place (the write neither
    // waits for it nor replaces it), not when it is too large to be settings. One
    // that can be read again by then is merged as usual. The game runs as nobody,
    // for whom mode 000 means unreadable.
    void unreadableFileIsNeverReplaced_data() {
        QTest::addColumn<QString>("atStart");  // what stands there at start-up
        QTest::addColumn<QString>("atWrite");  // and when the steps are written
        QTest::addColumn<bool>("written");
        QTest::newRow("unreadable, then readable") << u"mode 000"_qs << u"file"_qs << true;
        QTest::newRow("unreadable throughout") << u"mode 000"_qs << u"mode 000"_qs << false;
        QTest::newRow("a FIFO throughout") << u"FIFO"_qs << u"FIFO"_qs << false;
        QTest::newRow("a FIFO put in its place") << u"file"_qs << u"FIFO"_qs << false;
        QTest::newRow("a device put in its place") << u"file"_qs << u"device"_qs << false;
        QTest::newRow("too large") << u"too large"_qs << u"too large"_qs << false;
    }
    void unreadableFileIsNeverReplaced() {
        QFETCH(QString, atStart);
        QFETCH(QString, atWrite);
        QFETCH(bool, written);
        const QStringList runAs = AsNobody();
        if (::geteuid() != 0 || runAs.isEmpty())
            QSKIP("needs root and setpriv, to run the game as another user");
        QTemporaryDir dir;
        QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0755) == 0);
        QVERIFY(Own(dir.path(), NobodyId));
        const QString path = dir.filePath(SettingsFileName);
        const QByteArray old = "scale=2\nseen-steps=1,2,3\nwindow=left\n";
        const auto lay = [&](const QString& what) {
            QFile::remove(path);
            const QByteArray encoded = QFile::encodeName(path);
            if (what == u"FIFO") QVERIFY(::mkfifo(encoded.constData(), 0644) == 0);
            if (what == u"device")  // the system's null device, made anew here
                QVERIFY(::mknod(encoded.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0);
            if (what == u"file" || what == u"mode 000") WriteFile(path, old);
            if (what == u"too large") WriteFile(path, old + QByteArray(70000, '#'));
            if (what == u"mode 000") QVERIFY(::chmod(encoded.constData(), 0) == 0);
            QVERIFY(Own(path, NobodyId));
        };
        lay(atStart);
        StepsCopy copy(dir.path(), 4, 5, runAs);
        QCOMPARE(copy.line(), u"loaded"_qs);  // a FIFO made it wait for no writer
        if (atWrite != atStart) lay(atWrite);
        if (QTest::currentTestFailed()) return;
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(copy.save(),
                 Saved(written ? WriteOutcome::Result::Written : WriteOutcome::Result::NotWritten));
        QVERIFY(timer.elapsed() < 10000);
        QCOMPARE(Entries(dir.path()), QStringList{SettingsFileName});
        if (written) {
            QCOMPARE(ReadFile(path), QByteArray("scale=2\nseen-steps=1,2,3,4,5\nwindow=left\n"));
            return;
        }
        QFileInfo now(path);
        QCOMPARE(now.isFile(),
                 atWrite == u"file" || atWrite.startsWith(u"mode") || atWrite == u"too large");
        if (atWrite == u"too large") QCOMPARE(ReadFile(path), old + QByteArray(70000, '#'));
        ::chmod(QFile::encodeName(path).constData(), 0644);
        if (atWrite == u"mode 000") QCOMPARE(ReadFile(path), old);
    }

    // A FIFO in the file's place at start-up is not waited for: the defaults.
    void fifoAtStartUpIsNotWaitedFor() {
        QTemporaryDir dir;
        const QString path = dir.filePath(SettingsFileName);
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        double scale = -1;
        QVERIFY(FinishesWithin(5000, path, [&] { scale = PlayerSettings(path).scale(); }));
        QCOMPARE(scale, 0.0);
    }
};

QTEST_GUILESS_MAIN(TestPlayerSettings)
#include "test_player_settings.moc"
