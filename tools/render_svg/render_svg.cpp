// Renders one SVG file to PNG exactly as the game's picture lookup does (QtSvg,
// alpha channel, given scale), so pictures can be checked while they are drawn.
// Usage: polomekia-render-svg <in.svg> <out.png> [width height] [scale]
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: %s in.svg out.png [width height] [scale]\n", argv[0]);
        return 2;
    }
    QSvgRenderer renderer(args[1]);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "invalid svg\n");
        return 1;
    }
    QSize size = renderer.defaultSize();
    if (args.size() >= 5) size = QSize(args[3].toInt(), args[4].toInt());
    const double scale = args.size() >= 6 ? args[5].toDouble() : 1.0;
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, image.width(), image.height()));
    painter.end();
    return image.save(args[2]) ? 0 : 1;
}
