// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/screenshots/ContactSheet.h"

#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <cstdio>
#include <memory>

#include "model/GameState.h"
#include "model/RandomSource.h"
#include "model/WorldGeneration.h"
#include "screens/DrawFace.h"
#include "screens/Forms.h"

namespace ContactSheet {
namespace {

using Pictures::Background;
using Pictures::Set;

// Sheets are rendered at twice the logical size, as on a high-density screen,
// so that the pictures' detail and the one-device-pixel outlines show.
constexpr qreal Scale = 2.0;
// Space in logical pixels between cells and around each sheet's edge; the heading is also inset by
// it.
constexpr int Gap = 12;
// Room under each cell for its key: the caption box starts 3 below the cell, so the text gets the
// remaining 15.
constexpr int Caption = 18;
const QColor SheetColour(0xE4, 0xE7, 0xEC);
const QColor TextColour(0x3A, 0x3A, 0x4A);

// Families are tried in the listed order, so the Japanese titles and keys find a font that has
// them.
QFont sheetFont(qreal pointSize, bool bold = false) {
    QFont font;
    font.setFamilies({QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP")});
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

// The image holds logical × Scale device pixels but carries Scale as its pixel ratio, so all
// painting uses logical coordinates: a 400 × 340 sheet becomes 800 × 680 pixels.
QImage blankSheet(QSize logical) {
    QImage image(logical * Scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(Scale);
    image.fill(SheetColour);
    return image;
}

// How each set is named and laid out on its sheet.
struct SetSheet {
    const char* file;  // docs/pictures-<file>.png
    const char16_t* title;
    // The face set gets nine columns, the other sets three.
    int columns;
};

SetSheet sheetOf(Set set) {
    switch (set) {
        case Set::ImageListタイトル画面:
            return {"title", u"ImageListタイトル画面", 3};
        case Set::ImageListイベント:
            return {"story", u"ImageListイベント", 3};
        case Set::ImageList場所:
            return {"places", u"ImageList場所", 3};
        case Set::ImageList顔:
            return {"faces", u"ImageList顔", 9};
    }
    // Reached only for a value outside the enum; one column keeps pictureSheet's division by
    // columns from being zero.
    return {"", u"", 1};
}

// The background's file name under assets/backgrounds/ and its window's name.
struct BackgroundSheet {
    const char* file;
    const char16_t* screen;
};

BackgroundSheet sheetOf(Background which) {
    switch (which) {
        case Background::イベント画面:
            return {"story", u"Formイベント画面"};
        case Background::メイン画面:
            return {"main", u"Formメイン画面"};
        case Background::平均化画面:
            return {"averaging", u"Form平均化画面"};
        case Background::情報画面:
            return {"personal", u"Form情報画面"};
    }
    return {"", u""};
}

// The same name serves as the output file name, the svg path in the legend and the
// missing-background report.
QString backgroundName(Background which) {
    return QString::fromLatin1(sheetOf(which).file);
}

// The legend in backgroundLayout uses these same colours, so outline and legend entry match.
QColor outlineColour(Kind kind) {
    switch (kind) {
        case Kind::Button:
            return QColor(0xFF, 0x3B, 0x30);
        case Kind::Label:
            return QColor(0xFF, 0x2D, 0xC8);
        case Kind::ValueBox:
            return QColor(0x00, 0x9E, 0xFF);
        case Kind::Picture:
            return QColor(0x2E, 0xD1, 0x4A);
        case Kind::ClickArea:
            return QColor(0xFF, 0x9F, 0x0A);
        case Kind::Shape:
            return QColor(0x9C, 0x9C, 0xA6);
        case Kind::List:
            return QColor(0xA8, 0x5A, 0xF2);
    }
    return Qt::black;
}

QString kindName(Kind kind) {
    switch (kind) {
        case Kind::Button:
            return QStringLiteral("button");
        case Kind::Label:
            return QStringLiteral("label");
        case Kind::ValueBox:
            return QStringLiteral("value box");
        case Kind::Picture:
            return QStringLiteral("picture");
        case Kind::ClickArea:
            return QStringLiteral("click area");
        case Kind::Shape:
            return QStringLiteral("filled box");
        case Kind::List:
            return QStringLiteral("list");
    }
    return {};
}

// Draws text centred under a cell, elided to the cell's width.
void caption(QPainter& painter, const QRect& cell, const QString& text, const QColor& colour) {
    painter.setPen(colour);
    const QFontMetrics metrics(painter.font());
    // The caption hangs below the cell, inside the Caption strip that pictureSheet reserves under
    // every row.
    const QRect box(cell.left(), cell.bottom() + 3, cell.width(), Caption - 3);
    painter.drawText(box, Qt::AlignHCenter | Qt::AlignTop,
                     metrics.elidedText(text, Qt::ElideRight, cell.width()));
}

// A cell whose picture is missing: hatched and marked, so the gap is seen.
void missingCell(QPainter& painter, const QRect& cell) {
    // Saved and restored so the hatch and red pen don't leak into the caption drawn next.
    painter.save();
    painter.fillRect(cell, QBrush(QColor(0xD0, 0x40, 0x40), Qt::BDiagPattern));
    painter.setPen(QPen(QColor(0xD0, 0x40, 0x40), 1));
    // Inset by half a pixel so the one-pixel stroke falls inside the cell rather than across its
    // edge.
    painter.drawRect(QRectF(cell).adjusted(0.5, 0.5, -0.5, -0.5));
    painter.drawText(cell, Qt::AlignCenter, QStringLiteral("（なし）"));
    painter.restore();
}

void heading(QPainter& painter, const QString& text, int width) {
    painter.setFont(sheetFont(10, true));
    painter.setPen(TextColour);
    painter.drawText(QRect(Gap, 0, width - 2 * Gap, 28), Qt::AlignLeft | Qt::AlignVCenter, text);
}

// Specific types are tested first; a QLabel with a box frame counts as a value box, and every
// other widget, framed or not, falls through to Label.
Kind kindOf(QWidget* element) {
    if (qobject_cast<QPushButton*>(element)) return Kind::Button;
    if (qobject_cast<QComboBox*>(element)) return Kind::List;
    if (qobject_cast<ClickArea*>(element)) return Kind::ClickArea;
    if (dynamic_cast<PictureImage*>(element) || dynamic_cast<PictureBox*>(element))
        return Kind::Picture;
    if (dynamic_cast<ShapeRect*>(element)) return Kind::Shape;
    const auto* label = qobject_cast<QLabel*>(element);
    return label && label->frameShape() == QFrame::Box ? Kind::ValueBox : Kind::Label;
}

}  // namespace

// Yields an empty list when ScreenOn gives no screen; only direct children of the client area are
// listed, so nested widgets get no outline.
QList<Element> layout(Background which) {
    const std::unique_ptr<ScreenPage> screen = ScreenOn(which);
    QList<Element> list;
    if (!screen) return list;
    // Children stack bottom first; list the top element first.
    const QList<QWidget*> elements =
        screen->client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // Walked backwards because later children are drawn over earlier ones.
    for (auto it = elements.rbegin(); it != elements.rend(); ++it)
        list.push_back({(*it)->objectName(), (*it)->geometry(), kindOf(*it)});
    return list;
}

QImage pictureSheet(Set set) {
    const QStringList keys = Pictures::keys(set);
    const QSize cellSize = Pictures::size(set);
    const int cols = sheetOf(set).columns;
    // Rounds up so a part-filled last row still gets room: 10 keys in 3 columns make 4 rows.
    const int rows = (keys.size() + cols - 1) / cols;
    // Leaves the 28 logical pixels that heading draws into.
    const int top = 28;
    const QSize logical(Gap + cols * (cellSize.width() + Gap),
                        top + rows * (cellSize.height() + Caption + Gap));
    QImage image = blankSheet(logical);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    heading(painter,
            QString::fromUtf16(sheetOf(set).title) + u"  ("_qs + QString::number(cellSize.width()) +
                u" × "_qs + QString::number(cellSize.height()) + u')',
            logical.width());
    // Face captions are set smaller than those of the other sets.
    painter.setFont(sheetFont(set == Set::ImageList顔 ? 7.5 : 9));
    for (int i = 0; i < keys.size(); ++i) {
        // Cells fill row by row: with 3 columns, key 4 lands in column 1 of row 1.
        const QRect cell(QPoint(Gap + (i % cols) * (cellSize.width() + Gap),
                                top + (i / cols) * (cellSize.height() + Caption + Gap)),
                         cellSize);
        // Fetched at Scale so the picture keeps its detail on the doubled sheet.
        const QPixmap pixmap = Pictures::picture(set, keys[i], Scale);
        // Face parts are drawn with their white left out, so show them on white.
        painter.fillRect(cell, Qt::white);
        // A missing picture still gets its cell and a red caption, and the loop goes on; the sheet
        // is returned either way, so writeAll does not count it as a failure.
        if (pixmap.isNull()) {
            missingCell(painter, cell);
            caption(painter, cell, keys[i], QColor(0xC0, 0x20, 0x20));
            std::fprintf(stderr, "missing picture: %s\n", qPrintable(keys[i]));
            continue;
        }
        painter.drawPixmap(cell.topLeft(), pixmap);
        caption(painter, cell, keys[i], TextColour);
    }
    return image;
}

// The background fills a fixed 400 × 300 area; element rectangles, in client-area coordinates, are
// drawn straight over it, with the legend in the 40 below.
QImage backgroundLayout(Background which) {
    const QList<Element> elements = layout(which);
    const int legendHeight = 40;
    QImage image = blankSheet(QSize(400, 300 + legendHeight));
    QPainter painter(&image);
    const QPixmap pixmap = Pictures::background(which, Scale);
    if (pixmap.isNull()) {
        missingCell(painter, QRect(0, 0, 400, 300));
        std::fprintf(stderr, "missing background: %s\n", qPrintable(backgroundName(which)));
    } else {
        painter.drawPixmap(QPoint(0, 0), pixmap);
    }
    // One device pixel wide, just inside each element's rectangle.
    const qreal line = 1.0 / Scale;
    // Kinds in the order first met, each once, so the legend lists only kinds that appear on this
    // screen.
    QList<Kind> shown;
    for (const Element& element : elements) {
        painter.setPen(QPen(outlineColour(element.kind), line));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(element.rect).adjusted(line / 2, line / 2, -line / 2, -line / 2));
        if (!shown.contains(element.kind)) shown.push_back(element.kind);
    }

    // Turned on only now, for the text and legend; the outlines above are drawn without it.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(sheetFont(8, true));
    painter.setPen(TextColour);
    // The title line sits just under the 300-high background.
    painter.drawText(QRect(6, 302, 388, 16), Qt::AlignLeft | Qt::AlignVCenter,
                     QString::fromUtf16(sheetOf(which).screen) + u"  — backgrounds/"_qs +
                         backgroundName(which) + u".svg"_qs);
    painter.setFont(sheetFont(7.5));
    const QFontMetrics metrics(painter.font());
    // Each legend entry advances x by swatch (14), name width and a gap of 10: from 6, a name 30
    // wide moves the next entry to 60.
    int x = 6;
    for (Kind kind : shown) {
        painter.setPen(QPen(outlineColour(kind), 1.5));
        // Offset by half the 1.5 pen so the swatch's stroke stays within an 11-pixel box starting
        // at x.
        painter.drawRect(QRectF(x + 0.75, 323.75, 9.5, 9.5));
        painter.setPen(TextColour);
        const QString name = kindName(kind);
        painter.drawText(QPoint(x + 14, 332), name);
        x += 14 + metrics.horizontalAdvance(name) + 10;
    }
    return image;
}

// Builds the world by the same two steps from one generator as a new game, so a seed always gives
// the same people; the sheet is sized for two rows of five.
QImage worldFaces(quint64 seed) {
    GameState state;
    SeededRandom random(seed);
    ResetForNewGame(state, random);
    GeneratePeople(state, random);

    const int cols = 5;
    const int cellW = 150;
    // An 86-pixel face plus 40 for the two text lines below it: the name at +4 and the part keys
    // at +21.
    const int cellH = 86 + 40;
    const int top = 28;
    const QSize logical(Gap + cols * (cellW + Gap), top + 2 * (cellH + Gap));
    QImage image = blankSheet(logical);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    heading(painter, u"ten people of a world (seed "_qs + QString::number(seed) + u')',
            logical.width());
    for (int p = 0; p < PersonCount; ++p) {
        const Person& person = state.PersonTable[p];
        const QPoint corner(Gap + (p % cols) * (cellW + Gap), top + (p / cols) * (cellH + Gap));
        // Filled white first because face parts are drawn with their white left out.
        QPixmap face(QSize(86, 86) * Scale);
        face.setDevicePixelRatio(Scale);
        face.fill(Qt::white);
        DrawFace(person, face);
        // Centred in the cell: (150 − 86) / 2 = 32 pixels from its left.
        const QRect faceRect(corner + QPoint((cellW - 86) / 2, 0), QSize(86, 86));
        painter.drawPixmap(faceRect.topLeft(), face);
        painter.setPen(TextColour);
        painter.setFont(sheetFont(9, true));
        painter.drawText(QRect(corner.x(), faceRect.bottom() + 4, cellW, 16), Qt::AlignHCenter,
                         QString::number(p) + u"  "_qs + person.name + u"（"_qs +
                             GenderText(person.gender) + u"）"_qs);
        painter.setFont(sheetFont(7));
        QStringList parts;
        for (const QString& key : person.face) parts << key;
        painter.drawText(QRect(corner.x(), faceRect.bottom() + 21, cellW, 14), Qt::AlignHCenter,
                         parts.join(u' '));
    }
    return image;
}

// Creates the folder if needed; a failed save clears ok but the remaining files are still written.
bool writeAll(const QDir& out) {
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(out.path()));
        return false;
    }
    bool ok = true;
    auto save = [&](const QImage& image, const QString& file) {
        const QString path = out.filePath(file);
        if (!image.save(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            ok = false;
        }
    };
    for (Set set :
         {Set::ImageListタイトル画面, Set::ImageListイベント, Set::ImageList場所, Set::ImageList顔})
        save(pictureSheet(set),
             u"pictures-"_qs + QString::fromLatin1(sheetOf(set).file) + u".png"_qs);
    for (Background which : {Background::イベント画面, Background::メイン画面,
                             Background::平均化画面, Background::情報画面})
        save(backgroundLayout(which), u"backgrounds-"_qs + backgroundName(which) + u".png"_qs);
    // A fixed seed, so faces.png comes out the same on every run.
    save(worldFaces(20260101), u"faces.png"_qs);
    return ok;
}

}  // namespace ContactSheet
