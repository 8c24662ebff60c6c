// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/DurableWrite.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstring>

#include "storage/TrustedLinks.h"

namespace {

// Writes all of bytes, going on after short writes and interruptions.
bool WriteAll(int fd, const QByteArray& bytes) {
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(left));
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (written == 0) {  // no progress and no error: treat as a full disk
            errno = ENOSPC;
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

bool SyncFd(int fd) {
    while (::fsync(fd) != 0) {
        if (errno != EINTR) return false;
    }
    return true;
}

// The process id in "<fileName>.tmp-<pid>-<n>", or 0 for any other name.
pid_t TemporaryOwner(const char* entry, const QByteArray& fileName) {
    const QByteArray prefix = fileName + ".tmp-";
    if (std::strncmp(entry, prefix.constData(), static_cast<size_t>(prefix.size())) != 0) return 0;
    const QList<QByteArray> parts = QByteArray(entry + prefix.size()).split('-');
    if (parts.size() != 2) return 0;
    bool pidOk = false, attemptOk = false;
    const int pid = parts[0].toInt(&pidOk);
    parts[1].toInt(&attemptOk);
    return pidOk && attemptOk && pid > 0 ? pid : 0;
}

}  // namespace

StagedFile::StagedFile(const QString& directory, const QString& fileName)
    : name_(fileName),
      directory_(QFile::encodeName(directory.isEmpty() ? QStringLiteral(".") : directory)),
      fileName_(QFile::encodeName(fileName)) {
    // The links are judged once, here: stage() writes where this walk ended, and
    // a refusal is told from what it found.
    const LinkWalk walk = FollowTrustedLinks(directory_, fileName_);
    planted_ = walk == LinkWalk::Planted;
    if (walk != LinkWalk::Followed) {
        error_ = errno;
        return;
    }
    dirFd_ = ::open(directory_.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd_ < 0) error_ = errno;
}

StagedFile::~StagedFile() {
    discard();
    if (dirFd_ >= 0) ::close(dirFd_);
}

// Whatever failed, the staged file goes; error says why (errno of that step).
bool StagedFile::fail(int error) {
    error_ = error;
    discard();
    return false;
}

// For a failure while fd is open: the error is the step's, not close's.
bool StagedFile::closeAndFail(int fd) {
    const int error = errno;
    ::close(fd);
    return fail(error);
}

void StagedFile::discard() {
    if (!tempName_.isEmpty() && dirFd_ >= 0) ::unlinkat(dirFd_, tempName_.constData(), 0);
    tempName_.clear();
}

// A temporary file outlives its program only when the program died before it
// could remove it; one whose program still runs (another copy of the game) is
// left alone. A process id taken again since only delays the removal.
void StagedFile::removeLeftovers() {
    const int listFd = ::openat(dirFd_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listFd < 0) return;
    DIR* list = ::fdopendir(listFd);
    if (!list) {
        ::close(listFd);
        return;
    }
    const pid_t self = ::getpid();
    while (const dirent* entry = ::readdir(list)) {
        const pid_t owner = TemporaryOwner(entry->d_name, fileName_);
        if (owner == 0) continue;
        if (owner == self || (::kill(owner, 0) != 0 && errno == ESRCH))
            ::unlinkat(dirFd_, entry->d_name, 0);
    }
    ::closedir(list);
}

bool StagedFile::stage(const QByteArray& bytes) {
    discard();
    if (dirFd_ < 0) return fail(error_);  // the walk or the folder's open failed
    removeLeftovers();
    int fd = -1;
    QByteArray name;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        name = fileName_ + ".tmp-" + QByteArray::number(::getpid()) + '-' +
               QByteArray::number(attempt);
        fd = ::openat(dirFd_, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return fail(errno);
    tempName_ = name;
    // The new file keeps the old one's permissions: a file the player keeps
    // private stays private.
    struct stat old {};
    if (::fstatat(dirFd_, fileName_.constData(), &old, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(old.st_mode) && ::fchmod(fd, old.st_mode & 0777) != 0) {
        return closeAndFail(fd);
    }
    if (!WriteAll(fd, bytes) || !SyncFd(fd)) return closeAndFail(fd);
    // Linux closes the descriptor even when close reports an error.
    if (::close(fd) != 0 && errno != EINTR) return fail(errno);
    return true;
}

bool StagedFile::commit() {
    if (tempName_.isEmpty()) return fail(error_ != 0 ? error_ : EINVAL);  // nothing staged
    if (::renameat(dirFd_, tempName_.constData(), dirFd_, fileName_.constData()) != 0) {
        const int error = errno;
        // A link another user put in the file's place since the walk, in a sticky
        // folder that forbids renaming over another user's entry.
        planted_ = PlantedLinkAt(dirFd_, fileName_);
        return fail(error);
    }
    tempName_.clear();
    replaced_ = true;
    // The new file is in place; its directory entry still has to reach the disk.
    if (!SyncFd(dirFd_)) return fail(errno);
    committed_ = true;
    return true;
}

WriteOutcome StagedFile::outcome() const {
    using Result = WriteOutcome::Result;
    if (committed_) return {Result::Written};
    return {replaced_ ? Result::Unconfirmed : Result::NotWritten, name_, error_, planted_};
}

WriteOutcome WriteFileDurably(const QString& directory, const QString& fileName,
                              const QByteArray& bytes) {
    StagedFile file(directory, fileName);
    if (file.stage(bytes)) file.commit();
    return file.outcome();
}
