// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the screens do with the keys, the wheel and the keyboard's focus before
// anything reaches the game: the story screen hands every key on, the place
// list takes only deliberate picks, F10 opens the menu, the wheel turns in
// whole notches. Where the handed-on input goes is GameSession's (Routing.cpp).

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QTimer>

#include "screens/Forms.h"

namespace {

// Keeps the place list to deliberate picks from its open list: drops Enter in
// its text field (which would pick an item whose name was typed), and the mouse
// wheel and the arrow and page keys on the closed list (which would walk the
// player through every place they pass, a turn each). Alt+Down and F4 still
// open the list, where the arrows and Enter choose as usual.
class PickOnlyFromList final : public QObject {
  public:
    explicit PickOnlyFromList(QComboBox* list) : QObject(list), list_(list) {}

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Wheel) return true;
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_PageUp:
            case Qt::Key_PageDown:
                return true;
            case Qt::Key_Up:
            case Qt::Key_Down:
                return !(key->modifiers() & Qt::AltModifier) && !list_->view()->isVisible();
            default:
                return false;
        }
    }

  private:
    QComboBox* list_;
};

// Whole notches of the wheel in an event, up positive; what is left of a
// notch (a touchpad's small steps) waits in rest for the next event.
int WheelNotches(const QWheelEvent* event, int& rest) {
    constexpr int Notch = 120;
    rest += event->angleDelta().y();
    const int notches = rest / Notch;
    rest -= notches * Notch;
    return notches;
}

}  // namespace

void Formイベント画面::keyPressEvent(QKeyEvent* event) {
    if (onKeyPress) {
        onKeyPress(event);
        return;
    }
    ScreenPage::keyPressEvent(event);
}

void Formイベント画面::keyReleaseEvent(QKeyEvent* event) {
    if (onKeyRelease) {
        onKeyRelease(event);
        return;
    }
    ScreenPage::keyReleaseEvent(event);
}

void Formイベント画面::wheelEvent(QWheelEvent* event) {
    const int notches = WheelNotches(event, wheelRest_);
    if (notches && onWheel) onWheel(notches);
    event->accept();
}

void Formイベント画面::focusOutEvent(QFocusEvent* event) {
    if (onFocusOut) onFocusOut();
    ScreenPage::focusOutEvent(event);
}

bool Formイベント画面::focusNextPrevChild(bool) {
    return false;
}

void Formメイン画面::setUpInput() {
    auto* guard = new PickOnlyFromList(Combo移動);
    Combo移動->installEventFilter(guard);
    Combo移動->lineEdit()->installEventFilter(guard);
    // Leaving the field (Tab, a click elsewhere) ends its editing, and the list
    // would then pick an item whose name was typed: only the open list picks.
    QObject::disconnect(Combo移動->lineEdit(), &QLineEdit::editingFinished, Combo移動, nullptr);

    // F10 opens the menu, as on the desktop (Alt alone is the window manager's).
    auto* openMenu = new QShortcut(QKeySequence(Qt::Key_F10), this);
    QObject::connect(openMenu, &QShortcut::activated, メニュー,
                     [this] { メニュー->setActiveAction(ポロメキアメニュー->menuAction()); });
}

void Formメイン画面::showEvent(QShowEvent* event) {
    // Started when first shown, not when built: a screen built ahead reads the
    // clock no earlier than one built as play begins.
    if (!Timer時刻->isActive()) Timer時刻->start();
    ScreenPage::showEvent(event);
}

void Formメイン画面::wheelEvent(QWheelEvent* event) {
    const int notches = WheelNotches(event, wheelRest_);
    if (notches && onWheel) onWheel(notches);
    event->accept();
}
