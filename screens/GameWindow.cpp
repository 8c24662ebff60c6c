// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/GameWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QStyleHints>
#include <QWindow>

#include "screens/Accessibility.h"

GameWindow::GameWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint) {
    setObjectName(u"GameWindow"_qs);
    setWindowTitle(u"ポロメキア"_qs);
    qApp->installEventFilter(this);
}

GameWindow::~GameWindow() {
    qApp->removeEventFilter(this);
}

void GameWindow::showPage(QWidget& page) {
    page.move(0, 0);
    setFixedSize(page.size());
    page.show();
    // The keyboard goes where the page had it (for the title, its new-game button).
    QWidget* focus = page.focusWidget();
    (focus ? focus : &page)->setFocus(Qt::OtherFocusReason);
    for (QObject* child : children()) {
        auto* other = qobject_cast<QWidget*>(child);
        if (other && other != &page && !other->isWindow() && !other->isHidden()) other->hide();
    }
    if (page_ && page_ != &page) pageChangedSincePress_ = true;
    page_ = &page;
}

void GameWindow::centreOnDesktop() {
    if (QGuiApplication::platformName().startsWith(u"wayland"_qs)) return;
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    // The native window, so that a frame the platform already knows is counted.
    create();
    const QMargins frame = windowHandle()->frameMargins();
    // A top-level widget's position is that of its frame's top-left corner.
    move(CentredFramePosition(screen->availableGeometry(), size(), frame));
}

void GameWindow::closeNow() {
    closingNow_ = true;
    close();
    closingNow_ = false;
}

void GameWindow::closeEvent(QCloseEvent* event) {
    if (!closingNow_ && mayClose_ && !mayClose_()) {
        event->ignore();
        return;
    }
    event->accept();
}

void GameWindow::changeEvent(QEvent* event) {
    // Some decorations offer maximising whatever the flags say (Qt's own on
    // Wayland draws the button): the window stays at its page's size.
    if (event->type() == QEvent::WindowStateChange &&
        (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
    QWidget::changeEvent(event);
}

namespace {

// The keypad's 9 and 3 without Num Lock come as Page Up and Page Down: they are a
// screen reader's keys (the next line, the next character), not the history's.
bool KeypadPaging(const QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    return (key->modifiers() & Qt::KeypadModifier) &&
           (key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown);
}

}  // namespace

bool GameWindow::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (KeypadPaging(event)) {
        // Taken as the focused control's own, so no shortcut acts on it, then dropped.
        event->accept();
        return true;
    }
    if (type == QEvent::KeyPress) ShowFocusRings();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
        type != QEvent::MouseButtonRelease)
        return false;
    if (!watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != this) return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (type == QEvent::MouseButtonRelease) {
        const bool drop = droppingClick_;
        if (mouse->buttons() == Qt::NoButton) droppingClick_ = false;
        return drop;
    }
    // A press soon after, and near, the press whose click changed the page is the
    // rest of a double-click: dropped, with what follows it up to its release.
    // (Widgets may get the double-click event in place of that second press.)
    // Every press is judged afresh, so a lost release cannot keep the window deaf.
    const bool rest =
        pageChangedSincePress_ && RestOfDoubleClick(lastPressTime_, lastPressPosition_,
                                                    mouse->timestamp(), mouse->globalPosition());
    if (type == QEvent::MouseButtonDblClick) {
        droppingClick_ = droppingClick_ || rest;
        return droppingClick_;
    }
    droppingClick_ = rest;
    if (droppingClick_) return true;
    if (mouse->timestamp() != lastPressTime_) {
        lastPressTime_ = mouse->timestamp();
        lastPressPosition_ = mouse->globalPosition();
        pageChangedSincePress_ = false;
    }
    return false;
}

bool RestOfDoubleClick(quint64 earlierTime, QPointF earlierPosition, quint64 time,
                       QPointF position) {
    const QStyleHints* hints = QGuiApplication::styleHints();
    const QPointF moved = position - earlierPosition;
    const qreal distance = hints->mouseDoubleClickDistance();
    return time - earlierTime < quint64(hints->mouseDoubleClickInterval()) &&
           qAbs(moved.x()) <= distance && qAbs(moved.y()) <= distance;
}

QPoint CentredFramePosition(const QRect& desktop, QSize client, QMargins frame) {
    const QSize outer = client.grownBy(frame);
    return desktop.topLeft() +
           QPoint((desktop.width() - outer.width()) / 2, (desktop.height() - outer.height()) / 2);
}
