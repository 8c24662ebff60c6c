// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QSet>
#include <QTest>
#include <cmath>

#include "model/FixCounters.h"
#include "model/GameState.h"
#include "model/RandomSource.h"
#include "support/ScriptedRandom.h"

class TestGameState : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // A fresh state holds the start values: zeros, nobody, the park.
    void startValues() {
        GameState s;
        QCOMPARE(s.StoryStep, 0);
        QCOMPARE(s.LastSaying, 0);
        QCOMPARE(s.TurnCount, 0);
        QCOMPARE(s.PersonsLeft, 0);
        QCOMPARE(s.ItemsLeft, 0);
        QVERIFY(!s.SavedGameFlag);
        QVERIFY(!s.FacingPerson && !s.StockedPerson);
        QCOMPARE(s.CurrentPlace, StartPlace);
        QCOMPARE(s.MetList.count(), 0);
        QCOMPARE(s.MetList.cursor(), 0);
        for (int entry : s.MetList.slots()) QCOMPARE(entry, 0);
        for (auto& row : s.RankingTable) QVERIFY(row.name.isEmpty() && row.turns == 0);
    }

    // A new game resets exactly the reset values and leaves the rest alone.
    void resetForNewGame() {
        GameState s;
        s.StoryStep = PlayStep;
        s.TurnCount = 1234;
        s.LastSaying = 17;
        s.DialogueText = u"前の台詞"_qs;
        s.EventImageKey = u"オープニング3"_qs;
        s.SavedGameFlag = true;
        s.PersonTable[4].name = u"木村直人"_qs;
        s.CurrentPlace = TownPlace(3);
        s.StockedPerson = 2;
        s.FacingPerson = 5;
        for (int i = 0; i < 10; ++i) s.MetList.meet(9 - i);
        s.RankingTable[0].name = u"老子"_qs;
        SeededRandom random(7);

        ResetForNewGame(s, random);

        QCOMPARE(PlaceNames()[s.CurrentPlace], u"公園"_qs);
        QCOMPARE(s.TurnCount, 0);
        QVERIFY(!s.StockedPerson);
        QVERIFY(!s.FacingPerson);
        QCOMPARE(s.PersonsLeft, 10);
        QCOMPARE(s.ItemsLeft, 150);
        QCOMPARE(s.MetList.count(), 0);
        QCOMPARE(s.MetList.cursor(), 1);
        QCOMPARE(s.LastSaying, 1);
        QCOMPARE(s.StoryStep, 0);
        QVERIFY(s.EventImageKey.isEmpty());
        // The schedule is built: thirty cells hold a person.
        int filled = 0;
        for (auto& place : s.PlaceSchedule)
            for (auto& cell : place) filled += cell.has_value();
        QCOMPARE(filled, 30);
        // Untouched.
        QCOMPARE(s.DialogueText, u"前の台詞"_qs);
        QVERIFY(s.SavedGameFlag);
        QCOMPARE(s.PersonTable[4].name, u"木村直人"_qs);
        for (int i = 0; i < 10; ++i) QCOMPARE(s.MetList.slots()[i], 9 - i);
        QCOMPARE(s.RankingTable[0].name, u"老子"_qs);
    }

    void metListCursor_data() {
        QTest::addColumn<QList<int>>("met");  // persons found, in order, after a new game
        QTest::addColumn<QString>("moves");   // o: the screen opens, n: next, p: previous
        QTest::addColumn<int>("cursor");
        QTest::addColumn<int>("shown");  // -1: nobody
        QTest::newRow("nobody met, back and on") << QList<int>{} << u"pnp"_qs << 1 << -1;
        QTest::newRow("opened on the first") << QList<int>{6, 2, 9} << u"o"_qs << 0 << 6;
        QTest::newRow("on past the last") << QList<int>{6, 2, 9} << u"onnn"_qs << 0 << 6;
        QTest::newRow("back from the first") << QList<int>{6, 2, 9} << u"op"_qs << 2 << 9;
        QTest::newRow("met again, met after") << QList<int>{6, 2, 6, 9} << u"opp"_qs << 1 << 2;
        QTest::newRow("before the screen opens") << QList<int>{6, 2} << u""_qs << 1 << 2;
        QTest::newRow("one person") << QList<int>{4} << u"nnpp"_qs << 0 << 4;
    }
    // The cursor stays on a person met or, before anyone is met, where a new game
    // put it: a list saved at any moment of play reads back as valid.
    void metListCursor() {
        QFETCH(QList<int>, met);
        QFETCH(QString, moves);
        QFETCH(int, cursor);
        QFETCH(int, shown);
        MetPeople list({5, 5, 5, 5, 5, 5, 5, 5, 5, 5}, 10, 4);  // an earlier game's
        list.forget();
        for (int person : met) list.meet(person);
        for (QChar move : moves) {
            if (move == u'o') list.browseFromFirst();
            if (move == u'n') list.next();
            if (move == u'p') list.previous();
        }
        QCOMPARE(list.cursor(), cursor);
        QCOMPARE(list.current(), shown < 0 ? PersonId() : PersonId(shown));
        QVERIFY(list.isValid());
    }

    // The name pool holds 70 surnames, then 30 men's and 30 women's given names, all distinct.
    void namePool() {
        GameState s;
        SeededRandom random(1);
        ResetForNewGame(s, random);
        QCOMPARE(s.NamePool[0], u"木村"_qs);
        QCOMPARE(s.NamePool[38], u"長谷川"_qs);
        QCOMPARE(s.NamePool[69], u"島田"_qs);
        QCOMPARE(s.NamePool[70], u"直人"_qs);
        QCOMPARE(s.NamePool[99], u"秀明"_qs);
        QCOMPARE(s.NamePool[100], u"美佳"_qs);
        QCOMPARE(s.NamePool[129], u"真希"_qs);
        QSet<QString> distinct(s.NamePool.begin(), s.NamePool.end());
        QCOMPARE(distinct.size(), 130);
        QVERIFY(!distinct.contains(QString()));
    }

    void countTurn_data() {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::newRow("start") << 0 << 1;
        QTest::newRow("below cap") << 999998 << 999999;
        QTest::newRow("at cap") << 999999 << 999999;
        QTest::newRow("above cap") << 1000005 << 999999;
    }
    // A turn adds one and never passes 999999.
    void countTurn() {
        QFETCH(int, before);
        QFETCH(int, after);
        GameState s;
        s.TurnCount = before;
        CountTurn(s);
        QCOMPARE(s.TurnCount, after);
    }

    void fixCounters_data() {
        QTest::addColumn<QList<int>>("balancedTraits");  // per person, how many are at 50
        QTest::addColumn<int>("itemsLeft");
        QTest::addColumn<int>("personsLeft");
        QTest::newRow("nobody balanced") << QList<int>(10, 0) << 150 << 10;
        QTest::newRow("one trait") << QList<int>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0} << 149 << 10;
        QTest::newRow("one person done") << QList<int>{15, 0, 0, 0, 0, 0, 0, 0, 0, 0} << 135 << 9;
        QTest::newRow("all but one trait")
            << QList<int>{15, 15, 15, 15, 15, 15, 15, 15, 15, 14} << 1 << 1;
        QTest::newRow("everybody done") << QList<int>(10, 15) << 0 << 0;
    }
    // What is left to fix follows from the values alone, however they got there;
    // a value one off 50 on either side is not fixed.
    void fixCounters() {
        QFETCH(QList<int>, balancedTraits);
        QFETCH(int, itemsLeft);
        QFETCH(int, personsLeft);
        GameState s;
        s.ItemsLeft = 77;  // stale counters are replaced, not adjusted
        s.PersonsLeft = 3;
        for (int p = 0; p < PersonCount; ++p)
            for (int k = 0; k < TraitCount; ++k)
                s.PersonTable[p].traits[k] = k < balancedTraits[p] ? 50 : (k % 2 ? 49 : 51);
        for (int p = 0; p < PersonCount; ++p)
            QCOMPARE(UnbalancedTraits(s.PersonTable[p]), TraitCount - balancedTraits[p]);
        RecountFixesLeft(s);
        QCOMPARE(s.ItemsLeft, itemsLeft);
        QCOMPARE(s.PersonsLeft, personsLeft);
        QCOMPARE(CountFixesLeft(s.PersonTable), (FixCounters{s.ItemsLeft, s.PersonsLeft}));
    }

    void randomInt_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("value");
        QTest::newRow("zero width") << 0 << 0.7 << 0;
        QTest::newRow("lowest") << 101 << 0.0 << 0;
        QTest::newRow("middle") << 101 << 0.5 << 50;
        // 101 × (1 − 2^-53) rounds to 101.0 in double arithmetic.
        QTest::newRow("just below one") << 101 << std::nextafter(1.0, 0.0) << 100;
        QTest::newRow("seven") << 7 << 0.99999 << 6;
    }
    // Int(n × r) stays inside 0..n−1 even where the product rounds up to n.
    void randomInt() {
        QFETCH(int, n);
        QFETCH(double, r);
        QFETCH(int, value);
        QCOMPARE(RandomInt(n, r), value);
    }

    // The game's generator stays inside [0, 1) and is repeatable from its seed.
    void seededRandom() {
        SeededRandom a(99), b(99);
        for (int i = 0; i < 10000; ++i) {
            const double x = a.next();
            QVERIFY(x >= 0.0 && x < 1.0);
            QCOMPARE(x, b.next());
        }
    }
};

QTEST_GUILESS_MAIN(TestGameState)
#include "test_game_state.moc"
