// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The four screen backgrounds: their size at each pixel ratio, that they differ,
// and that white text stays readable where the screens put it straight on them.
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <memory>

// moc cannot parse the Japanese identifiers of these headers; the slots do not need them.
#ifndef Q_MOC_RUN
#include "screens/Forms.h"
#include "screens/Pictures.h"
#endif

using Pictures::Background;

namespace {

const QList<std::pair<const char*, Background>> Backgrounds = {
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

// The labels whose white text stands straight on the background: no opaque box of
// their own and no black box drawn under them.
QList<QLabel*> whiteOnBackground(const ScreenPage& screen) {
    QList<QRect> blackBoxes;
    for (QWidget* child : screen.client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (dynamic_cast<ShapeRect*>(child)) blackBoxes << child->geometry();
    QList<QLabel*> labels;
    for (QLabel* label : screen.client()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->autoFillBackground()) continue;
        if (label->palette().color(QPalette::WindowText) != Qt::white) continue;
        const bool onBlack =
            std::any_of(blackBoxes.begin(), blackBoxes.end(),
                        [&](const QRect& box) { return box.contains(label->geometry()); });
        if (!onBlack) labels << label;
    }
    return labels;
}

}  // namespace

class TestBackgrounds : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void sizeAndCoverage_data();
    void sizeAndCoverage();
    void allDiffer();
    void whiteTextReads_data();
    void whiteTextReads();
    void mainEmblemUnderItsClickArea();
};

void TestBackgrounds::sizeAndCoverage_data() {
    QTest::addColumn<int>("which");
    QTest::addColumn<qreal>("dpr");
    for (const auto& [name, which] : Backgrounds) {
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
    const QImage picture = image(Background(which), dpr);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) != 255)
                QFAIL(qPrintable(
                    QStringLiteral("not opaque at device pixel (%1, %2)").arg(x).arg(y)));
}

// Each screen has its own background: any two differ in a large share of pixels.
void TestBackgrounds::allDiffer() {
    for (int a = 0; a < Backgrounds.size(); ++a)
        for (int b = a + 1; b < Backgrounds.size(); ++b) {
            const QImage first = image(Backgrounds[a].second, 1.0);
            const QImage second = image(Backgrounds[b].second, 1.0);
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
                                    .arg(QLatin1String(Backgrounds[a].first),
                                         QLatin1String(Backgrounds[b].first))
                                    .arg(differing)));
        }
}

void TestBackgrounds::whiteTextReads_data() {
    QTest::addColumn<int>("which");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<qreal>("dpr");
    int labels = 0;
    for (const auto& [name, which] : Backgrounds) {
        const std::unique_ptr<ScreenPage> screen = ScreenOn(which);
        for (QLabel* label : whiteOnBackground(*screen)) {
            ++labels;
            for (qreal dpr : {1.0, 2.0})
                QTest::addRow("%s %s@%g", name, qPrintable(label->objectName()), dpr)
                    << int(which) << label->geometry() << dpr;
        }
    }
    // The main screen's status values and captions and the personal-data
    // screen's captions: at least these stand on their backgrounds.
    QVERIFY(labels >= 10 + 25);
}

// White text that the screens put straight on a background (the main screen's
// display, the personal-data screen's captions) reads on it: the background is
// dark enough for white text under every such label, where the built screen places it.
void TestBackgrounds::whiteTextReads() {
    QFETCH(int, which);
    QFETCH(QRect, place);
    QFETCH(qreal, dpr);
    const QString worst = worstUnderWhiteText(image(Background(which), dpr), place, 4.5);
    QVERIFY2(worst.isEmpty(), qPrintable(worst));
}

// The round emblem of the main screen is centred under the click area
// Image独り言: its light ring and half are found around the area's centre and
// reach no more than a few pixels beyond the area.
void TestBackgrounds::mainEmblemUnderItsClickArea() {
    const QRectF area = Formメイン画面().Image独り言->geometry();
    const QPointF expected = area.center();
    const QImage picture = image(Background::メイン画面, 2.0);
    QRect bright;
    for (int y = int(2 * (expected.y() - 18)); y < int(2 * (expected.y() + 18)); ++y)
        for (int x = int(2 * (expected.x() - 18)); x < int(2 * (expected.x() + 18)); ++x)
            if (luminance(picture.pixel(x, y)) > 0.3) bright |= QRect(x, y, 1, 1);
    QVERIFY2(!bright.isNull(), "no emblem around the click area");
    const QPointF centre = QRectF(bright).center() / 2.0;
    QVERIFY2(
        std::abs(centre.x() - expected.x()) <= 1 && std::abs(centre.y() - expected.y()) <= 1,
        qPrintable(QStringLiteral("emblem centred at (%1, %2)").arg(centre.x()).arg(centre.y())));
    QVERIFY(bright.width() >= 2 * 14 && bright.width() <= 2 * 22);
    QVERIFY(bright.height() >= 2 * 14 && bright.height() <= 2 * 22);
}

QTEST_MAIN(TestBackgrounds)
#include "test_backgrounds.moc"
