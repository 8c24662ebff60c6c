// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "support/FakeClock.h"
#include "support/FakeDialogs.h"
#include "support/ParChecks.h"
#include "support/SessionRig.h"
#include "support/WindowElements.h"

#ifndef Q_MOC_RUN
#include "model/ClockRules.h"
#include "model/GameState.h"
#include "model/RandomSource.h"
#include "model/TownPar.h"
#include "model/WorldGeneration.h"
#include "screens/GameSession.h"
#include "storage/RankingFile.h"
#include "storage/SavedGameFile.h"
#include "story/HelpTexts.h"
#include "support/AllScreens.h"
#include "support/WorldChecks.h"
#endif

namespace {

// Japanese text as an input method commits it.
void TypeWithInputMethod(QWidget* target, const QString& text) {
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(target, &event);
}

// Picks a place the way the player does: opens the list and clicks the item.
void PickPlace(QComboBox* places, const QString& place) {
    places->showPopup();
    QAbstractItemView* list = places->view();
    const QModelIndex item = list->model()->index(places->findText(place), 0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(item).center());
    if (list->isVisible()) places->hidePopup();
}

// Watches every top-level window that the program shows: the game must show one
// window, the same one from start to end, never two at once (boxes aside).
class WindowWatch final : public QObject {
  public:
    WindowWatch() { qApp->installEventFilter(this); }
    ~WindowWatch() override { qApp->removeEventFilter(this); }
    QSet<QWidget*> shown;
    int mostAtOnce = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            const Qt::WindowType type = widget->windowType();
            if ((type == Qt::Window || type == Qt::Dialog) && !widget->isModal()) {
                shown << widget;
                mostAtOnce = std::max(mostAtOnce, int(VisibleWindows().size()));
            }
        }
        return false;
    }
};

}  // namespace

class TestGameWindows : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void init();
    void cleanup();
    void enterRightAfterStartStartsANewGame();
    void theStoryLeadsToTheMainScreen();
    void typingIntoThePlaceListPicksNothing();
    void leavingTypedTextInThePlaceListMovesNothing_data();
    void leavingTypedTextInThePlaceListMovesNothing();
    void enterPressesTheFocusedButton();
    void screensAreBuiltWhenFirstNeeded();
    void aWholeGamePlayedThroughTheWindows();
    void aContinuedGameEndsWithItsPar();
    void aDoubleClickActsOnOneScreen_data();
    void aDoubleClickActsOnOneScreen();
    void theCloseBoxEndsTheGame();
    void theHourShowsAndFollowsTheClock();
    void howToPlayIsReachable_data();
    void howToPlayIsReachable();
    void quittingAsksAboutUnsavedTurns();
    void aPressAfterAPageChange_data();
    void aPressAfterAPageChange();
    void theCloseBoxAtTheMissionsEnd_data();
    void theCloseBoxAtTheMissionsEnd();
    void theCloseBoxWhileTheNameIsAsked();

  private:
    void startAndReachPlay();
    void walkTheStory();
    void searchWherePersonIs();
    void meet(int person);
    Formメイン画面& main() { return rig_.session->screens().main(); }

    SessionRig rig_;
};

void TestGameWindows::init() {
    rig_.reset(20261212);
    QVERIFY(rig_.folder->isValid());
    rig_.open();
}

void TestGameWindows::cleanup() {
    rig_.close();
}

void TestGameWindows::startAndReachPlay() {
    rig_.session->Start();
    Click(rig_.session->screens().title(), u"Commandはじめから"_qs);
    walkTheStory();
}

// Clicks and Enter, in turn, to the end of the opening.
void TestGameWindows::walkTheStory() {
    Formイベント画面& story = rig_.session->screens().story();
    while (rig_.session->state().StoryStep < PlayStep) {
        if (rig_.session->state().StoryStep % 2)
            Click(story, u"Imageイベント進め"_qs);
        else
            QTest::keyClick(&story, Qt::Key_Return);
    }
}

// The start button has the focus from the start, so Enter begins a new game.
void TestGameWindows::enterRightAfterStartStartsANewGame() {
    rig_.session->Start();
    Formタイトル画面& title = rig_.session->screens().title();
    QVERIFY(QTest::qWaitForWindowExposed(&title));
    // The window's focus, which the keyboard reaches once the desktop activates it.
    QWidget* focus = rig_.session->screens().window().focusWidget();
    QCOMPARE(focus, Element<QWidget>(title, u"Commandはじめから"_qs));
    QTest::keyClick(focus, Qt::Key_Return);
    Formイベント画面& story = rig_.session->screens().story();
    QVERIFY(story.isVisible());
    QVERIFY(!title.isVisible());
    QCOMPARE(rig_.session->state().StoryStep, 0);
    QCOMPARE(Element<PictureImage>(story, u"Imageイベント"_qs)->key(), u"オープニング1"_qs);
    QVERIFY(!Element<QLabel>(story, u"Label台詞"_qs)->text().isEmpty());
}

