// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QDirIterator>
#include <QRegularExpression>
#include <QResource>
#include <QtTest>

#include "screens/Pictures.h"
#include "screens/SvgRender.h"
#include "screens/TitleDusk.h"

class TestPrerenderedPictures : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void sameAsRenderedNow_data();
    void sameAsRenderedNow();
    void firstFrameNeedsNoSvg_data();
    void firstFrameNeedsNoSvg();
    void titleFramesAreTonedAndFew_data();
    void titleFramesAreTonedAndFew();
    void windowIconNeedsNoSvg();
};

void TestPrerenderedPictures::sameAsRenderedNow_data() {
    QTest::addColumn<QString>("prerendered");
    QDirIterator it(u":/prerendered"_qs, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (it.fileInfo().isFile()) QTest::newRow(qPrintable(path)) << path;
    }
}

// Every picture the build renders ahead is, pixel for pixel, what rendering its
// SVG now gives at the size and ratio in its name; "title-n" is the title under
// frame n's dusk tone, as the game would paint it.
void TestPrerenderedPictures::sameAsRenderedNow() {
    QFETCH(QString, prerendered);
    static const QRegularExpression name(
        uR"(^:/prerendered/(.+)@(\d+)x(\d+)@([\d.]+)\.argb32$)"_qs);
    const auto match = name.match(prerendered);
    QVERIFY2(match.hasMatch(), "name does not say size and ratio");
    const QString svg = u":/assets/"_qs + match.captured(1) + u".svg"_qs;
    const QSize logical(match.captured(2).toInt(), match.captured(3).toInt());
    const qreal dpr = match.captured(4).toDouble();
    QCOMPARE(PrerenderedPath(svg, logical, dpr), prerendered);

    const QImage ahead = LoadPrerendered(prerendered, logical, dpr);
    QVERIFY2(!ahead.isNull(), "missing, compressed or of the wrong size");
    static const QRegularExpression frame(uR"(^title/title-(\d)$)"_qs);
    const auto toned = frame.match(match.captured(1));
    QImage now = RenderSvg(toned.hasMatch() ? u":/assets/title/title.svg"_qs : svg, logical, dpr);
    QVERIFY(!now.isNull());
    if (toned.hasMatch()) PaintTitleDusk(now, toned.captured(1).toInt(), QSizeF(logical));
    QCOMPARE(ahead.devicePixelRatio(), dpr);
    QVERIFY(ahead.convertToFormat(now.format()) == now);
}

void TestPrerenderedPictures::firstFrameNeedsNoSvg_data() {
    QTest::addColumn<qreal>("dpr");
    QTest::newRow("1") << 1.0;
    QTest::newRow("2") << 2.0;
}

// The title, the one picture of the first frame, is there ahead at ratios 1 and 2,
// toned as the first frame and bright; the first frame shows the toned one, the
// brightest the bright one unchanged.
void TestPrerenderedPictures::firstFrameNeedsNoSvg() {
    QFETCH(qreal, dpr);
    // The size the build renders the title at is the size of the title set.
    const QSize logical = Pictures::size(Pictures::Set::ImageListタイトル画面);
    const QImage ahead = LoadPrerendered(
        PrerenderedPath(u":/assets/title/title.svg"_qs, logical, dpr), logical, dpr);
    QVERIFY(!ahead.isNull());
    const QImage first =
        LoadPrerendered(PrerenderedPath(TitleFramePath(1), logical, dpr), logical, dpr);
    QVERIFY(!first.isNull());
    const auto shown = [dpr](const QString& key) {
        return Pictures::picture(Pictures::Set::ImageListタイトル画面, key, dpr)
            .toImage()
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    const auto same = [](const QImage& image) {
        return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    QVERIFY(shown(u"タイトル画面1"_qs) == same(first));
    QVERIFY(shown(u"タイトル画面5"_qs) == same(ahead));
    QVERIFY(same(first) != same(ahead));
}

void TestPrerenderedPictures::titleFramesAreTonedAndFew_data() {
    firstFrameNeedsNoSvg_data();
}

// Every frame of the title is the title picture under that frame's dusk tone. The
// frames made ahead are read where they lie in the program, not copied; of the
// frames toned as the title brightens, only the one shown last is kept (the title
// rests on frame 4), so a frame passed on the way costs no memory afterwards.
void TestPrerenderedPictures::titleFramesAreTonedAndFew() {
    QFETCH(qreal, dpr);
    const QSize logical = Pictures::size(Pictures::Set::ImageListタイトル画面);
    const auto frame = [dpr](int n) {
        return Pictures::picture(Pictures::Set::ImageListタイトル画面,
                                 u"タイトル画面"_qs + QString::number(n), dpr);
    };
    const QImage bright = RenderSvg(u":/assets/title/title.svg"_qs, logical, dpr);
    QVERIFY(!bright.isNull());
    for (int n = 1; n <= 5; ++n) {
        QImage toned = bright;
        PaintTitleDusk(toned, n, QSizeF(logical));
        QVERIFY2(frame(n).toImage().convertToFormat(toned.format()) == toned,
                 qPrintable(QString::number(n)));
    }
    for (int n : {1, 5}) {
        const QResource ahead(n == 1
                                  ? PrerenderedPath(TitleFramePath(1), logical, dpr)
                                  : PrerenderedPath(u":/assets/title/title.svg"_qs, logical, dpr));
        QVERIFY2(frame(n).toImage().constBits() == ahead.data(), qPrintable(QString::number(n)));
    }
    const qint64 resting = frame(4).cacheKey();
    QCOMPARE(frame(4).cacheKey(), resting);
    frame(2);
    frame(3);
    QVERIFY(frame(4).cacheKey() != resting);
}

// Every size of the window icon is there ahead, as the build renders them.
void TestPrerenderedPictures::windowIconNeedsNoSvg() {
    for (int px : Pictures::WindowIconSizes) {
        const QSize logical(px, px);
        QVERIFY2(
            !LoadPrerendered(PrerenderedPath(u":/assets/icon.svg"_qs, logical, 1.0), logical, 1.0)
                 .isNull(),
            qPrintable(QString::number(px)));
    }
}

QTEST_MAIN(TestPrerenderedPictures)
#include "test_prerendered_pictures.moc"
