// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QImage>
#include <QPixmap>
#include <QtTest>

#include "assets/ImageStats.h"
#include "model/ClockRules.h"
#include "model/GameState.h"
#include "screens/Pictures.h"

using namespace ImageStats;
using Pictures::Set;

namespace {

// The keys of both sets, written out here rather than taken from the lookup.
const QStringList TitleKeys{u"タイトル画面1"_qs, u"タイトル画面2"_qs, u"タイトル画面3"_qs,
                            u"タイトル画面4"_qs, u"タイトル画面5"_qs};
const QStringList PlaceKeys{u"公園昼"_qs,         u"公園夜"_qs,           u"カフェ昼"_qs,
                            u"カフェ夜"_qs,       u"デパート"_qs,         u"スポーツジム"_qs,
                            u"ゲームセンター"_qs, u"レンタルビデオ屋"_qs, u"コンビニ"_qs};

QStringList sorted(QStringList list) {
    list.sort();
    return list;
}

}  // namespace

class TestTitlePlaces : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void setsHoldExactlyTheirKeys();
    void everyPictureFillsItsFrame_data();
    void everyPictureFillsItsFrame();
    void everyPlaceHasItsPictureAtEveryHour();
    void titleFramesGrowBrighter_data();
    void titleFramesGrowBrighter();
    void nightIsDarkerThanDay_data();
    void nightIsDarkerThanDay();
    void unknownKeysGiveNoPicture();
};

// The lookup offers the five title frames and the nine place pictures, no other key.
void TestTitlePlaces::setsHoldExactlyTheirKeys() {
    QCOMPARE(sorted(Pictures::keys(Set::ImageListタイトル画面)), sorted(TitleKeys));
    QCOMPARE(sorted(Pictures::keys(Set::ImageList場所)), sorted(PlaceKeys));
}

void TestTitlePlaces::everyPictureFillsItsFrame_data() {
    QTest::addColumn<int>("set");
    QTest::addColumn<QString>("key");
    QTest::addColumn<qreal>("dpr");
    for (const auto& [set, keys] : {std::pair{Set::ImageListタイトル画面, TitleKeys},
                                    std::pair{Set::ImageList場所, PlaceKeys}})
        for (const QString& key : keys)
            for (qreal dpr : {1.0, 2.0})
                QTest::addRow("%s@%g", qPrintable(key), dpr) << int(set) << key << dpr;
}

// Every title frame and place exists, paints at its logical size with the ratio's
// pixels, and covers its whole frame (the grey screen must not show through).
void TestTitlePlaces::everyPictureFillsItsFrame() {
    QFETCH(int, set);
    QFETCH(QString, key);
    QFETCH(qreal, dpr);
    const QSize logical = Pictures::size(Set(set));
    const QPixmap pixmap = Pictures::picture(Set(set), key, dpr);
    QVERIFY2(!pixmap.isNull(), "picture missing");
    QCOMPARE(pixmap.size(), logical * dpr);
    QCOMPARE(pixmap.devicePixelRatio(), dpr);
    QVERIFY2(transparentPixels(pixmap) == 0, "picture leaves part of its frame transparent");
}

// Wherever the player stands, at any hour, the place shows one of the nine place
// pictures, and each of the nine is shown somewhere at some hour.
void TestTitlePlaces::everyPlaceHasItsPictureAtEveryHour() {
    QSet<QString> shown;
    for (int index = 0; index < PlaceCount; ++index)
        for (int hour = 0; hour < 24; ++hour) {
            const QString& place = PlaceNames()[index];
            const QString key = PlacePictureKey(TownPlace(index), hour);
            const QString where = u"%1 at %2 o'clock: %3"_qs.arg(place).arg(hour).arg(key);
            QVERIFY2(PlaceKeys.contains(key), qPrintable(where));
            QVERIFY2(!Pictures::picture(Set::ImageList場所, key).isNull(), qPrintable(where));
            shown.insert(key);
        }
    QCOMPARE(shown.size(), PlaceKeys.size());
}

void TestTitlePlaces::titleFramesGrowBrighter_data() {
    QTest::addColumn<qreal>("dpr");
    QTest::newRow("dpr 1") << 1.0;
    QTest::newRow("dpr 2") << 2.0;
}

// The title animation brightens from dusk to full light: each frame is brighter than
// the one before, and asking again returns the same (kept) frame.
void TestTitlePlaces::titleFramesGrowBrighter() {
    QFETCH(qreal, dpr);
    double previous = -1;
    for (const QString& key : TitleKeys) {
        const QPixmap frame = Pictures::picture(Set::ImageListタイトル画面, key, dpr);
        const double luminance = meanLuminance(frame);
        QVERIFY2(luminance > previous,
                 qPrintable(key + u" is not brighter than the frame before"_qs));
        previous = luminance;
        QCOMPARE(Pictures::picture(Set::ImageListタイトル画面, key, dpr).cacheKey(),
                 frame.cacheKey());
    }
}

void TestTitlePlaces::nightIsDarkerThanDay_data() {
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("night");
    QTest::newRow("park") << u"公園昼"_qs << u"公園夜"_qs;
    QTest::newRow("cafe") << u"カフェ昼"_qs << u"カフェ夜"_qs;
}

// A night picture reads as night: clearly darker than the same place by day.
void TestTitlePlaces::nightIsDarkerThanDay() {
    QFETCH(QString, day);
    QFETCH(QString, night);
    const double dayLight = meanLuminance(Pictures::picture(Set::ImageList場所, day));
    const double nightLight = meanLuminance(Pictures::picture(Set::ImageList場所, night));
    QVERIFY2(nightLight < 0.7 * dayLight, qPrintable(u"%1 vs %2"_qs.arg(nightLight).arg(dayLight)));
}

// Keys outside the sets give a null picture rather than some other frame.
void TestTitlePlaces::unknownKeysGiveNoPicture() {
    QVERIFY(Pictures::picture(Set::ImageListタイトル画面, u"タイトル画面6"_qs).isNull());
    QVERIFY(Pictures::picture(Set::ImageListタイトル画面, u"タイトル画面"_qs).isNull());
    QVERIFY(Pictures::picture(Set::ImageList場所, u"公園"_qs).isNull());
    QVERIFY(Pictures::picture(Set::ImageList場所, u"タイトル画面1"_qs).isNull());
}

QTEST_MAIN(TestTitlePlaces)
#include "test_title_places.moc"
