// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/types.h>

#include <QString>
#include <optional>

#include "storage/DataFiles.h"

// The lock file of earlier versions of the game, which locked it instead of the
// folder. Taken too where it is there, so that an earlier copy and this one keep
// each other off the folder.
inline const QString OldFolderLockName = QStringLiteral("polomekia.lock");

// Keeps a second copy of the game off a folder that another copy uses: each
// copy holds the ranking and the saved-game flag in memory, and two of them on
// one folder would write back each other's old values. The lock is the system's
// lock on an open descriptor of the folder itself, not on a file in it: nothing
// left in the folder (a lock file turned into a directory or a link, made
// unreadable, or owned by root after a run with sudo) can turn it off, and
// anyone who may read the folder can take it, so the player is never locked out
// of their own saves by a file. It ends with the process however it ends (a
// crash, a kill), writes nothing and waits for no disk, so starting stays fast.
// Where "polomekia.lock" is a file, its lock is taken as well, as earlier
// versions took it; none is made where there is none.
class FolderLock {
  public:
    // Held: this copy has the folder. InUse: another process of this user has
    // it (another copy of the game). HeldByAnother: a process of another user
    // has it (holder() names that user), or one whose user cannot be seen
    // (holder() is empty): the folder is readable by others, and anyone who can
    // read it can lock it. Unavailable: no lock could be had (the folder cannot
    // be opened for reading, or the system refused the lock).
    enum class Outcome { Held, InUse, HeldByAnother, Unavailable };

    explicit FolderLock(const DataFiles& files);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Takes the lock without waiting; released when this object goes.
    Outcome take();
    // Whether this user may create files in the folder: where the lock is
    // Unavailable, another copy could then write there too.
    bool folderWritable() const;
    // After HeldByAnother: the name of the user whose process holds the lock
    // (the number where the user has no name), or empty when that cannot be seen.
    const QString& holder() const { return holder_; }

  private:
    Outcome refused(int fd);

    QString directory_;
    int fd_ = -1;
    int oldFd_ = -1;
    QString holder_;
};

// Whether a FolderLock of this process holds the folder open as fd: a write
// there that takes the folder's lock for itself (the settings', where the data
// folder is the settings folder too) is then covered by it already.
bool FolderLockedHere(int fd);

// The user whose process holds the system's lock (flock) on the file or folder
// open as fd, as the system lists its locks (/proc/locks); nothing when no
// holder is listed or its process cannot be seen (another process namespace, or
// a /proc that hides other users' processes).
std::optional<uid_t> LockHolder(int fd);
