// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// Renders an SVG file at its logical size times dpr into an image with an alpha
// channel (premultiplied ARGB), antialiased, so shapes keep smooth edges without a
// light halo where they are laid over other pictures; the image carries dpr. A null
// image when the file is no valid SVG. The game's pictures and the pictures made
// ahead at build time both come from here, so they are the same pixels.
QImage RenderSvg(const QString& path, QSize logical, qreal dpr);

// Where the picture of an SVG resource ":/assets/<name>.svg" at a logical size and
// ratio is kept when the build renders it ahead: ":/prerendered/<name>@WxH@dpr.argb32",
// the image's rows as they lie in memory, stored uncompressed, so that the game
// reads it where it lies, without a copy.
QString PrerenderedPath(const QString& svgResource, QSize logical, qreal dpr);
// The picture kept at a PrerenderedPath, read in place (read-only: painting on it
// paints on a copy); a null image when there is none there.
QImage LoadPrerendered(const QString& prerenderedPath, QSize logical, qreal dpr);
// The bytes LoadPrerendered reads back as the image.
QByteArray PrerenderedBytes(const QImage& image);
