// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where each click, key, pick, menu choice and timer firing of the five screens
// goes: to which handler of the flow, connected as each screen is built.

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

#include "screens/GameSession.h"

void GameSession::connectTitle(Formタイトル画面& title) {
    QObject::connect(title.Timer1, &QTimer::timeout, [this] { flow_.title().AnimateTitle(); });
    QObject::connect(title.Commandはじめから, &QPushButton::clicked,
                     [this] { flow_.title().StartNewGame(); });
    QObject::connect(title.Commandつづきから, &QPushButton::clicked,
                     [this] { flow_.title().ContinueGame(); });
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
