// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QFile>

#include "FlowRig.h"
#include "model/ClockRules.h"
#include "story/StoryTexts.h"

using LineLook = GameView::LineLook;

namespace {

// A game from the title to the end of the opening's step `step`.
void ReadTo(FlowRig& rig, int step) {
    rig.flow.title().StartNewGame();
    while (rig.state.StoryStep < step) rig.flow.reading().Advance();
}

// The whole of one game as the flow sees it: the opening read, the mission
// completed at once, the ending read, and back on the title.
void PlayWholeGame(FlowRig& rig) {
    rig.dialogs.promptAnswers << u"たま"_qs;
    ReadTo(rig, PlayStep);
    // Somebody stocked, two met, a saying, some turns.
    rig.flow.NextSaying();
    rig.state.StockedPerson = 3;
    rig.state.MetList.meet(3);
    rig.state.MetList.meet(5);
    rig.state.TurnCount = 57;
    BalanceEveryone(rig.state);
    rig.flow.ReturnToMainScreen();
    while (rig.view.visible == Screen::Story) rig.flow.reading().Advance();
}

// Fires the skip's timer while it runs, as the screens' timer would; the
// number of firings that moved the story.
int RunSkip(FlowRig& rig) {
    int steps = 0;
    for (int firing = 0; rig.view.skipTimer && firing < 100; ++firing) {
        const int before = rig.state.StoryStep;
        rig.flow.reading().SkipStep();
        if (rig.state.StoryStep != before) ++steps;
    }
    return steps;
}

void MarkRead(PlayerSettings& settings, int first, int last) {
    for (int step = first; step <= last; ++step) settings.markSeen(step);
}

}  // namespace

