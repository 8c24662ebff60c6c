// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "screens/FirstFrame.h"

namespace {

struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

// The game as a player starts it from a terminal, in a folder of its own; it
// reports its first frame and ends (the benchmark's probe).
Run StartGame(const QStringList& arguments) {
    QTemporaryDir folder;
    QProcess game;
    game.setWorkingDirectory(folder.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"QT_QPA_PLATFORM"_qs, u"offscreen"_qs);
    env.insert(QString::fromLatin1(ExitAtFirstFrameVariable), u"1"_qs);
    env.remove(u"QT_SCALE_FACTOR"_qs);
    game.setProcessEnvironment(env);
    game.start(QStringLiteral(POLOMEKIA_GAME), arguments);
    if (!game.waitForFinished(20000)) game.kill();
    return {game.exitStatus() == QProcess::NormalExit ? game.exitCode() : -1,
            QString::fromUtf8(game.readAllStandardOutput()),
            QString::fromUtf8(game.readAllStandardError())};
}

// "800x600@2" from the probe's line, or empty when no frame was painted.
QString FirstFrameWindow(const QString& out) {
    static const QRegularExpression line(uR"(first-frame-window (\S+))"_qs);
    return line.match(out).captured(1);
}

}  // namespace

class TestCommandLine : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void helpListsTheOptions();
    void scaleSizesTheWholeGame_data();
    void scaleSizesTheWholeGame();
    void mistakesEndBeforeAnyWindow_data();
    void mistakesEndBeforeAnyWindow();
};

// --help lists every option of the game and opens no window.
void TestCommandLine::helpListsTheOptions() {
    const Run run = StartGame({u"--help"_qs});
    QCOMPARE(run.exitCode, 0);
    for (const char* option : {"--scale <factor>", "--help", "--version"})
        QVERIFY2(run.out.contains(QString::fromLatin1(option)), option);
    QVERIFY(run.out.contains(u"lnk.dat"_qs));
    QVERIFY(FirstFrameWindow(run.out).isEmpty());
}

void TestCommandLine::scaleSizesTheWholeGame_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("window");
    QTest::newRow("as the desktop says") << QStringList{} << u"400x300@1"_qs;
    QTest::newRow("--scale 2") << QStringList{u"--scale"_qs, u"2"_qs} << u"800x600@2"_qs;
    QTest::newRow("--scale=1.5") << QStringList{u"--scale=1.5"_qs} << u"600x450@1.5"_qs;
    QTest::newRow("with a toolkit option")
        << QStringList{u"-platform"_qs, u"offscreen"_qs, u"--scale"_qs, u"2"_qs} << u"800x600@2"_qs;
}

// --scale shows the title, 400 × 300 in the layout, at that many device pixels.
void TestCommandLine::scaleSizesTheWholeGame() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, window);
    const Run run = StartGame(arguments);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(FirstFrameWindow(run.out), window);
}

void TestCommandLine::mistakesEndBeforeAnyWindow_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("scale 0") << QStringList{u"--scale"_qs, u"0"_qs};
    QTest::newRow("scale 5") << QStringList{u"--scale"_qs, u"5"_qs};
    QTest::newRow("scale not a number") << QStringList{u"--scale"_qs, u"big"_qs};
    QTest::newRow("scale without value") << QStringList{u"--scale"_qs};
    QTest::newRow("unknown option") << QStringList{u"--fullscreen"_qs};
}

// A mistake on the command line is said on the terminal; no window opens.
void TestCommandLine::mistakesEndBeforeAnyWindow() {
    QFETCH(QStringList, arguments);
    const Run run = StartGame(arguments);
    QVERIFY(run.exitCode > 0);
    QVERIFY(run.err.startsWith(u"polomekia: "_qs));
    QVERIFY(FirstFrameWindow(run.out).isEmpty());
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
