/*
 * Renders PNG reference sheets of the game's art into a folder: writeAll is the entry, and it
 * makes the folder, then saves four picture sheets, four background layout sheets and one sheet of
 * generated faces. pictureSheet lays a set's pictures out in a captioned grid and marks any that
 * fail to load. backgroundLayout draws a window's background and outlines each element that
 * layout() lists, coloured by kind, with a legend of the kinds used. worldFaces builds people from
 * a seed and draws their faces with their names and face parts. Every sheet starts from
 * blankSheet, so all drawing is in logical pixels at kScale device pixels each.
 */
#include "app/screenshots/ContactSheet.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>
#include <cstdio>

#include "model/GameState.h"
#include "model/RandomSource.h"
#include "model/WorldGeneration.h"
#include "screens/DrawFace.h"

namespace ContactSheet {
namespace {

using Pictures::Background;
using Pictures::Set;

// Sheets are rendered at twice the logical size, as on a high-density screen,
// so that the pictures' detail and the one-device-pixel outlines show.
constexpr qreal kScale = 2.0;
// Spacing in logical pixels between cells and at each sheet edge.
constexpr int kGap = 12;
// Height reserved under each cell for its caption, including caption()'s 3-pixel drop.
constexpr int kCaption = 18;
const QColor kSheetColour(0xE4, 0xE7, 0xEC);
const QColor kTextColour(0x3A, 0x3A, 0x4A);

// Two families in order of preference: the second is used where the first is not installed.
QFont sheetFont(qreal pointSize, bool bold = false) {
    QFont font;
    font.setFamilies({QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP")});
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

QImage blankSheet(QSize logical) {
    // The image holds logical × kScale device pixels, and its pixel ratio lets painters work in
    // logical coordinates: a 400 × 340 layout sheet is an 800 × 680 image.
    QImage image(logical * kScale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(kScale);
    image.fill(kSheetColour);
    return image;
}

// How each set is named and laid out on its sheet.
struct SetSheet {
    // Names the output file; title is shown in the sheet's heading, and columns sets the grid
    // width.
    const char* file;  // docs/pictures-<file>.png
    const char16_t* title;
    int columns;
};

// The fallback is reached only for a value outside the enum; its one column keeps pictureSheet's
// row count from dividing by zero.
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
    return {"", u"", 1};
}

// The background's file name under assets/backgrounds/ and its window's name.
struct BackgroundSheet {
    // file is the background's file name; screen is the window named in the sheet's legend line.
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

QString backgroundName(Background which) {
    return QString::fromLatin1(sheetOf(which).file);
}

// Each kind's colour is used both for its outlines and for its swatch in the legend.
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
    // The box starts 3 pixels below the cell and is kCaption - 3 high, so the caption stays inside
    // the strip reserved under each cell.
    const QRect box(cell.left(), cell.bottom() + 3, cell.width(), kCaption - 3);
    painter.drawText(box, Qt::AlignHCenter | Qt::AlignTop,
                     metrics.elidedText(text, Qt::ElideRight, cell.width()));
}

// A cell whose picture is missing: hatched and marked, so the gap is seen.
void missingCell(QPainter& painter, const QRect& cell) {
    painter.save();
    painter.fillRect(cell, QBrush(QColor(0xD0, 0x40, 0x40), Qt::BDiagPattern));
    painter.setPen(QPen(QColor(0xD0, 0x40, 0x40), 1));
    // Inset by half a pixel so the 1-wide pen lies inside the cell.
    painter.drawRect(QRectF(cell).adjusted(0.5, 0.5, -0.5, -0.5));
    painter.drawText(cell, Qt::AlignCenter, QStringLiteral("（なし）"));
    painter.restore();
}

// The heading band is 28 logical pixels tall, matching the top offset of the grid sheets.
void heading(QPainter& painter, const QString& text, int width) {
    painter.setFont(sheetFont(10, true));
    painter.setPen(kTextColour);
    painter.drawText(QRect(kGap, 0, width - 2 * kGap, 28), Qt::AlignLeft | Qt::AlignVCenter, text);
}

void addRow(QList<Element>& list, const QString& name, int x, int y, int w, int h, Kind kind) {
    list.push_back({name, QRect(x, y, w, h), kind});
}

// For example indexed("Label1", 3) gives "Label1(3)".
QString indexed(const char* name, int k) {
    return QString::fromUtf8(name) + u'(' + QString::number(k) + u')';
}

}  // namespace

// The element rectangles of each window in its 400 × 300 logical coordinates. The list's order
// decides the order of drawing and the order of kinds in the legend.
QList<Element> layout(Background which) {
    QList<Element> list;
    switch (which) {
        case Background::イベント画面:
            addRow(list, u"Imageイベント進め"_qs, 0, 0, 400, 300, Kind::ClickArea);
            addRow(list, u"Label台詞"_qs, 24, 232, 353, 57, Kind::Label);
            addRow(list, u"Shape1"_qs, 16, 224, 369, 73, Kind::Shape);
            addRow(list, u"Imageイベント"_qs, 19, 40, 361, 150, Kind::Picture);
            break;
        case Background::メイン画面:
            addRow(list, u"Command情報を見る"_qs, 304, 264, 71, 20, Kind::Button);
            addRow(list, u"Combo移動"_qs, 280, 216, 111, 20, Kind::List);
            addRow(list, u"Commandサーチ"_qs, 304, 240, 71, 20, Kind::Button);
            addRow(list, u"Labelターン"_qs, 293, 150, 87, 12, Kind::Label);
            addRow(list, u"Label残り修正項目"_qs, 293, 128, 87, 12, Kind::Label);
            addRow(list, u"Label残り修正人数"_qs, 293, 104, 87, 12, Kind::Label);
            addRow(list, u"Labelストック"_qs, 293, 80, 87, 12, Kind::Label);
            addRow(list, u"Label場所"_qs, 296, 56, 87, 12, Kind::Label);
            addRow(list, indexed("Label1", 4), 296, 140, 31, 11, Kind::Label);
            addRow(list, indexed("Label1", 3), 296, 118, 65, 11, Kind::Label);
            addRow(list, indexed("Label1", 2), 296, 94, 65, 11, Kind::Label);
            addRow(list, indexed("Label1", 1), 296, 70, 36, 11, Kind::Label);
            addRow(list, indexed("Label1", 0), 296, 46, 24, 11, Kind::Label);
            addRow(list, u"Image独り言"_qs, 330, 180, 16, 16, Kind::ClickArea);
            addRow(list, u"Label台詞"_qs, 20, 237, 241, 49, Kind::Label);
            addRow(list, u"Shape1"_qs, 16, 232, 249, 60, Kind::Shape);
            addRow(list, u"Image場所"_qs, 20, 26, 239, 179, Kind::Picture);
            break;
        case Background::平均化画面: {
            addRow(list, u"Picture目の前"_qs, 104, 32, 86, 86, Kind::Picture);
            addRow(list, u"Pictureストック"_qs, 6, 32, 86, 86, Kind::Picture);
            addRow(list, u"Commandストック"_qs, 112, 120, 71, 18, Kind::Button);
            addRow(list, u"Command解除"_qs, 16, 120, 71, 18, Kind::Button);
            addRow(list, u"Command戻る"_qs, 320, 272, 71, 20, Kind::Button);
            // Rows 0 to 4 form the left column and 5 to 14 the right; each row is a stock value
            // box, its button and the in-front value box, at x 16/62/136 on the left and
            // 219/264/337 on the right.
            constexpr int rowY[15] = {176, 200, 224, 248, 272, 2,   26, 49,
                                      73,  96,  120, 160, 184, 208, 232};
            for (int k = 0; k < 15; ++k) {
                const bool left = k < 5;
                addRow(list, indexed("Labelストック", k), left ? 16 : 219, rowY[k], 41, 18,
                       Kind::ValueBox);
                addRow(list, indexed("Command1", k), left ? 62 : 264, rowY[k], 71, 20,
                       Kind::Button);
                addRow(list, indexed("Label目の前", k), left ? 136 : 337, rowY[k], 41, 18,
                       Kind::ValueBox);
            }
            addRow(list, u"Label目の前名前"_qs, 101, 152, 81, 18, Kind::ValueBox);
            addRow(list, u"Labelストック名前"_qs, 13, 152, 81, 18, Kind::ValueBox);
            addRow(list, u"Label2"_qs, 110, 16, 73, 12, Kind::Label);
            addRow(list, u"Label1"_qs, 13, 16, 73, 12, Kind::Label);
            break;
        }
        case Background::情報画面: {
            addRow(list, u"Command次へ"_qs, 342, 248, 53, 20, Kind::Button);
            addRow(list, u"Command戻る"_qs, 288, 272, 107, 20, Kind::Button);
            addRow(list, u"Command前へ"_qs, 288, 248, 53, 20, Kind::Button);
            addRow(list, u"Picture顔"_qs, 6, 32, 86, 86, Kind::Picture);
            addRow(list, u"Label名前"_qs, 128, 22, 81, 18, Kind::ValueBox);
            addRow(list, u"Label性別"_qs, 128, 46, 41, 18, Kind::ValueBox);
            addRow(list, indexed("Label1", 15), 96, 24, 28, 18, Kind::Label);
            addRow(list, indexed("Label1", 16), 96, 48, 28, 18, Kind::Label);
            // Trait rows: boxes 0..6 in the left column, 7..14 in the right one;
            // a caption stands 2 pixels lower than its box, and captions 7 and 8
            // trade places.
            constexpr int boxY[15] = {144, 166, 189, 211, 233, 256, 278, 118,
                                      141, 164, 186, 209, 232, 255, 278};
            for (int k = 0; k < 15; ++k) {
                const bool left = k < 7;
                addRow(list, indexed("Label数値", k), left ? 52 : 168, boxY[k], 41, 18,
                       Kind::ValueBox);
                // k = 7 gets caption Label1(8) and k = 8 gets Label1(7); every other k keeps its
                // own index.
                const int captionIndex = k == 7 ? 8 : k == 8 ? 7 : k;
                addRow(list, indexed("Label1", captionIndex), left ? 8 : 97, boxY[k] + 2,
                       left ? 41 : 68, 18, Kind::Label);
            }
            // The eight slot boxes on the right. Slot s is captioned Label1(18 + s), except the
            // last: s = 0 gives Label1(18), s = 6 gives Label1(24), s = 7 gives Label1(17).
            const char* boxes[8] = {"Label03",   "Label36",   "Label69",   "Label912",
                                    "Label1215", "Label1518", "Label1821", "Label2124"};
            constexpr int slotY[8] = {22, 49, 75, 102, 129, 156, 182, 209};
            for (int s = 0; s < 8; ++s) {
                addRow(list, QString::fromUtf8(boxes[s]), 296, slotY[s], 97, 18, Kind::ValueBox);
                addRow(list, indexed("Label1", s == 7 ? 17 : 18 + s), 240, slotY[s] + 2, 52, 18,
                       Kind::Label);
            }
            break;
        }
    }
    return list;
}

QImage pictureSheet(Set set) {
    const QStringList keys = Pictures::keys(set);
    const QSize cellSize = Pictures::size(set);
    const int cols = sheetOf(set).columns;
    // Rounds up: 20 keys in 9 columns make 3 rows.
    const int rows = (keys.size() + cols - 1) / cols;
    const int top = 28;
    // Width leaves kGap at both edges; height is the 28-pixel heading plus, per row, the cell, its
    // caption strip and a gap.
    const QSize logical(kGap + cols * (cellSize.width() + kGap),
                        top + rows * (cellSize.height() + kCaption + kGap));
    QImage image = blankSheet(logical);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    heading(painter,
            QString::fromUtf16(sheetOf(set).title) + u"  ("_qs + QString::number(cellSize.width()) +
                u" × "_qs + QString::number(cellSize.height()) + u')',
            logical.width());
    painter.setFont(sheetFont(set == Set::ImageList顔 ? 7.5 : 9));
    for (int i = 0; i < keys.size(); ++i) {
        // Key i goes to column i % cols and row i / cols; with 3 columns, i = 10 lands in column
        // 1, row 3.
        const QRect cell(QPoint(kGap + (i % cols) * (cellSize.width() + kGap),
                                top + (i / cols) * (cellSize.height() + kCaption + kGap)),
                         cellSize);
        // Fetched at kScale, so the picture fills the cell's device pixels rather than being
        // scaled up.
        const QPixmap pixmap = Pictures::picture(set, keys[i], kScale);
        // Face parts are drawn with their white left out, so show them on white.
        painter.fillRect(cell, Qt::white);
        // A missing picture still takes its cell: it is hatched, its caption is drawn in a warning
        // colour and its key goes to stderr, and the sheet is still written.
        if (pixmap.isNull()) {
            missingCell(painter, cell);
            caption(painter, cell, keys[i], QColor(0xC0, 0x20, 0x20));
            std::fprintf(stderr, "missing picture: %s\n", qPrintable(keys[i]));
            continue;
        }
        painter.drawPixmap(cell.topLeft(), pixmap);
        caption(painter, cell, keys[i], kTextColour);
    }
    return image;
}

QImage backgroundLayout(Background which) {
    const QList<Element> elements = layout(which);
    const int legendHeight = 40;
    // The window's 400 × 300 with a 40-pixel strip below for the legend.
    QImage image = blankSheet(QSize(400, 300 + legendHeight));
    QPainter painter(&image);
    const QPixmap pixmap = Pictures::background(which, kScale);
    if (pixmap.isNull()) {
        missingCell(painter, QRect(0, 0, 400, 300));
        std::fprintf(stderr, "missing background: %s\n", qPrintable(backgroundName(which)));
    } else {
        painter.drawPixmap(QPoint(0, 0), pixmap);
    }
    // One device pixel wide, just inside each element's rectangle.
    const qreal line = 1.0 / kScale;
    QList<Kind> shown;
    for (const Element& element : elements) {
        painter.setPen(QPen(outlineColour(element.kind), line));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(element.rect).adjusted(line / 2, line / 2, -line / 2, -line / 2));
        // Collects each kind once, in order of first appearance, for the legend.
        if (!shown.contains(element.kind)) shown.push_back(element.kind);
    }

    // The outlines above are drawn without antialiasing; only the legend text and swatches get it.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(sheetFont(8, true));
    painter.setPen(kTextColour);
    painter.drawText(QRect(6, 302, 388, 16), Qt::AlignLeft | Qt::AlignVCenter,
                     QString::fromUtf16(sheetOf(which).screen) + u"  — backgrounds/"_qs +
                         backgroundName(which) + u".svg"_qs);
    painter.setFont(sheetFont(7.5));
    const QFontMetrics metrics(painter.font());
    int x = 6;
    for (Kind kind : shown) {
        painter.setPen(QPen(outlineColour(kind), 1.5));
        // A 9.5-pixel swatch, offset by 0.75, which is half its 1.5 pen, so its stroke lines up
        // with the text row.
        painter.drawRect(QRectF(x + 0.75, 323.75, 9.5, 9.5));
        painter.setPen(kTextColour);
        const QString name = kindName(kind);
        painter.drawText(QPoint(x + 14, 332), name);
        // Each entry is 14 pixels for the swatch, then the name's width, then 10 pixels of space.
        x += 14 + metrics.horizontalAdvance(name) + 10;
    }
    return image;
}

// Builds the people of a new game from the seed, through the same two steps a new game uses, and
// draws one cell per person.
QImage worldFaces(quint64 seed) {
    GameState state;
    SeededRandom random(seed);
    ResetForNewGame(state, random);
    GeneratePeople(state, random);

    const int cols = 5;
    const int cellW = 150;
    // Space for the 86-pixel face plus 40 for the two text lines below it.
    const int cellH = 86 + 40;
    const int top = 28;
    // Sized for two rows of five cells.
    const QSize logical(kGap + cols * (cellW + kGap), top + 2 * (cellH + kGap));
    QImage image = blankSheet(logical);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    heading(painter, u"ten people of a world (seed "_qs + QString::number(seed) + u')',
            logical.width());
    for (int p = 0; p < PersonCount; ++p) {
        const PersonRecord& person = state.PersonTable[p];
        const QPoint corner(kGap + (p % cols) * (cellW + kGap), top + (p / cols) * (cellH + kGap));
        // Each face is drawn on its own white pixmap at kScale, then placed on the sheet.
        QPixmap face(QSize(86, 86) * kScale);
        face.setDevicePixelRatio(kScale);
        face.fill(Qt::white);
        DrawFace(person, face);
        // Centred in the cell: (150 - 86) / 2 = 32 pixels in from the left.
        const QRect faceRect(corner + QPoint((cellW - 86) / 2, 0), QSize(86, 86));
        painter.drawPixmap(faceRect.topLeft(), face);
        painter.setPen(kTextColour);
        painter.setFont(sheetFont(9, true));
        painter.drawText(QRect(corner.x(), faceRect.bottom() + 4, cellW, 16), Qt::AlignHCenter,
                         QString::number(p) + u"  "_qs + person[Field::Name] + u"（"_qs +
                             person[Field::Gender] + u"）"_qs);
        painter.setFont(sheetFont(7));
        QStringList parts;
        // Walks the fields from Contour to Hair by number and joins their values into one line.
        for (int f = Field::Contour; f <= Field::Hair; ++f) parts << person[f];
        painter.drawText(QRect(corner.x(), faceRect.bottom() + 21, cellW, 14), Qt::AlignHCenter,
                         parts.join(u' '));
    }
    return image;
}

bool writeAll(const QDir& out) {
    // mkpath(".") makes the output folder itself, along with any missing parents.
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(out.path()));
        return false;
    }
    bool ok = true;
    // A failed save is reported and clears ok, but the remaining sheets are still written.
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
    // A fixed seed, which the sheet's heading shows.
    save(worldFaces(20260101), u"faces.png"_qs);
    return ok;
}

}  // namespace ContactSheet
