// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <sys/stat.h>
#include <unistd.h>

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

// The game as a player starts it from a terminal, in a folder of its own and
// with a home of its own (the player's real one is never written to); it
// reports its first frame and ends (the benchmark's probe).
// Without a desktop, the environment has none of the variables that lead Qt
// to one, and the command line has to ask for a platform itself.
enum class Desktop { Offscreen, None };

// A home folder for the game: HOME, and the XDG folders below it unset.
QProcessEnvironment HomeIn(const QString& home) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"HOME"_qs, home);
    for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
        env.remove(QString::fromLatin1(name));
    return env;
}

// settings: what the player's settings file holds before the start (none when empty).
Run StartGame(const QStringList& arguments, Desktop desktop = Desktop::Offscreen,
              const QByteArray& settings = QByteArray()) {
    QTemporaryDir folder;
    if (!settings.isEmpty()) {
        QDir(folder.path()).mkpath(u".config/polomekia"_qs);
        QFile file(folder.filePath(u".config/polomekia/settings.ini"_qs));
        if (!file.open(QIODevice::WriteOnly) || file.write(settings) != settings.size()) return {};
    }
    QProcess game;
    game.setWorkingDirectory(folder.path());
    QProcessEnvironment env = HomeIn(folder.path());
    env.insert(u"QT_QPA_PLATFORM"_qs, u"offscreen"_qs);
    env.insert(QString::fromLatin1(ExitAtFirstFrameVariable), u"1"_qs);
    env.remove(u"QT_SCALE_FACTOR"_qs);
    if (desktop == Desktop::None)
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET"})
            env.remove(QString::fromLatin1(name));
    game.setProcessEnvironment(env);
    game.start(QStringLiteral(POLOMEKIA_GAME), arguments);
    if (!game.waitForFinished(20000)) game.kill();
    return {game.exitStatus() == QProcess::NormalExit ? game.exitCode() : -1,
            QString::fromUtf8(game.readAllStandardOutput()),
            QString::fromUtf8(game.readAllStandardError())};
}

// The game started with env, until it has painted its first frame (and ended),
// or until it has said on stderr why it cannot start (while its box waits for
// the player): it is then ended.
Run StartUntilFirstWord(const QStringList& arguments, QProcessEnvironment env) {
    QProcess game;
    env.insert(u"QT_QPA_PLATFORM"_qs, u"offscreen"_qs);
    env.insert(QString::fromLatin1(ExitAtFirstFrameVariable), u"1"_qs);
    env.remove(u"QT_SCALE_FACTOR"_qs);
    game.setProcessEnvironment(env);
    game.start(QStringLiteral(POLOMEKIA_GAME), arguments);
    QByteArray err;
    QElapsedTimer timer;
    timer.start();
    while (game.state() != QProcess::NotRunning && !err.contains("polomekia: ") &&
           timer.elapsed() < 20000) {
        game.waitForReadyRead(100);
        err += game.readAllStandardError();
    }
    const bool ended = game.state() == QProcess::NotRunning;
    if (!ended) {
        game.kill();
        game.waitForFinished();
    }
    QTest::qWait(100);  // the rest of the line
    err += game.readAllStandardError();
    return {ended && game.exitStatus() == QProcess::NormalExit ? game.exitCode() : -1,
            QString::fromUtf8(game.readAllStandardOutput()), QString::fromUtf8(err)};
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
    void theCommandLineScaleWinsOverTheKeptOne_data();
    void theCommandLineScaleWinsOverTheKeptOne();
    void mistakesEndBeforeAnyWindow_data();
    void mistakesEndBeforeAnyWindow();
    void withoutADesktopItSaysSo();
    void aPlatformAskedForNeedsNoDisplay_data();
    void aPlatformAskedForNeedsNoDisplay();
    void dataFolderIsMadeOrRefused_data();
    void dataFolderIsMadeOrRefused();
    void dataDirIsTheDataFolder();
};

// --help lists every option of the game, and only those that work, points a
// newcomer to F1 in the game and the README's "How to play", and opens no window.
void TestCommandLine::helpListsTheOptions() {
    for (const QString& asked : {u"--help"_qs, u"-h"_qs}) {
        const Run run = StartGame({asked});
        QCOMPARE(run.exitCode, 0);
        for (const char* option :
             {"--scale <factor>", "--data-dir <folder>", "--help", "--version"})
            QVERIFY2(run.out.contains(QString::fromLatin1(option)), option);
        QVERIFY(!run.out.contains(u"--help-all"_qs));
        QVERIFY(run.out.contains(u"lnk.dat"_qs));
        QVERIFY(run.out.contains(u"$XDG_DATA_HOME/polomekia"_qs));
        QVERIFY(run.out.contains(u"~/.local/share/polomekia"_qs));
        QVERIFY(run.out.contains(u"\"How to play\""_qs));
        QVERIFY(run.out.contains(u"F1"_qs));
        QVERIFY(FirstFrameWindow(run.out).isEmpty());
    }
    const Run version = StartGame({u"--version"_qs});
    QCOMPARE(version.exitCode, 0);
    QVERIFY(version.out.startsWith(u"polomekia "_qs));
}

