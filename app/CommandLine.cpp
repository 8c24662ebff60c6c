// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

namespace {

constexpr double SmallestScale = 1.0;
constexpr double LargestScale = 4.0;

}  // namespace

std::optional<LaunchOptions> ReadCommandLine(int argc, char* argv[], int& exitCode) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        u"ポロメキア: a story-and-puzzle game. It keeps its ranking (lnk.dat) and saved "
        u"game (bnt.dat) in the current working directory."_qs);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption scale(
        u"scale"_qs,
        u"Shows the whole game <factor> times larger, sharp: 2 makes each 400 × 300 "
        u"window 800 × 600. From 1 to 4, for example 1.5 or 2."_qs,
        u"factor"_qs);
    parser.addOption(scale);

    // The toolkit's own options (-platform, -style, ...) are single-dash words that
    // the application object takes later: they pass. An unknown "--word" is a mistake.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    bool mistake = !parser.parse(arguments) && parser.unknownOptionNames().isEmpty();
    for (const QString& name : parser.unknownOptionNames()) {
        const QString ours = u"--"_qs + name;
        for (const QString& argument : arguments)
            mistake = mistake || argument == ours || argument.startsWith(ours + u'=');
    }
    if (mistake) {
        std::fprintf(stderr, "polomekia: %s\nTry 'polomekia --help'.\n",
                     qPrintable(parser.errorText()));
        exitCode = 1;
        return std::nullopt;
    }
    if (parser.isSet(help) || parser.isSet(version)) {
        // Qt's own wording of help and version needs an application object; both
        // print and end the program.
        QCoreApplication explain(argc, argv);
        QCoreApplication::setApplicationName(u"polomekia"_qs);
        QCoreApplication::setApplicationVersion(QStringLiteral(POLOMEKIA_VERSION));
        if (parser.isSet(version)) parser.showVersion();
        parser.showHelp(0);
    }

    LaunchOptions options;
    if (parser.isSet(scale)) {
        bool number = false;
        const double factor = parser.value(scale).toDouble(&number);
        if (!number || factor < SmallestScale || factor > LargestScale) {
            std::fprintf(stderr, "polomekia: --scale takes a number from %g to %g, not \"%s\"\n",
                         SmallestScale, LargestScale, qPrintable(parser.value(scale)));
            exitCode = 2;
            return std::nullopt;
        }
        options.scale = factor;
    }
    return options;
}

void ApplyScale(const LaunchOptions& options) {
    if (options.scale > 0) qputenv("QT_SCALE_FACTOR", QByteArray::number(options.scale));
}
