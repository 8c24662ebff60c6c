// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the game does ahead, in idle turns once the title shows: the screens
// the player meets next are built and painted off the screen before they are
// asked for, without reading the clock, drawing a random number or changing a
// pixel of what the player sees, whether the player waits for it or not.
#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "model/Clock.h"
#include "model/ClockRules.h"
#include "model/GameState.h"
#include "model/RandomSource.h"
#include "screens/GameSession.h"
#include "screens/IdleWork.h"
#include "storage/PlayerSettings.h"
#include "storage/RankingFile.h"
#include "storage/SavedGameFile.h"
#include "support/FakeDialogs.h"

namespace {

constexpr std::uint64_t Seed = 20261212;

// A clock at a fixed time that counts how often it is read.
class CountingClock final : public Clock {
  public:
    int hourValue = 12;
    mutable int reads = 0;
    int hour() const override {
        ++reads;
        return hourValue;
    }
    int minute() const override {
        ++reads;
        return 0;
    }
    int second() const override {
        ++reads;
        return 0;
    }
    void pause() override {}
};

// One run of the game on its own folder and settings file.
struct Run {
    QTemporaryDir folder;
    CountingClock clock;
    SeededRandom random{Seed};
    FakeDialogs dialogs;
    PlayerSettings settings{folder.filePath(u"settings.ini"_qs)};
    GameSession session{clock, random, &dialogs, DataFiles(QDir(folder.path())), &settings};

    QStringList built() {
        QStringList names;
        for (QWidget* screen : session.screens().all()) names << screen->objectName();
        return names;
    }
    // Lets the event loop run until the work ahead is done (it starts a moment
    // after the frame it follows); false if it never is.
    bool letTheWorkAheadFinish() {
        return QTest::qWaitFor([this] { return session.screens().builtAhead(); }, 10000);
    }
};

// The window as the player sees it, and the screen it shows.
std::pair<QString, QImage> Seen(Run& run) {
    QCoreApplication::processEvents();
    Screens& screens = run.session.screens();
    return {screens.visibleScreen()->objectName(), screens.window().grab().toImage()};
}

// New game, the whole story, play, a search where somebody is, the personal data:
// what the window shows at each screen, and the world that was made.
struct Played {
    QList<std::pair<QString, QImage>> frames;
    QByteArray world;  // the game saved as play begins
};

Played PlayToThePersonalData(Run& run, bool waitForTheWorkAhead) {
    Played played;
    GameSession& session = run.session;
    GameState& state = session.state();
    session.Start();
    if (waitForTheWorkAhead && !run.letTheWorkAheadFinish()) return played;
    session.flow().title().StartNewGame();
    // The player reads the story while play is made ready.
    if (waitForTheWorkAhead && !run.letTheWorkAheadFinish()) return played;
    while (state.StoryStep < PlayStep) session.flow().reading().Advance();
    played.frames << Seen(run);
    QTemporaryDir saved;
    const DataFiles files{QDir(saved.path())};
    GameState copy = state;
    SaveGame(copy, files);
    QFile file(files.savedGamePath());
    if (file.open(QIODevice::ReadOnly)) played.world = file.readAll();
    // The park's first slot with somebody in it.
    for (int slot = 0; slot < SlotCount; ++slot)
        if (state.PlaceSchedule[StartPlace][slot]) {
            run.clock.hourValue = 3 * slot + 1;
            break;
        }
    session.screens().main().Commandサーチ->click();
    played.frames << Seen(run);
    session.screens().averaging().Command戻る->click();
    session.screens().main().Command情報を見る->click();
    played.frames << Seen(run);
    return played;
}

}  // namespace

class TestWorkAhead : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void screensAreBuiltAheadOnceTheTitleIsPainted_data();
    void screensAreBuiltAheadOnceTheTitleIsPainted();
    void theWorkAheadWaitsForTheFrameToShow();
    void thePlayerSeesTheSameWhetherOrNotTheWorkAheadIsDone();
    void theStepsReadAreWrittenOncePlayShows();
};

void TestWorkAhead::screensAreBuiltAheadOnceTheTitleIsPainted_data() {
    QTest::addColumn<bool>("savedGame");
    QTest::newRow("first start") << false;
    QTest::newRow("a game to continue") << true;
}