void TestCommandLine::scaleSizesTheWholeGame_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("window");
    QTest::newRow("as the desktop says") << QStringList{} << u"400x300@1"_qs;
    QTest::newRow("--scale 2") << QStringList{u"--scale"_qs, u"2"_qs} << u"800x600@2"_qs;
    QTest::newRow("--scale=1.5") << QStringList{u"--scale=1.5"_qs} << u"600x450@1.5"_qs;
    QTest::newRow("--scale 1, the smallest")
        << QStringList{u"--scale"_qs, u"1"_qs} << u"400x300@1"_qs;
    QTest::newRow("--scale 4, the largest")
        << QStringList{u"--scale"_qs, u"4"_qs} << u"1600x1200@4"_qs;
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

void TestCommandLine::theCommandLineScaleWinsOverTheKeptOne_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QString>("window");
    QTest::newRow("kept 3, none given")
        << QStringList{} << QByteArray("scale=3\n") << u"1200x900@3"_qs;
    QTest::newRow("kept 3, --scale 2")
        << QStringList{u"--scale"_qs, u"2"_qs} << QByteArray("scale=3\n") << u"800x600@2"_qs;
    QTest::newRow("kept 1.5, --scale 1, the smallest")
        << QStringList{u"--scale=1"_qs} << QByteArray("scale=1.5\n") << u"400x300@1"_qs;
    QTest::newRow("kept as the desktop says, --scale 2")
        << QStringList{u"--scale"_qs, u"2"_qs} << QByteArray("scale=0\n") << u"800x600@2"_qs;
    QTest::newRow("kept scale unusable, none given")
        << QStringList{} << QByteArray("scale=9\n") << u"400x300@1"_qs;
}

// The scale the player chose in the game (kept in the settings file) is the
// start's, unless the command line gives one: that one wins, for this start only.
void TestCommandLine::theCommandLineScaleWinsOverTheKeptOne() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, settings);
    QFETCH(QString, window);
    const Run run = StartGame(arguments, Desktop::Offscreen, settings);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(FirstFrameWindow(run.out), window);
}

void TestCommandLine::mistakesEndBeforeAnyWindow_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("named");
    QTest::newRow("scale 0") << QStringList{u"--scale"_qs, u"0"_qs} << u"'0'"_qs;
    QTest::newRow("scale 5") << QStringList{u"--scale"_qs, u"5"_qs} << u"'5'"_qs;
    QTest::newRow("scale just below 1") << QStringList{u"--scale"_qs, u"0.99"_qs} << u"'0.99'"_qs;
    QTest::newRow("scale just above 4") << QStringList{u"--scale=4.01"_qs} << u"'4.01'"_qs;
    QTest::newRow("scale not a number") << QStringList{u"--scale"_qs, u"big"_qs} << u"'big'"_qs;
    QTest::newRow("scale without value") << QStringList{u"--scale"_qs} << u"'--scale'"_qs;
    QTest::newRow("unknown option") << QStringList{u"--fullscreen"_qs} << u"'--fullscreen'"_qs;
    QTest::newRow("unknown option=value")
        << QStringList{u"--fullscreen=yes"_qs} << u"unknown option '--fullscreen=yes'"_qs;
    QTest::newRow("help-all") << QStringList{u"--help-all"_qs} << u"'--help-all'"_qs;
    QTest::newRow("stray argument") << QStringList{u"bnt.dat"_qs} << u"'bnt.dat'"_qs;
    QTest::newRow("stray after a toolkit option")
        << QStringList{u"-platform"_qs, u"offscreen"_qs, u"2"_qs} << u"'2'"_qs;
}

// A mistake on the command line is a usage error, as command-line programs
// have it: the bad argument named on stderr, exit code 2, no window.
void TestCommandLine::mistakesEndBeforeAnyWindow() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, named);
    const Run run = StartGame(arguments);
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.startsWith(u"polomekia: "_qs), qPrintable(run.err));
    QVERIFY2(run.err.section(u'\n', 0, 0).contains(named), qPrintable(run.err));
    QVERIFY(FirstFrameWindow(run.out).isEmpty());
}

// Started where there is no desktop, the game says in one line what it needs
// and how the tests run without one, and ends with an error.
void TestCommandLine::withoutADesktopItSaysSo() {
    const Run run = StartGame({}, Desktop::None);
    QVERIFY2(run.exitCode > 0, qPrintable(run.err));
    QCOMPARE(run.err.count(u'\n'), 1);
    QVERIFY2(run.err.contains(u"graphical desktop (X11 or Wayland)"_qs), qPrintable(run.err));
    QVERIFY2(run.err.contains(u"QT_QPA_PLATFORM=offscreen scripts/test"_qs), qPrintable(run.err));
    QVERIFY(FirstFrameWindow(run.out).isEmpty());
}

