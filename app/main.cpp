#include <QApplication>
#include <QDateTime>

#include "app/CommandLine.h"
#include "model/Clock.h"
#include "model/RandomSource.h"
#include "screens/Elements.h"
#include "screens/FirstFrame.h"
#include "screens/GameSession.h"
#include "screens/Pictures.h"
#include "screens/Screens.h"

int main(int argc, char* argv[]) {
    int exitCode = 0;
    const std::optional<LaunchOptions> options = ReadCommandLine(argc, argv, exitCode);
    if (!options) return exitCode;
    ApplyScale(*options);

    QApplication app(argc, argv);
    QApplication::setApplicationName(u"ポロメキア"_qs);
    QApplication::setWindowIcon(Pictures::windowIcon());
    // The boxes' buttons speak Japanese like the rest of the game.
    InstallJapaneseTranslation(app);
    QApplication::setFont(GameFont());

    // Seeded from the clock once per run.
    SeededRandom random(static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()));
    SystemClock clock;

    // Closing the visible screen (the last visible window) ends the program.
    GameSession session(clock, random);
    ExitAtFirstFrameWhenAsked(session.screens().title());
    // Another copy of the game on this folder: it keeps the folder, this one ends.
    if (!session.Start()) return 1;
    return app.exec();
}
