// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <set>

#include "FlowRig.h"
#include "story/StoryTexts.h"

namespace {

// A game in play whose met list holds the given people, in this order.
void MetInOrder(FlowRig& rig, const QList<int>& people) {
    rig.beginPlay();
    for (int person : people) rig.state.MetList.meet(person);
}

QString NameOf(const FlowRig& rig, int person) {
    return rig.state.PersonTable[person].name;
}

}  // namespace

class TestPersonalAndSayings : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Opening shows the first person met in full, after emptying the main line, on
    // the personal-data screen with the focus on its back button.
    void openingShowsTheFirstPersonMet() {
        FlowRig rig;
        MetInOrder(rig, {4, 1});
        rig.state.MetList = MetPeople(rig.state.MetList.slots(), 2, 1);  // on the second
        rig.flow.OpenPersonalData();
        const Person& person = rig.state.PersonTable[4];
        const ShownPerson& shown = rig.view.personal;
        QCOMPARE(shown.name, person.name);
        QCOMPARE(shown.gender, GenderText(person.gender));
        for (int k = 0; k < TraitCount; ++k)
            QCOMPARE(shown.values[k], QString::number(person.traits[k]));
        for (int s = 0; s < SlotCount; ++s) {
            const PlaceId at = person.metAt[s];
            QCOMPARE(shown.notes[s], at ? PlaceNames()[*at] : NoValueText);
        }
        for (int k = 0; k < FacePartCount; ++k) QCOMPARE(shown.face[k], person.face[k]);
        QCOMPARE(rig.state.MetList.cursor(), 0);
        QCOMPARE(rig.view.line(Screen::Main), QString());
        QCOMPARE(rig.view.log.last(), u"switch Main>Personal"_qs);
        QCOMPARE(rig.view.visible, Screen::PersonalData);
        QCOMPARE(rig.view.focus, Focus::PersonalDataBack);
    }

    // With one person met, "次へ" and "前へ" both show that person again.
    void onePersonBrowsesToItself() {
        FlowRig rig;
        MetInOrder(rig, {6});
        rig.flow.OpenPersonalData();
        rig.flow.NextPerson();
        QCOMPARE(rig.view.personal.name, NameOf(rig, 6));
        rig.flow.PreviousPerson();
        QCOMPARE(rig.view.personal.name, NameOf(rig, 6));
        QCOMPARE(rig.state.MetList.cursor(), 0);
    }

    // With A, B, C met: opening shows A, "次へ" B, C, A, "前へ" from A shows C, then B
    // and A, and an opening after going back starts at A again; none of it counts a turn.
    // Each person shown is said by name, for a player who cannot see the page.
    void threePeopleWrapBothWays() {
        FlowRig rig;
        MetInOrder(rig, {7, 2, 5});
        rig.flow.OpenPersonalData();
        QCOMPARE(rig.view.personal.name, NameOf(rig, 7));
        QCOMPARE(rig.view.spoken.last(), NameOf(rig, 7));
        for (int person : {2, 5, 7}) {
            rig.flow.NextPerson();
            QCOMPARE(rig.view.personal.name, NameOf(rig, person));
            QCOMPARE(rig.view.spoken.last(), NameOf(rig, person));
        }
        for (int person : {5, 2, 7}) {
            rig.flow.PreviousPerson();
            QCOMPARE(rig.view.personal.name, NameOf(rig, person));
            QCOMPARE(rig.view.spoken.last(), NameOf(rig, person));
        }
        rig.flow.NextPerson();
        rig.flow.BackFromPersonalData();
        rig.flow.OpenPersonalData();
        QCOMPARE(rig.view.personal.name, NameOf(rig, 7));
        QCOMPARE(rig.state.TurnCount, 0);
    }

    // Values show as stored (their colours are the view's: tests/screens).
    void valuesShowAsStored() {
        FlowRig rig;
        MetInOrder(rig, {3});
        const QStringList values{u"50"_qs, u"49"_qs, u"51"_qs, u"0"_qs};
        for (int k = 0; k < values.size(); ++k)
            rig.state.PersonTable[3].traits[k] = values[k].toInt();
        rig.flow.OpenPersonalData();
        QCOMPARE(rig.view.personal.values.mid(0, 4), values);
    }

    // A search in the park at 7 o'clock shows "公園" in the box of slot 2 (6 to 9
    // o'clock) and "--" in every other.
    void noteAtSevenShowsInSlotTwo() {
        FlowRig rig;
        rig.beginPlay();
        for (auto& place : rig.state.PlaceSchedule) place.fill(PersonId());
        rig.state.PlaceSchedule[0][2] = 3;
        rig.clock.hourValue = 7;
        rig.flow.SearchPlace();
        rig.flow.ReturnToMainScreen();
        rig.flow.OpenPersonalData();
        QCOMPARE(rig.view.personal.name, NameOf(rig, 3));
        QStringList notes(SlotCount, NoValueText);
        notes[2] = u"公園"_qs;
        QCOMPARE(rig.view.personal.notes, notes);
    }

    void backPicksThePictureByTheHour_data() {
        QTest::addColumn<QString>("place");
        QTest::addColumn<int>("hourBefore");
        QTest::addColumn<int>("hourAfter");
        QTest::addColumn<QString>("picture");
        QTest::newRow("park past 18") << u"公園"_qs << 17 << 18 << u"公園夜"_qs;
        QTest::newRow("café past 18") << u"カフェ"_qs << 17 << 18 << u"カフェ夜"_qs;
        QTest::newRow("park past 6") << u"公園"_qs << 5 << 6 << u"公園昼"_qs;
    }
    // Going back draws the place again by the hour now and touches no label; the
    // visit counts no turn.
    void backPicksThePictureByTheHour() {
        QFETCH(QString, place);
        QFETCH(int, hourBefore);
        QFETCH(int, hourAfter);
        QFETCH(QString, picture);
        FlowRig rig;
        MetInOrder(rig, {1, 8});
        rig.state.CurrentPlace = *PlaceIndex(u"コンビニ"_qs);
        rig.clock.hourValue = hourBefore;
        rig.flow.MoveToPlace(*PlaceIndex(place));
        const auto statuses = rig.view.status;
        const int turns = rig.state.TurnCount;
        rig.flow.OpenPersonalData();
        rig.flow.NextPerson();
        rig.clock.hourValue = hourAfter;
        const qsizetype before = rig.view.log.size();
        rig.flow.BackFromPersonalData();
        QCOMPARE(rig.view.log.mid(before),
                 (QStringList{u"picture Main "_qs + picture, u"switch Personal>Main"_qs}));
        QCOMPARE(rig.view.focus, Focus::Search);
        QCOMPARE(rig.view.line(Screen::Main), QString());
        QVERIFY(rig.view.status == statuses);
        QCOMPARE(rig.state.TurnCount, turns);
    }

    // A long run of sayings never shows the same one twice running and shows all
    // sixty, each exactly its text, counting no turn and touching nothing but the line.
    void sayingsNeverRepeatAndAllAppear() {
        FlowRig rig;
        rig.beginPlay();
        const qsizetype before = rig.view.log.size();
        std::set<int> seen;
        int previous = rig.state.LastSaying;
        for (int click = 0; click < 2000; ++click) {
            rig.flow.NextSaying();
            const int number = rig.state.LastSaying;
            QVERIFY(number != previous);
            QVERIFY(number >= 1 && number <= SayingCount);
            QCOMPARE(rig.state.DialogueText, Saying(number));
            QCOMPARE(rig.view.line(Screen::Main), Saying(number));
            seen.insert(number);
            previous = number;
        }
        QCOMPARE(int(seen.size()), SayingCount);
        QCOMPARE(rig.view.log.mid(before).filter(QRegularExpression(u"^line Main "_qs)).size(),
                 2000);
        QCOMPARE(rig.view.log.size() - before, 2000);
        QCOMPARE(rig.state.TurnCount, 0);
    }

    // The first saying of a new game is never saying 1, and the next never repeats
    // it: a draw of the last one is drawn again.
    void sayingDrawsAgainOnTheLastOne() {
        FlowRig rig;
        rig.beginPlay();
        QCOMPARE(int(rig.state.LastSaying), 1);
        rig.random.queue = {0.0, 0.0, 0.5};
        rig.flow.NextSaying();
        QVERIFY(rig.random.queue.isEmpty());
        QCOMPARE(int(rig.state.LastSaying), 31);
        QCOMPARE(rig.view.line(Screen::Main), Saying(31));

        rig.random.queue = {0.5, 0.9999999999};
        rig.flow.NextSaying();
        QVERIFY(rig.random.queue.isEmpty());
        QCOMPARE(int(rig.state.LastSaying), 60);
        QCOMPARE(rig.view.line(Screen::Main), Saying(60));
    }

    // A saying replaces whatever the line showed, the ranking text included.
    void sayingReplacesTheLine() {
        FlowRig rig;
        rig.beginPlay();
        rig.flow.ShowRanking();
        const qsizetype before = rig.view.log.size();
        rig.flow.NextSaying();
        QCOMPARE(rig.view.log.mid(before),
                 QStringList{u"line Main "_qs + Saying(rig.state.LastSaying)});
    }
};

QTEST_GUILESS_MAIN(TestPersonalAndSayings)
#include "test_personal_and_sayings.moc"
