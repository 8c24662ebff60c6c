// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The personal-data screen's layout: the face, the name and gender, the traits
// in two columns and the eight schedule boxes, each value box beside its caption.

#include <QLabel>
#include <QPushButton>
#include <initializer_list>
#include <vector>

#include "screens/Accessibility.h"
#include "screens/Forms.h"
#include "screens/LayoutParts.h"

using namespace Layout;

namespace {

const QColor ScheduleColour(128, 255, 255);

}  // namespace

Form情報画面::Form情報画面(QWidget* window)
    : ScreenPage(u"Form情報画面"_qs, Pictures::Background::情報画面, QColor(40, 44, 56), window) {
    QWidget* c = client();
    Command次へ = MakeButton(c, u"Command次へ"_qs, {342, 248, 53, 20}, u"次へ"_qs,
                             u"次の情報を表示します"_qs);
    Command戻る = MakeButton(c, u"Command戻る"_qs, {288, 272, 107, 20}, u"戻る"_qs,
                             u"メイン画面に戻ります"_qs);
    Command前へ = MakeButton(c, u"Command前へ"_qs, {288, 248, 53, 20}, u"前へ"_qs,
                             u"前の情報を表示します"_qs);
    Picture顔 = pictureBox(c, u"Picture顔"_qs, {6, 32});
    Label名前 = valueBox(c, u"Label名前"_qs, {128, 22, 81, 18}, White);
    Label性別 = valueBox(c, u"Label性別"_qs, {128, 46, 41, 18}, White);
    rightCaption(15, {96, 24, 28, 18}, u"名前"_qs);
    rightCaption(16, {96, 48, 28, 18}, u"性別"_qs);
    layOutTraitRows();
    layOutScheduleRows();
    setOrders();
    setAccessibleName(u"個人データ画面"_qs);
    Picture顔->setAccessibleName(u"顔"_qs);
}

// A caption keeps its right edge beside its box; a text wider than the layout
// gives it grows to the left instead of losing its first stroke.
void Form情報画面::rightCaption(int index, QRect geometry, const QString& text) {
    QLabel* l = whiteLabel(client(), indexed(u"Label1"_qs, index), geometry, text, Qt::AlignRight);
    const int needed = QFontMetrics(l->font()).horizontalAdvance(text);
    if (needed > geometry.width()) geometry.setLeft(geometry.right() + 1 - needed);
    l->setGeometry(geometry);
    Label1[index] = l;
}

// Trait rows: seven on the left, eight in the middle column. The captions of
// fields 9 and 10 are Label1(8) and Label1(7), so each box is named as the
// averaging screen's trait button for the same field.
void Form情報画面::layOutTraitRows() {
    const QColor unbalanced = ToColor(UnbalancedColour);
    constexpr std::array<int, TraitCount> boxY{144, 166, 189, 211, 233, 256, 278, 118,
                                               141, 164, 186, 209, 232, 255, 278};
    for (int k = 0; k < TraitCount; ++k) {
        const bool left = k < 7;
        const int y = boxY[k];
        Label数値[k] = valueBox(client(), indexed(u"Label数値"_qs, k), {left ? 52 : 168, y, 41, 18},
                                unbalanced);
        const int captionIndex = k == 7 ? 8 : k == 8 ? 7 : k;
        rightCaption(captionIndex, {left ? 8 : 97, y + 2, left ? 41 : 68, 18}, TraitNames()[k]);
    }
}

// Schedule rows: slot s in field 17 + s; the last box's caption is Label1(17).
void Form情報画面::layOutScheduleRows() {
    const std::array<QString, SlotCount> boxNames{u"Label03"_qs,   u"Label36"_qs,   u"Label69"_qs,
                                                  u"Label912"_qs,  u"Label1215"_qs, u"Label1518"_qs,
                                                  u"Label1821"_qs, u"Label2124"_qs};
    const std::array<QString, SlotCount> times{u"1～3時"_qs,   u"3～6時"_qs,   u"6～9時"_qs,
                                               u"9～12時"_qs,  u"12～15時"_qs, u"15～18時"_qs,
                                               u"18～21時"_qs, u"21～2４時"_qs};
    constexpr std::array<int, SlotCount> slotY{22, 49, 75, 102, 129, 156, 182, 209};
    std::array<QLabel*, SlotCount> boxes{};
    for (int s = 0; s < SlotCount; ++s) {
        boxes[s] = valueBox(client(), boxNames[s], {296, slotY[s], 97, 18}, ScheduleColour);
        rightCaption(s == 7 ? 17 : 18 + s, {240, slotY[s] + 2, 52, 18}, times[s]);
    }
    Label03 = boxes[0];
    Label36 = boxes[1];
    Label69 = boxes[2];
    Label912 = boxes[3];
    Label1215 = boxes[4];
    Label1518 = boxes[5];
    Label1821 = boxes[6];
    Label2124 = boxes[7];
}

// The order of Tab and the order a screen reader reads in.
void Form情報画面::setOrders() {
    tabOrder(std::initializer_list<QWidget*>{Picture顔, Command前へ, Command戻る, Command次へ});
    // Each box is named with its caption (「名前　森田理沙」, 「知識度、23」,
    // 「12～15時　デパート」): the captions themselves are not read again.
    std::vector<QWidget*> reading{Picture顔, Label名前, Label性別};
    reading.insert(reading.end(), Label数値.begin(), Label数値.end());
    const std::array<QLabel*, SlotCount> boxes = scheduleBoxes();
    reading.insert(reading.end(), boxes.begin(), boxes.end());
    reading.insert(reading.end(), {Command前へ, Command戻る, Command次へ});
    SetReadingOrder(*client(), reading, {Label1.begin(), Label1.end()});
}

std::array<QLabel*, SlotCount> Form情報画面::scheduleBoxes() const {
    return {Label03, Label36, Label69, Label912, Label1215, Label1518, Label1821, Label2124};
}

// Slot s's caption is Label1(18 + s), the last one's Label1(17).
std::array<QLabel*, SlotCount> Form情報画面::scheduleCaptions() const {
    std::array<QLabel*, SlotCount> captions{};
    for (int s = 0; s < SlotCount; ++s) captions[s] = Label1[s == 7 ? 17 : 18 + s];
    return captions;
}
