// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// moc cannot read Japanese names: files with Q_OBJECT may include this header.
#ifndef Q_MOC_RUN

#include <QColor>
#include <QRect>
#include <QString>
#include <initializer_list>

#include "screens/Elements.h"

class QLabel;
class QWidget;

// The words the screens' layouts are written in: each makes one element of a
// client area, named with its screen name and placed in client coordinates.
namespace Layout {

inline const QColor White(255, 255, 255);

template <typename W>
W* named(W* widget, const QString& name, QRect geometry) {
    widget->setObjectName(name);
    widget->setGeometry(geometry);
    return widget;
}

// "Command1" and 3: "Command1(3)".
QString indexed(const QString& name, int k);

QLabel* label(QWidget* parent, const QString& name, QRect geometry, const QString& text = {},
              Qt::Alignment alignment = Qt::AlignHCenter);
// Black text on an opaque colour, no border.
QLabel* headingLabel(QWidget* parent, const QString& name, QRect geometry, const QString& text,
                     const QColor& colour);
// An opaque label with centred black text and a thin single-line border.
QLabel* valueBox(QWidget* parent, const QString& name, QRect geometry, const QColor& colour);
// White text straight on the background picture.
QLabel* whiteLabel(QWidget* parent, const QString& name, QRect geometry, const QString& text,
                   Qt::Alignment alignment);
// A status value on the device's display, white. Its text stands at the top of
// its 12-pixel row so the caption just above it keeps a pixel of air.
QLabel* statusLabel(QWidget* parent, const QString& name, QRect geometry, Qt::Alignment alignment);
// A small white caption at (x, y), left-aligned and sized to its text.
QLabel* caption(QWidget* parent, const QString& name, QPoint position, const QString& text);
// The dialogue line: white, top-left, wrapping; only whole lines are shown.
QLabel* dialogueLine(QWidget* parent, QRect geometry);
ShapeRect* blackBox(QWidget* parent, QRect geometry);
// A picture element at position, the size of every picture of its set.
PictureImage* pictureImage(QWidget* parent, const QString& name, QPoint position,
                           Pictures::Set set);
ClickArea* clickArea(QWidget* parent, const QString& name, QRect geometry);
// A box a face is drawn into at position, the size of the face pictures.
PictureBox* pictureBox(QWidget* parent, const QString& name, QPoint position);

// Where elements overlap, the one listed first lies on top.
void stackTopFirst(std::initializer_list<QWidget*> topToBottom);

template <typename Range>
void tabOrder(const Range& widgets) {
    QWidget* previous = nullptr;
    for (QWidget* w : widgets) {
        if (previous) QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

}  // namespace Layout

#endif  // Q_MOC_RUN
