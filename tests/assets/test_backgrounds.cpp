// The four screen backgrounds: their size at each pixel ratio, that they differ,
// and that white text stays readable where the screens put it straight on them.
#include <QImage>
#include <QPixmap>
#include <QtTest>
#include <cmath>

// moc cannot parse the Japanese identifiers of this header; the slots do not need it.
#ifndef Q_MOC_RUN
#include "screens/Pictures.h"
#endif

using Pictures::Background;

namespace {

const QList<std::pair<const char*, Background>> kBackgrounds = {
    {"story", Background::イベント画面},
    {"main", Background::メイン画面},
    {"averaging", Background::平均化画面},
    {"personal", Background::情報画面},
};

double linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Relative luminance of an opaque colour, 0 (black) to 1 (white).
double luminance(QRgb rgb) {
    return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) + 0.0722 * linear(qBlue(rgb));
}

// Contrast of white text on this colour (1 to 21; 4.5 reads as normal text).
double contrastWithWhite(QRgb rgb) {
    return 1.05 / (luminance(rgb) + 0.05);
}

QImage image(Background which, qreal dpr) {
    return Pictures::background(which, dpr).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The pixel in area (logical pixels) where white text reads worst, as text for
// the failure message, or empty when every pixel reaches the contrast.
QString worstUnderWhiteText(const QImage& picture, const QRect& area, double minimum) {
    const qreal dpr = picture.devicePixelRatio();
    const QRect pixels(QPoint(qRound(area.left() * dpr), qRound(area.top() * dpr)),
                       area.size() * dpr);
    double worst = 21.0;
    QPoint at;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            const double c = contrastWithWhite(picture.pixel(x, y));
            if (c < worst) {
                worst = c;
                at = QPoint(x, y);
            }
        }
    if (worst >= minimum) return {};
    return QStringLiteral("contrast %1 at device pixel (%2, %3), colour %4")
        .arg(worst, 0, 'f', 2)
        .arg(at.x())
        .arg(at.y())
        .arg(QColor(picture.pixel(at)).name());
}

// Rectangles of the personal-data screen's white captions.
QList<QRect> personalCaptions() {
    QList<QRect> list = {{96, 24, 28, 18}, {96, 48, 28, 18}};
    constexpr int traitBoxY[15] = {144, 166, 189, 211, 233, 256, 278, 118,
                                   141, 164, 186, 209, 232, 255, 278};
    for (int k = 0; k < 15; ++k)
        list.push_back(k < 7 ? QRect(8, traitBoxY[k] + 2, 41, 18)
                             : QRect(97, traitBoxY[k] + 2, 68, 18));
    for (int boxY : {22, 49, 75, 102, 129, 156, 182, 209})
        list.push_back(QRect(240, boxY + 2, 52, 18));
    return list;
}

}  // namespace

class TestBackgrounds : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void sizeAndCoverage_data();
    void sizeAndCoverage();
    void allDiffer();
    void mainDisplayReadsWhite_data();
    void mainDisplayReadsWhite();
    void mainEmblemUnderItsClickArea();
    void personalDarkUnderCaptions_data();
    void personalDarkUnderCaptions();
};

void TestBackgrounds::sizeAndCoverage_data() {
    QTest::addColumn<int>("which");
    QTest::addColumn<qreal>("dpr");
    for (const auto& [name, which] : kBackgrounds) {
        QTest::addRow("%s@1", name) << int(which) << 1.0;
        QTest::addRow("%s@2", name) << int(which) << 2.0;
    }
}

// Every background is 400 × 300 logical pixels at each ratio, with the device
// pixels multiplied, and opaque everywhere: a window shows it as its whole face.
void TestBackgrounds::sizeAndCoverage() {
    QFETCH(int, which);
    QFETCH(qreal, dpr);
    const QPixmap pixmap = Pictures::background(Background(which), dpr);
    QVERIFY(!pixmap.isNull());
    QCOMPARE(pixmap.size(), QSize(400, 300) * dpr);
    QCOMPARE(pixmap.devicePixelRatio(), dpr);
    QCOMPARE(pixmap.deviceIndependentSize(), QSizeF(400, 300));
    const QImage picture = image(Background(which), dpr);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) != 255)
                QFAIL(qPrintable(
                    QStringLiteral("not opaque at device pixel (%1, %2)").arg(x).arg(y)));
}

