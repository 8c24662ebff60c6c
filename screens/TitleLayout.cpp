// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The title screen's layout.

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <initializer_list>

#include "screens/Forms.h"
#include "screens/LayoutParts.h"
#include "story/GameView.h"

using namespace Layout;

namespace {

// Where the title's credit line ends on the right, and its top: just below the picture.
constexpr int CreditRight = 393;
constexpr int CreditTop = 258;

}  // namespace

Formタイトル画面::Formタイトル画面(QWidget* window)
    : ScreenPage(u"Formタイトル画面"_qs, std::nullopt, QColor(128, 128, 128), window) {
    QWidget* c = client();
    Commandつづきから = MakeButton(c, u"Commandつづきから"_qs, {208, 272, 97, 20}, u"つづきから"_qs,
                                   u"続きからプレイします"_qs);
    Commandはじめから = MakeButton(c, u"Commandはじめから"_qs, {96, 272, 97, 20}, u"はじめから"_qs,
                                   u"はじめからプレイします"_qs);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(u"Timer1"_qs);
    Timer1->setInterval(250);
    Timer1->start();
    layOutCredit();
    Imageタイトル =
        pictureImage(c, u"Imageタイトル"_qs, {0, 0}, Pictures::Set::ImageListタイトル画面);
    Imageタイトル->showPicture(FirstTitleFrame);
    setAccessibleName(u"タイトル画面"_qs);

    Command遊び方 = MakeButton(c, u"Command遊び方"_qs, {16, 272, 65, 20}, u"遊び方"_qs,
                               u"遊び方を表示します（F1）"_qs);
    layOutRanking();

    stackTopFirst({Commandつづきから, Commandはじめから, Label1, Labelランキング, Imageタイトル});
    Command遊び方->raise();
    tabOrder(std::initializer_list<QWidget*>{Labelランキング, Commandはじめから, Commandつづきから,
                                             Command遊び方});
    Commandはじめから->setFocus();
}

// The credit line names the holder of the copyright notices. At its full length
// it has room in the grey band between the picture and the buttons, keeping the
// right edge of the short line it replaces.
void Formタイトル画面::layOutCredit() {
    Label1 = caption(client(), u"Label1"_qs, {}, QString::fromUtf8("© " POLOMEKIA_COPYRIGHT));
    Label1->move(CreditRight - Label1->width(), CreditTop);
    // Black on the band's mid grey reads at 5.3:1; white would read at 3.9:1.
    QPalette palette = Label1->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    Label1->setPalette(palette);
}

void Formタイトル画面::layOutRanking() {
    Labelランキング = whiteLabel(client(), u"Labelランキング"_qs, {}, {}, Qt::AlignLeft);
    Labelランキング->setAutoFillBackground(true);
    SetBackground(Labelランキング, QColor(0, 0, 0, 176));
    Labelランキング->setMargin(6);
    Labelランキング->setFocusPolicy(Qt::StrongFocus);
    Labelランキング->setAccessibleName(u"ランキング"_qs);
    Labelランキング->hide();
}

void Formタイトル画面::showRanking(const QString& text) {
    Labelランキング->setText(text);
    // Read as the keyboard comes to it: the result and the ranking themselves.
    Labelランキング->setAccessibleName(text.isEmpty() ? u"ランキング"_qs : text);
    Labelランキング->setVisible(!text.isEmpty());
    // Over the town in the picture's lower left, above the buttons.
    const QSize size = Labelランキング->sizeHint();
    Labelランキング->setGeometry(QRect(QPoint(12, 262 - size.height()), size));
}
