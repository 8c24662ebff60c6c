// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QPixmap>
#include <cstdlib>

// Whole-picture measures shared by the picture tests. Each takes any format and
// works on 32-bit ARGB.
namespace ImageStats {

inline QImage argb(const QImage& image) {
    return image.convertToFormat(QImage::Format_ARGB32);
}
inline QImage argb(const QPixmap& pixmap) {
    return argb(pixmap.toImage());
}

// Mean luminance (0…255) over every pixel.
inline double meanLuminance(const QImage& source) {
    const QImage image = argb(source);
    double sum = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            sum += 0.299 * qRed(line[x]) + 0.587 * qGreen(line[x]) + 0.114 * qBlue(line[x]);
    }
    return sum / (double(image.width()) * image.height());
}
inline double meanLuminance(const QPixmap& pixmap) {
    return meanLuminance(pixmap.toImage());
}

// Mean absolute difference per colour channel (0…255) of two same-sized images.
inline double meanDifference(const QImage& first, const QImage& second) {
    const QImage a = argb(first), b = argb(second);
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

// Pixels that let the screen behind show through.
inline int transparentPixels(const QImage& source) {
    const QImage image = argb(source);
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) count += qAlpha(line[x]) != 255;
    }
    return count;
}
inline int transparentPixels(const QPixmap& pixmap) {
    return transparentPixels(pixmap.toImage());
}

}  // namespace ImageStats
