#include <QImage>
#include <QPixmap>
#include <QtTest>
#include <cstdlib>

// moc cannot parse the Japanese identifiers of this header; the slots do not need it.
#ifndef Q_MOC_RUN
#include "screens/Pictures.h"
#endif

using Pictures::Set;

namespace {

// Every key the story steps put on screen, openings then endings.
const QStringList kStoryKeys = {u"オープニング1"_qs, u"オープニング2"_qs, u"オープニング3"_qs,
                                u"オープニング4"_qs, u"オープニング5"_qs, u"オープニング6"_qs,
                                u"オープニング7"_qs, u"エンディング1"_qs, u"エンディング2"_qs,
                                u"エンディング3"_qs, u"エンディング4"_qs};

QImage storyImage(const QString& key, qreal dpr = 1.0) {
    return Pictures::picture(Set::ImageListイベント, key, dpr)
        .toImage()
        .convertToFormat(QImage::Format_ARGB32);
}

double meanLuminance(const QImage& image) {
    double sum = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            sum += 0.299 * qRed(line[x]) + 0.587 * qGreen(line[x]) + 0.114 * qBlue(line[x]);
    }
    return sum / (double(image.width()) * image.height());
}

// Mean absolute difference per colour channel (0…255) of two same-sized images.
double meanDifference(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb* la = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const QRgb* lb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            sum += std::abs(qRed(la[x]) - qRed(lb[x])) + std::abs(qGreen(la[x]) - qGreen(lb[x])) +
                   std::abs(qBlue(la[x]) - qBlue(lb[x]));
    }
    return sum / (3.0 * a.width() * a.height());
}

int transparentPixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) count += qAlpha(line[x]) != 255;
    }
    return count;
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
    QCOMPARE(Pictures::keys(Set::ImageListイベント), kStoryKeys);
    QCOMPARE(Pictures::size(Set::ImageListイベント), QSize(361, 150));
}

void TestStoryPictures::everyStoryPictureFillsItsFrame_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<qreal>("dpr");
    for (const QString& key : kStoryKeys)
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
    QCOMPARE(pixmap.deviceIndependentSize().toSize(), QSize(361, 150));
    QCOMPARE(transparentPixels(pixmap.toImage().convertToFormat(QImage::Format_ARGB32)), 0);
}

// Every step that changes the picture shows something new: no two pictures are the
// same file copied, nor so alike that a player would not notice the change.
void TestStoryPictures::noTwoStoryPicturesAlike() {
    QList<QImage> images;
    for (const QString& key : kStoryKeys) images << storyImage(key);
    for (int i = 0; i < images.size(); ++i)
        for (int j = i + 1; j < images.size(); ++j) {
            QVERIFY2(images[i] != images[j], qPrintable(kStoryKeys[i] + u" and "_qs +
                                                        kStoryKeys[j] + u" are identical"_qs));
            const double difference = meanDifference(images[i], images[j]);
            QVERIFY2(difference > 8.0,
                     qPrintable(kStoryKeys[i] + u" and "_qs + kStoryKeys[j] +
                                u" barely differ: "_qs + QString::number(difference)));
        }
}

// The ending turns quiet and dim: each ending picture is darker than any opening one.
void TestStoryPictures::endingIsDimmerThanOpening() {
    double dimmestOpening = 256;
    for (const QString& key : kStoryKeys)
        if (key.startsWith(u"オープニング"_qs))
            dimmestOpening = qMin(dimmestOpening, meanLuminance(storyImage(key)));
    for (const QString& key : kStoryKeys)
        if (key.startsWith(u"エンディング"_qs)) {
            const double light = meanLuminance(storyImage(key));
            QVERIFY2(light < dimmestOpening,
                     qPrintable(key + u" "_qs + QString::number(light) + u" vs "_qs +
                                QString::number(dimmestOpening)));
        }
}

QTEST_MAIN(TestStoryPictures)
#include "test_story_pictures.moc"
