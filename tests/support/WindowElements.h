// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QTest>
#include <QWidget>

// An element of a window, found as the player's tools find it: by its name.
template <typename T>
T* Element(QWidget& window, const QString& name) {
    T* found = window.findChild<T*>(name);
    if (!found) qFatal("no element %s", qPrintable(name));
    return found;
}

inline void Click(QWidget& window, const QString& name) {
    QTest::mouseClick(Element<QWidget>(window, name), Qt::LeftButton);
}
