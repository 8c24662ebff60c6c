// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QTest>
#include <algorithm>
#include <unordered_set>
#include <vector>

#include "model/Averaging.h"
#include "model/GameState.h"
#include "model/RandomSource.h"
#include "model/TownPar.h"
#include "model/TraitBounds.h"
#include "support/NewWorld.h"
#include "support/ParChecks.h"

namespace {

// Values as a table row gives them; the persons not named stand at 50.
TraitValues Trait(std::initializer_list<int> offBalance) {
    TraitValues v;
    v.fill(BalancedValue);
    std::copy(offBalance.begin(), offBalance.end(), v.begin());
    return v;
}

// The fewest averagings by plain breadth-first search over every averaging of
// every two persons, both ways round, with nothing pruned but states already
// seen (as sorted values: the persons are alike to the count). -1 when more
// than maxMoves are needed.
int BruteForceFewest(const TraitValues& start, int maxMoves) {
    const auto key = [](TraitValues v) {
        std::sort(v.begin(), v.end());
        std::uint64_t k = 0;
        for (int x : v) k = k * (MaxTraitValue + 1) + std::uint64_t(x);
        return k;
    };
    std::unordered_set<std::uint64_t> seen{key(start)};
    std::vector<TraitValues> level{start};
    for (int moves = 0; moves <= maxMoves; ++moves) {
        std::vector<TraitValues> next;
        for (const TraitValues& v : level) {
            if (AllBalanced(v)) return moves;
            for (int i = 0; i < PersonCount; ++i)
                for (int j = 0; j < PersonCount; ++j) {
                    if (i == j) continue;
                    TraitValues w = v;
                    const AveragedPair after = Average(v[i], v[j]);
                    w[i] = after.front;
                    w[j] = after.stock;
                    if (seen.insert(key(w)).second) next.push_back(w);
                }
        }
        level = std::move(next);
    }
    return -1;
}

// A game whose persons stand at 50 in every trait but trait 0, which holds values.
GameState GameWithTrait(const TraitValues& values) {
    GameState s = NewWorld(1);
    for (int p = 0; p < PersonCount; ++p) {
        s.PersonTable[p].traits.fill(BalancedValue);
        s.PersonTable[p].traits[0] = values[p];
    }
    RecountFixesLeft(s);
    return s;
}

// Plays one trait's par through the game's own averaging: "" when it ends at 50.
QString TraitReplayFault(const TraitValues& values, const TraitPar& par) {
    TownPar town;
    town.traits[0] = par;
    return ReplayFault(GameWithTrait(values), town);
}

// Ten values adding up to 500 with `offCount` of them off 50, from a seed.
TraitValues RandomBlock(SeededRandom& random, int offCount) {
    for (;;) {
        TraitValues v;
        v.fill(BalancedValue);
        int sum = 0;
        for (int i = 0; i + 1 < offCount; ++i) {
            v[i] = RandomInt(MaxTraitValue + 1, random.next());
            sum += v[i] - BalancedValue;
        }
        const int last = BalancedValue - sum;
        if (last < 0 || last > MaxTraitValue) continue;
        v[offCount - 1] = last;
        return v;
    }
}

constexpr int RegularTowns = 120;

}  // namespace

