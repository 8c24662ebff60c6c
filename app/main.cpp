// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QDateTime>
#include <QDir>

#include "app/CommandLine.h"
#include "app/Desktop.h"
#include "app/DesktopReachable.h"
#include "app/LaunchFailure.h"
#include "model/Clock.h"
#include "model/RandomSource.h"
#include "screens/Elements.h"
#include "screens/FirstFrame.h"
#include "screens/FontFile.h"
#include "screens/GameSession.h"
#include "screens/Pictures.h"
#include "screens/ScreenDialogs.h"
#include "screens/Screens.h"
#include "storage/PlayerSettings.h"

int main(int argc, char* argv[]) {
    int exitCode = 0;
    const std::optional<LaunchOptions> options = ReadCommandLine(argc, argv, exitCode);
    if (!options) return exitCode;
    if (!DesktopReachable(argc, argv)) return NoDesktopExitCode;
    // The player's settings file; read before the window exists.
    PlayerSettings settings(PlayerSettings::DefaultPath());
    // The scale given on the command line, else the one the player chose in the game.
    LaunchOptions launch = *options;
    if (launch.scale <= 0) launch.scale = settings.scale();
    ApplyScale(launch);
    // Before Qt first asks for a font: the shipped font is the only one it finds.
    UseOnlyTheGameFont();

    QApplication app(argc, argv);
    PresentToDesktop();
    // Qt's own texts (a text field's context menu) in Japanese where the translation
    // is installed; the game's boxes name their buttons themselves.
    InstallJapaneseTranslation(app);
    // The folder of the data files, made on the first start; when it cannot be
    // had, only the reason is shown.
    const QString dataFolder = ChosenDataFolder(*options);
    ScreenDialogs launchDialogs;
    if (!DataFolderReady(*options, dataFolder, launchDialogs)) return LaunchFailureExitCode;

    // Seeded from the clock once per run.
    SeededRandom random(static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()));
    SystemClock clock;

    // Closing the game's window ends the program (after a question when turns are
    // unsaved; during the mission's completion, once the ranking entry is stored).
    GameSession session(clock, random, nullptr, DataFiles(QDir(dataFolder)), &settings);
    ExitAtFirstFrameWhenAsked(session.screens().window());
    // Another copy of the game on this folder: it keeps the folder, this one ends.
    if (!session.Start()) return 1;
    return app.exec();
}
