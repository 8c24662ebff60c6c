// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/LayoutParts.h"

#include <QLabel>

#include "screens/DialogueLine.h"

namespace Layout {

// For example, "Label数値" and 7 give "Label数値(7)".
QString indexed(const QString& name, int k) {
    return name + u'(' + QString::number(k) + u')';
}

// The alignment passed in is horizontal only; vertical centring is always added, so callers never
// pass it.
QLabel* label(QWidget* parent, const QString& name, QRect geometry, const QString& text,
              Qt::Alignment alignment) {
    auto* l = named(new QLabel(parent), name, geometry);
    // Names and texts come from files too: never read as markup.
    l->setTextFormat(Qt::PlainText);
    l->setText(text);
    l->setAlignment(alignment | Qt::AlignVCenter);
    return l;
}

// Goes through label(), so the text is plain and centred by default. SetBackground then gives the
// opaque colour, and the palette turns the text black.
QLabel* headingLabel(QWidget* parent, const QString& name, QRect geometry, const QString& text,
                     const QColor& colour) {
    QLabel* l = label(parent, name, geometry, text);
    SetBackground(l, colour);
    QPalette palette = l->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(palette);
    return l;
}

// Starts empty; callers set the value later.
QLabel* valueBox(QWidget* parent, const QString& name, QRect geometry, const QColor& colour) {
    QLabel* l = headingLabel(parent, name, geometry, {}, colour);
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    l->setLineWidth(1);
    return l;
}

// Without a fill, the label paints only its text over the screen's background picture.
QLabel* whiteLabel(QWidget* parent, const QString& name, QRect geometry, const QString& text,
                   Qt::Alignment alignment) {
    QLabel* l = label(parent, name, geometry, text, alignment);
    QPalette palette = l->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(palette);
    l->setAutoFillBackground(false);
    return l;
}

QLabel* statusLabel(QWidget* parent, const QString& name, QRect geometry, Qt::Alignment alignment) {
    QLabel* l = whiteLabel(parent, name, geometry, {}, alignment);
    // setAlignment replaces the whole flag set, so this drops the AlignVCenter that label() added.
    l->setAlignment(alignment | Qt::AlignTop);
    return l;
}

// The label is made with an empty rectangle first. The small font must be set before measuring,
// because the width is that font's advance of the text and the height is its line height.
QLabel* caption(QWidget* parent, const QString& name, QPoint position, const QString& text) {
    QLabel* l = whiteLabel(parent, name, {}, text, Qt::AlignLeft);
    l->setFont(SmallFont());
    const QFontMetrics metrics(l->font());
    l->setGeometry(QRect(position, QSize(metrics.horizontalAdvance(text), metrics.height())));
    return l;
}

// The name is always Label台詞, so a screen can hold only one of these lines under that name.
QLabel* dialogueLine(QWidget* parent, QRect geometry) {
    auto* l = named(new DialogueLabel(parent), u"Label台詞"_qs, geometry);
    QPalette palette = l->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(palette);
    l->setAutoFillBackground(false);
    return l;
}

// Always named Shape1.
ShapeRect* blackBox(QWidget* parent, QRect geometry) {
    return named(new ShapeRect(parent), u"Shape1"_qs, geometry);
}

PictureImage* pictureImage(QWidget* parent, const QString& name, QPoint position,
                           Pictures::Set set) {
    // Sized from the set, so a place picture at (20, 26) covers 239 × 179.
    return named(new PictureImage(set, parent), name, QRect(position, Pictures::size(set)));
}

ClickArea* clickArea(QWidget* parent, const QString& name, QRect geometry) {
    return named(new ClickArea(parent), name, geometry);
}

PictureBox* pictureBox(QWidget* parent, const QString& name, QPoint position) {
    return named(new PictureBox(parent), name,
                 QRect(position, Pictures::size(Pictures::Set::ImageList顔)));
}

void stackTopFirst(std::initializer_list<QWidget*> topToBottom) {
    // Walks the list from the end. For {A, B, C} it raises C, then B, then A, and A, raised last,
    // ends on top.
    for (auto it = std::rbegin(topToBottom); it != std::rend(topToBottom); ++it) (*it)->raise();
}

}  // namespace Layout
