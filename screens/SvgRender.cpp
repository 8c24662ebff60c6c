// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/SvgRender.h"

#include <QPainter>
#include <QResource>
#include <QSvgRenderer>
#include <algorithm>

QImage RenderSvg(const QString& path, QSize logical, qreal dpr) {
    QSvgRenderer renderer(path);
    if (!renderer.isValid()) return {};
    QImage image(logical * dpr, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(image.size())));
    }
    image.setDevicePixelRatio(dpr);
    return image;
}

QString PrerenderedPath(const QString& svgResource, QSize logical, qreal dpr) {
    QString name = svgResource;
    name.replace(u":/assets/"_qs, u":/prerendered/"_qs);
    if (name.endsWith(u".svg"_qs)) name.chop(4);
    return name + u'@' + QString::number(logical.width()) + u'x' +
           QString::number(logical.height()) + u'@' + QString::number(dpr) + u".argb32"_qs;
}

QImage LoadPrerendered(const QString& prerenderedPath, QSize logical, qreal dpr) {
    const QResource resource(prerenderedPath);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return {};
    const QSize pixels = logical * dpr;
    if (pixels.isEmpty() || resource.size() != qint64(pixels.width()) * pixels.height() * 4)
        return {};
    // Read in place: a resource compiled into the program lies in its read-only
    // data for as long as the program runs, so the picture costs no copy (the
    // pages read are shared with the file). Painting on it copies it first.
    QImage image(resource.data(), pixels.width(), pixels.height(), pixels.width() * 4,
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    // An opaque picture has the same bytes as RGB32, the format a window's pixmap
    // keeps: said so, it is not converted again, row by row, as it becomes one.
    const auto* pixel = reinterpret_cast<const QRgb*>(image.constBits());
    const auto* end = pixel + image.sizeInBytes() / 4;
    if (std::all_of(pixel, end, [](QRgb p) { return qAlpha(p) == 255; }))
        image.reinterpretAsFormat(QImage::Format_RGB32);
    return image;
}

QByteArray PrerenderedBytes(const QImage& image) {
    const QImage rows = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QByteArray bytes;
    for (int y = 0; y < rows.height(); ++y)
        bytes.append(reinterpret_cast<const char*>(rows.constScanLine(y)), rows.width() * 4);
    return bytes;
}
