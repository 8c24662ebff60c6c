// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/FontFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>

QString GameFontFile() {
#ifdef POLOMEKIA_SYSTEM_FONT_FILE
    const QFileInfo file(QStringLiteral(POLOMEKIA_SYSTEM_FONT_FILE));
#else
    const QFileInfo file(QCoreApplication::applicationDirPath() +
                         QStringLiteral("/" POLOMEKIA_DATA_FROM_BIN "/" POLOMEKIA_FONT_NAME));
#endif
    return file.isFile() ? file.canonicalFilePath() : QString();
}

bool LoadGameFontFile() {
    // Tried once the application object exists; remembered for the run.
    static int loaded = -1;
    if (loaded >= 0) return loaded == 1;
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return false;
    const QString file = GameFontFile();
    loaded = !file.isEmpty() && QFontDatabase::addApplicationFont(file) >= 0;
    if (!loaded) qWarning("polomekia: the game's font (%s) is missing", POLOMEKIA_FONT_NAME);
    return loaded == 1;
}
