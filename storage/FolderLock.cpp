// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/FolderLock.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <mutex>
#include <vector>

namespace {

// The folders this process holds, as device and inode.
std::mutex heldMutex;
std::vector<std::pair<dev_t, ino_t>> held;

std::optional<std::pair<dev_t, ino_t>> Identity(int fd) {
    struct stat status {};
    if (::fstat(fd, &status) != 0) return std::nullopt;
    return std::pair{status.st_dev, status.st_ino};
}

void Remember(int fd, bool holding) {
    const std::optional<std::pair<dev_t, ino_t>> id = Identity(fd);
    if (!id) return;
    const std::lock_guard guard(heldMutex);
    if (holding) {
        held.push_back(*id);
    } else if (const auto found = std::find(held.begin(), held.end(), *id); found != held.end()) {
        held.erase(found);
    }
}

QByteArray FolderPath(const QString& directory) {
    return QFile::encodeName(directory.isEmpty() ? u"."_qs : directory);
}

// flock without waiting; false with errno set when it is not had.
bool TryLock(int fd) {
    int locked;
    while ((locked = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    return locked == 0;
}

// The effective user of a process, from its status; nothing when it cannot be read.
std::optional<uid_t> ProcessUser(long pid) {
    QFile status(u"/proc/%1/status"_qs.arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return std::nullopt;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (!line.startsWith("Uid:")) continue;
        const QList<QByteArray> ids = line.mid(4).simplified().split(' ');
        bool ok = false;
        const uid_t effective = ids.size() > 1 ? ids[1].toUInt(&ok) : 0;
        if (ok) return effective;
    }
    return std::nullopt;
}

QString UserName(uid_t uid) {
    const passwd* user = ::getpwuid(uid);
    return user && user->pw_name && *user->pw_name ? QString::fromLocal8Bit(user->pw_name)
                                                   : QString::number(uid);
}

}  // namespace

bool FolderLockedHere(int fd) {
    const std::optional<std::pair<dev_t, ino_t>> id = Identity(fd);
    const std::lock_guard guard(heldMutex);
    return id && std::find(held.begin(), held.end(), *id) != held.end();
}

std::optional<uid_t> LockHolder(int fd) {
    struct stat locked {};
    if (::fstat(fd, &locked) != 0) return std::nullopt;
    QFile locks(u"/proc/locks"_qs);
    if (!locks.open(QIODevice::ReadOnly)) return std::nullopt;
    // "1: FLOCK  ADVISORY  WRITE 1234 fe:00:56789 0 EOF"; a waiting lock has
    // "->" after the number and is not a holder.
    for (const QByteArray& line : locks.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 6 || fields[1] != "FLOCK") continue;
        const QList<QByteArray> device = fields[5].split(':');
        if (device.size() != 3) continue;
        bool ok[4] = {};
        const uint major = device[0].toUInt(&ok[0], 16);
        const uint minor = device[1].toUInt(&ok[1], 16);
        const qulonglong inode = device[2].toULongLong(&ok[2]);
        const long pid = fields[4].toLong(&ok[3]);
        if (!(ok[0] && ok[1] && ok[2] && ok[3])) continue;
        if (major != ::major(locked.st_dev) || minor != ::minor(locked.st_dev) ||
            inode != locked.st_ino)
            continue;
        // 0 or -1: a process the system does not show here.
        if (pid <= 0) return std::nullopt;
        return ProcessUser(pid);
    }
    return std::nullopt;
}

FolderLock::FolderLock(const DataFiles& files) : directory_(files.directory()) {}

FolderLock::~FolderLock() {
    if (oldFd_ >= 0) ::close(oldFd_);
    if (fd_ < 0) return;
    Remember(fd_, false);
    ::close(fd_);
}

// The lock on fd is held elsewhere (or could not be had): whose it is decides
// what the player is told. fd is closed.
FolderLock::Outcome FolderLock::refused(int fd) {
    const int error = errno;
    Outcome outcome = Outcome::Unavailable;
    if (error == EWOULDBLOCK) {
        const std::optional<uid_t> holder = LockHolder(fd);
        outcome = holder == ::geteuid() ? Outcome::InUse : Outcome::HeldByAnother;
        holder_ = holder ? UserName(*holder) : QString();
    }
    ::close(fd);
    return outcome;
}

FolderLock::Outcome FolderLock::take() {
    if (fd_ >= 0) return Outcome::Held;
    const QByteArray path = FolderPath(directory_);
    const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return Outcome::Unavailable;
    // flock, not fcntl: its lock belongs to this open descriptor, so the game's
    // other descriptors of the folder (each write opens one) never release it.
    if (!TryLock(fd)) return refused(fd);
    // Earlier versions locked "polomekia.lock" (flock, opened without following
    // a link). Only a regular file there can be theirs; anything else, or a
    // file this user cannot open, could not have been locked by them either.
    const QByteArray old =
        QFile::encodeName(QDir(QFile::decodeName(path)).filePath(OldFolderLockName));
    const int oldFd =
        ::open(old.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat status {};
    if (oldFd >= 0 && (::fstat(oldFd, &status) != 0 || !S_ISREG(status.st_mode))) {
        ::close(oldFd);
    } else if (oldFd >= 0) {
        if (!TryLock(oldFd) && errno == EWOULDBLOCK) {
            ::close(fd);
            return refused(oldFd);
        }
        oldFd_ = oldFd;  // locked; or the system has no lock for it, as for them
    }
    fd_ = fd;
    Remember(fd_, true);
    return Outcome::Held;
}

bool FolderLock::folderWritable() const {
    return ::access(FolderPath(directory_).constData(), W_OK | X_OK) == 0;
}
