#include "screens/DrawFace.h"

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

}  // namespace

void DrawFace(const PersonRecord& person, QPixmap& canvas) {
    if (canvas.isNull()) return;
    const qreal dpr = canvas.devicePixelRatio();
    auto part = [&](int field) {
        return Pictures::picture(Pictures::Set::ImageList顔, person[field], dpr);
    };

    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);

    const QPixmap contour = part(Field::Contour);
    if (!contour.isNull()) {
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawPixmap(0, 0, contour);
    }

    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    for (int field : {Field::Eyes, Field::Eyebrows, Field::Mouth, Field::Nose, Field::Hair}) {
        const QPixmap layer = part(field);
        if (!layer.isNull()) painter.drawImage(0, 0, withoutWhite(layer));
    }
}
