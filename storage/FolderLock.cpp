// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>

FolderLock::FolderLock(const DataFiles& files) : directory_(files.directory()) {}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

FolderLock::Outcome FolderLock::take() {
    if (fd_ >= 0) return Outcome::Held;
    const QByteArray path = QFile::encodeName(directory_.isEmpty() ? u"."_qs : directory_);
    const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return Outcome::Unavailable;
    // flock, not fcntl: its lock belongs to this open descriptor, so the game's
    // other descriptors of the folder (each write opens one) never release it.
    int locked;
    while ((locked = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (locked != 0) {
        const int error = errno;
        ::close(fd);
        return error == EWOULDBLOCK ? Outcome::InUse : Outcome::Unavailable;
    }
    fd_ = fd;
    return Outcome::Held;
}

bool FolderLock::folderWritable() const {
    const QByteArray path = QFile::encodeName(directory_.isEmpty() ? u"."_qs : directory_);
    return ::access(path.constData(), W_OK | X_OK) == 0;
}
