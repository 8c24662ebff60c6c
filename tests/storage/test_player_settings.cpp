// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QTemporaryDir>
#include <QtTest>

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

}  // namespace

class TestPlayerSettings : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // What was saved is what the next start reads, in a folder made on the way.
    void savedSettingsReadBack() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("config/polomekia/settings.ini"));
        PlayerSettings first(path);
        first.setScale(1.5);
        first.markSeen(1);
        first.markSeen(33);
        first.markSeen(PlayerSettings::LastStep);
        QVERIFY(first.save());

        const PlayerSettings next(path);
        QCOMPARE(next.scale(), 1.5);
        QVERIFY(next.seen(1) && next.seen(33) && next.seen(PlayerSettings::LastStep));
        QVERIFY(!next.seen(2));
        QVERIFY(next.anySeen());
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

    // A write that cannot be made says so and leaves the file that was there.
    void failedWriteKeepsTheOldFile() {
        QTemporaryDir dir;
        // The config folder's parent is a file: no folder can be made.
        WriteFile(dir.filePath(QStringLiteral("blocked")), "x");
        PlayerSettings blocked(dir.filePath(QStringLiteral("blocked/polomekia/settings.ini")));
        blocked.setScale(2);
        QVERIFY(!blocked.save());
        QCOMPARE(ReadFile(dir.filePath(QStringLiteral("blocked"))), QByteArray("x"));

        // The file's place is taken by a folder: the folder stays, untouched.
        const QString taken = dir.filePath(QStringLiteral("taken.ini"));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("taken.ini")));
        PlayerSettings onFolder(taken);
        onFolder.markSeen(5);
        QVERIFY(!onFolder.save());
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
        QVERIFY(settings.save());  // in memory only: nothing to write
    }

    void defaultPathFollowsXdgConfigHome() {
        QTemporaryDir dir;
        qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
        QCOMPARE(PlayerSettings::DefaultPath(), dir.path() + u"/polomekia/settings.ini"_qs);
        qunsetenv("XDG_CONFIG_HOME");
    }
};

QTEST_GUILESS_MAIN(TestPlayerSettings)
#include "test_player_settings.moc"
