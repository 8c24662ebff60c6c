// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QImage>
#include <QPixmap>
#include <QtTest>

#include "assets/ImageStats.h"
#include "screens/Pictures.h"

using namespace ImageStats;
using Pictures::Set;

namespace {

// Every key the story steps put on screen, openings then endings.
const QStringList StoryKeys = {u"オープニング1"_qs, u"オープニング2"_qs, u"オープニング3"_qs,
                               u"オープニング4"_qs, u"オープニング5"_qs, u"オープニング6"_qs,
                               u"オープニング7"_qs, u"エンディング1"_qs, u"エンディング2"_qs,
                               u"エンディング3"_qs, u"エンディング4"_qs};

QImage storyImage(const QString& key, qreal dpr = 1.0) {
    return Pictures::picture(Set::ImageListイベント, key, dpr)
        .toImage()
        .convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

class TestStoryPictures : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void everyStepKeyIsInTheSet();
    void everyStoryPictureFillsItsFrame_data();
    void everyStoryPictureFillsItsFrame();
    void noTwoStoryPicturesAlike();
    void endingIsDimmerThanOpening();
};

// The story set offers exactly the keys the steps name, so no step shows a blank frame.
void TestStoryPictures::everyStepKeyIsInTheSet() {
    QCOMPARE(Pictures::keys(Set::ImageListイベント), StoryKeys);
}

void TestStoryPictures::everyStoryPictureFillsItsFrame_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<qreal>("dpr");
    for (const QString& key : StoryKeys)
        for (qreal dpr : {1.0, 2.0}) QTest::addRow("%s@%g", qPrintable(key), dpr) << key << dpr;
}

// Each picture renders at 361 × 150 logical pixels, with the ratio's pixels behind
// them, and covers its whole frame (the screen's frame must not show through).
void TestStoryPictures::everyStoryPictureFillsItsFrame() {
    QFETCH(QString, key);
    QFETCH(qreal, dpr);
    const QPixmap pixmap = Pictures::picture(Set::ImageListイベント, key, dpr);
    QVERIFY2(!pixmap.isNull(), "picture missing or not a valid SVG");
    QCOMPARE(pixmap.size(), QSize(361, 150) * dpr);
    QCOMPARE(pixmap.devicePixelRatio(), dpr);
    QCOMPARE(transparentPixels(pixmap), 0);
}

// Every step that changes the picture shows something new: no two pictures are the
// same file copied, nor so alike that a player would not notice the change.
void TestStoryPictures::noTwoStoryPicturesAlike() {
    QList<QImage> images;
    for (const QString& key : StoryKeys) images << storyImage(key);
    for (int i = 0; i < images.size(); ++i)
        for (int j = i + 1; j < images.size(); ++j) {
            const double difference = meanDifference(images[i], images[j]);
            QVERIFY2(difference > 8.0,
                     qPrintable(StoryKeys[i] + u" and "_qs + StoryKeys[j] + u" barely differ: "_qs +
                                QString::number(difference)));
        }
}

// The ending turns quiet and dim: each ending picture is darker than any opening one.
void TestStoryPictures::endingIsDimmerThanOpening() {
    double dimmestOpening = 256;
    for (const QString& key : StoryKeys)
        if (key.startsWith(u"オープニング"_qs))
            dimmestOpening = qMin(dimmestOpening, meanLuminance(storyImage(key)));
    for (const QString& key : StoryKeys)
        if (key.startsWith(u"エンディング"_qs)) {
            const double light = meanLuminance(storyImage(key));
            QVERIFY2(light < dimmestOpening,
                     qPrintable(key + u" "_qs + QString::number(light) + u" vs "_qs +
                                QString::number(dimmestOpening)));
        }
}

QTEST_MAIN(TestStoryPictures)
#include "test_story_pictures.moc"