// Clicks and Enter walk the story; other keys do nothing; at step 45 the main
// screen opens in the story's place in the same window, with the greeting.
void TestGameWindows::theStoryLeadsToTheMainScreen() {
    rig_.session->Start();
    Click(rig_.session->screens().title(), u"Commandはじめから"_qs);
    Formイベント画面& story = rig_.session->screens().story();
    GameWindow& window = rig_.session->screens().window();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.move(137, 91);  // the player drags the window
    const QPoint dragged = window.pos();
    QCOMPARE(window.focusWidget(), &story);  // the story reads the keys
    QTest::keyClick(&story, Qt::Key_Space);
    QTest::keyClick(&story, Qt::Key_A);
    QCOMPARE(rig_.session->state().StoryStep, 0);
    // A held Enter repeats its key press: only the first one moves the story on.
    for (bool repeated : {false, true, true, true}) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, u"\r"_qs, repeated);
        QCoreApplication::sendEvent(window.focusWidget(), &press);
    }
    QCOMPARE(rig_.session->state().StoryStep, 1);
    walkTheStory();
    QCOMPARE(rig_.session->state().StoryStep, PlayStep);
    QVERIFY(main().isVisible());
    QVERIFY(!story.isVisible());
    QCOMPARE(window.page(), &main());
    QCOMPARE(window.pos(), dragged);
    QCOMPARE(main().client()->size(), QSize(ClientWidth, ClientHeight));
    QCOMPARE(window.size(), main().size());
    QCOMPARE(main().Label台詞->text(), u"雲猫「さてと・・・」"_qs);
    QCOMPARE(main().Label場所->text(), u"公園"_qs);
    QCOMPARE(main().Labelストック->text(), u"--"_qs);
    QCOMPARE(main().Labelターン->text(), u"0"_qs);
    QCOMPARE(main().Image場所->key(), u"公園昼"_qs);  // the fake clock shows noon
}

// Typing a place's first letter and Enter neither completes nor picks it.
void TestGameWindows::typingIntoThePlaceListPicksNothing() {
    startAndReachPlay();
    QComboBox* places = Element<QComboBox>(main(), u"Combo移動"_qs);
    places->setFocus();
    TypeWithInputMethod(places->lineEdit(), u"デ"_qs);
    QTest::keyClick(places, Qt::Key_Return);
    TypeWithInputMethod(places->lineEdit(), u"パート"_qs);
    QTest::keyClick(places, Qt::Key_Return);
    QCOMPARE(PlaceNames()[rig_.session->state().CurrentPlace], u"公園"_qs);
    QCOMPARE(rig_.session->state().TurnCount, 0);
    QCOMPARE(places->count(), PlaceCount);
    // The list stands where the cat is.
    const int park = *PlaceIndex(u"公園"_qs);
    QCOMPARE(places->currentIndex(), park);
    // Nor do the arrow and page keys on the closed list, nor the wheel.
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_PageUp})
        QTest::keyClick(places, key);
    QCOMPARE(rig_.session->state().TurnCount, 0);
    QCOMPARE(places->currentIndex(), park);
    QWheelEvent wheel(QPointF(10, 10), places->mapToGlobal(QPointF(10, 10)), {}, {0, -120},
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(places, &wheel);
    QCOMPARE(rig_.session->state().TurnCount, 0);
    QCOMPARE(places->currentIndex(), park);
    // A pick from the list does move the cat.
    PickPlace(places, u"カフェ"_qs);
    QCOMPARE(PlaceNames()[rig_.session->state().CurrentPlace], u"カフェ"_qs);
    QCOMPARE(rig_.session->state().TurnCount, 1);
    // From a place in the middle of the list, each key would have somewhere to go.
    for (Qt::Key key : {Qt::Key_Up, Qt::Key_PageUp, Qt::Key_Down, Qt::Key_PageDown}) {
        QTest::keyClick(places, key);
        QCOMPARE(PlaceNames()[rig_.session->state().CurrentPlace], u"カフェ"_qs);
        QCOMPARE(places->currentText(), u"カフェ"_qs);
    }
    QCOMPARE(rig_.session->state().TurnCount, 1);
}

void TestGameWindows::leavingTypedTextInThePlaceListMovesNothing_data() {
    QTest::addColumn<bool>("bySearch");
    QTest::newRow("Tab") << false;
    QTest::newRow("click on サーチ") << true;
}

