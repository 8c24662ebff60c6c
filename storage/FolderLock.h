// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include "storage/DataFiles.h"

// The lock file in the data folder while a copy of the game runs there.
inline const QString FolderLockName = QStringLiteral("polomekia.lock");

// Keeps a second copy of the game off a folder that another copy uses: each
// copy holds the ranking and the saved-game flag in memory, and two of them on
// one folder would write back each other's old values. The lock is the system's
// lock on the open file, which ends with the process however it ends (a crash,
// a kill), so no lock is ever left behind; the empty file itself stays in the
// folder, since removing it would let two copies lock two different files. Taking
// it writes nothing and waits for no disk, so starting stays fast.
class FolderLock {
  public:
    // Held: this copy has the folder. InUse: another running copy has it.
    // Unavailable: no lock file can be made there (a folder the player may not
    // write to); the game goes on, since it cannot replace the data files there
    // either, and every write reads "lnk.dat" again first.
    enum class Outcome { Held, InUse, Unavailable };

    explicit FolderLock(const DataFiles& files);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Takes the lock without waiting; released when this object goes.
    Outcome take();

  private:
    QString path_;
    int fd_ = -1;
};
