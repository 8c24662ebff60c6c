// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Desktop.h"

#include <QApplication>

#include "screens/Elements.h"
#include "screens/Pictures.h"

void PresentToDesktop() {
    // The X11 window class is the application name: the id, like the menu entry.
    QApplication::setApplicationName(QStringLiteral(POLOMEKIA_APP_ID));
    QApplication::setApplicationDisplayName(u"ポロメキア"_qs);
    QGuiApplication::setDesktopFileName(QStringLiteral(POLOMEKIA_APP_ID));
    QApplication::setWindowIcon(Pictures::windowIcon());
    // Loads the shipped font as it is asked for.
    QApplication::setFont(GameFont());
}