// A place name typed into the list's field stays mere text when the player
// leaves the field, by Tab or by clicking サーチ (which searches the park, and
// does only that); picks from the open list, by keys or by mouse, still move.
void TestGameWindows::leavingTypedTextInThePlaceListMovesNothing() {
    QFETCH(bool, bySearch);
    startAndReachPlay();
    main().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main()));
    if (QApplication::activeWindow() != main().window())
        QSKIP("this display gives no window the keyboard (a compositor without a seat)");
    GameState& state = rig_.session->state();
    QComboBox* places = Element<QComboBox>(main(), u"Combo移動"_qs);

    places->setFocus(Qt::OtherFocusReason);
    QVERIFY(places->hasFocus());
    TypeWithInputMethod(places->lineEdit(), u"コンビニ"_qs);
    const PersonId inThePark = state.PlaceSchedule[0][CurrentSlot(rig_.clock)];
    if (bySearch)
        Click(main(), u"Commandサーチ"_qs);
    else
        QTest::keyClick(places, Qt::Key_Tab);
    QVERIFY(!places->hasFocus());
    QCOMPARE(PlaceNames()[state.CurrentPlace], u"公園"_qs);
    QCOMPARE(places->currentIndex(), int(*PlaceIndex(u"公園"_qs)));
    QCOMPARE(state.TurnCount, bySearch ? 1 : 0);
    if (bySearch && inThePark) {
        QCOMPARE(state.FacingPerson, inThePark);
        Click(rig_.session->screens().averaging(), u"Command戻る"_qs);
    }

    main().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main()));
    places->setFocus(Qt::OtherFocusReason);
    places->showPopup();
    QAbstractItemView* list = places->view();
    list->setCurrentIndex(list->model()->index(places->findText(u"デパート"_qs), 0));
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(PlaceNames()[state.CurrentPlace], u"デパート"_qs);
    PickPlace(places, u"コンビニ"_qs);
    QCOMPARE(PlaceNames()[state.CurrentPlace], u"コンビニ"_qs);
    QCOMPARE(state.TurnCount, bySearch ? 3 : 2);
}

// Enter on the main screen's focused button presses it, as Space does.
void TestGameWindows::enterPressesTheFocusedButton() {
    startAndReachPlay();
    QPushButton* search = Element<QPushButton>(main(), u"Commandサーチ"_qs);
    search->setFocus();
    const int before = rig_.session->state().TurnCount;
    QTest::keyClick(search, Qt::Key_Return);
    QCOMPARE(rig_.session->state().TurnCount, before + 1);
}

// Only the title is built at start; a player who acts before the game had an idle
// turn to build the others ahead finds each built when the game first shows it,
// answering the player's clicks from then on.
void TestGameWindows::screensAreBuiltWhenFirstNeeded() {
    const auto built = [this] {
        QStringList names;
        for (QWidget* screen : rig_.session->screens().all()) names << screen->objectName();
        return names;
    };
    const auto visible = [this] { return rig_.session->screens().visibleScreen()->objectName(); };
    rig_.session->Start();
    QStringList expected{u"Formタイトル画面"_qs};
    QCOMPARE(built(), expected);

    startAndReachPlay();
    expected << u"Formイベント画面"_qs << u"Formメイン画面"_qs;
    QCOMPARE(built(), expected);
    Click(main(), u"Command情報を見る"_qs);  // nobody met yet: a line, no screen
    QCOMPARE(built(), expected);

    // The first appointment of the schedule, at its hour.
    searchWherePersonIs();
    expected << u"Form平均化画面"_qs;
    QCOMPARE(built(), expected);
    QCOMPARE(visible(), u"Form平均化画面"_qs);
    Click(*rig_.session->screens().visibleScreen(), u"Command戻る"_qs);
    QCOMPARE(visible(), u"Formメイン画面"_qs);

    Click(main(), u"Command情報を見る"_qs);
    expected << u"Form情報画面"_qs;
    QCOMPARE(built(), expected);
    QCOMPARE(visible(), u"Form情報画面"_qs);
    Click(*rig_.session->screens().visibleScreen(), u"Command戻る"_qs);
    QCOMPARE(visible(), u"Formメイン画面"_qs);
}

