// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLockFile>
#include <QString>

#include "storage/DataFiles.h"

// The lock file in the data folder while a copy of the game runs there.
inline const QString FolderLockName = QStringLiteral("polomekia.lock");

// Keeps a second copy of the game off a folder that another copy uses: each
// copy holds the ranking and the saved-game flag in memory, and two of them on
// one folder would write back each other's old values. A lock left behind by a
// copy that ended without removing it (a crash, a power cut) is taken over.
class FolderLock {
  public:
    // Held: this copy has the folder. InUse: another running copy has it.
    // Unavailable: no lock file can be made there (a folder the player may not
    // write to); the game goes on, since it cannot replace the data files there
    // either, and every write reads "lnk.dat" again first.
    enum class Outcome { Held, InUse, Unavailable };

    explicit FolderLock(const DataFiles& files);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Takes the lock without waiting; released when this object goes.
    Outcome take();

  private:
    QLockFile lock_;
};
