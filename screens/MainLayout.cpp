// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main screen's layout: the place picture and the dialogue line on the
// left, the device with its status values and controls on the right, the clock
// over the picture and the menus above; the keys it takes are in FormInput.cpp.

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <initializer_list>

#include "screens/Accessibility.h"
#include "screens/Forms.h"
#include "screens/LayoutParts.h"

using namespace Layout;

namespace {

template <typename Object>
Object* withName(Object* object, const QString& name) {
    object->setObjectName(name);
    return object;
}

QAction* item(QMenu* menu, const QString& name, const QString& text) {
    return withName(menu->addAction(text), name);
}

}  // namespace

Formメイン画面::Formメイン画面(QWidget* window)
    : ScreenPage(u"Formメイン画面"_qs, Pictures::Background::メイン画面, QColor(40, 44, 56),
                 window) {
    QWidget* c = client();
    Command情報を見る = MakeButton(c, u"Command情報を見る"_qs, {304, 264, 71, 20}, u"情報を見る"_qs,
                                   u"既に見つけた対象者の情報を見ます"_qs);
    layOutPlaceList();
    Commandサーチ = MakeButton(c, u"Commandサーチ"_qs, {304, 240, 71, 20}, u"サーチ"_qs,
                               u"対象者を探します"_qs);
    layOutStatus();
    layOutEmblem();
    Label台詞 = dialogueLine(c, {20, 237, 241, 49});
    Shape1 = blackBox(c, {16, 232, 249, 60});
    Image場所 = pictureImage(c, u"Image場所"_qs, {20, 26}, Pictures::Set::ImageList場所);
    setOrders();
    layOutMenus();
    setUpInput();
    layOutClock();
}

void Formメイン画面::layOutPlaceList() {
    Combo移動 = named(new QComboBox(client()), u"Combo移動"_qs, {280, 216, 111, 20});
    Combo移動->setEditable(true);
    // Typing into the field picks nothing and adds nothing.
    Combo移動->setInsertPolicy(QComboBox::NoInsert);
    Combo移動->setCompleter(nullptr);
    Combo移動->addItems(PlaceNames());
    Combo移動->setCurrentIndex(-1);
    Combo移動->setEditText({});
    Combo移動->setToolTip(u"場所を移動します"_qs);
    Combo移動->setAccessibleName(u"移動先"_qs);
    Combo移動->lineEdit()->setAccessibleName(u"移動先"_qs);
    Combo移動->view()->setAccessibleName(u"移動先の一覧"_qs);
    QPalette palette = Combo移動->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    Combo移動->setPalette(palette);
}

// The device's display: each status value under its caption.
void Formメイン画面::layOutStatus() {
    QWidget* c = client();
    Labelターン = statusLabel(c, u"Labelターン"_qs, {293, 150, 87, 12}, Qt::AlignRight);
    Label残り修正項目 = statusLabel(c, u"Label残り修正項目"_qs, {293, 128, 87, 12}, Qt::AlignRight);
    Label残り修正人数 = statusLabel(c, u"Label残り修正人数"_qs, {293, 104, 87, 12}, Qt::AlignRight);
    Labelストック = statusLabel(c, u"Labelストック"_qs, {293, 80, 87, 12}, Qt::AlignHCenter);
    Label場所 = statusLabel(c, u"Label場所"_qs, {296, 56, 87, 12}, Qt::AlignHCenter);
    Label1[4] = caption(c, indexed(u"Label1"_qs, 4), {296, 140}, u"ターン:"_qs);
    Label1[3] = caption(c, indexed(u"Label1"_qs, 3), {296, 118}, u"残り修正項目:"_qs);
    Label1[2] = caption(c, indexed(u"Label1"_qs, 2), {296, 94}, u"残り修正人数:"_qs);
    Label1[1] = caption(c, indexed(u"Label1"_qs, 1), {296, 70}, u"ストック:"_qs);
    Label1[0] = caption(c, indexed(u"Label1"_qs, 0), {296, 46}, u"場所:"_qs);
}

