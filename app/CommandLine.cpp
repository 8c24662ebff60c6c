// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

#include "storage/PlayerSettings.h"

namespace {

// The accepted --scale range is taken from the player's settings, so the command line and the
// in-game choice share bounds; the check below accepts both ends.
constexpr double SmallestScale = PlayerSettings::MinScale;
constexpr double LargestScale = PlayerSettings::MaxScale;

// Options of Qt's application objects that take a value.
constexpr const char* ToolkitOptionsWithValue[] = {"platform",        "platformpluginpath",
                                                   "platformtheme",   "plugin",
                                                   "qwindowgeometry", "geometry",
                                                   "qwindowicon",     "icon",
                                                   "qwindowtitle",    "title",
                                                   "session",         "display",
                                                   "style",           "stylesheet"};

}  // namespace

std::optional<LaunchOptions> ReadCommandLine(int argc, char* argv[], int& exitCode) {
    // The parser works without an application object: it parses a copy of argv, lets unknown
    // single-dash words through, handles help and version, and then checks each value.
    QCommandLineParser parser;
    parser.setApplicationDescription(
        u"ポロメキア: a story-and-puzzle game. It keeps its ranking (lnk.dat) and saved "
        u"game (bnt.dat) in its data folder: $XDG_DATA_HOME/polomekia, that is "
        u"~/.local/share/polomekia when XDG_DATA_HOME is not set, made on the first start "
        u"and readable by you alone. A folder there that another user made, or a link "
        u"you did not make, is refused. Your settings (the scale, the story steps read) "
        u"are in $XDG_CONFIG_HOME/polomekia/settings.ini (~/.config/polomekia).\n"
        u"New to the game? Press F1 in the game (or 遊び方 on the title) for how to play, "
        u"in Japanese; the README's \"How to play\" says the same in English. The main "
        u"screen shows the time and its three-hour slot, which decide who is where. "
        u"Quitting asks first when turns were played since the game was last saved."_qs);
    // Not addHelpOption(): it also lists --help-all, which only Qt's own
    // process() answers.
    const QCommandLineOption help({u"h"_qs, u"help"_qs},
                                  u"Displays help on commandline options."_qs);
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption scale(
        u"scale"_qs,
        u"Shows the whole game <factor> times larger, sharp: 2 makes each 400 × 300 "
        u"window 800 × 600. From 1 to 4, for example 1.5 or 2."_qs,
        u"factor"_qs);
    parser.addOption(scale);
    const QCommandLineOption dataDir(
        u"data-dir"_qs,
        u"Keeps lnk.dat and bnt.dat in <folder> instead of the data folder, and makes it "
        u"if it is not there. For example, --data-dir . keeps them in the current "
        u"directory. Links that another user put there are not followed."_qs,
        u"folder"_qs);
    parser.addOption(dataDir);
    // The toolkit's own options (-platform offscreen, -style fusion, ...) are
    // single-dash words that the application object takes later: they pass, and
    // those that take a value are known here so that it is not a stray argument.
    for (const char* name : ToolkitOptionsWithValue) {
        // Hidden from help, so --help lists only the game's options; the value name makes the
        // parser take the next word, so "-style fusion" does not leave "fusion" behind as a
        // positional argument.
        QCommandLineOption toolkit(QString::fromLatin1(name), {}, u"value"_qs);
        toolkit.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(toolkit);
    }
    // Reads "-platform" as the long option "platform" rather than as the letters p, l, a...;
    // without this each toolkit word would split into unknown one-letter options. It also makes
    // "-scale 2" work like "--scale 2".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);

    // Returns std::nullopt, which becomes an empty optional at each return below; exitCode is how
    // main learns to end with UsageErrorExitCode.
    const auto usageError = [&exitCode](const QString& what) {
        std::fprintf(stderr, "polomekia: %s\nTry 'polomekia --help'.\n", qPrintable(what));
        exitCode = UsageErrorExitCode;
        return std::nullopt;
    };
    QStringList arguments;
    // argv[0] is kept because parse() takes the first entry as the program's name.
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    // parse() also fails when an option is unknown; a failure with unknown names is not reported
    // here but sorted out by the loop below.
    if (!parser.parse(arguments) && parser.unknownOptionNames().isEmpty())
        return usageError(parser.errorText());
    // An unknown "--word" is a mistake; an unknown "-word" is left to the toolkit.
    for (const QString& name : parser.unknownOptionNames()) {
        const QString ours = u"--"_qs + name;
        // mid(1) skips the program's path.
        for (const QString& argument : arguments.mid(1))
            if (argument == ours || argument.startsWith(ours + u'='))
                return usageError(u"unknown option '%1'"_qs.arg(argument));
    }
    // Any word that no option took is refused; this is why the toolkit options that take a value
    // are registered above.
    if (!parser.positionalArguments().isEmpty())
        return usageError(u"unexpected argument '%1'"_qs.arg(parser.positionalArguments().first()));
    if (parser.isSet(help) || parser.isSet(version)) {
        // Qt's own wording of help and version needs an application object; both
        // print and end the program.
        QCoreApplication explain(argc, argv);
        // Set on this temporary object before either show call reads them.
        QCoreApplication::setApplicationName(u"polomekia"_qs);
        QCoreApplication::setApplicationVersion(QStringLiteral(POLOMEKIA_VERSION));
        // When both are given, the version wins: showVersion ends the program, so showHelp is not
        // reached.
        if (parser.isSet(version)) parser.showVersion();
        parser.showHelp(0);
    }

    LaunchOptions options;
    if (parser.isSet(scale)) {
        bool number = false;
        const double factor = parser.value(scale).toDouble(&number);
        if (!number || factor < SmallestScale || factor > LargestScale)
            return usageError(
                u"--scale takes a number from %1 to %2, not '%3'"_qs.arg(SmallestScale)
                    .arg(LargestScale)
                    .arg(parser.value(scale)));
        // A scale given here is within the range; the default 0 stays when no --scale was given.
        options.scale = factor;
    }
    if (parser.isSet(dataDir)) {
        // Refuses "--data-dir=" with nothing after it, since an empty dataDir means the game's own
        // folder.
        if (parser.value(dataDir).isEmpty()) return usageError(u"--data-dir takes a folder"_qs);
        options.dataDir = parser.value(dataDir);
    }
    return options;
}

void ApplyScale(const LaunchOptions& options) {
    // Only a positive scale is exported, so the default 0 leaves QT_SCALE_FACTOR as the
    // environment had it; 1.5 is written as "1.5". This must run before the application object
    // exists.
    if (options.scale > 0) qputenv("QT_SCALE_FACTOR", QByteArray::number(options.scale));
}
