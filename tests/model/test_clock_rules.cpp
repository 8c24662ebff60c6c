// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QTest>

#include "model/ClockRules.h"
#include "model/GameState.h"
#include "model/Places.h"
#include "support/FakeClock.h"

class TestClockRules : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void hourBoundaries_data() {
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("slot");
        // Open flags in place order: 公園 デパート カフェ スポーツジム ゲームセンター
        // レンタルビデオ屋 コンビニ.
        QTest::addColumn<QString>("open");
        QTest::addColumn<QString>("park");
        QTest::addColumn<QString>("cafe");
        // Each row gives the slot as the hour divided by three: hour 17 is slot 5 and hour 18 is
        // slot 6. The rows sit on the first and last hour of each range, so a boundary off by one
        // fails.
        QTest::newRow("0") << 0 << 0 << u"1000111"_qs << u"公園夜"_qs << u"カフェ夜"_qs;
        QTest::newRow("2") << 2 << 0 << u"1000111"_qs << u"公園夜"_qs << u"カフェ夜"_qs;
        QTest::newRow("3") << 3 << 1 << u"1000101"_qs << u"公園夜"_qs << u"カフェ夜"_qs;
        QTest::newRow("5") << 5 << 1 << u"1000101"_qs << u"公園夜"_qs << u"カフェ夜"_qs;
        QTest::newRow("6") << 6 << 2 << u"1010101"_qs << u"公園昼"_qs << u"カフェ昼"_qs;
        QTest::newRow("8") << 8 << 2 << u"1010101"_qs << u"公園昼"_qs << u"カフェ昼"_qs;
        QTest::newRow("9") << 9 << 3 << u"1111111"_qs << u"公園昼"_qs << u"カフェ昼"_qs;
        QTest::newRow("17") << 17 << 5 << u"1111111"_qs << u"公園昼"_qs << u"カフェ昼"_qs;
        QTest::newRow("18") << 18 << 6 << u"1111111"_qs << u"公園夜"_qs << u"カフェ夜"_qs;
        QTest::newRow("20") << 20 << 6 << u"1111111"_qs << u"公園夜"_qs << u"カフェ夜"_qs;
        QTest::newRow("21") << 21 << 7 << u"1000111"_qs << u"公園夜"_qs << u"カフェ夜"_qs;
        QTest::newRow("23") << 23 << 7 << u"1000111"_qs << u"公園夜"_qs << u"カフェ夜"_qs;
    }
    // Slots, opening hours and day/night pictures change exactly at their hours.
    void hourBoundaries() {
        QFETCH(int, hour);
        QFETCH(int, slot);
        QFETCH(QString, open);
        QFETCH(QString, park);
        QFETCH(QString, cafe);
        FakeClock clock;
        // The fake clock reports this hour, so CurrentHour and CurrentSlot are checked without
        // real time.
        clock.hourValue = hour;
        QCOMPARE(CurrentHour(clock), hour);
        QCOMPARE(CurrentSlot(clock), slot);
        for (int place = 0; place < PlaceCount; ++place)
            QVERIFY2(IsOpen(TownPlace(place), hour) == (open[place] == u'1'),
                     qPrintable(PlaceNames()[place]));
        // The dereference assumes both names are found in the place list.
        QCOMPARE(PlacePictureKey(*PlaceIndex(u"公園"_qs), hour), park);
        QCOMPARE(PlacePictureKey(*PlaceIndex(u"カフェ"_qs), hour), cafe);
        // Indices 0 and 2 are the park and the café, following the place order in the data
        // comment; every other place has its name as its picture key at every hour.
        for (int place = 1; place < PlaceCount; ++place)
            if (place != 2) QCOMPARE(PlacePictureKey(TownPlace(place), hour), PlaceNames()[place]);
    }

    // Every slot a person may be scheduled in lies inside the place's opening
    // hours, so nobody waits where the player cannot enter.
    void scheduleWindowsInsideOpeningHours() {
        for (int index = 0; index < PlaceCount; ++index) {
            const Place& place = Places[index];
            for (int w = 0; w < place.windowCount; ++w) {
                const ScheduleWindow window = place.windows[w];
                // window.low counts slots from 1. Take low 3 and width 2: first is 2 and last is
                // 3, which covers hours 6 to 11 in the loop below.
                const int first = window.low - 1;
                const int last = window.low + window.width - 2;
                QVERIFY(first >= 0 && first <= last && last < SlotCount);
                // From 3·first to 3·last + 2 covers all three hours of every slot in the window.
                for (int hour = 3 * first; hour <= 3 * last + 2; ++hour)
                    QVERIFY2(IsOpen(TownPlace(index), hour),
                             qPrintable(place.nameText() + u' ' + QString::number(hour)));
            }
        }
    }

    // An index that is no place is never open and has no picture.
    void unknownPlace() {
        for (int hour = 0; hour < 24; ++hour) {
            // -1 and PlaceCount lie just outside the valid indices 0..PlaceCount−1.
            for (int place : {-1, PlaceCount}) {
                QVERIFY(!IsOpen(TownPlace(place), hour));
                QVERIFY(PlacePictureKey(TownPlace(place), hour).isEmpty());
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestClockRules)
#include "test_clock_rules.moc"
