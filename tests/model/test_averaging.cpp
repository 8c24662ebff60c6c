// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QTest>

#include "model/Averaging.h"
#include "model/FixCounters.h"
#include "model/GameState.h"
#include "model/RandomSource.h"
#include "support/NewWorld.h"
#include "support/WorldChecks.h"

// Registers the refusal enum with Qt's meta-type system; without it, refusals_data could not
// declare an AveragingRefusal column or fetch it with QFETCH.
Q_DECLARE_METATYPE(AveragingRefusal)

namespace {

constexpr int Trait = 9;  // 積極度

// A generated world with person 4 in front and person 7 in stock.
GameState Fixture() {
    // The fixed seed matters: averages() builds a second Fixture() to compare traits that should
    // not move, which only works if NewWorld(11) yields the same world each time.
    GameState s = NewWorld(11);
    s.FacingPerson = 4;
    s.StockedPerson = 7;
    return s;
}

}  // namespace

class TestAveraging : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void averages_data() {
        QTest::addColumn<int>("front");
        QTest::addColumn<int>("stock");
        QTest::addColumn<int>("frontAfter");
        QTest::addColumn<int>("stockAfter");
        QTest::addColumn<int>("itemsChange");
        QTest::newRow("28 and 72 both balance") << 28 << 72 << 50 << 50 << -2;
        QTest::newRow("72 and 28 both balance") << 72 << 28 << 50 << 50 << -2;
        QTest::newRow("both already 50") << 50 << 50 << 50 << 50 << 0;
        // 50 + 51 = 101, so the average is 50.5; the front takes 51 and the stock 50. One balanced
        // trait becomes unbalanced and one the other way, so the items count does not change.
        QTest::newRow("odd point to the front") << 50 << 51 << 51 << 50 << 0;
        QTest::newRow("front 49, stock 50") << 49 << 50 << 50 << 49 << 0;
        // 0 + 7 = 7 splits as 4 to the front and 3 to the stock. Both were off 50 and stay off, so
        // the counters do not move.
        QTest::newRow("neither reaches 50") << 0 << 7 << 4 << 3 << 0;
        QTest::newRow("extremes") << 100 << 0 << 50 << 50 << -2;
        // 99 + 2 = 101 gives 51 and 50. Only the stock's trait reaches 50, so one item fewer is
        // left.
        QTest::newRow("odd sum near 50") << 99 << 2 << 51 << 50 << -1;
    }
    // Both take the average, the front the odd point; the counters and the turn follow.
    void averages() {
        QFETCH(int, front);
        QFETCH(int, stock);
        QFETCH(int, frontAfter);
        QFETCH(int, stockAfter);
        QFETCH(int, itemsChange);

        GameState s = Fixture();
        s.PersonTable[4].traits[Trait] = front;
        s.PersonTable[7].traits[Trait] = stock;
        // The traits were written directly, so the counters would otherwise be stale; recounting
        // makes ItemsLeft match the values before the averaging and gives itemsChange a true base.
        RecountFixesLeft(s);
        const int items = s.ItemsLeft;
        const int turns = s.TurnCount;
        // The lambda captures s by reference, so later calls see the values after AverageTrait.
        const auto count = [&](int p) { return UnbalancedTraits(s.PersonTable[p]); };
        const int frontCount = count(4), stockCount = count(7);
        const AveragingResult r = AverageTrait(s, Trait);

        QVERIFY(r.carriedOut);
        QCOMPARE(r.refusal, AveragingRefusal::None);
        QCOMPARE(s.PersonTable[4].traits[Trait], frontAfter);
        QCOMPARE(s.PersonTable[7].traits[Trait], stockAfter);
        QCOMPARE(r.trait, Trait);
        QCOMPARE(r.frontValue, frontAfter);
        QCOMPARE(r.stockValue, stockAfter);
        QCOMPARE(s.ItemsLeft, items + itemsChange);
        // Expected per-person count: drop one if the trait was off 50 before, add one if it is off
        // 50 after. For example, front 50 → 51 raises the count by one.
        QCOMPARE(count(4), frontCount - (front != 50) + (frontAfter != 50));
        QCOMPARE(count(7), stockCount - (stock != 50) + (stockAfter != 50));
        QCOMPARE(s.TurnCount, turns + 1);
        // Only the chosen trait moved.
        const GameState before = Fixture();
        // Only the front person's other traits are compared with the fresh fixture.
        for (int k = 0; k < TraitCount; ++k)
            if (k != Trait) QCOMPARE(s.PersonTable[4].traits[k], before.PersonTable[4].traits[k]);
    }

    void refusals_data() {
        QTest::addColumn<int>("front");
        QTest::addColumn<int>("stock");  // -1: nobody
        QTest::addColumn<AveragingRefusal>("refusal");
        // Person 3 is both facing and stocked, which the averaging must refuse.
        QTest::newRow("stocked person in front") << 3 << 3 << AveragingRefusal::SamePerson;
        QTest::newRow("nobody stocked") << 3 << -1 << AveragingRefusal::NoPartner;
    }
    // A refused averaging says why and changes nothing, not even the turn count.
    void refusals() {
        QFETCH(int, front);
        QFETCH(int, stock);
        QFETCH(AveragingRefusal, refusal);
        GameState s = Fixture();
        s.FacingPerson = front;
        // The -1 in the data table becomes an empty PersonId, which is how the state marks nobody
        // in stock.
        s.StockedPerson = stock < 0 ? PersonId() : PersonId(stock);
        const GameState before = s;
        const AveragingResult r = AverageTrait(s, Trait);
        QVERIFY(!r.carriedOut);
        QCOMPARE(r.refusal, refusal);
        QVERIFY(s.PersonTable == before.PersonTable);
        QCOMPARE(s.TurnCount, before.TurnCount);
        QCOMPARE(s.ItemsLeft, before.ItemsLeft);
        QCOMPARE(s.PersonsLeft, before.PersonsLeft);
    }

    // Balancing a person's last trait takes them off the count; the last item of all
    // leaves nobody to fix.
    void lastTraitOfPersonAndOfGame() {
        GameState s = Fixture();
        // With every trait at 50, only the two values set below are left to fix, so the counters
        // start at 2 items and 2 persons.
        for (auto& person : s.PersonTable) person.traits.fill(50);
        s.PersonTable[4].traits[Trait] = 60;
        // 60 + 40 = 100 splits evenly into 50 and 50, clearing both the last item and the last
        // persons at once.
        s.PersonTable[7].traits[Trait] = 40;
        RecountFixesLeft(s);
        AverageTrait(s, Trait);
        QCOMPARE(s.ItemsLeft, 0);
        QCOMPARE(s.PersonsLeft, 0);
        QCOMPARE(UnbalancedTraits(s.PersonTable[4]), 0);
        QCOMPARE(UnbalancedTraits(s.PersonTable[7]), 0);
    }

    // The turn count stays at its cap after an averaging.
    void turnCap() {
        GameState s = Fixture();
        // Starting at the cap, a carried-out averaging must still count its turn without going
        // past it.
        s.TurnCount = MaxTurnCount;
        QVERIFY(AverageTrait(s, Trait).carriedOut);
        QCOMPARE(s.TurnCount, MaxTurnCount);
    }

    // A long run of random averagings keeps every trait at 500, every value in 0..100 and
    // the fix counters in step with the values.
    void longRandomPlayKeepsInvariants() {
        for (int seed = 1; seed <= 20; ++seed) {
            GameState s = NewWorld(seed);
            SeededRandom random(seed);
            for (int i = 0; i < 5000; ++i) {
                // A draw in 0..9 picks any person as front.
                const int front = RandomInt(10, random.next());
                const int stock = RandomInt(11, random.next());  // 10: nobody
                s.FacingPerson = front;
                s.StockedPerson = stock == 10 ? PersonId() : PersonId(stock);
                // A draw in 0..14 picks one of the traits.
                const int trait = RandomInt(15, random.next());
                const int turns = s.TurnCount;
                const AveragingResult r = AverageTrait(s, trait);
                // The averaging is expected to happen exactly when a partner exists and differs
                // from the front; this covers both refusal cases.
                QCOMPARE(r.carriedOut, stock != 10 && stock != front);
                QCOMPARE(r.refusal == AveragingRefusal::None, r.carriedOut);
                QCOMPARE(s.TurnCount, turns + (r.carriedOut ? 1 : 0));
                if (r.carriedOut) {
                    const int a = r.frontValue, b = r.stockValue;
                    // The front gets the odd point, so it never trails the stock and leads by at
                    // most one.
                    QVERIFY(a - b == 0 || a - b == 1);
                }
                // WorldFault is checked after every step, including refused ones, so a failure
                // names the seed and the step where the world first broke.
                const QString fault = WorldFault(s);
                QVERIFY2(
                    fault.isEmpty(),
                    qPrintable(QStringLiteral("seed %1 step %2: %3").arg(seed).arg(i).arg(fault)));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestAveraging)
#include "test_averaging.moc"