class TestStoryReplay : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // A first reading looks as it always did: Ctrl and Tab start nothing, the
    // timer never runs and no note ever shows by the story's box.
    void firstReadingCannotSkip() {
        FlowRig rig;
        rig.flow.title().StartUp();
        rig.flow.title().StartNewGame();
        while (rig.state.StoryStep < PlayStep) {
            const int step = rig.state.StoryStep;
            rig.flow.reading().HoldSkip(true);
            rig.flow.reading().SkipStep();
            rig.flow.reading().HoldSkip(false);
            rig.flow.reading().ToggleSkip();
            rig.flow.reading().SkipStep();
            QCOMPARE(rig.state.StoryStep, step);
            QVERIFY(!rig.flow.reading().skipping());
            rig.flow.reading().Advance();
        }
        QVERIFY(rig.view.log.filter(u"skip timer"_qs).isEmpty());
        QVERIFY(rig.view.log.filter(u"hint"_qs).isEmpty());
        // Read now: every step of the opening but the one that opens every game.
        for (int step = 1; step < PlayStep; ++step) QVERIFY(rig.flow.settings().seen(step));
    }

    // A second game from the title skips, Ctrl held, through every step of the
    // opening, each shown with its picture and text, and stops at the last one:
    // the hand-over to play is the player's own click.
    void secondReadingSkipsToTheHandOver() {
        FlowRig rig;
        rig.flow.title().StartUp();
        PlayWholeGame(rig);
        QCOMPARE(rig.view.visible, Screen::Title);

        rig.flow.title().StartNewGame();
        QCOMPARE(rig.view.storyHint, SkipHint);
        const qsizetype before = rig.view.log.size();
        const qsizetype heardBefore = rig.view.spoken.size();
        rig.flow.reading().HoldSkip(true);
        QVERIFY(rig.view.skipTimer);
        QCOMPARE(rig.view.storyHint, SkippingHint);
        QCOMPARE(RunSkip(rig), PlayStep - 1);
        QCOMPARE(rig.state.StoryStep, PlayStep - 1);
        QVERIFY(!rig.flow.reading().skipping());
        QCOMPARE(rig.view.storyHint, QString());
        QCOMPARE(rig.view.visible, Screen::Story);
        // A screen reader hears the note once, as it first shows, then nothing of
        // the steps passed over: only the step where the skip stopped.
        QCOMPARE(rig.view.spoken.count(SkipHint), 1);
        QCOMPARE(rig.view.spoken.mid(heardBefore), QStringList{StoryStepAt(PlayStep - 1).text});

        const QStringList log = rig.view.log.mid(before);
        for (int step = 1; step < PlayStep; ++step) {
            const QString text = u"line Story "_qs + StoryStepAt(step).text;
            QVERIFY2(log.contains(text), qPrintable(text));
            const qsizetype at = log.indexOf(text);
            QVERIFY(at > 0 && log[at - 1].startsWith(u"picture Story "_qs));
        }
        rig.flow.reading().HoldSkip(false);
        rig.flow.reading().Advance();
        QCOMPARE(rig.view.visible, Screen::Main);
        QCOMPARE(rig.state.StoryStep, PlayStep);
    }

    void skipStopsAtTheFirstStepNotRead_data() {
        QTest::addColumn<QList<int>>("unread");
        QTest::addColumn<int>("stop");
        QTest::newRow("read up to 20") << QList<int>{21, 22, 30} << 21;
        QTest::newRow("one step missed") << QList<int>{33} << 33;
        QTest::newRow("the last before play missed") << QList<int>{44} << 44;
        QTest::newRow("all read") << QList<int>{} << 44;
    }
    // Skipping shows the first step the player has not read and stops there;
    // it goes on only once that step is read.
    void skipStopsAtTheFirstStepNotRead() {
        QFETCH(QList<int>, unread);
        QFETCH(int, stop);
        PlayerSettings settings;
        FlowRig rig;
        for (int step = 1; step < PlayStep; ++step)
            if (!unread.contains(step)) settings.markSeen(step);
        rig.flow.useSettings(settings);
        rig.flow.title().StartUp();
        rig.flow.title().StartNewGame();
        rig.flow.reading().ToggleSkip();
        RunSkip(rig);
        QCOMPARE(rig.state.StoryStep, stop);
        QCOMPARE(rig.view.line(Screen::Story), StoryStepAt(stop).text);
        QVERIFY(!rig.view.skipTimer);

        // Nothing to skip from a step not read.
        if (unread.contains(stop)) {
            rig.flow.reading().ToggleSkip();
            QVERIFY(!rig.flow.reading().skipping());
            QCOMPARE(rig.state.StoryStep, stop);
        }
    }

    // A click or Enter while the story skips stops it where it is; so do letting
    // go of Ctrl and a second Tab.
    void theSkipStopsWhereThePlayerSays() {
        PlayerSettings settings;
        FlowRig rig;
        MarkRead(settings, 1, PlayStep - 1);
        rig.flow.useSettings(settings);
        rig.flow.title().StartUp();
        rig.flow.title().StartNewGame();

        rig.flow.reading().ToggleSkip();
        rig.flow.reading().SkipStep();
        rig.flow.reading().SkipStep();
        QCOMPARE(rig.state.StoryStep, 2);
        rig.flow.reading().Advance();  // stops, does not move on
        QCOMPARE(rig.state.StoryStep, 2);
        QVERIFY(!rig.view.skipTimer);
        rig.flow.reading().SkipStep();  // a firing already on its way
        QCOMPARE(rig.state.StoryStep, 2);

        rig.flow.reading().HoldSkip(true);
        rig.flow.reading().SkipStep();
        rig.flow.reading().HoldSkip(false);
        QCOMPARE(rig.state.StoryStep, 3);
        QVERIFY(!rig.view.skipTimer);
        QCOMPARE(rig.view.storyHint, SkipHint);

        rig.flow.reading().ToggleSkip();
        rig.flow.reading().SkipStep();
        rig.flow.reading().ToggleSkip();
        rig.flow.reading().SkipStep();
        QCOMPARE(rig.state.StoryStep, 4);
        rig.flow.reading().Advance();
        QCOMPARE(rig.state.StoryStep, 5);
    }

    // The ending skips too, up to its end mark, and no further: the title
    // comes back only on the player's click.
    void theEndingSkipsToItsEndMark() {
        PlayerSettings settings;
        FlowRig rig;
        MarkRead(settings, 1, FinalStep - 1);
        rig.flow.useSettings(settings);
        rig.dialogs.promptAnswers << u"たま"_qs;
        rig.beginPlay();
        BalanceEveryone(rig.state);
        rig.flow.ReturnToMainScreen();
        QCOMPARE(rig.state.StoryStep, EndingStep);
        QCOMPARE(rig.view.storyHint, SkipHint);
        rig.flow.reading().HoldSkip(true);
        QCOMPARE(RunSkip(rig), FinalStep - 1 - EndingStep);
        QCOMPARE(rig.state.StoryStep, FinalStep - 1);
        QCOMPARE(rig.view.visible, Screen::Story);
        rig.flow.reading().Advance();
        QCOMPARE(rig.view.visible, Screen::Title);
    }

    // Page Up goes back through the steps of this reading, one by one with their
    // pictures, down to its first step; Page Down comes forward; the story's step,
    // text and every counter stay; a click comes back and moves nothing on.
    void storyHistoryGoesBackAndReturns() {
        FlowRig rig;
        rig.flow.title().StartUp();
        rig.flow.title().StartNewGame();
        QStringList pictures{rig.view.picture(Screen::Story)};  // as each step first showed
        while (rig.state.StoryStep < 30) {
            rig.flow.reading().Advance();
            pictures << rig.view.picture(Screen::Story);
        }
        const auto before = Snapshot(rig.state);
        const int lines = int(rig.view.lines[Screen::Story].size());

        for (int back = 1; back <= 31; ++back) {
            rig.flow.HistoryBack();
            const int shown = std::max(0, 30 - back);
            QCOMPARE(rig.view.line(Screen::Story), StoryStepAt(shown).text);
            QCOMPARE(rig.view.picture(Screen::Story), pictures[shown]);
            QCOMPARE(rig.view.look(Screen::Story), LineLook::History);
            QCOMPARE(rig.state.StoryStep, 30);
        }
        QCOMPARE(rig.view.lines[Screen::Story].size(), lines + 30);  // none past step 0
        QCOMPARE(rig.view.picture(Screen::Story), u"オープニング1"_qs);
        QCOMPARE(rig.view.storyHint, StoryHistoryHint);
        rig.flow.HistoryForward();
        rig.flow.HistoryForward();
        QCOMPARE(rig.view.line(Screen::Story), StoryStepAt(2).text);
        QCOMPARE(rig.view.picture(Screen::Story), u"オープニング2"_qs);
        QVERIFY(Snapshot(rig.state) == before);

        rig.flow.reading().Advance();  // a click: back where the story stands
        QCOMPARE(rig.state.StoryStep, 30);
        QCOMPARE(rig.view.line(Screen::Story), StoryStepAt(30).text);
        QCOMPARE(rig.view.picture(Screen::Story), rig.state.EventImageKey);
        QCOMPARE(rig.view.look(Screen::Story), LineLook::Present);
        QCOMPARE(rig.view.storyHint, QString());
        QVERIFY(Snapshot(rig.state) == before);

        // Page Down past the newest step comes back too.
        rig.flow.HistoryBack();
        rig.flow.HistoryForward();
        QCOMPARE(rig.view.line(Screen::Story), StoryStepAt(30).text);
        QCOMPARE(rig.view.look(Screen::Story), LineLook::Present);
        rig.flow.HistoryForward();
        QVERIFY(Snapshot(rig.state) == before);

        rig.flow.reading().Advance();
        QCOMPARE(rig.state.StoryStep, 31);
        QCOMPARE(rig.view.line(Screen::Story), StoryStepAt(31).text);
    }

    // The ending's history starts at its own first step, with that step's picture.
    void endingHistoryStartsAtTheEnding() {
        FlowRig rig;
        rig.dialogs.promptAnswers << u"たま"_qs;
        rig.beginPlay();
        BalanceEveryone(rig.state);
        rig.flow.ReturnToMainScreen();
        rig.flow.reading().Advance();
        rig.flow.reading().Advance();
        QCOMPARE(rig.state.StoryStep, EndingStep + 2);
        for (int back = 0; back < 5; ++back) rig.flow.HistoryBack();
        QCOMPARE(rig.view.line(Screen::Story), StoryStepAt(EndingStep).text);
        QCOMPARE(rig.view.picture(Screen::Story), u"オープニング3"_qs);
        rig.flow.HistoryForward();
        QCOMPARE(rig.view.picture(Screen::Story), u"オープニング4"_qs);
        rig.flow.reading().Advance();
        QCOMPARE(rig.state.StoryStep, EndingStep + 2);
        QCOMPARE(rig.view.line(Screen::Story), StoryStepAt(EndingStep + 2).text);
    }

    // During play Page Up shows the main screen's earlier lines, newest first,
    // without a turn; Page Down and whatever is said next bring back the present.
    void mainHistoryShowsTheLastLines() {
        FlowRig rig;
        rig.clock.hourValue = 23;  // the cafe is closed
        rig.beginPlay();
        rig.random.queue = {0.5, 0.1};
        rig.flow.NextSaying();
        rig.flow.NextSaying();
        rig.flow.MoveToPlace(*PlaceIndex(u"カフェ"_qs));
        const QStringList said{Greeting, Saying(31), Saying(7),
                               ClosedAnswer(*PlaceIndex(u"カフェ"_qs))};
        QCOMPARE(rig.view.lines[Screen::Main].filter(QRegularExpression(u"."_qs)), said);
        const auto before = Snapshot(rig.state);

        for (int back = 1; back <= 4; ++back) {
            rig.flow.HistoryBack();
            QCOMPARE(rig.view.line(Screen::Main), said[std::max(0, 3 - back)]);
            QCOMPARE(rig.view.look(Screen::Main), LineLook::History);
        }
        rig.flow.HistoryForward();
        QCOMPARE(rig.view.line(Screen::Main), said[1]);
        rig.flow.HistoryForward();
        rig.flow.HistoryForward();
        QCOMPARE(rig.view.line(Screen::Main), ClosedAnswer(*PlaceIndex(u"カフェ"_qs)));
        QCOMPARE(rig.view.look(Screen::Main), LineLook::Present);
        QVERIFY(Snapshot(rig.state) == before);
        QCOMPARE(rig.view.statusText(Status::Turns), u"0"_qs);

        // A new line while an old one shows: the new one, as it is.
        rig.flow.HistoryBack();
        rig.flow.ShowRanking();
        QCOMPARE(rig.view.line(Screen::Main), RankingText(rig.state));
        QCOMPARE(rig.view.look(Screen::Main), LineLook::Present);
        rig.flow.HistoryBack();
        QCOMPARE(rig.view.line(Screen::Main), ClosedAnswer(*PlaceIndex(u"カフェ"_qs)));

        // Leaving the main screen leaves the history; the empty line after a
        // move has the last thing said just behind it.
        rig.flow.MoveToPlace(*PlaceIndex(u"コンビニ"_qs));
        QCOMPARE(rig.view.line(Screen::Main), QString());
        rig.flow.HistoryBack();
        QCOMPARE(rig.view.line(Screen::Main), RankingText(rig.state));
        rig.state.PlaceSchedule[*PlaceIndex(u"コンビニ"_qs)][CurrentSlot(rig.clock)] = 2;
        rig.flow.SearchPlace();
        QCOMPARE(rig.view.visible, Screen::Averaging);
        QCOMPARE(rig.view.look(Screen::Main), LineLook::Present);
        QCOMPARE(rig.view.line(Screen::Main), QString());
    }

    // A second game from the title starts afresh: the counters, the people met,
    // the stock, the lines said and the story's history are those of a new game;
    // only the ranking and the steps read carry over.
    void aSecondGameStartsAfresh() {
        FlowRig rig;
        rig.flow.title().StartUp();
        PlayWholeGame(rig);
        const auto ranking = rig.state.RankingTable;
        QCOMPARE(ranking[0].name, u"たま"_qs);
        QCOMPARE(ranking[0].turns, 57);
        // The par is still being searched for (its idle turns never ran here);
        // the player's averagings of this game stand under the turns.
        const QStringList title = rig.view.titleRanking.split(u"\r\n"_qs);
        QCOMPARE(title.value(0), u"今回の記録:57ターン"_qs);
        QVERIFY(title.value(1).startsWith(u"今回の平均化:"_qs));
        QCOMPARE(title.value(2), u"１位:たま:57ターン"_qs);

        rig.flow.title().StartNewGame();
        QCOMPARE(rig.view.visible, Screen::Story);
        QCOMPARE(rig.state.StoryStep, 0);
        QCOMPARE(rig.view.picture(Screen::Story), u"オープニング1"_qs);
        QCOMPARE(rig.view.line(Screen::Story), StoryStepAt(0).text);
        rig.flow.HistoryBack();
        QCOMPARE(rig.view.line(Screen::Story), StoryStepAt(0).text);
        while (rig.state.StoryStep < PlayStep) rig.flow.reading().Advance();
        QCOMPARE(rig.view.visible, Screen::Main);
        QCOMPARE(rig.state.TurnCount, 0);
        QCOMPARE(rig.state.StockedPerson, PersonId());
        QCOMPARE(rig.state.MetList.count(), 0);
        QCOMPARE(PlaceNames()[rig.state.CurrentPlace], u"公園"_qs);
        QVERIFY(rig.state.PersonsLeft > 0);
        QVERIFY(WorldFault(rig.state).isEmpty());
        QCOMPARE(rig.view.statusText(Status::Turns), u"0"_qs);
        QCOMPARE(rig.view.statusText(Status::Stock), NoValueText);
        QVERIFY(rig.state.RankingTable == ranking);
        // Nothing of the last game to look back on.
        rig.flow.HistoryBack();
        QCOMPARE(rig.view.line(Screen::Main), Greeting);
        QCOMPARE(rig.view.look(Screen::Main), LineLook::Present);
    }

    // The steps read are in the settings file when play begins; the next run
    // reads them, and skips.
    void stepsReadOutliveTheRun() {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"config/polomekia/settings.ini"_qs);
        {
            PlayerSettings settings(path);
            FlowRig rig;
            rig.flow.useSettings(settings);
            rig.beginPlay();
        }
        PlayerSettings settings(path);
        FlowRig rig;
        rig.flow.useSettings(settings);
        rig.flow.title().StartUp();
        rig.flow.title().StartNewGame();
        rig.flow.reading().HoldSkip(true);
        QCOMPARE(RunSkip(rig), PlayStep - 1);
    }

    void unusableSettingsFile_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("blocked");
        QTest::newRow("damaged") << QByteArray("seen-steps=\xff\xfe,1-44,\n\0\0", 20) << false;
        QTest::newRow("folder not writable") << QByteArray() << true;
    }
    // A damaged settings file is a first reading; one that cannot be written
    // costs nothing: the game goes on and says nothing of it.
    void unusableSettingsFile() {
        QFETCH(QByteArray, content);
        QFETCH(bool, blocked);
        QTemporaryDir dir;
        QString path = dir.filePath(u"settings.ini"_qs);
        if (blocked) {
            QFile file(dir.filePath(u"blocked"_qs));
            QVERIFY(file.open(QIODevice::WriteOnly));
            path = dir.filePath(u"blocked/settings.ini"_qs);
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        PlayerSettings settings(path);
        FlowRig rig;
        rig.flow.useSettings(settings);
        rig.flow.title().StartUp();
        rig.flow.title().StartNewGame();
        rig.flow.reading().HoldSkip(true);
        QVERIFY(!rig.flow.reading().skipping());
        while (rig.state.StoryStep < PlayStep) rig.flow.reading().Advance();
        QCOMPARE(rig.view.visible, Screen::Main);
        QVERIFY(rig.dialogs.messages.isEmpty());
        QVERIFY(settings.seen(PlayStep - 1));  // kept for this run all the same
    }
};

QTEST_GUILESS_MAIN(TestStoryReplay)
#include "test_story_replay.moc"
