// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/FolderLock.h"

#include <QDir>

FolderLock::FolderLock(const DataFiles& files)
    : lock_(QDir(files.directory()).filePath(FolderLockName)) {
    // A game runs for hours: only a lock whose copy is no longer running is
    // stale, never one that is merely old.
    lock_.setStaleLockTime(0);
}

FolderLock::Outcome FolderLock::take() {
    if (lock_.tryLock(0)) return Outcome::Held;
    return lock_.error() == QLockFile::LockFailedError ? Outcome::InUse : Outcome::Unavailable;
}