// A whole game through the windows alone, from "はじめから" to the last step of
// the ending: the cat meets people by the fake clock's slots, stocks and
// averages the highest and lowest value of each trait until all are 50, saves
// once on the way, and enters the ranking. A click on the end mark brings back
// the title with the result and the ranking, where a second game begins afresh,
// its opening skipped. All of it in one window.
void TestGameWindows::aWholeGamePlayedThroughTheWindows() {
    WindowWatch watch;
    startAndReachPlay();
    GameState& state = rig_.session->state();
    const Persons atStart = state.PersonTable;
    int averagings = 0;
    Form平均化画面& averaging = rig_.session->screens().averaging();
    QComboBox* places = Element<QComboBox>(main(), u"Combo移動"_qs);

    // Where and when each person can be met: their first appointment.
    auto meet = [&](int person) {
        for (int place = 0; place < PlaceCount; ++place)
            for (int slot = 0; slot < SlotCount; ++slot)
                if (state.PlaceSchedule[place][slot] == person) {
                    rig_.clock.hourValue = 3 * slot + 1;
                    if (state.CurrentPlace != place) PickPlace(places, PlaceNames()[place]);
                    Click(main(), u"Commandサーチ"_qs);
                    QVERIFY(averaging.isVisible());
                    QCOMPARE(state.FacingPerson, PersonId(person));
                    return;
                }
        QFAIL("a person without an appointment");
    };
    auto value = [&](int person, int trait) { return state.PersonTable[person].traits[trait]; };

    bool saved = false;
    for (int trait = 0; trait < TraitCount; ++trait) {
        for (;;) {
            int high = 0, low = 0;
            for (int p = 1; p < PersonCount; ++p) {
                if (value(p, trait) > value(high, trait)) high = p;
                if (value(p, trait) < value(low, trait)) low = p;
            }
            if (value(high, trait) == value(low, trait)) break;
            if (state.StockedPerson != high) {
                meet(high);
                Click(averaging, u"Commandストック"_qs);
                Click(averaging, u"Command戻る"_qs);
            }
            meet(low);
            Click(averaging, u"Command1(%1)"_qs.arg(trait));
            ++averagings;
            QCOMPARE(averaging.Label目の前[trait]->text(), QString::number(value(low, trait)));
            if (state.PersonsLeft == 0) break;
            Click(averaging, u"Command戻る"_qs);
            if (!saved) {
                main().deki->trigger();
                QCOMPARE(rig_.dialogs.messages.last(), u"ゲームのデータを記録しました"_qs);
                saved = true;
            }
        }
        if (state.PersonsLeft == 0) break;
    }
    QCOMPARE(state.PersonsLeft, 0);
    QCOMPARE(state.ItemsLeft, 0);
    const int turns = state.TurnCount;

    // Clicks queued while the completion waits are dropped, not run inside it.
    QCoreApplication::postEvent(
        main().Commandサーチ,
        new QMouseEvent(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                        Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(
        main().Commandサーチ,
        new QMouseEvent(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier));
    QMetaObject::invokeMethod(main().desyo, &QAction::trigger, Qt::QueuedConnection);
    // (The close box is remembered instead: theCloseBoxAtTheMissionsEnd.)
    GameWindow& window = rig_.session->screens().window();
    rig_.dialogs.answers = {true};
    rig_.dialogs.promptAnswers = {u"雲猫"_qs};
    Click(averaging, u"Command戻る"_qs);

    QCOMPARE(state.TurnCount, turns);
    QVERIFY(rig_.dialogs.questions.isEmpty());  // the queued erase never asked
    QCOMPARE(rig_.dialogs.prompts.size(), 1);
    QCOMPARE(state.StoryStep, EndingStep);
    Formイベント画面& story = rig_.session->screens().story();
    QVERIFY(story.isVisible());
    QVERIFY(!main().isVisible());
    QVERIFY(window.isVisible());
    QCOMPARE(story.Label台詞->text(), u"数日後・・・。"_qs);
    while (state.StoryStep < FinalStep - 1) Click(story, u"Imageイベント進め"_qs);
    QVERIFY(story.isVisible());
    QTest::keyClick(&story, Qt::Key_Return);
    QCOMPARE(state.StoryStep, FinalStep);
    Formタイトル画面& title = rig_.session->screens().title();
    QVERIFY(title.isVisible());
    QCOMPARE(window.page(), &title);
    QLabel* ranking = Element<QLabel>(title, u"Labelランキング"_qs);
    QVERIFY(ranking->isVisible());
    QVERIFY(title.client()->rect().contains(ranking->geometry()));
    // The par, counted in idle turns since play began, and the averagings played.
    BlockCosts costs;
    const int par = SolveTown(atStart, costs).moves();
    QTRY_VERIFY2(ranking->text().startsWith(u"今回の記録:%1ターン（この町の最少の平均化：%2回）\r\n"
                                            u"今回の平均化:%3回\r\n１位:雲猫:%1ターン"_qs.arg(turns)
                                                .arg(par)
                                                .arg(averagings)),
                 qPrintable(ranking->text()));
    QVERIFY(title.client()->rect().contains(ranking->geometry()));
    QCOMPARE(window.focusWidget(), ranking);
    QTest::keyClick(ranking, Qt::Key_Return);  // one Enter too many starts nothing
    QVERIFY(title.isVisible());

    QFile file(DataFiles(QDir(rig_.folder->path())).rankingPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const auto record = ReadRankingFile(file.readAll());
    QVERIFY(record);
    QCOMPARE(record->table[0].name, u"雲猫"_qs);
    QCOMPARE(record->table[0].turns, turns);
    QCOMPARE(record->savedGameFlag, true);

    // The second game: the opening skipped (Ctrl held) up to the hand-over, then play
    // as new, with what the last game left nowhere to be seen.
    QTest::keyClick(ranking, Qt::Key_Tab);
    QCOMPARE(window.focusWidget(), Element<QWidget>(title, u"Commandはじめから"_qs));
    QTest::keyClick(window.focusWidget(), Qt::Key_Return);
    QVERIFY(story.isVisible());
    QCOMPARE(state.StoryStep, 0);
    QCOMPARE(story.Imageイベント->key(), u"オープニング1"_qs);
    QTest::keyPress(&story, Qt::Key_Control);
    QTimer* skip = Element<QTimer>(story, u"Timerスキップ"_qs);
    while (skip->isActive()) {
        QTimerEvent firing(skip->timerId());
        QCoreApplication::sendEvent(skip, &firing);
    }
    QTest::keyRelease(&story, Qt::Key_Control);
    QCOMPARE(state.StoryStep, PlayStep - 1);
    QTest::keyClick(&story, Qt::Key_Return);
    QVERIFY(main().isVisible());
    QCOMPARE(state.TurnCount, 0);
    QCOMPARE(main().Labelターン->text(), u"0"_qs);
    QCOMPARE(main().Labelストック->text(), u"--"_qs);
    QCOMPARE(main().Label場所->text(), u"公園"_qs);
    QCOMPARE(main().Label残り修正人数->text(), QString::number(state.PersonsLeft));
    QVERIFY(state.PersonsLeft > 0);
    QCOMPARE(main().Label台詞->text(), u"雲猫「さてと・・・」"_qs);
    Click(main(), u"Command情報を見る"_qs);  // nobody met in this game yet
    QVERIFY(main().isVisible());
    searchWherePersonIs();
    QVERIFY(averaging.isVisible());
    QCOMPARE(averaging.Labelストック名前->text(), u"ストックなし"_qs);
    QCOMPARE(state.MetList.count(), 1);

    QCOMPARE(watch.shown, QSet<QWidget*>{&window});
    QCOMPARE(watch.mostAtOnce, 1);
}

// Finds the person at their first appointment: the clock set to its slot,
// the place picked, a search; the averaging screen then shows the person.
void TestGameWindows::meet(int person) {
    GameState& state = rig_.session->state();
    for (int place = 0; place < PlaceCount; ++place)
        for (int slot = 0; slot < SlotCount; ++slot)
            if (state.PlaceSchedule[place][slot] == person) {
                rig_.clock.hourValue = 3 * slot + 1;
                if (state.CurrentPlace != place)
                    PickPlace(Element<QComboBox>(main(), u"Combo移動"_qs), PlaceNames()[place]);
                Click(main(), u"Commandサーチ"_qs);
                QVERIFY(rig_.session->screens().averaging().isVisible());
                QCOMPARE(state.FacingPerson, PersonId(person));
                return;
            }
    QFAIL("a person without an appointment");
}

// A saved game five averagings from its end (46, 41 and 63 in 哲学度, 28 and
// 72 in 感性度, everything else at 50), continued: the solver's own sequence,
// played through the screens' buttons, finishes it, and after the ending the
// title gives the par counted from where the game was continued, on the screen
// and in the name a screen reader reads as the keyboard lands on the result.
void TestGameWindows::aContinuedGameEndsWithItsPar() {
    const DataFiles files{QDir(rig_.folder->path())};
    {
        GameState game;
        SeededRandom random(39);
        ResetForNewGame(game, random);
        GeneratePeople(game, random);
        game.StoryStep = PlayStep;
        game.TurnCount = 120;
        game.RankingTable = DefaultRanking();
        MakeNearlyFinished(game);
        QCOMPARE(SaveGame(game, files).result, WriteOutcome::Result::Written);
    }
    rig_.session->Start();
    Click(rig_.session->screens().title(), u"Commandつづきから"_qs);
    QVERIFY(main().isVisible());
    GameState& state = rig_.session->state();
    BlockCosts costs;
    const TownPar par = SolveTown(state.PersonTable, costs);
    QVERIFY(par.exact());
    QCOMPARE(par.moves(), 5);

    Form平均化画面& averaging = rig_.session->screens().averaging();
    rig_.dialogs.promptAnswers = {u"雲猫"_qs};
    for (int trait = 0; trait < TraitCount; ++trait)
        for (const AveragingMove& move : par.traits[trait].sequence) {
            if (state.StockedPerson != move.stock) {
                meet(move.stock);
                Click(averaging, u"Commandストック"_qs);
                Click(averaging, u"Command戻る"_qs);
            }
            meet(move.front);
            Click(averaging, u"Command1(%1)"_qs.arg(trait));
            Click(averaging, u"Command戻る"_qs);
        }
    QCOMPARE(state.ItemsLeft, 0);
    QCOMPARE(state.StoryStep, EndingStep);
    Formイベント画面& story = rig_.session->screens().story();
    while (state.StoryStep < FinalStep) Click(story, u"Imageイベント進め"_qs);

    Formタイトル画面& title = rig_.session->screens().title();
    QVERIFY(title.isVisible());
    QLabel* ranking = Element<QLabel>(title, u"Labelランキング"_qs);
    const QString result =
        u"今回の記録:%1ターン（つづきからの最少の平均化：5回）"_qs.arg(state.TurnCount);
    // Nothing is said of the averagings of the runs before this one.
    QTRY_VERIFY2(ranking->text().startsWith(result + u"\r\n１位:雲猫:"_qs),
                 qPrintable(ranking->text()));
    QCOMPARE(rig_.session->screens().window().focusWidget(), ranking);
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(ranking);
    QVERIFY(read);
    QCOMPARE(read->text(QAccessible::Name), ranking->text());
    QVERIFY(title.client()->rect().contains(ranking->geometry()));
}

// Finds who the schedule puts somewhere, goes there at that hour and searches.
void TestGameWindows::searchWherePersonIs() {
    GameState& state = rig_.session->state();
    for (int slot = 0; slot < SlotCount; ++slot)
        for (int place = 0; place < PlaceCount; ++place)
            if (state.PlaceSchedule[place][slot]) {
                rig_.clock.hourValue = 3 * slot + 1;
                if (state.CurrentPlace != place)
                    PickPlace(Element<QComboBox>(main(), u"Combo移動"_qs), PlaceNames()[place]);
                Click(main(), u"Commandサーチ"_qs);
                return;
            }
}

void TestGameWindows::aDoubleClickActsOnOneScreen_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("opens");
    // The lower half of each button lies over the new screen's 戻る.
    QTest::newRow("サーチ") << u"Commandサーチ"_qs << u"Form平均化画面"_qs;
    QTest::newRow("情報を見る") << u"Command情報を見る"_qs << u"Form情報画面"_qs;
}

// A double-click on a button that changes the screen acts once: its second click,
// which lands on whatever the new screen has there, is dropped. A click after the
// double-click interval counts again.
void TestGameWindows::aDoubleClickActsOnOneScreen() {
    QFETCH(QString, button);
    QFETCH(QString, opens);
    startAndReachPlay();
    GameWindow& window = rig_.session->screens().window();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Somebody met, and somebody there at this hour; back on the main screen.
    searchWherePersonIs();
    Click(*window.page(), u"Command戻る"_qs);
    QCOMPARE(window.page(), &main());
    const int turnsBefore = rig_.session->state().TurnCount;
    // Where the button and the new screen's 戻る overlap in the window.
    QWidget* pressed = Element<QWidget>(main(), button);
    QWidget* newScreen = opens == u"Form平均化画面"
                             ? static_cast<QWidget*>(&rig_.session->screens().averaging())
                             : &rig_.session->screens().personal();
    QWidget* back = Element<QWidget>(*newScreen, u"Command戻る"_qs);
    const QRect overlap = QRect(pressed->mapTo(&window, QPoint()), pressed->size())
                              .intersected(QRect(back->mapTo(newScreen, QPoint()), back->size()));
    QVERIFY(!overlap.isEmpty());
    const QPoint spot = overlap.center();
    QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, spot);
    QCOMPARE(window.page(), newScreen);
    QCOMPARE(window.childAt(spot), back);  // what the second click met
    if (button == u"Commandサーチ") QCOMPARE(rig_.session->state().TurnCount, turnsBefore + 1);
    // A click of its own, later, does press 戻る.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, spot);
    QCOMPARE(window.page(), &main());
}

// The close box ends the game on every screen outside the mission's completion.
void TestGameWindows::theCloseBoxEndsTheGame() {
    startAndReachPlay();
    GameWindow& window = rig_.session->screens().window();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTimer::singleShot(0, [&window] { QVERIFY(window.close()); });
    // A loop that the close does not end is ended here, as a failure.
    QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!window.isVisible());
}

