// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Build step: renders SVG pictures ahead into PNG files, for the pictures the game
// shows first (the title and the window icon), so starting the game draws no SVG.
// Usage: polomekia-prerender <in.svg> <width> <height> <dpr> <out.argb32 | out.png>
// (.argb32: the rows as the game loads them; .png: for the desktop's icon theme)
#include <QCoreApplication>
#include <QFile>
#include <cstdio>

#include "screens/SvgRender.h"

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 6) {
        std::fprintf(stderr, "usage: %s in.svg width height dpr out.argb32|out.png\n", argv[0]);
        return 2;
    }
    const QImage image =
        RenderSvg(args[1], QSize(args[2].toInt(), args[3].toInt()), args[4].toDouble());
    if (image.isNull()) {
        std::fprintf(stderr, "%s: not a valid SVG\n", qPrintable(args[1]));
        return 1;
    }
    if (!args[5].endsWith(u".argb32"_qs)) return image.save(args[5]) ? 0 : 1;
    QFile out(args[5]);
    return out.open(QIODevice::WriteOnly) && out.write(PrerenderedBytes(image)) >= 0 ? 0 : 1;
}
