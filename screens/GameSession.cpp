// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/GameSession.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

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
    if (!flow_.StartUp()) return false;
    screens_.ShowTitle();
    // With a game to continue, つづきから may open the main screen next.
    screens_.BuildAheadAfterFirstFrame(QFileInfo::exists(savedGamePath_));
    return true;
}

void GameSession::connectTitle(Formタイトル画面& title) {
    QObject::connect(title.Timer1, &QTimer::timeout, [this] { flow_.AnimateTitle(); });
    QObject::connect(title.Commandはじめから, &QPushButton::clicked,
                     [this] { flow_.StartNewGame(); });
    QObject::connect(title.Commandつづきから, &QPushButton::clicked,
                     [this] { flow_.ContinueGame(); });
    QObject::connect(title.Command遊び方, &QPushButton::clicked, [this] { ShowHelp(); });
}

void GameSession::connectStory(Formイベント画面& story) {
    QObject::connect(story.Imageイベント進め, &ClickArea::clicked,
                     [this] { flow_.reading().Advance(); });
    // Enter moves the story on (a held Enter only once); Ctrl held, or Tab,
    // skips what was read; Page Up and Page Down look back. Other keys do nothing.
    story.onKeyPress = [this](QKeyEvent* event) {
        const bool repeated = event->isAutoRepeat();
        switch (event->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                if (!repeated) flow_.reading().Advance();
                break;
            case Qt::Key_Control:
                if (!repeated) flow_.reading().HoldSkip(true);
                break;
            case Qt::Key_Tab:
                if (!repeated) flow_.reading().ToggleSkip();
                break;
            case Qt::Key_PageUp:
                flow_.HistoryBack();
                break;
            case Qt::Key_PageDown:
                flow_.HistoryForward();
                break;
            default:
                break;
        }
    };
    story.onKeyRelease = [this](QKeyEvent* event) {
        if (event->key() == Qt::Key_Control && !event->isAutoRepeat())
            flow_.reading().HoldSkip(false);
    };
    story.onFocusOut = [this] { flow_.reading().HoldSkip(false); };
    story.onWheel = [this](int notches) { turnHistory(notches); };
    QObject::connect(story.Timerスキップ, &QTimer::timeout, [this] { flow_.reading().SkipStep(); });
}

void GameSession::turnHistory(int notches) {
    for (; notches > 0; --notches) flow_.HistoryBack();
    for (; notches < 0; ++notches) flow_.HistoryForward();
}

void GameSession::connectMain(Formメイン画面& main) {
    QComboBox* places = main.Combo移動;
    // Only a pick from the list moves the cat; typed text never picks. The list
    // holds the places in the town's order, so a row is a place index.
    QObject::connect(places, &QComboBox::activated,
                     [this](int index) { flow_.MoveToPlace(index); });
    QObject::connect(main.Commandサーチ, &QPushButton::clicked, [this] { flow_.SearchPlace(); });
    QObject::connect(main.Command情報を見る, &QPushButton::clicked,
                     [this] { flow_.OpenPersonalData(); });
    QObject::connect(main.Image独り言, &ClickArea::clicked, [this] { flow_.NextSaying(); });
    QObject::connect(main.rami, &QAction::triggered, [this] { flow_.ShowRanking(); });
    QObject::connect(main.rasyo, &QAction::triggered, [this] { flow_.ResetRanking(); });
    QObject::connect(main.deki, &QAction::triggered, [this] { flow_.SaveGame(); });
    QObject::connect(main.desyo, &QAction::triggered, [this] { flow_.EraseSavedGame(); });
    QObject::connect(main.gesyu, &QAction::triggered, [this] { flow_.QuitGame(); });
    QObject::connect(main.拡大, &QAction::triggered, [this] { ChangeScale(1); });
    QObject::connect(main.縮小, &QAction::triggered, [this] { ChangeScale(-1); });
    QObject::connect(main.標準の大きさ, &QAction::triggered, [this] { ChangeScale(0); });
    QObject::connect(main.asobi, &QAction::triggered, [this] { ShowHelp(); });
    QObject::connect(main.Timer時刻, &QTimer::timeout, [this] { flow_.ClockTick(); });
    // The last lines of the dialogue line, wherever the keyboard is on the screen.
    new QShortcut(
        QKeySequence(Qt::Key_PageUp), &main, [this] { flow_.HistoryBack(); },
        Qt::WidgetWithChildrenShortcut);
    new QShortcut(
        QKeySequence(Qt::Key_PageDown), &main, [this] { flow_.HistoryForward(); },
        Qt::WidgetWithChildrenShortcut);
    main.onWheel = [this](int notches) { turnHistory(notches); };
}

void GameSession::connectAveraging(Form平均化画面& averaging) {
    QObject::connect(averaging.Commandストック, &QPushButton::clicked,
                     [this] { flow_.StockFacingPerson(); });
    QObject::connect(averaging.Command解除, &QPushButton::clicked,
                     [this] { flow_.ReleaseStock(); });
    for (int k = 0; k < TraitCount; ++k)
        QObject::connect(averaging.Command1[k], &QPushButton::clicked,
                         [this, k] { flow_.AverageTraitButton(k); });
    QObject::connect(averaging.Command戻る, &QPushButton::clicked,
                     [this] { flow_.ReturnToMainScreen(); });
}

void GameSession::connectPersonalData(Form情報画面& personal) {
    QObject::connect(personal.Command次へ, &QPushButton::clicked, [this] { flow_.NextPerson(); });
    QObject::connect(personal.Command前へ, &QPushButton::clicked,
                     [this] { flow_.PreviousPerson(); });
    QObject::connect(personal.Command戻る, &QPushButton::clicked,
                     [this] { flow_.BackFromPersonalData(); });
}