// Before the first frame only the title exists; after the idle turns the story
// does too (はじめから opens it), and the main screen as well when つづきから can
// open it; once the title is left for the story, every screen is
// built, hidden behind the page that shows, which keeps the keyboard. Nothing
// ahead read the clock, drew a random number or started the main screen's clock.
void TestWorkAhead::screensAreBuiltAheadOnceTheTitleIsPainted() {
    QFETCH(bool, savedGame);
    Run run;
    if (savedGame) {
        GameState saved;
        SeededRandom random(1);
        ResetForNewGame(saved, random);
        saved.RankingTable = DefaultRanking();
        QCOMPARE(SaveGame(saved, DataFiles(QDir(run.folder.path()))).result,
                 WriteOutcome::Result::Written);
    }
    QVERIFY(run.session.Start());
    QCOMPARE(run.built(), QStringList{u"Formタイトル画面"_qs});
    const int readsAtStart = run.clock.reads;
    QVERIFY(!run.session.screens().builtAhead());

    QVERIFY(run.letTheWorkAheadFinish());
    const QStringList all{u"Formタイトル画面"_qs, u"Formイベント画面"_qs, u"Formメイン画面"_qs,
                          u"Form平均化画面"_qs, u"Form情報画面"_qs};
    QCOMPARE(run.built(), all.first(savedGame ? 3 : 2));
    Screens& screens = run.session.screens();
    QCOMPARE(screens.visibleScreen(), &screens.title());
    for (QWidget* screen : screens.all()) QCOMPARE(screen->isVisible(), screen == &screens.title());
    QCOMPARE(screens.window().focusWidget(), screens.title().Commandはじめから);
    QCOMPARE(run.clock.reads, readsAtStart);
    SeededRandom untouched(Seed);
    QCOMPARE(SeededRandom(run.random).next(), untouched.next());

    run.session.flow().title().StartNewGame();
    const int readsAtStory = run.clock.reads;
    const SeededRandom atStory = run.random;
    QVERIFY(run.letTheWorkAheadFinish());
    QCOMPARE(run.built(), all);
    QCOMPARE(screens.visibleScreen(), &screens.story());
    for (QWidget* screen : screens.all()) QCOMPARE(screen->isVisible(), screen == &screens.story());
    QCOMPARE(run.clock.reads, readsAtStory);
    QVERIFY(!screens.main().Timer時刻->isActive());
    QCOMPARE(run.random.next(), SeededRandom(atStory).next());
}

// Work ahead leaves the display server a moment to show the frame it follows:
// with a pause, no step runs in the turns after the frame until the pause is
// over; without one, the steps run in the turns just after it, one per turn.
void TestWorkAhead::theWorkAheadWaitsForTheFrameToShow() {
    for (const int pause : {0, 3'600'000}) {
        QWidget window;
        window.resize(40, 30);
        IdleWork work(pause);
        int ran = 0;
        work.add([&] { ++ran; });
        work.add([&] { ++ran; });
        work.startAfterNextFrame(window);
        for (int turn = 0; turn < 20; ++turn) QCoreApplication::processEvents();
        QCOMPARE(ran, 0);  // no frame yet
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (int turn = 0; turn < 20 && ran < 2; ++turn) QCoreApplication::processEvents();
        QCOMPARE(ran, pause == 0 ? 2 : 0);
        QCOMPARE(work.done(), pause == 0);
    }
}

// The same world and the same pixels on every screen, for a player who waits
// on the title and for one who acts before anything was done ahead.
void TestWorkAhead::thePlayerSeesTheSameWhetherOrNotTheWorkAheadIsDone() {
    Played patient, hasty;
    {
        Run run;
        patient = PlayToThePersonalData(run, true);
        QVERIFY(run.session.screens().main().Timer時刻->isActive());
    }
    {
        Run run;
        hasty = PlayToThePersonalData(run, false);
    }
    QCOMPARE(patient.frames.size(), 3);
    QCOMPARE(patient.frames[0].first, u"Formメイン画面"_qs);
    QCOMPARE(patient.frames[1].first, u"Form平均化画面"_qs);
    QCOMPARE(patient.frames[2].first, u"Form情報画面"_qs);
    QVERIFY(!patient.world.isEmpty());
    QCOMPARE(hasty.world, patient.world);
    QCOMPARE(hasty.frames.size(), patient.frames.size());
    for (int i = 0; i < patient.frames.size(); ++i) {
        QVERIFY(!patient.frames[i].second.isNull());
        QVERIFY2(hasty.frames[i] == patient.frames[i], qPrintable(QString::number(i)));
    }
}

// The story's steps read are written to the settings file just after play's
// first frame, not in its way; while the window is hidden, at once.
void TestWorkAhead::theStepsReadAreWrittenOncePlayShows() {
    for (bool shown : {true, false}) {
        Run run;
        if (shown)
            QVERIFY(run.session.Start());
        else
            QVERIFY(run.session.flow().title().StartUp());
        run.session.flow().title().StartNewGame();
        while (run.session.state().StoryStep < PlayStep) run.session.flow().reading().Advance();
        if (shown) {
            QVERIFY(!PlayerSettings(run.settings.path()).seen(PlayStep - 1));
            for (int turn = 0; turn < 100; ++turn) QCoreApplication::processEvents();
        }
        QVERIFY2(PlayerSettings(run.settings.path()).seen(PlayStep - 1),
                 shown ? "shown" : "hidden");
    }
}

QTEST_MAIN(TestWorkAhead)
#include "test_work_ahead.moc"