void TestCommandLine::aPlatformAskedForNeedsNoDisplay_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("-platform offscreen") << QStringList{u"-platform"_qs, u"offscreen"_qs};
    QTest::newRow("--platform offscreen") << QStringList{u"--platform"_qs, u"offscreen"_qs};
}

// A platform asked for on the command line is used, display or not; and the
// help needs no desktop at all.
void TestCommandLine::aPlatformAskedForNeedsNoDisplay() {
    QFETCH(QStringList, arguments);
    const Run run = StartGame(arguments, Desktop::None);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(FirstFrameWindow(run.out), u"400x300@1"_qs);
    QCOMPARE(StartGame({u"--help"_qs}, Desktop::None).exitCode, 0);
}

void TestCommandLine::dataFolderIsMadeOrRefused_data() {
    QTest::addColumn<QString>("standing");  // at ~/.local/share/polomekia
    QTest::addColumn<QString>("said");      // on stderr; empty: the game starts
    QTest::newRow("nothing: made") << u"nothing"_qs << QString();
    QTest::newRow("the player's folder") << u"the player's folder"_qs << QString();
    QTest::newRow("another user's folder")
        << u"another user's folder"_qs << u"ほかのユーザーが作ったもの"_qs;
    QTest::newRow("another user's link")
        << u"another user's link"_qs << u"ほかのユーザーが置いたリンク"_qs;
    QTest::newRow("a file") << u"a file"_qs << u"作れなかった"_qs;
    QTest::newRow("no HOME") << u"no HOME"_qs << u"HOME も、絶対パスの XDG_DATA_HOME も"_qs;
}

// Started with nothing but its home, the game makes its data folder there,
// readable by the player alone, and starts; a folder or link in its place that
// another user made, or a file there, is refused: the game says so (on stderr
// as in its box) and ends without writing anything there.
void TestCommandLine::dataFolderIsMadeOrRefused() {
    QFETCH(QString, standing);
    QFETCH(QString, said);
    if (::geteuid() != 0 && standing.startsWith(u"another user"))
        QSKIP("only root can give a folder another owner here");
    QTemporaryDir home;
    const QString share = home.filePath(u".local/share"_qs);
    const QString folder = share + u"/polomekia"_qs;
    QVERIFY(QDir().mkpath(share));
    if (standing.endsWith(u"folder")) QVERIFY(QDir().mkpath(folder));
    if (standing == u"another user's link") {
        QVERIFY(QDir().mkpath(home.filePath(u"elsewhere"_qs)));
        QVERIFY(QFile::link(home.filePath(u"elsewhere"_qs), folder));
    }
    if (standing.startsWith(u"another user"))
        QVERIFY(::lchown(QFile::encodeName(folder).constData(), 65534, 65534) == 0);
    if (standing == u"a file") QVERIFY(QFile(folder).open(QIODevice::WriteOnly));
    QProcessEnvironment env = HomeIn(home.path());
    if (standing == u"no HOME") env.remove(u"HOME"_qs);

    const Run run = StartUntilFirstWord({}, env);
    if (said.isEmpty()) {
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(FirstFrameWindow(run.out), u"400x300@1"_qs);
        struct stat made {};
        QVERIFY(::stat(QFile::encodeName(folder).constData(), &made) == 0);
        QVERIFY(S_ISDIR(made.st_mode));
        if (standing == u"nothing") QCOMPARE(made.st_mode & 07777, mode_t(0700));
        return;
    }
    QVERIFY2(run.err.contains(said), qPrintable(run.err));
    QVERIFY(FirstFrameWindow(run.out).isEmpty());
    QCOMPARE(
        QDir(home.filePath(u"elsewhere"_qs)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
        QStringList());
    if (standing == u"another user's folder")
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

// --data-dir names the folder of the data files: a ranking found damaged there
// at start-up is moved aside there, and the default folder is not even made.
void TestCommandLine::dataDirIsTheDataFolder() {
    QTemporaryDir home;
    const QString saves = home.filePath(u"saves"_qs);
    QVERIFY(QDir().mkpath(saves));
    QFile damaged(saves + u"/lnk.dat"_qs);
    QVERIFY(damaged.open(QIODevice::WriteOnly) && damaged.write("\"x") == 2);
    damaged.close();
    QProcess game;
    QProcessEnvironment env = HomeIn(home.path());
    env.insert(u"QT_QPA_PLATFORM"_qs, u"offscreen"_qs);
    game.setProcessEnvironment(env);
    game.start(QStringLiteral(POLOMEKIA_GAME), {u"--data-dir"_qs, saves});
    QElapsedTimer timer;
    timer.start();
    while (!QFileInfo::exists(saves + u"/lnk.dat.damaged"_qs) && timer.elapsed() < 20000)
        QTest::qWait(50);
    game.kill();  // its box waits for the player
    game.waitForFinished();
    QVERIFY(QFileInfo::exists(saves + u"/lnk.dat.damaged"_qs));
    QVERIFY(!QFileInfo::exists(home.filePath(u".local/share/polomekia"_qs)));
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
