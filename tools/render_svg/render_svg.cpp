// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders one SVG file to PNG exactly as the game's picture lookup does, so
// pictures can be checked while they are drawn.
// Usage: polomekia-render-svg <in.svg> <out.png> [width height] [scale]
#include <QGuiApplication>
#include <QImage>
#include <QSvgRenderer>
#include <cstdio>

#include "screens/FontFile.h"
#include "screens/SvgRender.h"

int main(int argc, char* argv[]) {
    // Lettering in the pictures names the game's own font, as the game has it.
    UseOnlyTheGameFont();
    QGuiApplication app(argc, argv);
    LoadGameFontFile();
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: %s in.svg out.png [width height] [scale]\n", argv[0]);
        return 2;
    }
    QSize size = QSvgRenderer(args[1]).defaultSize();
    if (args.size() >= 5) size = QSize(args[3].toInt(), args[4].toInt());
    const double scale = args.size() >= 6 ? args[5].toDouble() : 1.0;
    const QImage image = RenderSvg(args[1], size, scale);
    if (image.isNull()) {
        std::fprintf(stderr, "invalid svg\n");
        return 1;
    }
    return image.save(args[2]) ? 0 : 1;
}
