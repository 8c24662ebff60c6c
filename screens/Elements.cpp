// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/Elements.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "screens/Accessibility.h"
#include "screens/FontFile.h"

QFont GameFont() {
    // Registers the shipped font file before the families are named; before a QGuiApplication
    // exists it registers nothing and remembers nothing, so a later call tries again.
    LoadGameFontFile();
    QFont font;
    font.setFamilies({QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP")});
    font.setPixelSize(12);
    // Text is laid out by the font's own advances, not by whatever hinting the
    // system's font settings choose, so every box wraps the same everywhere.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QFont SmallFont() {
    // Starts from GameFont so the families and the unhinted layout carry over; only the pixel size
    // differs.
    QFont font = GameFont();
    font.setPixelSize(11);
    return font;
}

QColor ToColor(Rgb rgb) {
    return QColor(rgb.r, rgb.g, rgb.b);
}

void SetBackground(QLabel* label, const QColor& colour) {
    // A palette set again, even the same, repolishes the label: only a change.
    if (label->autoFillBackground() && label->palette().color(QPalette::Window) == colour) return;
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, colour);
    label->setPalette(palette);
    label->setAutoFillBackground(true);
}

PictureImage::PictureImage(Pictures::Set set, QWidget* parent) : QWidget(parent), set_(set) {}

void PictureImage::showPicture(const QString& key) {
    // Only the key is kept; the picture is looked up at paint time, at the pixel ratio the widget
    // has then.
    key_ = key;
    update();
}

QPixmap PictureImage::currentPixmap() const {
    // An empty key yields a null pixmap without asking Pictures, so paintEvent draws nothing.
    if (key_.isEmpty()) return {};
    return Pictures::picture(set_, key_, devicePixelRatioF());
}

void PictureImage::paintEvent(QPaintEvent*) {
    const QPixmap pixmap = currentPixmap();
    if (pixmap.isNull()) return;
    QPainter painter(this);
    // Drawn at its own size and ratio, not scaled to the widget, so a larger picture is cut off at
    // the widget's edges.
    painter.drawPixmap(0, 0, pixmap);
}

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    // Listed in its screen's tab order.
    setFocusPolicy(Qt::TabFocus);
}

QPixmap& PictureBox::canvas() {
    // Sizes are compared in logical pixels: an 86 × 86 box at ratio 2 holds a 172 × 172 image
    // whose deviceIndependentSize is 86 × 86, so it is kept. A resize discards what was drawn.
    if (canvas_.isNull() || canvas_.deviceIndependentSize() != QSizeF(size())) {
        const qreal dpr = devicePixelRatioF();
        canvas_ = QPixmap(size() * dpr);
        canvas_.setDevicePixelRatio(dpr);
        canvas_.fill(blankColour());
    }
    return canvas_;
}

void PictureBox::clear() {
    canvas().fill(blankColour());
    refresh();
}

void PictureBox::refresh() {
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Goes through canvas(), so a box resized since its last drawing paints blank rather than
    // stretching the old image.
    painter.drawPixmap(rect(), canvas());
    if (hasFocus() && FocusRingsShown()) PaintFocusRing(painter, rect(), false);
}

ClickArea::ClickArea(QWidget* parent) : QWidget(parent) {}

void ClickArea::mousePressEvent(QMouseEvent* event) {
    // Any other button's press clears the flag, so a later left release emits nothing.
    pressed_ = event->button() == Qt::LeftButton;
}

void ClickArea::mouseReleaseEvent(QMouseEvent* event) {
    // The release must fall inside the area too: pressing, dragging out and letting go is no
    // click.
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click) Q_EMIT clicked();
}

void ClickArea::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // Auto-repeat is ignored, so a held key emits clicked once.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) &&
        !event->isAutoRepeat()) {
        Q_EMIT clicked();
        return;
    }
    QWidget::keyPressEvent(event);
}

FocusHalo::FocusHalo(QWidget& control, int margin)
    : QWidget(control.parentWidget()), control_(control) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(control.geometry().adjusted(-margin, -margin, margin, margin));
    // Kept under the control so the control's own picture covers the ring's inner part.
    stackUnder(&control);
    hide();
    control.installEventFilter(this);
}

bool FocusHalo::eventFilter(QObject*, QEvent* event) {
    // The control is painted again when it gains or loses the keyboard, and when
    // rings are first shown.
    if (event->type() == QEvent::Paint || event->type() == QEvent::FocusOut)
        setVisible(control_.hasFocus() && FocusRingsShown());
    // Never consumes the event; the control still paints and loses focus as usual.
    return false;
}

void FocusHalo::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintFocusRing(painter, rect(), true);
}

GameButton::GameButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
    // No default-button frame: these are window buttons, not a dialog's.
    setAutoDefault(false);
}

GameButton* MakeButton(QWidget* parent, const QString& name, QRect geometry, const QString& text,
                       const QString& toolTip) {
    auto* button = new GameButton(text, parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->setToolTip(toolTip);
    return button;
}

void GameButton::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        !event->isAutoRepeat()) {
        // click() presses and releases the button, so clicked is emitted; other keys, Space among
        // them, go to QPushButton.
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

ShapeRect::ShapeRect(QWidget* parent) : QWidget(parent) {}

void ShapeRect::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
}