// The time of day and its slot stand over the place picture from the start of
// play; the main screen's timer shows the clock's new minute with no input, and
// a new slot in the cat's words.
void TestGameWindows::theHourShowsAndFollowsTheClock() {
    rig_.clock.hourValue = 14;
    rig_.clock.minuteValue = 5;
    startAndReachPlay();
    QLabel* hour = Element<QLabel>(main(), u"Label時刻"_qs);
    QCOMPARE(hour->text(), u"14:05（12～15時）"_qs);
    QVERIFY(hour->isVisibleTo(&main()));
    QVERIFY(Element<QWidget>(main(), u"Image場所"_qs)->geometry().contains(hour->geometry()));
    auto* timer = main().findChild<QTimer*>(u"Timer時刻"_qs);
    QVERIFY(timer && timer->isActive());

    rig_.clock.minuteValue = 6;
    QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
    QCOMPARE(hour->text(), u"14:06（12～15時）"_qs);
    QCOMPARE(main().Label台詞->text(), u"雲猫「さてと・・・」"_qs);
    rig_.clock.hourValue = 15;
    rig_.clock.minuteValue = 0;
    QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
    QCOMPARE(hour->text(), u"15:00（15～18時）"_qs);
    QCOMPARE(main().Label台詞->text(),
             u"雲猫「15時になったね。町の人たちも、居場所を変えたかもしれないな」"_qs);
}

