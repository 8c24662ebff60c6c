// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QtTest>

#include "app/CommandLine.h"
#include "app/LaunchFailure.h"
#include "story/Messages.h"
#include "support/FakeDialogs.h"

// What the launcher hands over when it cannot give the game its data folder
// reaches the player as one box that names the folder and the system's reason;
// the program then ends. The player's own options still count beside it.
class TestLaunchFailure : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void handedOverFailureIsShown_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("shown");
        const QString notADirectory =
            u"mkdir: cannot create directory '/home/a/data': Not a directory"_qs;
        QTest::newRow("the folder cannot be made")
            << QStringList{u"--data-folder-failed"_qs,
                           u"/home/a/data/polomekia"_qs,
                           u"--data-folder-error"_qs,
                           notADirectory,
                           u"--scale"_qs,
                           u"2"_qs}
            << QStringList{DataFolderFailedMessage(u"/home/a/data/polomekia"_qs, notADirectory)};
        QTest::newRow("no HOME") << QStringList{u"--data-folder-failed="_qs,
                                                u"--data-folder-error"_qs, u"HOME is not set"_qs}
                                 << QStringList{
                                        DataFolderFailedMessage(QString(), u"HOME is not set"_qs)};
        QTest::newRow("nothing handed over")
            << QStringList{u"--scale"_qs, u"2"_qs} << QStringList();
    }
    void handedOverFailureIsShown() {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, shown);
        QList<QByteArray> bytes{"polomekia"};
        for (const QString& argument : arguments) bytes << argument.toLocal8Bit();
        std::vector<char*> argv;
        for (QByteArray& argument : bytes) argv.push_back(argument.data());
        int exitCode = -1;
        const std::optional<LaunchOptions> options =
            ReadCommandLine(int(argv.size()), argv.data(), exitCode);
        QVERIFY(options);
        FakeDialogs dialogs;
        QCOMPARE(ReportLaunchFailure(*options, dialogs), !shown.isEmpty());
        QCOMPARE(dialogs.messages, shown);
        if (arguments.contains(u"--scale"_qs)) QCOMPARE(options->scale, 2.0);
    }

    // The box says what happened, then what the player can do, and names the
    // folder and the reason as they were handed over.
    void messagesSayWhatAndWhy() {
        const QString made =
            DataFolderFailedMessage(u"/x/polomekia"_qs, u"Read-only file system"_qs);
        QVERIFY(made.contains(u"/x/polomekia"_qs));
        QVERIFY(made.contains(u"Read-only file system"_qs));
        const QString unknown = DataFolderFailedMessage(QString(), u"HOME is not set"_qs);
        QVERIFY(unknown.contains(u"HOME"_qs));
        for (const QString& text : {made, unknown}) QVERIFY(text.endsWith(u"。"_qs));
    }
};

QTEST_GUILESS_MAIN(TestLaunchFailure)
#include "test_launch_failure.moc"
