// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/Pictures.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <utility>

#include "model/FaceParts.h"
#include "model/Places.h"
#include "screens/SvgRender.h"
#include "screens/TitleDusk.h"
#include "story/GameView.h"

namespace Pictures {
namespace {

QString folder(Set set) {
    switch (set) {
        case Set::ImageListタイトル画面:
            return QStringLiteral("title");
        case Set::ImageListイベント:
            return QStringLiteral("story");
        case Set::ImageList場所:
            return QStringLiteral("places");
        case Set::ImageList顔:
            return QStringLiteral("faces");
    }
    return {};
}

QString backgroundFile(Background which) {
    switch (which) {
        case Background::イベント画面:
            return QStringLiteral("story");
        case Background::メイン画面:
            return QStringLiteral("main");
        case Background::平均化画面:
            return QStringLiteral("averaging");
        case Background::情報画面:
            return QStringLiteral("personal");
    }
    return {};
}

QPixmap pixmapOf(QImage image, qreal dpr) {
    if (image.isNull()) return {};
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    pixmap.setDevicePixelRatio(dpr);
    return pixmap;
}

// The picture of an SVG resource at size × dpr: made ahead by the build where it
// was (the pictures of the first frame), else rendered now.
QPixmap render(const QString& path, QSize logical, qreal dpr) {
    QImage image = LoadPrerendered(PrerenderedPath(path, logical, dpr), logical, dpr);
    if (image.isNull()) image = RenderSvg(path, logical, dpr);
    return pixmapOf(std::move(image), dpr);
}

QPixmap cached(const QString& path, QSize logical, qreal dpr) {
    static QHash<QString, QPixmap> cache;
    const QString id = path + u'@' + QString::number(dpr);
    auto it = cache.constFind(id);
    if (it != cache.constEnd()) return *it;
    QPixmap pixmap = render(path, logical, dpr);
    cache.insert(id, pixmap);
    return pixmap;
}

// Title frame n of 5 (TitleDusk.h). The frames made ahead by the build (the
// first, toned; the last, the picture itself) are read in place from the program
// and kept; a frame toned here is made when shown, and only the one made last is
// kept: the title brightens through frames 2 and 3 once, then rests on frame 4.
QPixmap titleFrame(int n, QSize logical, qreal dpr) {
    static QHash<QString, QPixmap> ahead;
    static std::pair<QString, QPixmap> lastToned;
    const QString id = QString::number(n) + u'@' + QString::number(dpr);
    if (auto it = ahead.constFind(id); it != ahead.constEnd()) return *it;
    if (lastToned.first == id) return lastToned.second;
    QPixmap pixmap = pixmapOf(
        LoadPrerendered(PrerenderedPath(TitleFramePath(n), logical, dpr), logical, dpr), dpr);
    if (!pixmap.isNull()) {
        ahead.insert(id, pixmap);
        return pixmap;
    }
    pixmap = cached(u":/assets/title/title.svg"_qs, logical, dpr);
    if (pixmap.isNull() || TitleDusk[n - 1] <= 0) return pixmap;
    // Toned as an image of its own: painting on a copy of the pixmap would first
    // copy the pixels of the picture it shares, where they lie in the program,
    // into the picture itself.
    QImage toned = pixmap.toImage();
    PaintTitleDusk(toned, n, QSizeF(logical));
    lastToned = {id, pixmapOf(std::move(toned), dpr)};
    return lastToned.second;
}

QStringList numbered(const QString& prefix, int count) {
    QStringList list;
    for (int i = 1; i <= count; ++i) list << prefix + QString::number(i);
    return list;
}

}  // namespace

QSize size(Set set) {
    switch (set) {
        case Set::ImageListタイトル画面:
            return {400, 255};
        case Set::ImageListイベント:
            return {361, 150};
        case Set::ImageList場所:
            return {239, 179};
        case Set::ImageList顔:
            return {86, 86};
    }
    return {};
}

QStringList keys(Set set) {
    switch (set) {
        case Set::ImageListタイトル画面:
            return TitleFrameKeys();
        case Set::ImageListイベント:
            return numbered(u"オープニング"_qs, 7) + numbered(u"エンディング"_qs, 4);
        case Set::ImageList場所:
            return PlacePictureKeys();
        case Set::ImageList顔:
            return AllFaceKeys();
    }
    return {};
}

QPixmap picture(Set set, const QString& key, qreal dpr) {
    if (!keys(set).contains(key)) return {};
    if (set == Set::ImageListタイトル画面)
        return titleFrame(QStringView(key).right(1).toInt(), size(set), dpr);
    return cached(u":/assets/"_qs + folder(set) + u'/' + key + u".svg"_qs, size(set), dpr);
}

QPixmap background(Background which, qreal dpr) {
    return cached(u":/assets/backgrounds/"_qs + backgroundFile(which) + u".svg"_qs,
                  {ClientWidth, ClientHeight}, dpr);
}

QIcon windowIcon() {
    static const QIcon icon = [] {
        QIcon sizes;
        for (int px : WindowIconSizes)
            sizes.addPixmap(render(u":/assets/icon.svg"_qs, {px, px}, 1.0));
        return sizes;
    }();
    return icon;
}

}  // namespace Pictures
