// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick of the start-up benchmark: the least a Qt Widgets program of the
// game's kind shows first. One 400 × 300 window with a label and two buttons,
// their texts in Japanese like the title's, in the default font.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "screens/FirstFrame.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(u"ポロメキア"_qs);
    window.setFixedSize(400, 300);
    auto* label = new QLabel(u"ポロメキア"_qs, &window);
    label->setGeometry(0, 100, 400, 40);
    label->setAlignment(Qt::AlignCenter);
    auto* start = new QPushButton(u"はじめから"_qs, &window);
    start->setGeometry(96, 272, 97, 20);
    auto* resume = new QPushButton(u"つづきから"_qs, &window);
    resume->setGeometry(208, 272, 97, 20);
    ExitAtFirstFrameWhenAsked(window);
    window.show();
    return app.exec();
}
