// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The face parts, their composition by DrawFace, and the window icon.
#include <QImage>
#include <QPixmap>
#include <QtTest>
#include <functional>

#include "model/GameState.h"
#include "screens/DrawFace.h"

// moc cannot parse the Japanese identifiers of this header; the slots do not need it.
#ifndef Q_MOC_RUN
#include "screens/Pictures.h"
#endif

namespace {

using Pictures::Set;

constexpr int Side = 86;

QStringList numbered(const QString& prefix, int count) {
    QStringList list;
    for (int i = 1; i <= count; ++i) list << prefix + QString::number(i);
    return list;
}

QStringList eyes(QChar g) {
    return numbered(u"目"_qs + g, 9);
}
QStringList eyebrows(QChar g) {
    return numbered(u"眉毛"_qs + g, 3);
}
QStringList mouths() {
    return numbered(u"口"_qs, 6);
}
QStringList noses() {
    return numbered(u"鼻"_qs, 3);
}
QStringList hair(QChar g) {
    return numbered(u"髪"_qs + g, 4);
}
QStringList contours() {
    return numbered(u"輪郭"_qs, 2);
}

// Every part a person of this gender can have, contour excluded.
QStringList partsOf(QChar g) {
    return eyes(g) + eyebrows(g) + mouths() + noses() + hair(g);
}

QStringList allFaceKeys() {
    return contours() + partsOf(u'b') + eyebrows(u'g') + eyes(u'g') + hair(u'g');
}

// The parts of a face, in the order a person holds their keys.
enum Part { Contour, Eyes, Eyebrows, Mouth, Nose, Hair };

// The part a key belongs to.
int fieldOf(const QString& key) {
    if (key.startsWith(u"輪郭")) return Contour;
    if (key.startsWith(u"目")) return Eyes;
    if (key.startsWith(u"眉毛")) return Eyebrows;
    if (key.startsWith(u"口")) return Mouth;
    if (key.startsWith(u"鼻")) return Nose;
    return Hair;
}

// A person whose face holds the given keys; parts left empty draw nothing.
Person personWith(const QStringList& keys) {
    Person person;
    for (const QString& key : keys) person.face[fieldOf(key)] = key;
    return person;
}

QImage drawn(const Person& person, qreal dpr, QColor before = Qt::transparent) {
    QPixmap canvas(QSize(Side, Side) * dpr);
    canvas.setDevicePixelRatio(dpr);
    canvas.fill(before);
    DrawFace(person, canvas);
    return canvas.toImage().convertToFormat(QImage::Format_ARGB32);
}

QImage partImage(const QString& key, qreal dpr) {
    return Pictures::picture(Set::ImageList顔, key, dpr)
        .toImage()
        .convertToFormat(QImage::Format_ARGB32);
}

int lightness(QRgb c) {
    return (qRed(c) * 299 + qGreen(c) * 587 + qBlue(c) * 114) / 1000;
}

// Alpha-weighted centre of what a part draws, in logical pixels.
QPointF centreOf(const QImage& part, qreal dpr) {
    double sx = 0, sy = 0, sw = 0;
    for (int y = 0; y < part.height(); ++y)
        for (int x = 0; x < part.width(); ++x) {
            const int a = qAlpha(part.pixel(x, y));
            sx += a * (x + 0.5);
            sy += a * (y + 0.5);
            sw += a;
        }
    return sw > 0 ? QPointF(sx / sw / dpr, sy / sw / dpr) : QPointF(-1, -1);
}

int alphaAt(const QImage& part, QPointF logical, qreal dpr) {
    return qAlpha(part.pixel(int(logical.x() * dpr), int(logical.y() * dpr)));
}

// Pixels where two pictures differ strongly in some channel.
int strongDifferences(const QImage& a, const QImage& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int d =
                std::max({std::abs(qAlpha(p) - qAlpha(q)), std::abs(qRed(p) - qRed(q)),
                          std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
            if (d > 64) ++count;
        }
    return count;
}

}  // namespace

class TestFaces : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Every face key gives an 86 × 86 picture at the asked ratio, drawn at full resolution.
    void everyKeyHasItsSize_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<qreal>("dpr");
        for (qreal dpr : {1.0, 2.0})
            for (const QString& key : allFaceKeys())
                QTest::addRow("%s@%g", qPrintable(key), dpr) << key << dpr;
    }
    void everyKeyHasItsSize() {
        QFETCH(QString, key);
        QFETCH(qreal, dpr);
        const QPixmap picture = Pictures::picture(Set::ImageList顔, key, dpr);
        QVERIFY(!picture.isNull());
        QCOMPARE(picture.size(), QSize(Side, Side) * dpr);
        QCOMPARE(picture.devicePixelRatio(), dpr);
    }

    // The face set holds the keys of the parts and nothing else.
    void setHoldsExactlyThePartKeys() {
        QStringList lookup = Pictures::keys(Set::ImageList顔), expected = allFaceKeys();
        lookup.sort();
        expected.sort();
        QCOMPARE(lookup, expected);
    }

    // Contours fill the whole box opaque; every other part is drawn alone on
    // transparency, with nothing of it opaque pure white (the transparent colour).
    void partsAreOpaqueOrAlone_data() {
        QTest::addColumn<QString>("key");
        for (const QString& key : allFaceKeys()) QTest::newRow(qPrintable(key)) << key;
    }
    void partsAreOpaqueOrAlone() {
        QFETCH(QString, key);
        const QImage part = partImage(key, 1.0);
        int transparent = 0, opaque = 0, drawn = 0, white = 0;
        for (int y = 0; y < part.height(); ++y)
            for (int x = 0; x < part.width(); ++x) {
                const QRgb c = part.pixel(x, y);
                if (qAlpha(c) == 0) ++transparent;
                if (qAlpha(c) == 255) ++opaque;
                if (qAlpha(c) >= 128) ++drawn;
                if (c == 0xFFFFFFFFu) ++white;
            }
        const int all = Side * Side;
        if (fieldOf(key) == Contour) {
            QCOMPARE(opaque, all);
        } else {
            QVERIFY2(transparent > all / 3, qPrintable(QString::number(transparent)));
            QVERIFY(drawn > 0);
            for (QPoint corner : {QPoint(0, 0), QPoint(85, 0), QPoint(0, 85), QPoint(85, 85)})
                QCOMPARE(qAlpha(part.pixel(corner)), 0);
        }
        QCOMPARE(white, 0);
    }

    // Every part keeps to the common frame: eyes around y 42, brows around y 33,
    // nose around (43, 52), mouth around (43, 63), hair over the crown, and no part
    // covers the eyes, nose or mouth of the others.
    void partsKeepToTheFrame_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<qreal>("dpr");
        for (qreal dpr : {1.0, 2.0})
            for (const QString& key : partsOf(u'b') + eyebrows(u'g') + eyes(u'g') + hair(u'g'))
                QTest::addRow("%s@%g", qPrintable(key), dpr) << key << dpr;
    }
    void partsKeepToTheFrame() {
        QFETCH(QString, key);
        QFETCH(qreal, dpr);
        const QImage part = partImage(key, dpr);
        const QPointF centre = centreOf(part, dpr);
        const QPointF leftEye(31, 42), rightEye(55, 42), nose(43, 53), mouth(43, 63.5);
        auto near = [&](QPointF where, qreal dx, qreal dy) {
            return std::abs(centre.x() - where.x()) <= dx && std::abs(centre.y() - where.y()) <= dy;
        };
        auto drawnAround = [&](QPointF p, qreal r) {
            for (qreal y = p.y() - r; y <= p.y() + r; y += 1 / dpr)
                for (qreal x = p.x() - r; x <= p.x() + r; x += 1 / dpr)
                    if (alphaAt(part, {x, y}, dpr) >= 128) return true;
            return false;
        };
        auto clearAt = [&](std::initializer_list<QPointF> points) {
            for (QPointF p : points)
                if (alphaAt(part, p, dpr) != 0) return false;
            return true;
        };
        const QString where = QStringLiteral("centre %1, %2").arg(centre.x()).arg(centre.y());
        switch (fieldOf(key)) {
            case Eyes:
                QVERIFY2(near({43, 42}, 1.5, 3), qPrintable(where));
                QVERIFY(drawnAround(leftEye, 3) && drawnAround(rightEye, 3));
                QVERIFY(clearAt({mouth, {43, 58}}));
                break;
            case Eyebrows:
                QVERIFY2(near({43, 33}, 1.5, 3), qPrintable(where));
                QVERIFY(clearAt({leftEye, rightEye, nose, mouth}));
                break;
            case Nose:
                QVERIFY2(near({43, 51}, 3, 4), qPrintable(where));
                QVERIFY(clearAt({leftEye, rightEye, mouth}));
                break;
            case Mouth:
                QVERIFY2(near(mouth, 1.5, 2.5), qPrintable(where));
                QVERIFY(clearAt({leftEye, rightEye, nose}));
                break;
            default:  // hair
                QCOMPARE(alphaAt(part, {43, 7}, dpr), 255);
                QCOMPARE(alphaAt(part, {30, 10}, dpr), 255);
                QCOMPARE(alphaAt(part, {56, 10}, dpr), 255);
                QVERIFY(clearAt({leftEye, rightEye, {31, 35}, {55, 35}, nose, mouth, {43, 74}}));
        }
    }

    // Parts of one kind are clearly different pictures, and the men's set differs
    // from the women's, so no two faces share a part by mistake.
    void partsOfAKindDiffer_data() {
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("contours") << contours();
        QTest::newRow("eyes") << eyes(u'b') + eyes(u'g');
        QTest::newRow("eyebrows") << eyebrows(u'b') + eyebrows(u'g');
        QTest::newRow("mouths") << mouths();
        QTest::newRow("noses") << noses();
        QTest::newRow("hair") << hair(u'b') + hair(u'g');
    }
    void partsOfAKindDiffer() {
        QFETCH(QStringList, keys);
        QList<QImage> images;
        for (const QString& key : keys) images << partImage(key, 1.0);
        for (int i = 0; i < images.size(); ++i)
            for (int j = i + 1; j < images.size(); ++j) {
                const int d = strongDifferences(images[i], images[j]);
                QVERIFY2(d >= 24,
                         qPrintable(keys[i] + u" ~ "_qs + keys[j] + u": "_qs + QString::number(d)));
            }
    }

    // Every part of each gender composed onto each contour leaves no light fringe:
    // where a part changes the face, the result is no lighter than both the contour
    // beneath and the part's own colour nearby (a halo from white around the part
    // would be lighter than both).
    void noLightFringe_data() {
        QTest::addColumn<QChar>("gender");
        QTest::addColumn<QString>("contour");
        QTest::addColumn<qreal>("dpr");
        for (qreal dpr : {1.0, 2.0})
            for (QChar g : {u'b', u'g'})
                for (const QString& contour : contours())
                    QTest::addRow("%c %s @%g", g.toLatin1(), qPrintable(contour), dpr)
                        << g << contour << dpr;
    }
    void noLightFringe() {
        QFETCH(QChar, gender);
        QFETCH(QString, contour);
        QFETCH(qreal, dpr);
        const QImage face = drawn(personWith({contour}), dpr);
        const int reach = int(2 * dpr);
        for (const QString& key : partsOf(gender)) {
            const QImage part = partImage(key, dpr);
            const QImage composed = drawn(personWith({contour, key}), dpr);
            // The part's own colours are where it covers (nearly) fully; its smoothed
            // edge blends with whatever lies beneath and must not bring light of its own.
            auto own = [&](int x, int y) {
                const QRgb c = part.pixel(x, y);
                return qAlpha(c) >= 192 && c != 0xFFFFFFFFu;
            };
            int fringe = 0, holes = 0;
            QString first;
            for (int y = 0; y < composed.height(); ++y)
                for (int x = 0; x < composed.width(); ++x) {
                    const QRgb result = composed.pixel(x, y), under = face.pixel(x, y);
                    if (qAlpha(result) != 255) ++holes;
                    if (result == under) continue;
                    int bound = lightness(under);
                    for (int v = y - reach; v <= y + reach; ++v)
                        for (int u = x - reach; u <= x + reach; ++u)
                            if (part.valid(u, v) && own(u, v))
                                bound = std::max(bound, lightness(part.pixel(u, v)));
                    if (lightness(result) > bound + 6) {
                        if (fringe++ == 0) first = QStringLiteral("%1, %2").arg(x).arg(y);
                    }
                }
            QVERIFY2(holes == 0, qPrintable(key));
            QVERIFY2(fringe == 0, qPrintable(QStringLiteral("%1: %2 fringe pixels, first at %3")
                                                 .arg(key)
                                                 .arg(fringe)
                                                 .arg(first)));
        }
    }

    // The contour is copied opaque and exactly at the canvas's resolution; a key the
    // set does not have draws nothing.
    void contourIsDrawnExactly_data() {
        QTest::addColumn<qreal>("dpr");
        QTest::addColumn<QString>("missing");
        QTest::newRow("1") << 1.0 << QString();
        QTest::newRow("2") << 2.0 << QString();
        QTest::newRow("1.5") << 1.5 << QString();
        QTest::newRow("no such eyes") << 2.0 << u"目b10"_qs;
        QTest::newRow("no such hair") << 1.0 << u"髪x1"_qs;
    }
    void contourIsDrawnExactly() {
        QFETCH(qreal, dpr);
        QFETCH(QString, missing);
        for (const QString& contour : contours()) {
            Person person = personWith({contour});
            if (!missing.isEmpty()) person.face[fieldOf(missing)] = missing;
            const QImage face = drawn(person, dpr, Qt::red);
            QCOMPARE(face, partImage(contour, dpr));
        }
    }

    void layersLeaveOutWhite_data() {
        QTest::addColumn<qreal>("dpr");
        QTest::newRow("1") << 1.0;
        QTest::newRow("2") << 2.0;
    }
    // Opaque pure white in a layer is the face set's transparent colour: a white
    // fringe around a stroke lets the contour show through, while every other
    // colour covers it, the near-white of eye whites included.
    void layersLeaveOutWhite() {
        QFETCH(qreal, dpr);
        const QColor skin(0xE8, 0xB8, 0x98), ink(0x20, 0x30, 0x80), eyeWhite(0xF4, 0xF6, 0xFA);
        const auto picture = [dpr](const std::function<void(QImage&)>& paint) {
            QImage image(QSize(Side, Side) * dpr, QImage::Format_ARGB32);
            image.fill(Qt::transparent);
            paint(image);
            QPixmap pixmap = QPixmap::fromImage(image);
            pixmap.setDevicePixelRatio(dpr);
            return pixmap;
        };
        const QPixmap contour = picture([&](QImage& image) { image.fill(skin); });
        const QPixmap layer = picture([&](QImage& image) {
            for (int y = 0; y < image.height(); ++y) {
                image.setPixelColor(10, y, Qt::white);
                image.setPixelColor(11, y, ink);
                image.setPixelColor(12, y, Qt::white);
                image.setPixelColor(20, y, eyeWhite);
            }
        });
        QPixmap canvas(QSize(Side, Side) * dpr);
        canvas.setDevicePixelRatio(dpr);
        canvas.fill(Qt::magenta);
        ComposeFace(contour, {layer}, canvas);
        const QImage face = canvas.toImage().convertToFormat(QImage::Format_ARGB32);
        const int y = face.height() / 2;
        QCOMPARE(face.pixelColor(10, y), skin);
        QCOMPARE(face.pixelColor(11, y), ink);
        QCOMPARE(face.pixelColor(12, y), skin);
        QCOMPARE(face.pixelColor(20, y), eyeWhite);
        QCOMPARE(face.pixelColor(30, y), skin);
    }

    // A face is drawn completely whatever the box showed before, another face included.
    void faceReplacesWhatWasThere_data() {
        QTest::addColumn<qreal>("dpr");
        QTest::newRow("1") << 1.0;
        QTest::newRow("2") << 2.0;
    }
    void faceReplacesWhatWasThere() {
        QFETCH(qreal, dpr);
        const Person man =
            personWith({u"輪郭1"_qs, u"目b7"_qs, u"眉毛b2"_qs, u"口2"_qs, u"鼻3"_qs, u"髪b2"_qs});
        const Person woman =
            personWith({u"輪郭2"_qs, u"目g4"_qs, u"眉毛g1"_qs, u"口5"_qs, u"鼻1"_qs, u"髪g4"_qs});
        const QImage fresh = drawn(woman, dpr);

        QPixmap canvas(QSize(Side, Side) * dpr);
        canvas.setDevicePixelRatio(dpr);
        canvas.fill(Qt::magenta);
        DrawFace(man, canvas);
        QVERIFY(canvas.toImage().convertToFormat(QImage::Format_ARGB32) != fresh);
        DrawFace(woman, canvas);
        QCOMPARE(canvas.devicePixelRatio(), dpr);
        QCOMPARE(canvas.toImage().convertToFormat(QImage::Format_ARGB32), fresh);
    }

    // The window icon has a picture at 16 and 32 pixels, with both its light face
    // and its dark outline still there at the small size.
    void windowIconAtSmallSizes_data() {
        QTest::addColumn<int>("px");
        QTest::newRow("16") << 16;
        QTest::newRow("32") << 32;
    }
    void windowIconAtSmallSizes() {
        QFETCH(int, px);
        const QIcon icon = Pictures::windowIcon();
        QVERIFY(!icon.isNull());
        const QPixmap pixmap = icon.pixmap(QSize(px, px));
        QVERIFY(!pixmap.isNull());
        QCOMPARE(pixmap.size(), QSize(px, px));
        const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
        int light = 0, dark = 0;
        for (int y = 0; y < px; ++y)
            for (int x = 0; x < px; ++x) {
                const QRgb c = image.pixel(x, y);
                if (qAlpha(c) < 255) continue;
                if (lightness(c) > 220) ++light;
                if (lightness(c) < 110) ++dark;
            }
        QVERIFY2(light >= px * px / 8, qPrintable(QString::number(light)));
        QVERIFY2(dark >= px / 2, qPrintable(QString::number(dark)));
    }
};

QTEST_MAIN(TestFaces)
#include "test_faces.moc"
