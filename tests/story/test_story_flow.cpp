// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QFile>
#include <map>

#include "FlowRig.h"
#include "model/TownPar.h"
#include "story/StoryTexts.h"
#include "support/ParChecks.h"

namespace {

// The story picture each step shows, written out from the step table: the
// steps that name a picture, the others keeping the one before.
QString PictureOfStep(int step) {
    static const std::map<int, QString> changes{
        {0, u"オープニング1"_qs},  {2, u"オープニング2"_qs},  {28, u"オープニング3"_qs},
        {29, u"オープニング4"_qs}, {32, u"オープニング5"_qs}, {34, u"オープニング6"_qs},
        {38, u"オープニング4"_qs}, {39, u"オープニング3"_qs}, {40, u"オープニング2"_qs},
        {43, u"オープニング7"_qs}, {44, u"オープニング1"_qs}, {46, u"オープニング3"_qs},
        {47, u"オープニング4"_qs}, {49, u"オープニング3"_qs}, {50, u"オープニング2"_qs},
        {51, u"エンディング1"_qs}, {52, u"エンディング2"_qs}, {53, u"エンディング3"_qs},
        {54, u"エンディング4"_qs}};
    return std::prev(changes.upper_bound(step))->second;
}

QString TitleFrame(int n) {
    return QStringLiteral("タイトル画面%1").arg(n);
}

QStringList Without(QStringList log, const QString& prefix) {
    log.removeIf([&](const QString& entry) { return entry.startsWith(prefix); });
    return log;
}

// The fewest averagings that finish these persons, by the solver.
int ParOf(const Persons& persons) {
    BlockCosts costs;
    const TownPar par = SolveTown(persons, costs);
    if (!par.exact()) qFatal("the par of a test's town is not exact");
    return par.moves();
}

// A saved game a few averagings from its end (MakeNearlyFinished).
void NearlyFinishedGameIn(const DataFiles& files) {
    GameState game = SavedGameIn(files, u"公園"_qs, PersonId(), 120);
    MakeNearlyFinished(game);
    if (SaveGame(game, files).result != WriteOutcome::Result::Written)
        qFatal("the test's saved game was not written");
}

// Averages trait 0 of persons 0 and 1 `count` times, as the buttons do.
void PlayAveragings(FlowRig& rig, int count) {
    rig.state.FacingPerson = 0;
    rig.state.StockedPerson = 1;
    for (int i = 0; i < count; ++i) rig.flow.AverageTraitButton(0);
}

// Leaves the averaging screen with nobody left to fix, and clicks through the
// ending to the title.
void FinishAndReadTheEnding(FlowRig& rig) {
    rig.flow.ReturnToMainScreen();
    while (rig.state.StoryStep < FinalStep) rig.flow.reading().Advance();
}

// Plays a new game up to the last step of the opening.
void PlayToStep44(FlowRig& rig) {
    rig.flow.title().StartUp();
    rig.flow.title().StartNewGame();
    while (rig.state.StoryStep < 44) rig.flow.reading().Advance();
}

}  // namespace

