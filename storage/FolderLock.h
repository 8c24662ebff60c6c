// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include "storage/DataFiles.h"

// Keeps a second copy of the game off a folder that another copy uses: each
// copy holds the ranking and the saved-game flag in memory, and two of them on
// one folder would write back each other's old values. The lock is the system's
// lock on an open descriptor of the folder itself, not on a file in it: nothing
// left in the folder (a lock file turned into a directory or a link, made
// unreadable, or owned by root after a run with sudo) can turn it off, and
// anyone who may read the folder can take it, so the player is never locked out
// of their own saves. It ends with the process however it ends (a crash, a
// kill), writes nothing and waits for no disk, so starting stays fast.
class FolderLock {
  public:
    // Held: this copy has the folder. InUse: another running copy has it.
    // Unavailable: no lock could be had (the folder cannot be opened for
    // reading, or the system refused the lock).
    enum class Outcome { Held, InUse, Unavailable };

    explicit FolderLock(const DataFiles& files);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Takes the lock without waiting; released when this object goes.
    Outcome take();
    // Whether this user may create files in the folder: where the lock is
    // Unavailable, another copy could then write there too.
    bool folderWritable() const;

  private:
    QString directory_;
    int fd_ = -1;
};
