// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <unistd.h>

#include <QFile>
#include <QRegularExpression>

#include "FlowRig.h"
#include "model/Averaging.h"
#include "model/ClockRules.h"
#include "story/StoryTexts.h"

namespace {

constexpr int Park = 0;
constexpr int Store = 1;
constexpr int Trait = 7;  // 感性度, field 9

// A game in play at noon in the park, with nobody scheduled anywhere: each test
// puts the people it needs where it needs them.
void EmptyTown(FlowRig& rig) {
    rig.beginPlay();
    for (auto& place : rig.state.PlaceSchedule) place.fill(PersonId());
}

// Meets person p in the current place: the averaging screen opens for them.
void Meet(FlowRig& rig, int p) {
    rig.state.PlaceSchedule[rig.state.CurrentPlace][CurrentSlot(rig.clock)] = p;
    rig.flow.SearchPlace();
}

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

enum class Action {
    MoveOpen,
    MoveSame,
    MoveClosed,
    SearchNobody,
    SearchFound,
    PersonalData,
    PersonalDataNone,
    Saying,
    Menu,
    Quit
};

}  // namespace

Q_DECLARE_METATYPE(Action)

class TestPlayFlow : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // The lines the player reads during play are the game's own, to the letter.
    void messagesAreTheGamesOwn_data() {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");
        QTest::newRow("greeting") << Greeting << u"雲猫「さてと・・・」"_qs;
        QTest::newRow("closed") << ClosedMessage << u"この時間、店が開いてないので入れません。"_qs;
        QTest::newRow("nobody here") << NobodyHereMessage << u"対象者は、いないようです。"_qs;
        QTest::newRow("no personal data")
            << NoPersonalDataMessage << u"まだ個人データがありません。"_qs;
        QTest::newRow("mission complete") << MissionCompleteMessage << u"任務を完了しました！"_qs;
        QTest::newRow("already stocked")
            << AlreadyStockedMessage << u"この人物は既にストックされています"_qs;
        QTest::newRow("nobody stocked") << NobodyStockedMessage << u"誰もストックされていません"_qs;
        QTest::newRow("no stock name") << NoStockName << u"ストックなし"_qs;
        QTest::newRow("averaging oneself")
            << SelfAveragingMessage << u"自分自身とは平均化できません"_qs;
        QTest::newRow("no partner") << NoPartnerMessage << u"平均化する相手が決まっていません"_qs;
    }
    void messagesAreTheGamesOwn() {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QCOMPARE(actual, expected);
    }

    void turnsByAction_data() {
        QTest::addColumn<Action>("action");
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("turns");
        QTest::addColumn<bool>("turnsShown");
        QTest::newRow("move to an open place") << Action::MoveOpen << 12 << 1 << true;
        QTest::newRow("move to the current place") << Action::MoveSame << 12 << 0 << false;
        QTest::newRow("move to a closed place") << Action::MoveClosed << 22 << 0 << false;
        QTest::newRow("search, nobody there") << Action::SearchNobody << 12 << 1 << true;
        QTest::newRow("search, somebody found") << Action::SearchFound << 12 << 1 << false;
        QTest::newRow("personal data, browsed") << Action::PersonalData << 12 << 0 << false;
        QTest::newRow("personal data, nobody met") << Action::PersonalDataNone << 12 << 0 << false;
        QTest::newRow("saying") << Action::Saying << 12 << 0 << false;
        QTest::newRow("every menu item but quit") << Action::Menu << 12 << 0 << false;
        QTest::newRow("quit") << Action::Quit << 12 << 0 << false;
    }
    // Moves and searches count one turn, refused moves and everything else none; the
    // turn label follows at once only where the main screen refreshes it.
    void turnsByAction() {
        QFETCH(Action, action);
        QFETCH(int, hour);
        QFETCH(int, turns);
        QFETCH(bool, turnsShown);
        FlowRig rig;
        rig.dialogs.answers = {true, true};
        EmptyTown(rig);
        rig.state.TurnCount = 40;
        rig.view.setStatus(Status::Turns, u"40"_qs);
        rig.clock.hourValue = hour;
        if (action == Action::SearchFound) rig.state.PlaceSchedule[Park][4] = 2;

        switch (action) {
            case Action::MoveOpen:
            case Action::MoveClosed:
                rig.flow.MoveToPlace(*PlaceIndex(u"デパート"_qs));
                break;
            case Action::MoveSame:
                rig.flow.MoveToPlace(*PlaceIndex(u"公園"_qs));
                break;
            case Action::SearchNobody:
            case Action::SearchFound:
                rig.flow.SearchPlace();
                break;
            case Action::PersonalData:
                rig.state.MetList.meet(2);
                rig.flow.OpenPersonalData();
                rig.flow.NextPerson();
                rig.flow.PreviousPerson();
                rig.flow.BackFromPersonalData();
                break;
            case Action::PersonalDataNone:
                rig.flow.OpenPersonalData();
                break;
            case Action::Saying:
                rig.flow.NextSaying();
                break;
            case Action::Menu:
                rig.flow.ShowRanking();
                rig.flow.SaveGame();
                rig.flow.EraseSavedGame();
                rig.flow.ResetRanking();
                break;
            case Action::Quit:
                rig.flow.QuitGame();
                break;
        }
        QCOMPARE(rig.state.TurnCount, 40 + turns);
        QCOMPARE(rig.view.statusText(Status::Turns),
                 turnsShown ? QString::number(40 + turns) : u"40"_qs);
        QCOMPARE(rig.view.quitCalled, action == Action::Quit);
    }

    void moveToOpenPlace_data() {
        QTest::addColumn<QString>("place");
        QTest::addColumn<int>("hour");
        QTest::addColumn<QString>("picture");
        QTest::newRow("park at 5") << u"公園"_qs << 5 << u"公園夜"_qs;
        QTest::newRow("park at 6") << u"公園"_qs << 6 << u"公園昼"_qs;
        QTest::newRow("park at 17") << u"公園"_qs << 17 << u"公園昼"_qs;
        QTest::newRow("park at 18") << u"公園"_qs << 18 << u"公園夜"_qs;
        QTest::newRow("café at 6") << u"カフェ"_qs << 6 << u"カフェ昼"_qs;
        QTest::newRow("café at 20") << u"カフェ"_qs << 20 << u"カフェ夜"_qs;
        QTest::newRow("store at 9") << u"デパート"_qs << 9 << u"デパート"_qs;
        QTest::newRow("gym at 20") << u"スポーツジム"_qs << 20 << u"スポーツジム"_qs;
        QTest::newRow("video shop at 2") << u"レンタルビデオ屋"_qs << 2 << u"レンタルビデオ屋"_qs;
        QTest::newRow("video shop at 9") << u"レンタルビデオ屋"_qs << 9 << u"レンタルビデオ屋"_qs;
        QTest::newRow("arcade at 4") << u"ゲームセンター"_qs << 4 << u"ゲームセンター"_qs;
    }
    // An open place empties the line (not DialogueText), shows its picture by the hour,
    // becomes the place, counts a turn and puts the focus on the search button.
    void moveToOpenPlace() {
        QFETCH(QString, place);
        QFETCH(int, hour);
        QFETCH(QString, picture);
        FlowRig rig;
        rig.beginPlay();
        rig.state.CurrentPlace = *PlaceIndex(u"コンビニ"_qs);
        rig.clock.hourValue = hour;
        rig.flow.MoveToPlace(*PlaceIndex(place));
        QCOMPARE(rig.view.line(Screen::Main), QString());
        QCOMPARE(rig.state.DialogueText, Greeting);
        QCOMPARE(rig.view.picture(Screen::Main), picture);
        QCOMPARE(PlaceNames()[rig.state.CurrentPlace], place);
        QCOMPARE(rig.view.statusText(Status::Place), place);
        QCOMPARE(rig.view.statusText(Status::Turns), u"1"_qs);
        QCOMPARE(rig.view.focus, Focus::Search);
        QCOMPARE(rig.view.visible, Screen::Main);
        QCOMPARE(rig.view.spoken.last(), place + u"に移動しました"_qs);
    }

    void closedPlace_data() {
        QTest::addColumn<QString>("place");
        QTest::addColumn<int>("hour");
        QTest::addColumn<QString>("hours");
        const QString store = u"デパートは9時から21時まで開いています。"_qs;
        const QString cafe = u"カフェは6時から21時まで開いています。"_qs;
        const QString video = u"レンタルビデオ屋は9時から夜中の3時まで開いています。"_qs;
        QTest::newRow("store at 8") << u"デパート"_qs << 8 << store;
        QTest::newRow("store at 21") << u"デパート"_qs << 21 << store;
        QTest::newRow("café at 5") << u"カフェ"_qs << 5 << cafe;
        QTest::newRow("café at 21") << u"カフェ"_qs << 21 << cafe;
        QTest::newRow("gym at 21")
            << u"スポーツジム"_qs << 21 << u"スポーツジムは9時から21時まで開いています。"_qs;
        QTest::newRow("video shop at 3") << u"レンタルビデオ屋"_qs << 3 << video;
        QTest::newRow("video shop at 8") << u"レンタルビデオ屋"_qs << 8 << video;
    }
    // A closed place only puts its message in the line, followed by the place's
    // opening hours; picking the current place right after changes nothing either.
    void closedPlace() {
        QFETCH(QString, place);
        QFETCH(int, hour);
        QFETCH(QString, hours);
        FlowRig rig;
        rig.beginPlay();
        rig.clock.hourValue = hour;
        const QStringList log = rig.view.log;
        auto expected = Snapshot(rig.state);
        const QString answer = u"この時間、店が開いてないので入れません。\r\n"_qs + hours;
        std::get<1>(expected) = answer;

        rig.flow.MoveToPlace(*PlaceIndex(place));
        QCOMPARE(rig.view.log.mid(log.size()),
                 (QStringList{u"line Main "_qs, u"line Main "_qs + answer}));
        QVERIFY(Snapshot(rig.state) == expected);

        const QStringList afterClosed = rig.view.log;
        rig.flow.MoveToPlace(*PlaceIndex(u"公園"_qs));
        QCOMPARE(rig.view.log, afterClosed);
        QVERIFY(Snapshot(rig.state) == expected);
    }

    void openingHoursOfEveryPlace_data() {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("hours");
        QTest::newRow("park") << u"公園"_qs << u"公園はいつでも開いています。"_qs;
        QTest::newRow("store") << u"デパート"_qs << u"デパートは9時から21時まで開いています。"_qs;
        QTest::newRow("café") << u"カフェ"_qs << u"カフェは6時から21時まで開いています。"_qs;
        QTest::newRow("gym") << u"スポーツジム"_qs
                             << u"スポーツジムは9時から21時まで開いています。"_qs;
        QTest::newRow("arcade") << u"ゲームセンター"_qs
                                << u"ゲームセンターはいつでも開いています。"_qs;
        QTest::newRow("video shop")
            << u"レンタルビデオ屋"_qs << u"レンタルビデオ屋は9時から夜中の3時まで開いています。"_qs;
        QTest::newRow("convenience store")
            << u"コンビニ"_qs << u"コンビニはいつでも開いています。"_qs;
        QTest::newRow("unknown") << u"駅"_qs << QString();
    }
    // Every place's hours as the answer gives them, the hour it closes being the
    // first hour it may not be entered.
    void openingHoursOfEveryPlace() {
        QFETCH(QString, place);
        QFETCH(QString, hours);
        QCOMPARE(OpeningHoursText(*PlaceIndex(place)), hours);
        if (hours.isEmpty()) return;
        // The hours said agree with the rule that refuses the player.
        const QRegularExpression said(u"は(\\d+)時から(?:夜中の)?(\\d+)時まで"_qs);
        const QRegularExpressionMatch match = said.match(hours);
        for (int hour = 0; hour < 24; ++hour) {
            bool open = true;
            if (match.hasMatch()) {
                const int from = match.captured(1).toInt(), to = match.captured(2).toInt();
                open = from < to ? hour >= from && hour < to : hour >= from || hour < to;
            }
            QVERIFY2(IsOpen(*PlaceIndex(place), hour) == open,
                     qPrintable(u"%1 at %2"_qs.arg(place).arg(hour)));
        }
    }

    // The time of day shows as play begins, and each tick of the main screen's
    // clock shows it again when the minute has changed (and only then).
    void clockShowsTheTimeAndItsSlot() {
        FlowRig rig;
        rig.clock.hourValue = 14;
        rig.clock.minuteValue = 5;
        rig.flow.title().StartUp();
        rig.flow.title().StartNewGame();
        rig.flow.ClockTick();  // the story: no clock yet
        QCOMPARE(rig.view.statusText(Status::Clock), QString());
        while (rig.state.StoryStep != PlayStep) rig.flow.reading().Advance();
        QCOMPARE(rig.view.statusText(Status::Clock), u"14:05（12～15時）"_qs);

        const QStringList log = rig.view.log;
        rig.flow.ClockTick();
        QCOMPARE(rig.view.log, log);
        const QList<std::tuple<int, int, QString>> times = {{14, 6, u"14:06（12～15時）"_qs},
                                                            {23, 59, u"23:59（21～24時）"_qs},
                                                            {0, 0, u"0:00（0～3時）"_qs},
                                                            {2, 59, u"2:59（0～3時）"_qs},
                                                            {9, 30, u"9:30（9～12時）"_qs}};
        for (const auto& [hour, minute, text] : times) {
            rig.clock.hourValue = hour;
            rig.clock.minuteValue = minute;
            rig.flow.ClockTick();
            QCOMPARE(rig.view.statusText(Status::Clock), text);
        }
    }

    // When play enters another slot, the cat says so in the main screen's line, once;
    // seen on another screen, it is said back on the main screen; never during the
    // mission's completion.
    void slotChangeIsSaidOnTheMainScreen() {
        FlowRig rig;
        rig.clock.hourValue = 14;
        rig.clock.minuteValue = 59;
        EmptyTown(rig);
        rig.flow.ClockTick();
        QCOMPARE(rig.view.line(Screen::Main), Greeting);

        rig.clock.hourValue = 15;
        rig.clock.minuteValue = 0;
        rig.flow.ClockTick();
        const QString said =
            u"雲猫「15時になったね。町の人たちも、居場所を変えたかもしれないな」"_qs;
        QCOMPARE(rig.view.line(Screen::Main), said);
        QCOMPARE(rig.state.DialogueText, said);
        const int lines = rig.view.lines[Screen::Main].size();
        rig.flow.ClockTick();
        QCOMPARE(rig.view.lines[Screen::Main].size(), lines);

        Meet(rig, 2);
        QCOMPARE(rig.view.visible, Screen::Averaging);
        rig.clock.hourValue = 18;
        rig.flow.ClockTick();
        QCOMPARE(rig.view.lines[Screen::Main].size(), lines);
        QCOMPARE(rig.view.statusText(Status::Clock), u"18:00（18～21時）"_qs);
        rig.flow.ReturnToMainScreen();
        QCOMPARE(rig.view.line(Screen::Main), QString());
        rig.flow.ClockTick();
        QCOMPARE(rig.view.line(Screen::Main),
                 u"雲猫「18時になったね。町の人たちも、居場所を変えたかもしれないな」"_qs);

        // The completion's paints let the tick through: it says nothing there.
        rig.dialogs.promptAnswers = {u"たま"_qs};
        Meet(rig, 3);
        BalanceEveryone(rig.state);
        rig.view.onPaint = [&rig] {
            rig.clock.hourValue = 21;
            rig.flow.ClockTick();
        };
        rig.flow.ReturnToMainScreen();
        QVERIFY(!rig.view.lines[Screen::Main].contains(
            u"雲猫「21時になったね。町の人たちも、居場所を変えたかもしれないな」"_qs));
    }

    void quitAsksWithUnsavedTurns_data() {
        QTest::addColumn<QString>("history");
        QTest::addColumn<bool>("closeBox");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("ends");
        for (const bool closeBox : {false, true}) {
            const char* via = closeBox ? "close box: " : "menu: ";
            const auto row = [via](const char* name) -> QTestData& {
                return QTest::newRow(qPrintable(QLatin1String(via) + QLatin1String(name)));
            };
            row("new game, no turn") << u""_qs << closeBox << false << false << true;
            row("a turn, answered No") << u"t"_qs << closeBox << false << true << false;
            row("a turn, answered Yes") << u"t"_qs << closeBox << true << true << true;
            row("turns, then saved") << u"tts"_qs << closeBox << false << false << true;
            row("saved, then a turn") << u"tst"_qs << closeBox << false << true << false;
            row("continued, no turn") << u"c"_qs << closeBox << false << false << true;
            row("continued, a turn") << u"ct"_qs << closeBox << false << true << false;
        }
    }
    // ゲームを終了する and the close box ask first, いいえ keeping the game, only
    // when turns were played since the game was last saved or continued.
    void quitAsksWithUnsavedTurns() {
        QFETCH(QString, history);
        QFETCH(bool, closeBox);
        QFETCH(bool, answer);
        QFETCH(bool, asked);
        QFETCH(bool, ends);
        FlowRig rig;
        if (history.startsWith(u'c')) {
            SavedGameIn(rig.files, u"公園"_qs, PersonId(), 30);
            rig.flow.title().StartUp();
            rig.flow.title().ContinueGame();
        } else {
            rig.beginPlay();
        }
        QCOMPARE(rig.state.StoryStep, PlayStep);
        for (QChar step : history) {
            if (step == u't') rig.flow.SearchPlace();  // a turn, whoever is there
            if (step == u't' && rig.view.visible == Screen::Averaging)
                rig.flow.ReturnToMainScreen();
            if (step == u's') rig.flow.SaveGame();
        }
        rig.dialogs.messages.clear();
        rig.dialogs.answers = {answer};

        const bool closes = closeBox ? rig.flow.MayCloseWindow() : (rig.flow.QuitGame(), false);
        QCOMPARE(
            rig.dialogs.questions,
            asked
                ? QStringList{u"記録していないターンがあります。記録せずにゲームを終了しますか？"_qs}
                : QStringList());
        QCOMPARE(closeBox ? closes : rig.view.quitCalled, ends);
        if (closeBox) QVERIFY(!rig.view.quitCalled);  // the window closes itself
    }

    void closeBoxDuringCompletion_data() {
        QTest::addColumn<int>("atPaint");
        QTest::newRow("before the ranking entry") << 1;
        QTest::newRow("after the ranking entry") << 3;
    }
    // The close box during the mission's completion is one rule, whenever it comes:
    // the window stays, the name is asked and stored, then the game ends.
    void closeBoxDuringCompletion() {
        QFETCH(int, atPaint);
        FlowRig rig;
        rig.dialogs.promptAnswers = {u"たま"_qs};
        EmptyTown(rig);
        Meet(rig, 2);
        BalanceEveryone(rig.state);
        int paints = 0;
        bool refused = false;
        rig.view.onPaint = [&] {
            if (++paints == atPaint) refused = !rig.flow.MayCloseWindow();
        };
        rig.flow.ReturnToMainScreen();
        QVERIFY(refused);
        QVERIFY(rig.dialogs.questions.isEmpty());
        QCOMPARE(rig.dialogs.prompts.size(), 1);
        QFile ranking(rig.files.rankingPath());
        QVERIFY(ranking.open(QIODevice::ReadOnly));
        const std::optional<RankingRecord> stored = ReadRankingFile(ranking.readAll());
        QVERIFY(stored);
        QCOMPARE(stored->table[0].name, u"たま"_qs);
        QVERIFY(rig.view.quitCalled);
        QCOMPARE(rig.view.log.last(), u"quit"_qs);
        QVERIFY(!rig.view.log.contains(u"wait 3"_qs));
        QVERIFY(!rig.flow.completing());

        // After the completion (the story's ending) the close box closes at once.
        FlowRig after;
        after.dialogs.promptAnswers = {u"たま"_qs};
        EmptyTown(after);
        after.flow.SearchPlace();
        Meet(after, 2);
        BalanceEveryone(after.state);
        after.flow.ReturnToMainScreen();
        QCOMPARE(after.state.StoryStep, EndingStep);
        QVERIFY(after.flow.MayCloseWindow());
        QVERIFY(after.dialogs.questions.isEmpty());
    }

    void searchSlotBoundaries_data() {
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("slot");
        QTest::newRow("0 o'clock") << 0 << 0;
        QTest::newRow("2 o'clock") << 2 << 0;
        QTest::newRow("3 o'clock") << 3 << 1;
        QTest::newRow("8 o'clock") << 8 << 2;
        QTest::newRow("9 o'clock") << 9 << 3;
        QTest::newRow("21 o'clock") << 21 << 7;
        QTest::newRow("23 o'clock") << 23 << 7;
    }
    // A search looks at the slot of the hour and writes the note of that slot only.
    void searchSlotBoundaries() {
        QFETCH(int, hour);
        QFETCH(int, slot);
        FlowRig rig;
        EmptyTown(rig);
        for (int s = 0; s < SlotCount; ++s) rig.state.PlaceSchedule[Park][s] = s;
        rig.clock.hourValue = hour;
        rig.flow.SearchPlace();
        QCOMPARE(rig.state.FacingPerson, PersonId(slot));
        for (int s = 0; s < SlotCount; ++s)
            QCOMPARE(rig.state.PersonTable[slot].metAt[s], s == slot ? PlaceId(Park) : PlaceId());
    }

    // A find fills both panels (nobody stocked: the blank stock panel), records the
    // meeting and the note, counts a turn and opens the averaging screen.
    void searchFindsSomebody() {
        FlowRig rig;
        EmptyTown(rig);
        const QString turnsShown = rig.view.statusText(Status::Turns);
        Meet(rig, 2);
        const Person& person = rig.state.PersonTable[2];
        QCOMPARE(rig.state.FacingPerson, PersonId(2));
        QCOMPARE(rig.state.MetList.at(0), 2);
        QCOMPARE(rig.state.MetList.count(), 1);
        QCOMPARE(person.metAt[4], PlaceId(Park));
        QCOMPARE(rig.state.TurnCount, 1);
        QCOMPARE(rig.view.statusText(Status::Turns), turnsShown);

        QVERIFY(rig.view.stockCleared);
        QCOMPARE(rig.view.frontPanel.name, person.name);
        for (int k = 0; k < TraitCount; ++k)
            QCOMPARE(rig.view.frontPanel.values[k], QString::number(person.traits[k]));
        QCOMPARE(rig.view.frontPanel.face.size(), 6);
        QVERIFY(!rig.view.frontPanel.face.contains(QString()));
        QCOMPARE(rig.view.log.last(), u"switch Main>Averaging"_qs);
        QCOMPARE(rig.view.visible, Screen::Averaging);
        QCOMPARE(rig.view.focus, Focus::AveragingBack);
    }

    // A person met again keeps one entry in the met list, and the note is written again.
    void personMetAgain() {
        FlowRig rig;
        EmptyTown(rig);
        Meet(rig, 4);
        rig.flow.ReturnToMainScreen();
        Meet(rig, 2);
        rig.flow.ReturnToMainScreen();
        rig.state.PersonTable[4].metAt[4].reset();
        Meet(rig, 4);
        QCOMPARE(rig.state.FacingPerson, PersonId(4));
        QCOMPARE(rig.state.MetList.at(0), 4);
        QCOMPARE(rig.state.MetList.at(1), 2);
        QCOMPARE(rig.state.MetList.count(), 2);
        QCOMPARE(rig.state.PersonTable[4].metAt[4], PlaceId(Park));
        QCOMPARE(rig.state.TurnCount, 3);
    }

    // The tenth person fills the list; after that nobody, not even in a list that
    // holds someone twice, is written past it.
    void tenthPersonAndNoEleventh() {
        FlowRig rig;
        EmptyTown(rig);
        for (int p = PersonCount - 1; p >= 0; --p) {
            Meet(rig, p);
            rig.flow.ReturnToMainScreen();
        }
        for (int i = 0; i < PersonCount; ++i)
            QCOMPARE(rig.state.MetList.at(i), PersonCount - 1 - i);
        QCOMPARE(rig.state.MetList.count(), 10);
        Meet(rig, 5);
        rig.flow.ReturnToMainScreen();
        QCOMPARE(rig.state.MetList.count(), 10);

        rig.state.MetList = MetPeople({3, 3, 3, 3, 3, 3, 3, 3, 3, 3}, 10, 7);
        const auto list = rig.state.MetList;
        Meet(rig, 9);
        QCOMPARE(rig.state.FacingPerson, PersonId(9));
        QVERIFY(rig.state.MetList == list);
    }

    // A place that closed after the player arrived is still searched, in the slot of now.
    void searchAfterClosing() {
        FlowRig rig;
        rig.beginPlay();
        rig.flow.MoveToPlace(*PlaceIndex(u"デパート"_qs));
        rig.clock.hourValue = 21;
        rig.flow.SearchPlace();  // the generated schedule never waits at a closed place
        QCOMPARE(rig.view.line(Screen::Main), NobodyHereMessage);
        QCOMPARE(rig.state.TurnCount, 2);

        rig.state.PlaceSchedule[Store][7] = 5;
        rig.flow.SearchPlace();
        QCOMPARE(rig.state.FacingPerson, PersonId(5));
        QCOMPARE(rig.state.PersonTable[5].metAt[7], PlaceId(Store));
        QCOMPARE(rig.view.visible, Screen::Averaging);
    }

    // A place none of the seven (only a damaged file could hold one) has nobody in it.
    void searchAtUnknownPlaceFindsNobody() {
        FlowRig rig;
        rig.beginPlay();
        for (auto& place : rig.state.PlaceSchedule) place.fill(1);
        rig.state.CurrentPlace = TownPlace(-1);
        const auto met = rig.state.MetList;
        rig.flow.SearchPlace();
        QCOMPARE(rig.state.DialogueText, NobodyHereMessage);
        QCOMPARE(rig.view.line(Screen::Main), NobodyHereMessage);
        QCOMPARE(rig.state.TurnCount, 1);
        QCOMPARE(rig.view.statusText(Status::Turns), u"1"_qs);
        QVERIFY(rig.state.MetList == met);
        QCOMPARE(rig.view.visible, Screen::Main);
    }

    // Before anyone is met, the personal data is only a line on the main screen.
    void noPersonalDataYet() {
        FlowRig rig;
        rig.beginPlay();
        const qsizetype before = rig.view.log.size();
        rig.flow.OpenPersonalData();
        QCOMPARE(rig.view.log.mid(before), QStringList{u"line Main "_qs + NoPersonalDataMessage});
        QCOMPARE(rig.state.DialogueText, NoPersonalDataMessage);
        QCOMPARE(rig.view.visible, Screen::Main);
    }

    // "ランキングを見る" puts the ranking in the line and leaves DialogueText alone.
    void rankingMenuShowsTheRanking() {
        FlowRig rig;
        rig.beginPlay();
        rig.flow.ShowRanking();
        QCOMPARE(rig.view.line(Screen::Main), RankingText(rig.state));
        QCOMPARE(rig.state.DialogueText, Greeting);
    }

    // Stocking copies the front panel for a turn; the same person again is refused;
    // releasing blanks the panel for a turn; releasing again is refused. The main
    // screen's stock label waits for the way back.
    void stockAndRelease() {
        FlowRig rig;
        EmptyTown(rig);
        Meet(rig, 2);
        rig.flow.StockFacingPerson();
        QCOMPARE(rig.state.StockedPerson, PersonId(2));
        QCOMPARE(rig.view.stockPanel, rig.view.frontPanel);
        QCOMPARE(rig.state.TurnCount, 2);
        QCOMPARE(rig.view.statusText(Status::Stock), NoValueText);
        const QString name = rig.state.PersonTable[2].name;
        QCOMPARE(rig.view.spoken.last(), name + u"をストックしました"_qs);

        const QStringList log = rig.view.log;
        const auto stocked = Snapshot(rig.state);
        rig.flow.StockFacingPerson();
        QCOMPARE(rig.dialogs.messages, QStringList{AlreadyStockedMessage});
        QCOMPARE(rig.view.log, log);
        QVERIFY(Snapshot(rig.state) == stocked);

        rig.flow.ReleaseStock();
        QCOMPARE(rig.state.StockedPerson, PersonId());
        QVERIFY(rig.view.stockCleared);
        QCOMPARE(rig.view.log.mid(rig.view.log.size() - 2),
                 (QStringList{u"panel Stock cleared"_qs,
                              u"say "_qs + name + u"のストックを解除しました"_qs}));
        QCOMPARE(rig.state.TurnCount, 3);

        const QStringList released = rig.view.log;
        const auto releasedState = Snapshot(rig.state);
        rig.flow.ReleaseStock();
        QCOMPARE(rig.dialogs.messages, (QStringList{AlreadyStockedMessage, NobodyStockedMessage}));
        QCOMPARE(rig.view.log, released);
        QVERIFY(Snapshot(rig.state) == releasedState);
    }

    // Someone else stocked: the search shows them in the stock panel, and stocking the
    // person in front replaces them without a question.
    void stockReplacesAnother() {
        FlowRig rig;
        EmptyTown(rig);
        rig.state.StockedPerson = 7;
        Meet(rig, 2);
        QCOMPARE(rig.view.stockPanel.name, rig.state.PersonTable[7].name);
        QCOMPARE(rig.view.stockPanel.face.size(), 6);
        rig.flow.StockFacingPerson();
        QCOMPARE(rig.state.StockedPerson, PersonId(2));
        QCOMPARE(rig.view.stockPanel, rig.view.frontPanel);
        QVERIFY(rig.dialogs.questions.isEmpty());
        QCOMPARE(rig.state.TurnCount, 2);
    }

    void averaging_data() {
        QTest::addColumn<int>("front");
        QTest::addColumn<int>("stock");
        QTest::addColumn<QString>("frontShown");
        QTest::addColumn<QString>("stockShown");
        QTest::newRow("28 and 72") << 28 << 72 << u"50"_qs << u"50"_qs;
        QTest::newRow("72 and 28") << 72 << 28 << u"50"_qs << u"50"_qs;
        QTest::newRow("both 50") << 50 << 50 << u"50"_qs << u"50"_qs;
        QTest::newRow("50 and 51") << 50 << 51 << u"51"_qs << u"50"_qs;
        QTest::newRow("49 and 50") << 49 << 50 << u"50"_qs << u"49"_qs;
        QTest::newRow("0 and 7") << 0 << 7 << u"4"_qs << u"3"_qs;
        QTest::newRow("99 and 2") << 99 << 2 << u"51"_qs << u"50"_qs;
    }
    // A trait button shows the two new values in its own row and counts a turn.
    void averaging() {
        QFETCH(int, front);
        QFETCH(int, stock);
        QFETCH(QString, frontShown);
        QFETCH(QString, stockShown);
        FlowRig rig;
        EmptyTown(rig);
        rig.state.PersonTable[2].traits[Trait] = front;
        rig.state.PersonTable[7].traits[Trait] = stock;
        RecountFixesLeft(rig.state);
        rig.state.StockedPerson = 7;
        Meet(rig, 2);
        const QStringList before = rig.view.log;

        rig.flow.AverageTraitButton(Trait);
        QCOMPARE(rig.view.log.mid(before.size()), QStringList{u"row %1"_qs.arg(Trait)});
        const AveragingResult& row = rig.view.averagedRows.last();
        QCOMPARE(row.trait, Trait);
        QCOMPARE(QString::number(row.frontValue), frontShown);
        QCOMPARE(QString::number(row.stockValue), stockShown);
        QCOMPARE(rig.state.TurnCount, 2);
        QVERIFY(rig.dialogs.messages.isEmpty());
    }

    void averagingRefused_data() {
        QTest::addColumn<int>("stocked");  // -1: nobody
        QTest::addColumn<QString>("message");
        QTest::newRow("the person in front is stocked") << 2 << SelfAveragingMessage;
        QTest::newRow("nobody stocked") << -1 << NoPartnerMessage;
    }
    // A refused averaging shows its message and changes no value, label or turn.
    void averagingRefused() {
        QFETCH(int, stocked);
        QFETCH(QString, message);
        FlowRig rig;
        EmptyTown(rig);
        rig.state.StockedPerson = stocked < 0 ? PersonId() : PersonId(stocked);
        Meet(rig, 2);
        const QStringList log = rig.view.log;
        const auto expected = Snapshot(rig.state);
        rig.flow.AverageTraitButton(Trait);
        QCOMPARE(rig.dialogs.messages, QStringList{message});
        QCOMPARE(rig.view.log, log);
        QVERIFY(Snapshot(rig.state) == expected);
    }

    void returnWithPeopleLeft_data() {
        QTest::addColumn<int>("personsLeft");
        QTest::newRow("two left") << 2;
        QTest::newRow("the counter at 1") << 1;
        QTest::newRow("a generated world") << -1;
    }
    // Going back with people left refreshes the main screen's values and picks the
    // picture by the hour now; it counts no turn and does not end the mission.
    void returnWithPeopleLeft() {
        QFETCH(int, personsLeft);
        FlowRig rig;
        EmptyTown(rig);
        if (personsLeft > 0) {
            BalanceEveryone(rig.state);
            rig.state.PersonTable[2].traits[0] = 49;
            rig.state.PersonTable[7].traits[0] = 51;
            RecountFixesLeft(rig.state);
            rig.state.PersonsLeft = std::int16_t(personsLeft);
        }
        Meet(rig, 2);
        rig.flow.StockFacingPerson();
        rig.clock.hourValue = 18;
        const qsizetype before = rig.view.log.size();
        rig.flow.ReturnToMainScreen();
        QVERIFY(rig.state.PersonsLeft >= 1);
        QCOMPARE(rig.view.line(Screen::Main), QString());
        QCOMPARE(rig.view.picture(Screen::Main), u"公園夜"_qs);
        QCOMPARE(rig.view.statusText(Status::Stock), rig.state.PersonTable[2].name);
        QCOMPARE(rig.view.statusText(Status::PersonsLeft), QString::number(rig.state.PersonsLeft));
        QCOMPARE(rig.view.statusText(Status::ItemsLeft), QString::number(rig.state.ItemsLeft));
        QCOMPARE(rig.view.statusText(Status::Turns), u"2"_qs);
        QCOMPARE(rig.state.TurnCount, 2);
        QCOMPARE(rig.view.log.last(), u"switch Averaging>Main"_qs);
        QVERIFY(rig.view.log.mid(before).filter(QRegularExpression(u"^(paint|wait)"_qs)).isEmpty());
        QCOMPARE(rig.view.visible, Screen::Main);
        QCOMPARE(rig.view.focus, Focus::Search);
        QCOMPARE(rig.state.StoryStep, PlayStep);
    }

    void completion_data() {
        QTest::addColumn<int>("turns");
        QTest::addColumn<bool>("saved");
        QTest::newRow("enters the ranking") << 100 << false;
        QTest::newRow("enters the ranking, game saved") << 100 << true;
        QTest::newRow("no entry, game saved") << 900000 << true;
        QTest::newRow("no entry") << 900000 << false;
    }
    // The completion paints before each of its waits of 1, 2 and 3 seconds, asks for
    // a name between the second and the third when the result ranks, and hands over
    // to "数日後・・・。" on the story screen; lnk.dat keeps the saved-game flag.
    void completion() {
        QFETCH(int, turns);
        QFETCH(bool, saved);
        FlowRig rig;
        rig.dialogs.promptAnswers = {u"たま"_qs};
        EmptyTown(rig);
        if (saved) rig.flow.SaveGame();
        const QByteArray savedGame = Bytes(rig.files.savedGamePath());
        const QByteArray rankingBefore = Bytes(rig.files.rankingPath());
        Meet(rig, 2);
        BalanceEveryone(rig.state);
        rig.state.TurnCount = turns;
        rig.view.onPaint = [&] {
            rig.view.log << QStringLiteral("prompts %1").arg(rig.dialogs.prompts.size());
        };
        const bool ranks = turns < 900000;

        rig.flow.ReturnToMainScreen();
        const QStringList log = rig.view.log.mid(rig.view.log.indexOf(u"paint"_qs) - 1);
        QStringList expected{u"switch Averaging>Main"_qs,
                             u"paint"_qs,
                             u"prompts 0"_qs,
                             u"wait 1"_qs,
                             u"line Main "_qs + MissionCompleteMessage,
                             u"paint"_qs,
                             u"prompts 0"_qs,
                             u"wait 2"_qs};
        if (ranks) expected << u"line Main "_qs + RankingText(rig.state);
        expected << u"paint"_qs << QStringLiteral("prompts %1").arg(int(ranks)) << u"wait 3"_qs
                 << u"picture Story オープニング3"_qs << u"line Story "_qs
                 << u"line Story 数日後・・・。"_qs << u"switch Main>Story"_qs;
        QCOMPARE(log, expected);
        // Each of them reaches a screen reader: the completion, the new ranking, the ending.
        QStringList heard{MissionCompleteMessage};
        if (ranks) heard << RankingText(rig.state);
        heard << u"数日後・・・。"_qs;
        QCOMPARE(rig.view.spoken.mid(rig.view.spoken.indexOf(MissionCompleteMessage)), heard);

        QCOMPARE(rig.state.StoryStep, EndingStep);
        QCOMPARE(rig.state.DialogueText, u"数日後・・・。"_qs);
        QCOMPARE(rig.state.TurnCount, turns);
        QCOMPARE(rig.state.EventImageKey, u"オープニング1"_qs);
        QCOMPARE(rig.view.visible, Screen::Story);
        QCOMPARE(rig.view.focus, Focus::None);
        QCOMPARE(Bytes(rig.files.savedGamePath()), savedGame);
        if (ranks) {
            const auto record = ReadRankingFile(Bytes(rig.files.rankingPath()));
            QVERIFY(record);
            QCOMPARE(record->table[0].name, u"たま"_qs);
            QCOMPARE(record->table[0].turns, 100);
            QCOMPARE(record->savedGameFlag, saved);
        } else {
            QCOMPARE(Bytes(rig.files.rankingPath()), rankingBefore);
        }

        rig.flow.reading().Advance();
        QCOMPARE(int(rig.state.StoryStep), EndingStep + 1);
        QCOMPARE(rig.view.picture(Screen::Story), u"オープニング4"_qs);
        QCOMPARE(rig.view.line(Screen::Story), StoryStepAt(EndingStep + 1).text);
    }

    void closeDuringTheCompletion_data() {
        QTest::addColumn<QString>("when");
        QTest::addColumn<bool>("ranks");
        for (const char* when : {"wait 1", "wait 2", "prompt", "wait 3"})
            for (bool ranks : {true, false}) {
                if (!ranks && QByteArray(when) == "prompt") continue;
                QTest::addRow("%s, %s", when, ranks ? "ranks" : "does not rank")
                    << QString::fromLatin1(when) << ranks;
            }
    }
    // The player closes the window at any moment of the completion, the name
    // prompt included: the game ends as soon as the ranking entry is stored (or
    // the result turns out not to rank), before the ending, never before the entry.
    void closeDuringTheCompletion() {
        QFETCH(QString, when);
        QFETCH(bool, ranks);
        FlowRig rig;
        rig.dialogs.promptAnswers = {u"たま"_qs};
        EmptyTown(rig);
        Meet(rig, 2);
        BalanceEveryone(rig.state);
        rig.state.TurnCount = ranks ? 100 : 900000;
        const QByteArray rankingBefore = Bytes(rig.files.rankingPath());
        const auto close = [&] { QVERIFY(!rig.flow.MayCloseWindow()); };
        rig.view.onWait = [&](int seconds) {
            if (when == u"wait %1"_qs.arg(seconds)) close();
        };
        rig.dialogs.whilePrompted = [&](const QString&) {
            if (when == u"prompt"_qs) close();
        };

        rig.flow.ReturnToMainScreen();
        QVERIFY(rig.view.quitCalled);
        QVERIFY(!rig.view.log.contains(u"switch Main>Story"_qs));
        QCOMPARE(rig.view.log.contains(u"wait 3"_qs), when == u"wait 3"_qs);
        if (ranks) {
            const auto record = ReadRankingFile(Bytes(rig.files.rankingPath()));
            QVERIFY(record);
            QCOMPARE(record->table[0].name, u"たま"_qs);
        } else {
            QCOMPARE(Bytes(rig.files.rankingPath()), rankingBefore);
        }
    }

    // A ranking entry that cannot be written at the completion is offered again
    // before the ending: retried after the player has freed the way, it is stored;
    // given up, the ranking shown is still the one earned, and the player is told
    // that it was not stored. The ending follows either way.
    void completionOffersAFailedRankingWriteAgain_data() {
        QTest::addColumn<bool>("retry");
        QTest::newRow("retried and stored") << true;
        QTest::newRow("given up") << false;
    }
    void completionOffersAFailedRankingWriteAgain() {
        QFETCH(bool, retry);
        FlowRig rig;
        EmptyTown(rig);
        const QByteArray rankingBefore = Bytes(rig.files.rankingPath());
        Meet(rig, 2);
        BalanceEveryone(rig.state);
        rig.state.TurnCount = 100;
        // A directory in the way of every temporary file: no write can succeed.
        const QString blocker = rig.files.rankingPath() + u".tmp-%1-"_qs.arg(getpid());
        for (int n = 0; n < 100; ++n) QVERIFY(QDir().mkpath(blocker + QString::number(n)));
        rig.dialogs.promptAnswers = {u"たま"_qs};
        rig.dialogs.answers = {retry};
        rig.dialogs.whileAsked = [&](const QString&) {
            if (retry)
                for (int n = 0; n < 100; ++n) QDir().rmdir(blocker + QString::number(n));
        };

        rig.flow.ReturnToMainScreen();
        QCOMPARE(rig.dialogs.questions, QStringList{RankingEntryRetryQuestion});
        const RankingRows earned{{{u"たま"_qs, 100}, DefaultRanking()[0], DefaultRanking()[1]}};
        QCOMPARE(rig.state.RankingTable, earned);
        QCOMPARE(rig.view.lines[Screen::Main].last(), RankingText(rig.state));
        if (retry) {
            QCOMPARE(rig.dialogs.messages, QStringList());
            const auto record = ReadRankingFile(Bytes(rig.files.rankingPath()));
            QVERIFY(record);
            QCOMPARE(record->table, earned);
        } else {
            QCOMPARE(rig.dialogs.messages, QStringList{RankingEntryNotStoredMessage});
            QCOMPARE(Bytes(rig.files.rankingPath()), rankingBefore);
        }
        QCOMPARE(rig.state.StoryStep, EndingStep);
        QCOMPARE(rig.view.visible, Screen::Story);
    }

    // Clicks and menu choices let through while the completion paints are dropped:
    // none of them runs, and the completion ends as it would have.
    void inputDuringCompletionIsDropped() {
        FlowRig rig;
        rig.dialogs.promptAnswers = {u"たま"_qs};
        rig.dialogs.answers = {true, true};
        EmptyTown(rig);
        Meet(rig, 2);
        BalanceEveryone(rig.state);
        int paints = 0;
        bool inside = false;
        rig.view.onPaint = [&] {
            if (inside) return;
            inside = true;
            ++paints;
            const QStringList log = rig.view.log;
            const auto before = Snapshot(rig.state);
            const QStringList messages = rig.dialogs.messages;
            rig.flow.SearchPlace();
            rig.flow.MoveToPlace(*PlaceIndex(u"コンビニ"_qs));
            rig.flow.OpenPersonalData();
            rig.flow.NextSaying();
            rig.flow.ShowRanking();
            rig.flow.ResetRanking();
            rig.flow.SaveGame();
            rig.flow.EraseSavedGame();
            rig.flow.QuitGame();
            rig.flow.StockFacingPerson();
            rig.flow.ReleaseStock();
            rig.flow.AverageTraitButton(0);
            rig.flow.ReturnToMainScreen();
            rig.flow.NextPerson();
            rig.flow.PreviousPerson();
            rig.flow.BackFromPersonalData();
            rig.flow.reading().Advance();
            rig.flow.title().StartNewGame();
            rig.flow.title().ContinueGame();
            inside = false;
            QCOMPARE(rig.view.log, log);
            QVERIFY(Snapshot(rig.state) == before);
            QCOMPARE(rig.dialogs.messages, messages);
        };
        rig.flow.ReturnToMainScreen();
        QCOMPARE(paints, 3);
        QVERIFY(!rig.flow.completing());
        QCOMPARE(rig.state.StoryStep, EndingStep);
        QCOMPARE(rig.view.visible, Screen::Story);
        QVERIFY(!rig.view.quitCalled);
        QVERIFY(rig.dialogs.questions.isEmpty());
        QVERIFY(!QFile::exists(rig.files.savedGamePath()));
        QCOMPARE(rig.state.TurnCount, 1);
    }
};

QTEST_GUILESS_MAIN(TestPlayFlow)
#include "test_play_flow.moc"
