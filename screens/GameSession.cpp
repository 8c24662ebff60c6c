// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/GameSession.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QShortcut>

#include "screens/WindowScale.h"
#include "storage/PlayerSettings.h"
#include "story/Messages.h"

GameSession::GameSession(Clock& clock, RandomSource& random, Dialogs* dialogs, DataFiles files,
                         PlayerSettings* settings)
    : screens_(),
      view_(screens_, clock),
      dialogs_(dialogs ? *dialogs : screens_.dialogs()),
      savedGamePath_(files.savedGamePath()),
      flow_(state_, view_, clock, random, dialogs_, std::move(files)) {
    if (settings) flow_.useSettings(*settings);
    // Each screen is connected when it is built, which for most is only when
    // the game first shows it.
    screens_.wireTitle([this](Formタイトル画面& title) { connectTitle(title); });
    screens_.wireStory([this](Formイベント画面& story) { connectStory(story); });
    screens_.wireMain([this](Formメイン画面& main) { connectMain(main); });
    screens_.wireAveraging([this](Form平均化画面& averaging) { connectAveraging(averaging); });
    screens_.wirePersonal([this](Form情報画面& personal) { connectPersonalData(personal); });
    // The close box asks the flow: unsaved turns are asked about, and the
    // mission's completion is never cut short of its ranking entry.
    screens_.window().setCloseGuard([this] { return flow_.MayCloseWindow(); });
    // The steps read so far are kept when the program ends, however far the story got.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, &screens_.window(),
                     [this] { flow_.reading().Save(); });
    // How to play from anywhere, but not in the middle of the mission's completion.
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), &screens_.window());
    help->setContext(Qt::WindowShortcut);
    QObject::connect(help, &QShortcut::activated, [this] { ShowHelp(); });
    // The scale keys work on every screen.
    const std::array<std::pair<QKeySequence, int>, 4> scaleKeys{{
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), 1},
        {QKeySequence(Qt::CTRL | Qt::Key_Equal), 1},
        {QKeySequence(Qt::CTRL | Qt::Key_Minus), -1},
        {QKeySequence(Qt::CTRL | Qt::Key_0), 0},
    }};
    for (const auto& [keys, direction] : scaleKeys) {
        auto* shortcut = new QShortcut(keys, &screens_.window());
        QObject::connect(shortcut, &QShortcut::activated,
                         [this, direction = direction] { ChangeScale(direction); });
    }
}

void GameSession::ShowHelp() {
    if (!flow_.completing()) screens_.ShowHelp();
}

void GameSession::ChangeScale(int direction) {
    PlayerSettings& settings = flow_.settings();
    // Told only what was stored: a scale not written stays as it was.
    const WriteOutcome stored = settings.chooseScale(StepScale(settings.scale(), direction));
    dialogs_.message(ScaleMessage(settings.scale(), stored));
}

GameSession::~GameSession() {
    flow_.reading().Save();
}

bool GameSession::Start() {
    if (!flow_.title().StartUp()) return false;
    screens_.ShowTitle();
    // With a game to continue, つづきから may open the main screen next.
    screens_.BuildAheadAfterFirstFrame(QFileInfo::exists(savedGamePath_));
    return true;
}
