// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/LaunchFailure.h"

#include <cstdio>

#include "story/Dialogs.h"
#include "story/Messages.h"

QString ChosenDataFolder(const LaunchOptions& options) {
    // An empty dataDir means no --data-dir was given, since ReadCommandLine refuses an empty
    // value.
    return options.dataDir.isEmpty() ? DefaultDataFolder() : options.dataDir;
}

bool DataFolderReady(const LaunchOptions& options, const QString& folder, Dialogs& dialogs) {
    // The second argument tells PrepareDataFolder whether this is the game's own folder or one
    // that the player named.
    const DataFolderCheck check = PrepareDataFolder(folder, options.dataDir.isEmpty());
    if (check.result == DataFolderCheck::Result::Ready) return true;
    const QString message = DataFolderMessage(folder, check);
    std::fprintf(stderr, "polomekia: %s\n", message.toUtf8().constData());
    dialogs.message(message);
    return false;
}
