// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/IdleWork.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

void IdleWork::startAfterNextFrame(QWidget& window) {
    if (waiting_ || scheduled_) return;
    window_ = &window;
    waiting_ = true;
    QCoreApplication::instance()->installEventFilter(this);
}

bool IdleWork::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Paint || !watched->isWidgetType()) return false;
    if (static_cast<QWidget*>(watched)->window() != window_) return false;
    QCoreApplication::instance()->removeEventFilter(this);
    // A timer runs after the frame's paint events, all delivered together, and
    // its flush to the window system; without a pause the work waits one turn
    // more, behind whatever else was waiting for that frame (the start-up
    // benchmark's probe).
    QTimer::singleShot(pause_, this, [this] {
        waiting_ = false;
        scheduleNext();
    });
    return false;
}

void IdleWork::scheduleNext() {
    if (scheduled_ || steps_.empty()) return;
    scheduled_ = true;
    QTimer::singleShot(0, this, [this] { runNext(); });
}

void IdleWork::runNext() {
    scheduled_ = false;
    if (steps_.empty()) return;
    const std::function<void()> step = std::move(steps_.front());
    steps_.pop_front();
    step();
    scheduleNext();
}
