// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QTemporaryDir>
#include <QtTest>

#include "app/CommandLine.h"
#include "app/LaunchFailure.h"
#include "story/Messages.h"
#include "support/FakeDialogs.h"

namespace {

// Builds an argv the way main receives it, with the arguments in the local 8-bit encoding, and
// returns what ReadCommandLine makes of it.
std::optional<LaunchOptions> Read(const QStringList& arguments) {
    // The program name comes first, as argv[0].
    QList<QByteArray> bytes{"polomekia"};
    for (const QString& argument : arguments) bytes << argument.toLocal8Bit();
    std::vector<char*> argv;
    // Each pointer reaches into a buffer held by bytes, which lives until ReadCommandLine has
    // returned.
    for (QByteArray& argument : bytes) argv.push_back(argument.data());
    // Whatever ReadCommandLine leaves here is not looked at; these tests read only the options it
    // returns.
    int exitCode = -1;
    return ReadCommandLine(int(argv.size()), argv.data(), exitCode);
}

}  // namespace

// The data folder the command line chooses, and what the player is told when it
// cannot be had: one box that names the folder and the reason; the program then
// ends. The player's other options still count beside it.
class TestLaunchFailure : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void folderFollowsTheCommandLine() {
        QTemporaryDir home;
        // This changes the environment of the whole test process, so it is unset again at the end
        // of the test.
        qputenv("XDG_DATA_HOME", home.path().toUtf8());
        const std::optional<LaunchOptions> plain = Read({u"--scale"_qs, u"2"_qs});
        QVERIFY(plain);
        QCOMPARE(ChosenDataFolder(*plain), home.path() + u"/polomekia"_qs);
        const std::optional<LaunchOptions> named = Read({u"--data-dir"_qs, u"saves"_qs});
        QVERIFY(named);
        // The named folder is taken as written, even relative, and the scale stays 0 when no
        // --scale is given.
        QCOMPARE(ChosenDataFolder(*named), u"saves"_qs);
        QCOMPARE(named->scale, 0.0);
        qunsetenv("XDG_DATA_HOME");
    }

    void failureIsShownInABox_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("folder");  // below the temporary folder
        QTest::addColumn<int>("result");
        using R = DataFolderCheck::Result;
        QTest::newRow("made") << QStringList() << u"share/polomekia"_qs << int(R::Ready);
        QTest::newRow("named, made")
            << QStringList{u"--data-dir"_qs} << u"saves"_qs << int(R::Ready);
        // The test makes "file" a plain file under the temporary folder, so no folder can be made
        // below it.
        QTest::newRow("a file in the way")
            << QStringList() << u"file/polomekia"_qs << int(R::NotMade);
        QTest::newRow("named, a file in the way")
            << QStringList{u"--data-dir"_qs} << u"file/saves"_qs << int(R::NotMade);
        // An empty folder column becomes an empty path in the test.
        QTest::newRow("no folder at all") << QStringList() << QString() << int(R::NoFolder);
    }
    void failureIsShownInABox() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, folder);
        QFETCH(int, result);
        QTemporaryDir root;
        QVERIFY(QFile(root.filePath(u"file"_qs)).open(QIODevice::WriteOnly));
        const QString path = folder.isEmpty() ? QString() : root.filePath(folder);
        // Only the --data-dir rows put the path on the command line; the others hand it to
        // DataFolderReady alone.
        if (!arguments.isEmpty()) arguments << path;
        const std::optional<LaunchOptions> options = Read(arguments);
        QVERIFY(options);
        FakeDialogs dialogs;
        const bool ready = DataFolderReady(*options, path, dialogs);
        QCOMPARE(ready, result == int(DataFolderCheck::Result::Ready));
        if (ready) {
            QVERIFY(dialogs.messages.isEmpty());
            QVERIFY(QFileInfo(path).isDir());
            return;
        }
        // A failed check is run again to learn its reason; the second argument is true only when
        // no --data-dir was given. For example, "a file in the way" gives NotMade, and the one box
        // must hold exactly that check's message.
        const DataFolderCheck check = PrepareDataFolder(path, arguments.isEmpty());
        QCOMPARE(int(check.result), result);
        QCOMPARE(dialogs.messages, QStringList{DataFolderMessage(path, check)});
    }

    // The box says what happened, then what the player can do, and names the
    // folder and the reason.
    void messagesSayWhatAndWhy() {
        using R = DataFolderCheck::Result;
        const QString made =
            DataFolderMessage(u"/x/polomekia"_qs, {R::NotMade, u"Read-only file system"_qs});
        QVERIFY(made.contains(u"/x/polomekia"_qs));
        QVERIFY(made.contains(u"Read-only file system"_qs));
        const QString unknown = DataFolderMessage(QString(), {R::NoFolder, QString()});
        QVERIFY(unknown.contains(u"HOME"_qs) && unknown.contains(u"--data-dir"_qs));
        const QString owned = DataFolderMessage(u"/x/polomekia"_qs, {R::NotOwned, QString()});
        const QString link = DataFolderMessage(u"/x/polomekia"_qs, {R::LinkNotOwned, QString()});
        // A folder and a link that another user owns must be told apart in the text.
        QVERIFY(owned != link);
        for (const QString& text : {made, unknown, owned, link}) QVERIFY(text.endsWith(u"。"_qs));
        for (const QString& text : {owned, link}) QVERIFY(text.contains(u"/x/polomekia"_qs));
        // A ready folder yields empty text, so there is nothing to show.
        QCOMPARE(DataFolderMessage(u"/x"_qs, {R::Ready, QString()}), QString());
    }
};

// Runs the slots under QCoreApplication, without a GUI application.
QTEST_GUILESS_MAIN(TestLaunchFailure)
#include "test_launch_failure.moc"