void TestGameWindows::howToPlayIsReachable_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("the title's button") << u"title"_qs;
    QTest::newRow("F1 on the title") << u"F1 title"_qs;
    QTest::newRow("F1 in the story") << u"F1 story"_qs;
    QTest::newRow("the menu") << u"menu"_qs;
    QTest::newRow("F1 on the main screen") << u"F1 main"_qs;
}
// How to play opens over the title, the story and the main screen, by the title's
// button, the menu and F1; its pages turn round with 前へ and 次へ; 戻る brings
// back the screen it covered, with the keyboard where it was.
void TestGameWindows::howToPlayIsReachable() {
    QFETCH(QString, way);
    GameWindow& window = rig_.session->screens().window();
    rig_.session->Start();
    QWidget* over = &rig_.session->screens().title();
    if (way.endsWith(u"story")) {
        Click(rig_.session->screens().title(), u"Commandはじめから"_qs);
        over = &rig_.session->screens().story();
    } else if (way == u"menu" || way.endsWith(u"main")) {
        Click(rig_.session->screens().title(), u"Commandはじめから"_qs);
        walkTheStory();
        over = &main();
    }
    QCOMPARE(window.page(), over);
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // F1 is the window's key: it needs the window to have the keyboard.
    const bool keyboard = QApplication::activeWindow() == &window;
    if (!keyboard && way.startsWith(u"F1"))
        QSKIP("this display gives no window the keyboard (a compositor without a seat)");
    QWidget* focusBefore = window.focusWidget();
    const int stepBefore = rig_.session->state().StoryStep;

    if (way == u"title") {
        Click(rig_.session->screens().title(), u"Command遊び方"_qs);
        focusBefore = rig_.session->screens().title().Command遊び方;  // the click's focus
    }
    if (way == u"menu") main().asobi->trigger();
    if (way.startsWith(u"F1")) QTest::keyClick(window.focusWidget(), Qt::Key_F1);

    Form遊び方画面& help = rig_.session->screens().help();
    QCOMPARE(window.page(), &help);
    QVERIFY(!over->isVisible());
    const QString count = QString::number(HelpPageCount);
    QCOMPARE(help.Label見出し->text(), u"遊び方　1/%1　目的"_qs.arg(count));
    QVERIFY(help.Label本文->text().contains(u"ちょうど50"_qs));
    Click(help, u"Command次へ"_qs);
    QCOMPARE(help.Label見出し->text(), u"遊び方　2/%1　始め方"_qs.arg(count));
    Click(help, u"Command前へ"_qs);
    Click(help, u"Command前へ"_qs);
    const QString last = u"遊び方　%1/%1"_qs.arg(count);
    QVERIFY(help.Label見出し->text().startsWith(last));
    // F1 again leaves it where it is.
    if (keyboard) QTest::keyClick(window.focusWidget(), Qt::Key_F1);
    QVERIFY(help.Label見出し->text().startsWith(last));

    Click(help, u"Command戻る"_qs);
    QCOMPARE(window.page(), over);
    QCOMPARE(window.focusWidget(), focusBefore);
    QCOMPARE(rig_.session->state().StoryStep, stepBefore);
    if (!keyboard) return;
    // Escape closes it too, from its first page again.
    QTest::keyClick(window.focusWidget(), Qt::Key_F1);
    QCOMPARE(help.Label見出し->text(), u"遊び方　1/%1　目的"_qs.arg(count));
    QTest::keyClick(window.focusWidget(), Qt::Key_Escape);
    QCOMPARE(window.page(), over);
}

