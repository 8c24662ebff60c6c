// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/LaunchFailure.h"

#include "story/Dialogs.h"
#include "story/Messages.h"

bool ReportLaunchFailure(const LaunchOptions& options, Dialogs& dialogs) {
    if (!options.dataFolderFailure) return false;
    const LaunchOptions::DataFolderFailure& failure = *options.dataFolderFailure;
    dialogs.message(DataFolderFailedMessage(failure.folder, failure.detail));
    return true;
}
