// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QSet>
#include <QTest>

#include "model/FixCounters.h"
#include "model/GameState.h"
#include "model/RandomSource.h"
#include "model/WorldGeneration.h"
#include "support/NewWorld.h"
#include "support/ScriptedRandom.h"
#include "support/WorldChecks.h"

namespace {

// Slots each place may be scheduled in.
const QList<QSet<int>> Windows = {
    {0, 1, 2, 3, 4, 5, 6, 7}, {3, 4, 5, 6},       {2, 3, 4, 5, 6},          {3, 4, 5, 6},
    {0, 1, 2, 3, 4, 5, 6, 7}, {0, 3, 4, 5, 6, 7}, {0, 1, 2, 3, 4, 5, 6, 7},
};

constexpr int Seeds = 300;

}  // namespace

class TestWorldGeneration : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Every person has three appointments in three different slots, each inside the
    // place's window, and no cell holds two people.
    void scheduleOverManySeeds() {
        for (int seed = 1; seed <= Seeds; ++seed) {
            GameState s;
            SeededRandom random(seed);
            ResetForNewGame(s, random);
            QList<QSet<int>> slotsOf(PersonCount);
            int appointments = 0;
            for (int place = 0; place < PlaceCount; ++place) {
                for (int slot = 0; slot < SlotCount; ++slot) {
                    const PersonId cell = s.PlaceSchedule[place][slot];
                    if (!cell) continue;
                    const int p = *cell;
                    QVERIFY2(p >= 0 && p < PersonCount, qPrintable(QString::number(p)));
                    QVERIFY2(Windows[place].contains(slot),
                             qPrintable(QStringLiteral("seed %1: person %2 at place %3 slot %4")
                                            .arg(seed)
                                            .arg(p)
                                            .arg(place)
                                            .arg(slot)));
                    QVERIFY2(!slotsOf[p].contains(slot), "a person twice in one slot");
                    slotsOf[p].insert(slot);
                    ++appointments;
                }
            }
            QCOMPARE(appointments, 30);
            for (int p = 0; p < PersonCount; ++p) QCOMPARE(slotsOf[p].size(), 3);
        }
    }

    // Generated people: five of each gender, distinct names from the right parts of the pool,
    // traits summing to 500 with no 50 before person 9, the fix counters agreeing with the
    // values, notes reset, face keys of the right gender and eye keys unique per gender.
    void peopleOverManySeeds() {
        for (int seed = 1; seed <= Seeds; ++seed) {
            const GameState s = NewWorld(seed);
            const QString where = QStringLiteral("seed %1").arg(seed);
            QVERIFY2(WorldFault(s).isEmpty(), qPrintable(where + u": "_qs + WorldFault(s)));

            int men = 0;
            QSet<QString> names, eyes;
            const QStringList surnames(s.NamePool.begin(), s.NamePool.begin() + 70);
            for (int p = 0; p < PersonCount; ++p) {
                const Person& person = s.PersonTable[p];
                const bool male = person.gender == Gender::Male;
                men += male;

                names.insert(person.name);
                const int base = male ? 70 : 100;
                bool composed = false;
                for (int g = base; g < base + 30 && !composed; ++g)
                    for (const QString& surname : surnames)
                        composed = composed || person.name == surname + s.NamePool[g];
                QVERIFY2(composed, qPrintable(where + u" name "_qs + person.name));

                for (int value : person.traits)
                    if (p < 9) QVERIFY2(value != 50, qPrintable(where));
                for (PlaceId note : person.metAt) QVERIFY(!note);

                const QString b = male ? u"b"_qs : u"g"_qs;
                const auto check = [&](int part, const QString& prefix, int count) {
                    const QString& key = person.face[part];
                    QVERIFY2(key.startsWith(prefix), qPrintable(key));
                    const int n = key.mid(prefix.size()).toInt();
                    QVERIFY2(n >= 1 && n <= count && key == prefix + QString::number(n),
                             qPrintable(key));
                };
                check(0, u"輪郭"_qs, 2);
                check(1, u"目"_qs + b, 9);
                check(2, u"眉毛"_qs + b, 3);
                check(3, u"口"_qs, 6);
                check(4, u"鼻"_qs, 3);
                check(5, u"髪"_qs + b, 4);
                QVERIFY2(!eyes.contains(person.face[1]), qPrintable(where));
                eyes.insert(person.face[1]);
            }
            QCOMPARE(men, 5);
            QCOMPARE(names.size(), 10);
        }
    }

    // The same seed gives the same world.
    void seedDeterminesWorld() {
        const GameState a = NewWorld(42), b = NewWorld(42), c = NewWorld(43);
        QVERIFY(a.PersonTable == b.PersonTable && a.PlaceSchedule == b.PlaceSchedule);
        QVERIFY(a.PersonTable != c.PersonTable);
    }

    void forcedTraits_data() {
        QTest::addColumn<QList<double>>("script");
        QTest::addColumn<QStringList>("values");
        // Five draws of 100 fill the trait: the range closes to width 0 and the rest get 0.
        QTest::newRow("five hundreds")
            << QList<double>{0.995, 0.995, 0.995, 0.995, 0.995, 0.9}
            << QStringList{u"100"_qs, u"100"_qs, u"100"_qs, u"100"_qs, u"100"_qs,
                           u"0"_qs,   u"0"_qs,   u"0"_qs,   u"0"_qs,   u"0"_qs};
        // Five zeros leave 500 for five people: the range narrows to 100..100.
        QTest::newRow("five zeros")
            << QList<double>{0.0, 0.0, 0.0, 0.0, 0.0, 0.0}
            << QStringList{u"0"_qs,   u"0"_qs,   u"0"_qs,   u"0"_qs,   u"0"_qs,
                           u"100"_qs, u"100"_qs, u"100"_qs, u"100"_qs, u"100"_qs};
        // A draw of 50 is drawn again; a narrowed range stays in force for the next persons
        // (person 6 draws from 0..89, where 0.5 gives 45 and not the 50 of the full range).
        QTest::newRow("redraw on fifty")
            << QList<double>{0.5, 0.1, 0.995, 0.995, 0.995, 0.995, 0.995, 0.5, 0.5, 0.5, 0.3, 0.3}
            << QStringList{u"10"_qs, u"100"_qs, u"100"_qs, u"100"_qs, u"100"_qs,
                           u"45"_qs, u"45"_qs,  u"0"_qs,   u"0"_qs,   u"0"_qs};
    }
    // Scripted draws for the first trait give the values the narrowing rules force.
    void forcedTraits() {
        QFETCH(QList<double>, script);
        QFETCH(QStringList, values);
        GameState s;
        s.ItemsLeft = MaxItemsLeft;
        s.PersonsLeft = MaxPersonsLeft;
        ScriptedRandom random(script);
        GenerateTraitValues(s, random);
        QStringList got;
        for (int p = 0; p < PersonCount; ++p) got << QString::number(s.PersonTable[p].traits[0]);
        QCOMPARE(got, values);
    }

    // Person 9 balanced on every trait leaves nine persons and 135 items to fix.
    void personNineBalancedEverywhere() {
        // Each trait: persons 0..8 draw 100, 100, 100, 100, 49, 1, 0, 0, 0, leaving 50.
        QList<double> script;
        for (int f = 0; f < TraitCount; ++f)
            for (double r : {0.995, 0.995, 0.995, 0.995, 0.490099, 0.01485, 0.0, 0.0, 0.0})
                script << r;
        GameState s;
        s.ItemsLeft = MaxItemsLeft;
        s.PersonsLeft = MaxPersonsLeft;
        ScriptedRandom random(script, false);
        GenerateTraitValues(s, random);
        for (int value : s.PersonTable[9].traits) QCOMPARE(value, 50);
        QCOMPARE(UnbalancedTraits(s.PersonTable[9]), 0);
        QCOMPARE(s.ItemsLeft, 135);
        QCOMPARE(s.PersonsLeft, 9);
        QVERIFY2(WorldFault(s).isEmpty(), qPrintable(WorldFault(s)));
    }

    // The caller sees the progress line grow by one block after each stage,
    // and the final line is CR LF and thirty squares.
    void progressLine() {
        GameState s;
        SeededRandom random(5);
        ResetForNewGame(s, random);
        QStringList seen;
        GeneratePeople(s, random, [&](const QString& line) { seen << line; });
        QCOMPARE(seen.size(), 6);
        for (int i = 0; i < 6; ++i) QCOMPARE(seen[i], u"\r\n"_qs + QString(5 * (i + 1), u'■'));
        QCOMPARE(s.DialogueText, seen.last());
    }

    // The first stage empties whatever the table held before: no value of an old
    // table is left when the first block is reported (the later stages overwrite
    // every field, so only this moment shows it).
    void firstStageClearsOldTable() {
        GameState s = NewWorld(3);
        for (auto& person : s.PersonTable) {
            person.name = u"old"_qs;
            person.traits.fill(7);
            person.metAt.fill(TownPlace(2));
            person.face.fill(u"old"_qs);
        }
        SeededRandom random(3);
        int leftAtFirstBlock = -1;
        GeneratePeople(s, random, [&](const QString&) {
            if (leftAtFirstBlock >= 0) return;
            leftAtFirstBlock = 0;
            for (const auto& person : s.PersonTable) leftAtFirstBlock += !(person == Person{});
        });
        QCOMPARE(leftAtFirstBlock, 0);
    }
};

QTEST_GUILESS_MAIN(TestWorldGeneration)
#include "test_world_generation.moc"