// With a turn played since the start, the menu's ゲームを終了する and the close box
// ask first, and いいえ keeps the game; saved, they end it without a word.
void TestGameWindows::quittingAsksAboutUnsavedTurns() {
    startAndReachPlay();
    GameWindow& window = rig_.session->screens().window();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    PickPlace(Element<QComboBox>(main(), u"Combo移動"_qs), u"コンビニ"_qs);
    QCOMPARE(rig_.session->state().TurnCount, 1);
    const QString question = u"記録していないターンがあります。記録せずにゲームを終了しますか？"_qs;

    main().gesyu->trigger();
    QVERIFY(!window.close());
    QCOMPARE(rig_.dialogs.questions, (QStringList{question, question}));
    QVERIFY(window.isVisible());

    main().deki->trigger();
    QCOMPARE(rig_.dialogs.messages.last(), u"ゲームのデータを記録しました"_qs);
    QVERIFY(window.close());
    QCOMPARE(rig_.dialogs.questions.size(), 2);
    QVERIFY(!window.isVisible());
}

void TestGameWindows::aPressAfterAPageChange_data() {
    QTest::addColumn<bool>("onTheSpot");
    QTest::newRow("on the spot: the rest of a double-click") << true;
    QTest::newRow("200 pixels away") << false;
}
// 300 ms after the click on サーチ that opened the averaging screen, a press on the
// same spot is the rest of a double-click and is dropped; a press on ストックする,
// about 200 pixels away, acts at once.
void TestGameWindows::aPressAfterAPageChange() {
    QFETCH(bool, onTheSpot);
    startAndReachPlay();
    GameWindow& window = rig_.session->screens().window();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    GameState& state = rig_.session->state();
    searchWherePersonIs();
    Click(*window.page(), u"Command戻る"_qs);
    QCOMPARE(window.page(), &main());

    // Presses and releases as the platform delivers them, at the given times.
    const auto send = [&window](QEvent::Type type, QPoint inWindow, quint64 time) {
        QWidget* target = window.childAt(inWindow);
        QVERIFY(target);
        const QPointF local = target->mapFrom(&window, QPointF(inWindow));
        QMouseEvent event(type, local, window.mapToGlobal(QPointF(inWindow)), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                          Qt::NoModifier);
        event.setTimestamp(time);
        QApplication::sendEvent(target, &event);
    };
    QWidget* search = main().Commandサーチ;
    const QPoint searchSpot = search->mapTo(&window, search->rect().center());
    const quint64 start = 1000000;
    send(QEvent::MouseButtonPress, searchSpot, start);
    send(QEvent::MouseButtonRelease, searchSpot, start + 60);
    Form平均化画面& averaging = rig_.session->screens().averaging();
    QCOMPARE(window.page(), &averaging);
    QCOMPARE(state.StockedPerson == state.FacingPerson, false);

    QWidget* stock = averaging.Commandストック;
    const QPoint spot = onTheSpot ? searchSpot : stock->mapTo(&window, stock->rect().center());
    if (!onTheSpot) QVERIFY((spot - searchSpot).manhattanLength() >= 200);
    const int turns = state.TurnCount;
    QWidget* under = window.childAt(spot);
    send(QEvent::MouseButtonPress, spot, start + 300);
    send(QEvent::MouseButtonRelease, spot, start + 360);
    if (onTheSpot) {
        // Whatever the averaging screen has there was not pressed.
        QCOMPARE(window.page(), &averaging);
        QCOMPARE(state.TurnCount, turns);
        QCOMPARE(under == averaging.Command戻る || under == averaging.client(), true);
    } else {
        QCOMPARE(state.StockedPerson, state.FacingPerson);
        QCOMPARE(state.TurnCount, turns + 1);
    }
}

