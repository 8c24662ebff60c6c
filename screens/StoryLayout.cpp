// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The story screen's layout; the keys and the wheel it hands on are in FormInput.cpp.

#include <QLabel>
#include <QTimer>

#include "screens/Forms.h"
#include "screens/LayoutParts.h"

using namespace Layout;

Formイベント画面::Formイベント画面(QWidget* window)
    : ScreenPage(u"Formイベント画面"_qs, Pictures::Background::イベント画面, QColor(32, 32, 48),
                 window) {
    QWidget* c = client();
    Imageイベント進め = clickArea(c, u"Imageイベント進め"_qs, {0, 0, 400, 300});
    Label台詞 = dialogueLine(c, {24, 232, 353, 57});
    Shape1 = blackBox(c, {16, 224, 369, 73});
    Imageイベント =
        pictureImage(c, u"Imageイベント"_qs, {19, 40}, Pictures::Set::ImageListイベント);
    Label案内 = whiteLabel(c, u"Label案内"_qs, {}, {}, Qt::AlignHCenter);
    Label案内->setFont(SmallFont());
    SetBackground(Label案内, Qt::black);
    Label案内->hide();
    Timerスキップ = new QTimer(this);
    Timerスキップ->setObjectName(u"Timerスキップ"_qs);
    Timerスキップ->setInterval(SkipStepMilliseconds);
    stackTopFirst({Imageイベント進め, Label案内, Label台詞, Shape1, Imageイベント});
    setAccessibleName(u"ストーリー画面"_qs);
}

void Formイベント画面::showHint(const QString& text) {
    Label案内->setText(text);
    Label案内->setVisible(!text.isEmpty());
    // A tab on the box's top edge, flush with its right side.
    const QRect box = Shape1->geometry();
    const int width = QFontMetrics(Label案内->font()).horizontalAdvance(text) + 12;
    const int height = QFontMetrics(Label案内->font()).height() + 3;
    Label案内->setGeometry(box.right() + 1 - width, box.top() - height, width, height);
}
