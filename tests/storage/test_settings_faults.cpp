// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QtTest>

#include "StorageFixtures.h"
#include "StraceRunner.h"
#include "storage/PlayerSettings.h"

namespace {

// The settings file before a scale change, with a line of the player's own.
const QByteArray OldSettings = "scale=1.5\nseen-steps=1,2\nwindow=left\n";
// And after the storage helper chose its scale there.
const QByteArray NewSettings = "scale=2.5\nseen-steps=1,2\nwindow=left\n";

QString SettingsPath(const QString& dir) {
    return QDir(dir).filePath(SettingsFileName);
}

// Anything in the folder but the settings file: a temporary file left behind.
QStringList StraySettingsFiles(const QString& dir) {
    QStringList stray =
        QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    stray.removeAll(SettingsFileName);
    return stray;
}

QByteArray Memory(double scale) {
    return "scale=" + QByteArray::number(scale);
}

}  // namespace

// A scale change, as the scale keys make it, killed at any system call it makes on
// the settings folder or failing there, leaves the settings file either the old
// one or the new one, whole, and no temporary file past the next write; the box
// says what the file holds; and the file reaches the disk before the box says so.
class TestSettingsFaults : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() {
        if (!strace_.usable()) QSKIP(STRACE_UNUSABLE);
        ScratchDir dir;
        QVERIFY(WriteBytes(SettingsPath(dir.path()), OldSettings));
        calls_ = strace_.callsOn(u"scale"_qs, dir.path());
        QVERIFY(calls_.size() > 5);  // the write's own calls were seen
        QCOMPARE(ReadBytes(SettingsPath(dir.path())), NewSettings);
    }

    void killedAtEveryCall() {
        QSet<QByteArray> reached;
        for (const TracedCall& call : calls_) {
            ScratchDir dir;
            QVERIFY(WriteBytes(SettingsPath(dir.path()), OldSettings));
            const HelperRun run = strace_.run(
                u"scale"_qs, dir.path(),
                {u"-e"_qs, u"inject=%1:signal=SIGKILL:when=%2"_qs.arg(call.name).arg(call.nth)},
                true);
            QVERIFY2(run.killed, qPrintable(call.line));
            QCOMPARE(StraceRunner::Key(run.lastCall), StraceRunner::Key(call.line));
            const QByteArray now = ReadBytes(SettingsPath(dir.path()));
            QVERIFY2(now == OldSettings || now == NewSettings, qPrintable(call.line));
            reached.insert(now);
            // The next write leaves no temporary file behind, and keeps the player's line.
            PlayerSettings next(SettingsPath(dir.path()));
            QCOMPARE(next.chooseScale(3).result, WriteOutcome::Result::Written);
            QCOMPARE(StraySettingsFiles(dir.path()), QStringList());
            QVERIFY(ReadBytes(SettingsPath(dir.path())).contains("\nwindow=left\n"));
        }
        qInfo("settings: killed at each of %lld calls", static_cast<long long>(calls_.size()));
        QCOMPARE(reached, (QSet<QByteArray>{OldSettings, NewSettings}));
    }

    // Every call on the folder made to fail, with each error it can meet: the box
    // and the scale in memory say what the file holds (the old scale, or the new
    // one, "not confirmed" when the folder's sync failed), and nothing is left.
    void injectedErrorsAreToldTruly() {
        int injected = 0, untrue = 0;
        for (const TracedCall& call : calls_) {
            QStringList errors{u"EIO"_qs};
            if (call.name == u"write" || call.name.startsWith(u"open")) errors << u"ENOSPC"_qs;
            if (call.name == u"flock") errors = {u"ENOLCK"_qs, u"EAGAIN"_qs};
            for (const QString& error : errors) {
                ScratchDir dir;
                QVERIFY(WriteBytes(SettingsPath(dir.path()), OldSettings));
                const QString injection =
                    u"inject=%1:error=%2:when=%3"_qs.arg(call.name, error).arg(call.nth);
                const HelperRun run = strace_.run(u"scale"_qs, dir.path(), {u"-e"_qs, injection});
                QVERIFY2(!run.killed && !run.timedOut, qPrintable(injection));
                ++injected;
                const QByteArray now = ReadBytes(SettingsPath(dir.path()));
                const bool folderSync = call.name == u"fsync" && call.line.contains(u"<DIR>");
                QString expected;
                QByteArray memory;
                if (now == OldSettings) {
                    expected = ScaleMessage(1.5, WriteOutcome::Result::NotWritten);
                    memory = Memory(1.5);
                } else if (now == NewSettings) {
                    expected =
                        ScaleMessage(HelperScale, folderSync ? WriteOutcome::Result::Unconfirmed
                                                             : WriteOutcome::Result::Written);
                    memory = Memory(HelperScale);
                }
                const bool told = !expected.isEmpty() && run.messages == QStringList{expected} &&
                                  run.memory == memory && StraySettingsFiles(dir.path()).isEmpty();
                if (!told) {
                    ++untrue;
                    qWarning("%s %s: file %s, told %s", qPrintable(call.line),
                             qPrintable(injection), now.toHex().constData(),
                             qPrintable(run.messages.join(u" / ")));
                }
            }
        }
        qInfo("settings: %d injected errors, %d untrue", injected, untrue);
        QCOMPARE(untrue, 0);
    }

    // The new file is synced before it replaces the old one, and the folder after:
    // a power cut after the box cannot give the old file back.
    void syncedBeforeTheBox() {
        QStringList order;
        for (const TracedCall& call : calls_) {
            const QString what = call.line.contains(u"settings.ini.tmp-PID-") ? u"file"_qs
                                 : call.line.contains(u"<DIR>")               ? u"folder"_qs
                                                                              : QString();
            if ((call.name == u"fsync" || call.name == u"fdatasync" ||
                 call.name.startsWith(u"rename")) &&
                !what.isEmpty())
                order << call.name + u' ' + what;
        }
        QCOMPARE(order, (QStringList{u"fsync file"_qs, u"renameat file"_qs, u"fsync folder"_qs}));
    }

  private:
    StraceRunner strace_;
    QList<TracedCall> calls_;
};

QTEST_GUILESS_MAIN(TestSettingsFaults)
#include "test_settings_faults.moc"