void Formメイン画面::layOutEmblem() {
    Image独り言 = clickArea(client(), u"Image独り言"_qs, {330, 180, 16, 16});
    // The emblem is a control too: reached by Tab, said by Enter or Space.
    Image独り言->setFocusPolicy(Qt::TabFocus);
    Image独り言->setAccessibleName(u"雲猫の独り言"_qs);
    Image独り言->setAccessibleDescription(u"雲猫が考えたことを話します"_qs);
    // Its ring goes round the emblem's gold rim, on the dark panel.
    Shape独り言枠 = new FocusHalo(*Image独り言, 4);
    Shape独り言枠->setObjectName(u"Shape独り言枠"_qs);
}

// What lies on top, the order of Tab and the order a screen reader reads in.
void Formメイン画面::setOrders() {
    stackTopFirst({Command情報を見る, Combo移動, Commandサーチ, Labelターン, Label残り修正項目,
                   Label残り修正人数, Labelストック, Label場所, Label1[4], Label1[3], Label1[2],
                   Label1[1], Label1[0], Image独り言, Label台詞, Shape1, Image場所});
    tabOrder(
        std::initializer_list<QWidget*>{Commandサーチ, Combo移動, Command情報を見る, Image独り言});
    // Each status value is named with its caption (「場所　公園」): the captions
    // themselves are not read again.
    SetReadingOrder(*client(),
                    {Label場所, Labelストック, Label残り修正人数, Label残り修正項目, Labelターン,
                     Image独り言, Label台詞, Combo移動, Commandサーチ, Command情報を見る},
                    {Label1[0], Label1[1], Label1[2], Label1[3], Label1[4], Shape独り言枠});
    setAccessibleName(u"メイン画面"_qs);
}

void Formメイン画面::layOutMenus() {
    メニュー = withName(new QMenuBar(this), u"メニュー"_qs);
    ポロメキアメニュー =
        withName(メニュー->addMenu(u"ポロメキアメニュー"_qs), u"ポロメキアメニュー"_qs);
    rami = item(ポロメキアメニュー, u"rami"_qs, u"ランキングを見る"_qs);
    rasyo = item(ポロメキアメニュー, u"rasyo"_qs, u"ランキングを消去する"_qs);
    区分線1 = withName(ポロメキアメニュー->addSeparator(), u"区分線1"_qs);
    deki = item(ポロメキアメニュー, u"deki"_qs, u"データを記録する"_qs);
    desyo = item(ポロメキアメニュー, u"desyo"_qs, u"データを消去する"_qs);
    区分線2 = withName(ポロメキアメニュー->addSeparator(), u"区分線2"_qs);
    gesyu = item(ポロメキアメニュー, u"gesyu"_qs, u"ゲームを終了する"_qs);
    表示メニュー = withName(メニュー->addMenu(u"表示"_qs), u"表示メニュー"_qs);
    拡大 = item(表示メニュー, u"拡大"_qs, u"大きく表示する"_qs);
    縮小 = item(表示メニュー, u"縮小"_qs, u"小さく表示する"_qs);
    標準の大きさ = item(表示メニュー, u"標準の大きさ"_qs, u"元の大きさで表示する"_qs);
    ヘルプメニュー = withName(メニュー->addMenu(u"ヘルプ"_qs), u"ヘルプメニュー"_qs);
    // The key is the window's own (F1 anywhere); the menu only shows it.
    asobi = item(ヘルプメニュー, u"asobi"_qs, u"遊び方\tF1"_qs);
    installMenuBar(メニュー);
}

// White on the device's display colour, in the picture's top-right corner,
// wide enough for any time of day (a test checks every minute).
void Formメイン画面::layOutClock() {
    Label時刻 = label(client(), u"Label時刻"_qs, {147, 30, 108, 16}, {}, Qt::AlignHCenter);
    SetBackground(Label時刻, QColor(0x0F, 0x1E, 0x28, 200));
    QPalette palette = Label時刻->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    Label時刻->setPalette(palette);
    Label時刻->raise();
    Timer時刻 = new QTimer(this);
    Timer時刻->setObjectName(u"Timer時刻"_qs);
    Timer時刻->setInterval(1000);
}
