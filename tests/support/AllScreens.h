// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// moc cannot read Japanese names: files with Q_OBJECT may include this header.
#ifndef Q_MOC_RUN

#include <QApplication>
#include <array>

#include "screens/Screens.h"

// Every screen of a run, title first, building those the game has not built yet.
inline std::array<QWidget*, 5> BuildAllScreens(Screens& screens) {
    return {&screens.title(), &screens.story(), &screens.main(), &screens.averaging(),
            &screens.personal()};
}

// The game's window showing page, as if the game had switched to it.
inline void ShowPage(Screens& screens, QWidget& page) {
    screens.window().showPage(page);
    screens.window().show();
}

// The top-level windows that show, modal boxes aside.
inline QWidgetList VisibleWindows() {
    QWidgetList shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !w->isModal() && !w->inherits("QMenu")) shown << w;
    return shown;
}

#endif  // Q_MOC_RUN