class TestStoryFlow : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // The title brightens over four firings, the fourth slows the timer to 700 ms once,
    // and from then on frame 4 stays.
    void titleFramesOverTime() {
        FlowRig rig;
        rig.flow.title().StartUp();
        QCOMPARE(rig.view.picture(Screen::Title), TitleFrame(1));
        QCOMPARE(rig.flow.title().animationStep(), 1);
        const struct {
            int frame, interval;
        } firings[] = {{2, 0}, {3, 0}, {4, 0}, {5, 700}, {4, 700}, {4, 700}, {4, 700}};
        for (const auto& firing : firings) {
            rig.flow.title().AnimateTitle();
            QCOMPARE(rig.view.picture(Screen::Title), TitleFrame(firing.frame));
            QCOMPARE(rig.view.titleInterval, firing.interval);
        }
        QCOMPARE(rig.flow.title().animationStep(), 5);
        QCOMPARE(rig.view.log.filter(u"interval"_qs), QStringList{u"interval 700"_qs});
        QCOMPARE(rig.view.visible, Screen::Title);
        QVERIFY(rig.dialogs.messages.isEmpty());
    }

    void continueWithoutSavedGame_data() {
        QTest::addColumn<bool>("flagged");
        QTest::addColumn<QString>("message");
        QTest::newRow("no saved game") << false << NoSavedGameMessage;
        QTest::newRow("flagged, but bnt.dat missing") << true << SavedGameMissingMessage;
    }
    // "つづきから" without a game to load says why and changes nothing; the title goes on
    // and a new game can still start.
    void continueWithoutSavedGame() {
        QFETCH(bool, flagged);
        QFETCH(QString, message);
        FlowRig rig;
        if (flagged)
            QVERIFY(WriteRankingRecord({DefaultRanking(), true}, rig.files).result ==
                    WriteOutcome::Result::Written);
        rig.flow.title().StartUp();
        rig.flow.title().AnimateTitle();
        const QStringList log = rig.view.log;
        const auto before = Snapshot(rig.state);

        rig.flow.title().ContinueGame();
        QCOMPARE(rig.dialogs.messages, QStringList{message});
        QCOMPARE(rig.view.log, log);
        QVERIFY(Snapshot(rig.state) == before);

        rig.flow.title().AnimateTitle();
        QCOMPARE(rig.view.picture(Screen::Title), TitleFrame(3));
        rig.flow.title().StartNewGame();
        QCOMPARE(rig.view.visible, Screen::Story);
        QCOMPARE(rig.state.StoryStep, 0);
    }

    void continueSavedGame_data() {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("stocked");
        QTest::addColumn<int>("hour");
        QTest::addColumn<QString>("picture");
        QTest::newRow("park at noon, nobody stocked")
            << u"公園"_qs << u"--"_qs << 12 << u"公園昼"_qs;
        QTest::newRow("park at 18, person 3 stocked")
            << u"公園"_qs << u"3"_qs << 18 << u"公園夜"_qs;
        QTest::newRow("store at 3") << u"デパート"_qs << u"3"_qs << 3 << u"デパート"_qs;
        QTest::newRow("store at noon") << u"デパート"_qs << u"--"_qs << 12 << u"デパート"_qs;
    }
    // Continuing lands on the main screen with the loaded values, the stocked person's
    // name (or "--"), the greeting and the place's picture by the hour.
    void continueSavedGame() {
        QFETCH(QString, place);
        QFETCH(QString, stocked);
        QFETCH(int, hour);
        QFETCH(QString, picture);
        FlowRig rig;
        const GameState saved =
            SavedGameIn(rig.files, place, stocked == u"--"_qs ? PersonId() : stocked.toInt(), 4321);
        rig.clock.hourValue = hour;
        rig.flow.title().StartUp();
        rig.flow.title().ContinueGame();

        QVERIFY(rig.dialogs.messages.isEmpty());
        QCOMPARE(rig.state.StoryStep, PlayStep);
        QCOMPARE(rig.state.TurnCount, 4321);
        QCOMPARE(rig.state.DialogueText, Greeting);
        QCOMPARE(rig.view.lines[Screen::Main], (QStringList{QString(), Greeting}));
        QVERIFY(!rig.view.lines.count(Screen::Story));
        QCOMPARE(rig.view.picture(Screen::Main), picture);
        const QString stockName =
            stocked == u"--"_qs ? NoValueText : saved.PersonTable[stocked.toInt()].name;
        QCOMPARE(rig.view.statusText(Status::Place), place);
        QCOMPARE(rig.view.statusText(Status::Stock), stockName);
        QCOMPARE(rig.view.statusText(Status::PersonsLeft), QString::number(saved.PersonsLeft));
        QCOMPARE(rig.view.statusText(Status::ItemsLeft), QString::number(saved.ItemsLeft));
        QCOMPARE(rig.view.statusText(Status::Turns), u"4321"_qs);
        QCOMPARE(rig.view.log.filter(u"switch"_qs), QStringList{u"switch Title>Main"_qs});
        QCOMPARE(rig.view.visible, Screen::Main);
        QCOMPARE(rig.view.focus, Focus::Search);

        // A second press of either title button, queued meanwhile, does nothing.
        const QStringList log = rig.view.log;
        rig.flow.title().StartNewGame();
        rig.flow.title().ContinueGame();
        QCOMPARE(rig.view.log, log);
        QCOMPARE(rig.state.StoryStep, PlayStep);
    }

    // A damaged ranking file is reported once at start-up; the defaults stand in and
    // the title works as usual.
    void damagedRankingAtStartUp() {
        FlowRig rig;
        QFile file(rig.files.rankingPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("\"a\",\"b\r\n");
        file.close();

        rig.flow.title().StartUp();
        QCOMPARE(rig.dialogs.messages.size(), 1);
        QVERIFY(
            rig.dialogs.messages[0].startsWith(u"ランキングのファイル（lnk.dat）が壊れていた"_qs));
        QVERIFY(rig.state.RankingTable == DefaultRanking());
        QVERIFY(!rig.state.SavedGameFlag);
        QCOMPARE(rig.view.picture(Screen::Title), TitleFrame(1));
        rig.flow.title().AnimateTitle();
        QCOMPARE(rig.view.picture(Screen::Title), TitleFrame(2));
        rig.flow.title().StartNewGame();
        QCOMPARE(rig.view.visible, Screen::Story);
        QCOMPARE(rig.view.picture(Screen::Story), PictureOfStep(0));
    }

    // Each step of the opening shows its picture and puts exactly its own text in the
    // line, replacing the one before.
    void openingShowsEveryStep() {
        FlowRig rig;
        rig.flow.title().StartUp();
        rig.flow.title().StartNewGame();
        QCOMPARE(rig.view.log.filter(u"switch"_qs), QStringList{u"switch Title>Story"_qs});
        QCOMPARE(rig.view.focus, Focus::None);
        for (int step = 0; step < PlayStep; ++step) {
            if (step > 0) rig.flow.reading().Advance();
            QCOMPARE(rig.state.StoryStep, step);
            QCOMPARE(rig.view.picture(Screen::Story), PictureOfStep(step));
            QCOMPARE(rig.view.lines[Screen::Story].size(), step + 1);
            QCOMPARE(rig.view.line(Screen::Story), StoryStepAt(step).text);
            QCOMPARE(rig.state.DialogueText, StoryStepAt(step).text);
        }
        QCOMPARE(rig.view.visible, Screen::Story);
        QVERIFY(rig.view.lines[Screen::Main].isEmpty());
    }

    void handOverToPlay_data() {
        QTest::addColumn<int>("hour");
        QTest::addColumn<QString>("picture");
        QTest::newRow("5 o'clock") << 5 << u"公園夜"_qs;
        QTest::newRow("6 o'clock") << 6 << u"公園昼"_qs;
        QTest::newRow("17 o'clock") << 17 << u"公園昼"_qs;
        QTest::newRow("18 o'clock") << 18 << u"公園夜"_qs;
    }
    // Step 45 grows the progress line on the story screen in six stages, then fills
    // the main screen in order and switches to it.
    void handOverToPlay() {
        QFETCH(int, hour);
        QFETCH(QString, picture);
        FlowRig rig;
        rig.clock.hourValue = hour;
        PlayToStep44(rig);
        const qsizetype before = rig.view.log.size();
        rig.flow.reading().Advance();
        const QStringList log = rig.view.log.mid(before);

        QStringList progress;
        for (int stage = 1; stage <= 6; ++stage)
            progress << u"line Story \r\n"_qs + QString(5 * stage, QChar(u'■'));
        QCOMPARE(log.mid(0, 6), progress);
        // The blocks are not read out: what a screen reader hears next is the greeting.
        QCOMPARE(rig.view.spoken.last(), Greeting);
        QVERIFY(rig.view.spoken.filter(u"■"_qs).isEmpty());
        QCOMPARE(Without(log.mid(6), u"status"_qs),
                 (QStringList{u"picture Main "_qs + picture, u"line Main "_qs,
                              u"line Main "_qs + Greeting, u"switch Story>Main"_qs}));
        // The status values are filled after the line is emptied and before the greeting.
        const QRegularExpression status(u"status .*"_qs);
        const qsizetype firstStatus = log.indexOf(status);
        const qsizetype lastStatus = log.lastIndexOf(status);
        QVERIFY(firstStatus >= 0);
        QVERIFY(firstStatus > log.indexOf(u"line Main "_qs));
        QVERIFY(lastStatus < log.indexOf(u"line Main "_qs + Greeting));

        QCOMPARE(rig.state.StoryStep, PlayStep);
        QVERIFY(WorldFault(rig.state).isEmpty());
        QVERIFY(rig.state.PersonsLeft > 0);
        QCOMPARE(rig.view.statusText(Status::Place), u"公園"_qs);
        QCOMPARE(rig.view.statusText(Status::Stock), NoValueText);
        QCOMPARE(rig.view.statusText(Status::PersonsLeft), QString::number(rig.state.PersonsLeft));
        QCOMPARE(rig.view.statusText(Status::ItemsLeft), QString::number(rig.state.ItemsLeft));
        QCOMPARE(rig.view.statusText(Status::Turns), u"0"_qs);
        QCOMPARE(rig.state.DialogueText, Greeting);
        QCOMPARE(rig.view.line(Screen::Story), u"\r\n"_qs + QString(30, QChar(u'■')));
        QCOMPARE(rig.view.picture(Screen::Story), PictureOfStep(44));
        QCOMPARE(rig.view.visible, Screen::Main);
        QCOMPARE(rig.view.focus, Focus::Search);
    }

    // Before a game and during play, a click or Enter meant for the story does nothing.
    void storyInputOffTheStoryIgnored() {
        FlowRig rig;
        rig.flow.title().StartUp();
        rig.flow.reading().Advance();
        QCOMPARE(rig.state.StoryStep, 0);
        QCOMPARE(rig.view.log, QStringList{u"picture Title "_qs + TitleFrame(1)});

        rig.beginPlay();
        const QStringList log = rig.view.log;
        const auto before = Snapshot(rig.state);
        rig.flow.reading().Advance();
        QCOMPARE(rig.view.log, log);
        QVERIFY(Snapshot(rig.state) == before);
    }

    // The ending runs from "数日後・・・。" through step 55 with its pictures and texts;
    // the next click rests the story at 56 and brings back the title, showing the
    // result and the ranking it earned. Clicks meant for the story then do nothing.
    void endingShowsEveryStepAndRests() {
        FlowRig rig;
        rig.dialogs.promptAnswers = {u"たま"_qs};
        rig.beginPlay();
        rig.view.runIdleTurns();
        const int par = ParOf(rig.state.PersonTable);
        BalanceEveryone(rig.state);
        rig.flow.ReturnToMainScreen();
        QCOMPARE(rig.state.StoryStep, EndingStep);
        QCOMPARE(rig.view.picture(Screen::Story), PictureOfStep(EndingStep));
        QCOMPARE(rig.view.line(Screen::Story), u"数日後・・・。"_qs);
        QCOMPARE(rig.view.visible, Screen::Story);

        for (int step = EndingStep + 1; step < FinalStep; ++step) {
            const qsizetype lines = rig.view.lines[Screen::Story].size();
            rig.flow.reading().Advance();
            QCOMPARE(rig.state.StoryStep, step);
            QCOMPARE(rig.view.picture(Screen::Story), PictureOfStep(step));
            QCOMPARE(rig.view.lines[Screen::Story].size(), lines + 1);
            QCOMPARE(rig.view.line(Screen::Story), StoryStepAt(step).text);
        }
        const QStringList lines = rig.view.lines[Screen::Story];
        const QString text = rig.state.DialogueText;
        const int turns = rig.state.TurnCount;
        for (int click = 0; click < 3; ++click) {
            rig.flow.reading().Advance();
            QCOMPARE(rig.state.StoryStep, FinalStep);
            QCOMPARE(rig.view.picture(Screen::Story), PictureOfStep(FinalStep));
            QCOMPARE(rig.view.lines[Screen::Story], lines);
            QCOMPARE(rig.state.DialogueText, text);
        }
        QCOMPARE(rig.view.visible, Screen::Title);
        QCOMPARE(rig.view.focus, Focus::TitleRanking);
        QCOMPARE(rig.view.log.filter(u"switch Story>Title"_qs).size(), 1);
        QCOMPARE(rig.view.titleRanking,
                 u"今回の記録:%1ターン（この町の最少の平均化：%2回）\r\n"_qs.arg(turns).arg(par) +
                     u"今回の平均化:0回\r\n"_qs + u"１位:たま:%1ターン\r\n"_qs.arg(turns) +
                     u"２位:老子:600000ターン\r\n３位:孫子:750000ターン"_qs);
        QCOMPARE(rig.state.TurnCount, turns);
    }

    // A continued game counts its par from the values it was continued with and
    // says so; the averagings of the runs before are unknown, so none are shown.
    void continuedGameGivesItsParFromWhereItWasContinued() {
        FlowRig rig;
        rig.dialogs.promptAnswers = {u"たま"_qs};
        NearlyFinishedGameIn(rig.files);
        rig.flow.title().StartUp();
        rig.flow.title().ContinueGame();
        QVERIFY2(rig.dialogs.messages.isEmpty(), qPrintable(rig.dialogs.messages.join(u'|')));
        QCOMPARE(rig.view.idleWork.size(), 1);  // counted in idle turns, not at once
        QVERIFY(!rig.flow.record().parKnown());
        rig.view.runIdleTurns();
        QVERIFY(rig.flow.record().parKnown());
        const int par = ParOf(rig.state.PersonTable);
        QCOMPARE(par, 5);  // 46, 41 and 63 in four averagings, 28 and 72 in one
        PlayAveragings(rig, 3);
        BalanceEveryone(rig.state);
        FinishAndReadTheEnding(rig);
        QCOMPARE(rig.view.visible, Screen::Title);
        const QString result =
            u"今回の記録:%1ターン（つづきからの最少の平均化：5回）"_qs.arg(rig.state.TurnCount);
        QVERIFY2(rig.view.titleRanking.startsWith(result + u"\r\n１位:"_qs),
                 qPrintable(rig.view.titleRanking));
    }

    // A new game played in this run shows the player's averagings beside the
    // par: those carried out, not those refused.
    void newGameShowsThePlayersAveragings() {
        FlowRig rig;
        rig.dialogs.promptAnswers = {u"たま"_qs};
        rig.beginPlay();
        rig.view.runIdleTurns();
        const int par = ParOf(rig.state.PersonTable);
        PlayAveragings(rig, 4);
        rig.state.StockedPerson = rig.state.FacingPerson;
        rig.flow.AverageTraitButton(0);  // refused: the person in front is the stocked one
        QCOMPARE(rig.dialogs.messages.size(), 1);
        BalanceEveryone(rig.state);
        FinishAndReadTheEnding(rig);
        const QString expected =
            u"今回の記録:%1ターン（この町の最少の平均化：%2回）\r\n"
            u"今回の平均化:4回\r\n"_qs.arg(rig.state.TurnCount)
                .arg(par);
        QVERIFY2(rig.view.titleRanking.startsWith(expected), qPrintable(rig.view.titleRanking));
    }

    // When the ending brings the title back before the par is known, the result
    // stands without it; once the idle turns find it, the title shows it and a
    // screen reader hears the result line again, with the par.
    void parFoundAfterTheEndingIsShownAndSaid() {
        FlowRig rig;
        rig.dialogs.promptAnswers = {u"たま"_qs};
        rig.beginPlay();
        const int par = ParOf(rig.state.PersonTable);
        BalanceEveryone(rig.state);
        FinishAndReadTheEnding(rig);
        const QString turns = u"今回の記録:%1ターン"_qs.arg(rig.state.TurnCount);
        QVERIFY(rig.view.titleRanking.startsWith(turns + u"\r\n"_qs));
        rig.view.runIdleTurns();
        const QString result = turns + u"（この町の最少の平均化：%1回）"_qs.arg(par);
        QVERIFY2(rig.view.titleRanking.startsWith(result + u"\r\n"_qs),
                 qPrintable(rig.view.titleRanking));
        QCOMPARE(rig.view.spoken.last(), result);
        QCOMPARE(rig.view.visible, Screen::Title);
    }

    // A new game begun from the title drops the search of the game before: its
    // idle turn ends at once, neither searching nor touching the new game.
    void aNewGameDropsTheOldSearch() {
        FlowRig rig;
        rig.dialogs.promptAnswers = {u"たま"_qs};
        rig.beginPlay();
        BalanceEveryone(rig.state);
        FinishAndReadTheEnding(rig);
        rig.flow.title().StartNewGame();
        while (rig.state.StoryStep != PlayStep) rig.flow.reading().Advance();
        QCOMPARE(rig.view.idleWork.size(), 2);
        // The old game's turn ends at once, without a slice of the new search.
        QVERIFY(rig.view.idleWork[0]());
        QVERIFY(!rig.flow.record().parKnown());
        const QString ranking = rig.view.titleRanking;
        const qsizetype spoken = rig.view.spoken.size();
        rig.view.runIdleTurns();
        QCOMPARE(rig.view.titleRanking, ranking);
        QCOMPARE(rig.view.spoken.size(), spoken);
        QCOMPARE(rig.flow.record().result().parHigh, ParOf(rig.state.PersonTable));
    }
};

QTEST_GUILESS_MAIN(TestStoryFlow)
#include "test_story_flow.moc"
