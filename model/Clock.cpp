// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/Clock.h"

#include <QThread>
#include <QTime>

int SystemClock::hour() const {
    // Each reading asks for the current time again, so separate calls may belong to different
    // moments.
    return QTime::currentTime().hour();
}

int SystemClock::minute() const {
    return QTime::currentTime().minute();
}

int SystemClock::second() const {
    return QTime::currentTime().second();
}

void SystemClock::pause() {
    // Blocks the calling thread for a fixed 20 ms.
    QThread::msleep(20);
}
