// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QDateTime>

#include "app/CommandLine.h"
#include "app/Desktop.h"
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
    PresentToDesktop();
    // Qt's own texts (a text field's context menu) in Japanese where the translation
    // is installed; the game's boxes name their buttons themselves.
    InstallJapaneseTranslation(app);

    // Seeded from the clock once per run.
    SeededRandom random(static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()));
    SystemClock clock;

    // Closing the visible screen (the last visible window) ends the program.
    GameSession session(clock, random);
    ExitAtFirstFrameWhenAsked(session.screens().title());
    session.Start();
    return app.exec();
}
