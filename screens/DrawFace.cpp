// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/DrawFace.h"

#include <QHash>
#include <QImage>
#include <QPainter>

#include "screens/Pictures.h"

namespace {

// White is the face set's transparent colour. The parts are rendered with an alpha
// channel already; opaque pure white that is left in one is dropped here as well.
QImage withoutWhite(const QPixmap& part) {
    QImage image = part.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] == 0xFFFFFFFFu) line[x] = 0;
        }
    }
    image.setDevicePixelRatio(part.devicePixelRatio());
    return image;
}

// Each part once without its white: a face is drawn at every search and browse.
const QImage& withoutWhiteKept(const QPixmap& part) {
    static QHash<qint64, QImage> kept;
    auto it = kept.find(part.cacheKey());
    if (it == kept.end()) it = kept.insert(part.cacheKey(), withoutWhite(part));
    return *it;
}

}  // namespace

void DrawFace(const Person& person, QPixmap& canvas) {
    const qreal dpr = canvas.devicePixelRatio();
    auto part = [&](int k) {
        return Pictures::picture(Pictures::Set::ImageList顔, person.face[std::size_t(k)], dpr);
    };
    // The contour first, then the other parts over it in their order.
    QList<QPixmap> layers;
    for (int k = 1; k < FacePartCount; ++k) layers << part(k);
    ComposeFace(part(0), layers, canvas);
}

void ComposeFace(const QPixmap& contour, const QList<QPixmap>& layers, QPixmap& canvas) {
    if (canvas.isNull()) return;
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);

    if (!contour.isNull()) {
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawPixmap(0, 0, contour);
    }

    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    for (const QPixmap& layer : layers)
        if (!layer.isNull()) painter.drawImage(0, 0, withoutWhiteKept(layer));
}