// Each screen has its own background: any two differ in a large share of pixels.
void TestBackgrounds::allDiffer() {
    for (int a = 0; a < kBackgrounds.size(); ++a)
        for (int b = a + 1; b < kBackgrounds.size(); ++b) {
            const QImage first = image(kBackgrounds[a].second, 1.0);
            const QImage second = image(kBackgrounds[b].second, 1.0);
            int differing = 0;
            for (int y = 0; y < 300; ++y)
                for (int x = 0; x < 400; ++x) {
                    const QRgb p = first.pixel(x, y), q = second.pixel(x, y);
                    const int distance = std::abs(qRed(p) - qRed(q)) +
                                         std::abs(qGreen(p) - qGreen(q)) +
                                         std::abs(qBlue(p) - qBlue(q));
                    if (distance > 24) ++differing;
                }
            QVERIFY2(differing > 400 * 300 / 5,
                     qPrintable(QStringLiteral("%1 and %2 differ in only %3 pixels")
                                    .arg(kBackgrounds[a].first, kBackgrounds[b].first)
                                    .arg(differing)));
        }
}

void TestBackgrounds::mainDisplayReadsWhite_data() {
    QTest::addColumn<qreal>("dpr");
    QTest::newRow("@1") << 1.0;
    QTest::newRow("@2") << 2.0;
}

// The main screen's white status labels (x 293..383, y 46..162) stand on the
// device's display, which is dark enough for white text everywhere under them.
void TestBackgrounds::mainDisplayReadsWhite() {
    QFETCH(qreal, dpr);
    const QString worst =
        worstUnderWhiteText(image(Background::メイン画面, dpr), QRect(293, 46, 90, 116), 4.5);
    QVERIFY2(worst.isEmpty(), qPrintable(worst));
}

// The round emblem of the main screen is centred under the click area
// Image独り言 (330, 180, 16 × 16): its light ring and half are found around
// (338, 188) and no wider than a few pixels beyond the click area.
void TestBackgrounds::mainEmblemUnderItsClickArea() {
    const QImage picture = image(Background::メイン画面, 2.0);
    QRect bright;
    for (int y = 2 * 170; y < 2 * 206; ++y)
        for (int x = 2 * 320; x < 2 * 356; ++x)
            if (luminance(picture.pixel(x, y)) > 0.3) bright |= QRect(x, y, 1, 1);
    QVERIFY2(!bright.isNull(), "no emblem around (338, 188)");
    const QPointF centre = QRectF(bright).center() / 2.0;
    QVERIFY2(
        std::abs(centre.x() - 338) <= 1 && std::abs(centre.y() - 188) <= 1,
        qPrintable(QStringLiteral("emblem centred at (%1, %2)").arg(centre.x()).arg(centre.y())));
    QVERIFY(bright.width() >= 2 * 14 && bright.width() <= 2 * 22);
    QVERIFY(bright.height() >= 2 * 14 && bright.height() <= 2 * 22);
}

void TestBackgrounds::personalDarkUnderCaptions_data() {
    QTest::addColumn<qreal>("dpr");
    QTest::addColumn<QRect>("caption");
    for (qreal dpr : {1.0, 2.0})
        for (const QRect& r : personalCaptions())
            QTest::addRow("%d,%d@%g", r.x(), r.y(), dpr) << dpr << r;
}

// The personal-data screen's white captions have no box of their own, so the
// background under every one of them is dark enough for white text.
void TestBackgrounds::personalDarkUnderCaptions() {
    QFETCH(qreal, dpr);
    QFETCH(QRect, caption);
    const QString worst = worstUnderWhiteText(image(Background::情報画面, dpr), caption, 4.5);
    QVERIFY2(worst.isEmpty(), qPrintable(worst));
}

QTEST_MAIN(TestBackgrounds)
#include "test_backgrounds.moc"