class TestPar : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void smallCases_data() {
        QTest::addColumn<TraitValues>("values");
        QTest::newRow("all at 50") << Trait({});
        QTest::newRow("72 and 28") << Trait({72, 28});
        QTest::newRow("0 and 100") << Trait({0, 100});
        QTest::newRow("49 and 51") << Trait({49, 51});
        QTest::newRow("three, one a point off") << Trait({49, 20, 81});
        QTest::newRow("30, 30 and 90") << Trait({30, 30, 90});
        QTest::newRow("46, 41 and 63") << Trait({46, 41, 63});
        QTest::newRow("two pairs") << Trait({10, 90, 35, 65});
        QTest::newRow("four that merge") << Trait({34, 10, 78, 78});
        QTest::newRow("four with odd sums") << Trait({81, 75, 24, 20});
        QTest::newRow("five") << Trait({0, 0, 100, 100, 50 + 0, 63, 37});
        QTest::newRow("extremes") << Trait({0, 0, 0, 0, 100, 100, 100, 100});
        QTest::newRow("odd points only") << Trait({49, 49, 49, 51, 51, 51});
        QTest::newRow("far apart") << Trait({2, 99, 3, 96});
    }
    // Small traits: the search's count is the brute force's, its sequence is
    // played to 50 by the game's own averaging, and it claims to be exact.
    void smallCases() {
        QFETCH(TraitValues, values);
        BlockCosts costs;
        const TraitPar par = SolveTrait(values, costs);
        const int fewest = BruteForceFewest(values, 8);
        QVERIFY(fewest >= 0);
        QCOMPARE(par.moves(), fewest);
        QVERIFY(par.exact());
        QVERIFY(costs.lowerBound(values) <= fewest);
        const QString fault = TraitReplayFault(values, par);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // Seeded blocks of three and four persons off 50 (the rest at 50, free to
    // help): search and brute force agree, and the bound never passes the fewest.
    void randomSmallBlocksAgreeWithBruteForce() {
        SeededRandom random(39);
        BlockCosts costs;
        int compared = 0;
        for (int n = 0; n < 120; ++n) {
            const TraitValues values = RandomBlock(random, 3 + n % 2);
            const int fewest = BruteForceFewest(values, 6);
            if (fewest < 0) continue;
            ++compared;
            const TraitPar par = SolveTrait(values, costs);
            const QString row = QStringLiteral("case %1").arg(n);
            QVERIFY2(par.exact(), qPrintable(row));
            QVERIFY2(par.moves() == fewest,
                     qPrintable(row + QStringLiteral(": %1 for %2").arg(par.moves()).arg(fewest)));
            QVERIFY2(costs.lowerBound(values) <= fewest, qPrintable(row));
            const QString fault = TraitReplayFault(values, par);
            QVERIFY2(fault.isEmpty(), qPrintable(row + u": "_qs + fault));
        }
        QVERIFY(compared >= 100);
    }

    // Generated towns (the game's own generation, seeded): every trait is
    // solved, and the par played through AverageTrait leaves every value at 50
    // and the counters at zero.
    void generatedTownsAreFinished() {
        BlockCosts costs;
        for (int seed = 1; seed <= RegularTowns; ++seed) {
            const GameState town = NewWorld(seed);
            const TownPar par = SolveTown(town.PersonTable, costs);
            const QString fault = ReplayFault(town, par);
            QVERIFY2(fault.isEmpty(),
                     qPrintable(QStringLiteral("seed %1: %2").arg(seed).arg(fault)));
            for (int k = 0; k < TraitCount; ++k) {
                const TraitValues column = TraitColumn(town.PersonTable, k);
                // Each person off 50 is touched once at least, two by each averaging.
                const int off = int(std::count_if(column.begin(), column.end(),
                                                  [](int v) { return v != BalancedValue; }));
                QVERIFY(par.traits[k].lowerBound >= (off + 1) / 2);
                QVERIFY(par.traits[k].moves() <= int(GreedyAveragings(column).size()));
            }
        }
    }

    // The sequence found without search ends for any total of 500, the most
    // lopsided included.
    void greedyAlwaysEnds() {
        SeededRandom random(7);
        for (int n = 0; n < 300; ++n) {
            const TraitValues values = RandomBlock(random, 2 + n % 9);
            TraitPar par;
            par.sequence = GreedyAveragings(values);
            const QString fault = TraitReplayFault(values, par);
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
        }
        TraitPar lopsided;
        const TraitValues extremes = Trait({0, 0, 0, 0, 0, 100, 100, 100, 100, 100});
        lopsided.sequence = GreedyAveragings(extremes);
        QVERIFY(TraitReplayFault(extremes, lopsided).isEmpty());
    }

    // Values that no game holds (a total off 500, a value past 100) have no
    // par, and the search says so at once rather than run on.
    void unfinishableValues() {
        BlockCosts costs;
        for (const TraitValues& values : {Trait({49}), Trait({101, -1}), Trait({0, 0, 0})}) {
            const TraitPar par = SolveTrait(values, costs);
            QVERIFY(!par.finishable);
            QVERIFY(!par.exact());
            QVERIFY(par.sequence.empty());
        }
        Persons persons = NewWorld(2).PersonTable;
        persons[0].traits[4] += 1;
        const TownPar town = SolveTown(persons, costs);
        QVERIFY(!town.finishable());
        QVERIFY(!town.exact());
    }

    // Out of budget, the search says so: a proven bound below the sequence it
    // keeps, which still brings every value to 50.
    void budgetRunsOut() {
        const TraitValues values = TraitColumn(NewWorld(3).PersonTable, 0);
        BlockCosts costs;
        const TraitPar full = SolveTrait(values, costs);
        const TraitPar cut = SolveTrait(values, costs, 5);
        QVERIFY(full.exact());
        QVERIFY(!cut.exact());
        QVERIFY(cut.lowerBound <= full.moves());
        QVERIFY(cut.moves() > full.moves());
        QVERIFY(TraitReplayFault(values, cut).isEmpty());
    }

    // A search run a few states at a time ends where one run ends.
    void slicesEndLikeOneRun() {
        BlockCosts costs;
        const GameState town = NewWorld(5);
        TownSearch sliced(town.PersonTable, costs);
        int slices = 0;
        while (!sliced.run(17)) ++slices;
        const TownPar whole = SolveTown(town.PersonTable, costs);
        QVERIFY(slices > TraitCount);
        for (int k = 0; k < TraitCount; ++k) {
            QCOMPARE(sliced.result().traits[k].sequence, whole.traits[k].sequence);
            QCOMPARE(sliced.result().traits[k].lowerBound, whole.traits[k].lowerBound);
        }
        QCOMPARE(sliced.result().moves(), whole.moves());
    }
};

QTEST_GUILESS_MAIN(TestPar)
#include "test_par.moc"
