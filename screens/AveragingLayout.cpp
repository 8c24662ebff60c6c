// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The averaging screen's layout: the stocked person's panel on the left, the
// person in front beside it, and a row for each trait: the stock's value, the
// trait's button, the value of the person in front.

#include <QLabel>
#include <QPushButton>
#include <vector>

#include "screens/Accessibility.h"
#include "screens/Forms.h"
#include "screens/LayoutParts.h"

using namespace Layout;

namespace {

const QColor Heading(192, 255, 255);

}  // namespace

Form平均化画面::Form平均化画面(QWidget* window)
    : ScreenPage(u"Form平均化画面"_qs, Pictures::Background::平均化画面, QColor(40, 44, 56),
                 window) {
    QWidget* c = client();
    Picture目の前 = pictureBox(c, u"Picture目の前"_qs, {104, 32});
    Pictureストック = pictureBox(c, u"Pictureストック"_qs, {6, 32});
    Commandストック = MakeButton(c, u"Commandストック"_qs, {112, 120, 71, 18}, u"ストックする"_qs,
                                 u"目の前にいる人物をストックします"_qs);
    Command解除 = MakeButton(c, u"Command解除"_qs, {16, 120, 71, 18}, u"解除する"_qs,
                             u"ストックを解除します"_qs);
    Command戻る = MakeButton(c, u"Command戻る"_qs, {320, 272, 71, 20}, u"戻る"_qs,
                             u"メイン画面に戻ります"_qs);
    layOutTraitRows();
    Label目の前名前 = valueBox(c, u"Label目の前名前"_qs, {101, 152, 81, 18}, White);
    Labelストック名前 = valueBox(c, u"Labelストック名前"_qs, {13, 152, 81, 18}, White);
    Label2 = headingLabel(c, u"Label2"_qs, {110, 16, 73, 12}, u"目の前の人物"_qs, Heading);
    Label1 = headingLabel(c, u"Label1"_qs, {13, 16, 73, 12}, u"ストック"_qs, Heading);
    setOrders();
    setAccessibleName(u"平均化画面"_qs);
    Picture目の前->setAccessibleName(u"目の前の人物の顔"_qs);
    Pictureストック->setAccessibleName(u"ストックの人物の顔"_qs);
}

// Rows 0..4 under the faces, rows 5..14 down the right half.
void Form平均化画面::layOutTraitRows() {
    QWidget* c = client();
    const QColor unbalanced = ToColor(UnbalancedColour);
    constexpr std::array<int, TraitCount> rowY{176, 200, 224, 248, 272, 2,   26, 49,
                                               73,  96,  120, 160, 184, 208, 232};
    for (int k = 0; k < TraitCount; ++k) {
        const bool left = k < 5;
        const int y = rowY[k];
        Command1[k] = MakeButton(c, indexed(u"Command1"_qs, k), {left ? 62 : 264, y, 71, 20},
                                 TraitNames()[k]);
        Labelストック[k] =
            valueBox(c, indexed(u"Labelストック"_qs, k), {left ? 16 : 219, y, 41, 18}, unbalanced);
        Label目の前[k] =
            valueBox(c, indexed(u"Label目の前"_qs, k), {left ? 136 : 337, y, 41, 18}, unbalanced);
    }
}

// What lies on top, the order of Tab and the order a screen reader reads in.
void Form平均化画面::setOrders() {
    // Table order, top first: faces, buttons, trait buttons, names, values, headings.
    std::vector<QWidget*> top{Picture目の前, Pictureストック, Commandストック, Command解除,
                              Command戻る};
    top.insert(top.end(), Command1.begin(), Command1.end());
    top.push_back(Label目の前名前);
    top.push_back(Labelストック名前);
    top.insert(top.end(), Label目の前.begin(), Label目の前.end());
    top.insert(top.end(), Labelストック.begin(), Labelストック.end());
    top.push_back(Label2);
    top.push_back(Label1);
    for (auto it = top.rbegin(); it != top.rend(); ++it) (*it)->raise();

    std::vector<QWidget*> tabs(Command1.begin(), Command1.end());
    tabs.insert(tabs.end(),
                {Command戻る, Command解除, Commandストック, Pictureストック, Picture目の前});
    tabOrder(tabs);

    // Read as seen: the stock's panel, the person in front, then row by row.
    std::vector<QWidget*> reading{Label1, Pictureストック, Labelストック名前, Command解除,
                                  Label2, Picture目の前,   Label目の前名前,   Commandストック};
    for (int k = 0; k < TraitCount; ++k) {
        reading.insert(reading.end(), {Labelストック[k], Command1[k], Label目の前[k]});
        Labelストック[k]->setAccessibleName(
            ValueSpeech(u"ストック"_qs, TraitNames()[k], std::nullopt));
        Label目の前[k]->setAccessibleName(ValueSpeech(u"目の前"_qs, TraitNames()[k], std::nullopt));
    }
    reading.push_back(Command戻る);
    SetReadingOrder(*client(), reading);
}