void TestGameWindows::theCloseBoxAtTheMissionsEnd_data() {
    QTest::addColumn<bool>("early");
    QTest::newRow("at once after the last 戻る") << true;
    QTest::newRow("as the story appears") << false;
}
// The close box during the mission's end, early (its first paint) or late (held
// back by its last wait until the story shows), ends the game, and only after the
// ranking entry is stored.
void TestGameWindows::theCloseBoxAtTheMissionsEnd() {
    QFETCH(bool, early);
    startAndReachPlay();
    GameWindow& window = rig_.session->screens().window();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    GameState& state = rig_.session->state();
    searchWherePersonIs();
    QCOMPARE(window.page(), &rig_.session->screens().averaging());
    for (auto& person : state.PersonTable) person.traits.fill(BalancedValue);
    RecountFixesLeft(state);
    rig_.dialogs.promptAnswers = {u"たま"_qs};
    if (early) QMetaObject::invokeMethod(&window, &QWidget::close, Qt::QueuedConnection);
    Click(*window.page(), u"Command戻る"_qs);
    if (!early) {
        QCOMPARE(state.StoryStep, EndingStep);
        QVERIFY(window.isVisible());
        QVERIFY(window.close());
    }
    QVERIFY(!window.isVisible());
    QCOMPARE(rig_.dialogs.prompts.size(), 1);
    QVERIFY(rig_.dialogs.questions.isEmpty());
    QFile file(DataFiles(QDir(rig_.folder->path())).rankingPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const auto record = ReadRankingFile(file.readAll());
    QVERIFY(record);
    QCOMPARE(record->table[0].name, u"たま"_qs);
}

// The close box of the game's window while the real name prompt is open is heard
// (as the platform sends it), and the game ends once the name is stored.
void TestGameWindows::theCloseBoxWhileTheNameIsAsked() {
    rig_.session = std::make_unique<GameSession>(rig_.clock, *rig_.random, nullptr,
                                                 DataFiles(QDir(rig_.folder->path())));
    startAndReachPlay();
    GameWindow& window = rig_.session->screens().window();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    GameState& state = rig_.session->state();
    searchWherePersonIs();
    for (auto& person : state.PersonTable) person.traits.fill(BalancedValue);
    RecountFixesLeft(state);
    bool asked = false;
    std::function<void()> answer = [&] {
        QWidget* prompt = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == u"Prompt"_qs && w->isVisible()) prompt = w;
        if (!prompt) {
            QTimer::singleShot(10, answer);
            return;
        }
        asked = true;
        window.windowHandle()->close();
        QVERIFY(window.isVisible());
        prompt->findChild<QLineEdit*>(u"PromptEntry"_qs)->setText(u"たま"_qs);
        QTest::keyClick(prompt->findChild<QLineEdit*>(u"PromptEntry"_qs), Qt::Key_Return);
    };
    QTimer::singleShot(10, answer);
    Click(*window.page(), u"Command戻る"_qs);
    QVERIFY(asked);
    QTRY_VERIFY(!window.isVisible());
    QVERIFY(state.StoryStep < EndingStep);
    QFile file(DataFiles(QDir(rig_.folder->path())).rankingPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const auto record = ReadRankingFile(file.readAll());
    QVERIFY(record);
    QCOMPARE(record->table[0].name, u"たま"_qs);
}

QTEST_MAIN(TestGameWindows)
#include "test_game_windows.moc"
