#include "storage/DurableWrite.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstring>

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

}  // namespace

StagedFile::StagedFile(const QString& directory, const QString& fileName)
    : directory_(QFile::encodeName(directory.isEmpty() ? QStringLiteral(".") : directory)),
      fileName_(QFile::encodeName(fileName)) {}

StagedFile::~StagedFile() {
    discard();
    if (dirFd_ >= 0) ::close(dirFd_);
}

bool StagedFile::fail(const char* step, int code) {
    error_ = QStringLiteral("%1: %2").arg(QLatin1StringView(step),
                                          QString::fromLocal8Bit(std::strerror(code)));
    discard();
    return false;
}

void StagedFile::discard() {
    if (!tempName_.isEmpty() && dirFd_ >= 0) ::unlinkat(dirFd_, tempName_.constData(), 0);
    tempName_.clear();
}

bool StagedFile::stage(const QByteArray& bytes) {
    discard();
    if (dirFd_ < 0) {
        dirFd_ = ::open(directory_.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dirFd_ < 0) return fail("open directory", errno);
    }
    int fd = -1;
    QByteArray name;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        name = fileName_ + ".tmp-" + QByteArray::number(::getpid()) + '-' +
               QByteArray::number(attempt);
        fd = ::openat(dirFd_, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return fail("create temporary file", errno);
    tempName_ = name;
    if (!WriteAll(fd, bytes) || !SyncFd(fd)) {
        const int code = errno;
        ::close(fd);
        return fail("write", code);
    }
    // Linux closes the descriptor even when close reports an error.
    if (::close(fd) != 0 && errno != EINTR) return fail("close", errno);
    return true;
}

bool StagedFile::commit() {
    if (tempName_.isEmpty()) return fail("commit", EINVAL);
    if (::renameat(dirFd_, tempName_.constData(), dirFd_, fileName_.constData()) != 0)
        return fail("rename", errno);
    tempName_.clear();
    // The new file is in place; its directory entry still has to reach the disk.
    if (!SyncFd(dirFd_)) return fail("sync directory", errno);
    return true;
}

bool WriteFileDurably(const QString& directory, const QString& fileName, const QByteArray& bytes,
                      QString* error) {
    StagedFile file(directory, fileName);
    const bool written = file.stage(bytes) && file.commit();
    if (!written && error) *error = file.error();
    return written;
}
