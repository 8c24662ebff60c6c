// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Build step: renders SVG pictures ahead into PNG files, for the pictures the game
// shows first (the title and the window icon), so starting the game draws no SVG.
// Usage: polomekia-prerender <in.svg> <width> <height> <dpr> <out.argb32 | out.png> [frame]
// (.argb32: the rows as the game loads them; .png: for the desktop's icon theme;
// a title frame 1..5: the picture under that frame's dusk tone)
#include <QCoreApplication>
#include <QFile>
#include <cstdio>

#include "screens/SvgRender.h"
#include "screens/TitleDusk.h"

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 6 && args.size() != 7) {
        std::fprintf(stderr, "usage: %s in.svg width height dpr out.argb32|out.png [frame]\n",
                     argv[0]);
        return 2;
    }
    const QSize logical(args[2].toInt(), args[3].toInt());
    QImage image = RenderSvg(args[1], logical, args[4].toDouble());
    if (args.size() == 7 && !image.isNull()) PaintTitleDusk(image, args[6].toInt(), logical);
    if (image.isNull()) {
        std::fprintf(stderr, "%s: not a valid SVG\n", qPrintable(args[1]));
        return 1;
    }
    if (!args[5].endsWith(u".argb32"_qs)) return image.save(args[5]) ? 0 : 1;
    QFile out(args[5]);
    return out.open(QIODevice::WriteOnly) && out.write(PrerenderedBytes(image)) >= 0 ? 0 : 1;
}
