// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/DataFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>

#include "storage/TrustedLinks.h"

namespace {

// Reads to the end of fd, at most LargestDataFile + 1 bytes.
FileRead ReadToEnd(int fd, QByteArray& bytes) {
    char chunk[64 * 1024];
    for (;;) {
        if (bytes.size() > LargestDataFile) return FileRead::TooLarge;
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0) {
            if (errno == EINTR) continue;
            return FileRead::Unreadable;
        }
        if (got == 0) return FileRead::Ok;
        bytes.append(chunk, got);
    }
}

}  // namespace

FileRead ReadWholeFile(const QString& path, QByteArray& bytes) {
    bytes.clear();
    // Links are followed as the writes follow them: one planted by another user
    // is not (the file it names is not the player's to read as game data).
    const QByteArray encoded = QFile::encodeName(path);
    const qsizetype slash = encoded.lastIndexOf('/');
    QByteArray directory = slash < 0    ? QByteArray(".")
                           : slash == 0 ? QByteArray("/")
                                        : encoded.left(slash);
    QByteArray name = encoded.mid(slash + 1);
    switch (FollowTrustedLinks(directory, name)) {
        case LinkWalk::Planted:
            return FileRead::Planted;
        case LinkWalk::Broken:
            return FileRead::Unreadable;
        case LinkWalk::Followed:
            break;
    }
    // O_NONBLOCK: opening a FIFO must not wait for a writer. It changes nothing
    // for a regular file, the only kind read here. O_NOFOLLOW: a link put in
    // the file's place since has not been judged.
    const int fd = ::open((directory + '/' + name).constData(),
                          O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return errno == ENOENT ? FileRead::Missing : FileRead::Unreadable;
    struct stat status {};
    FileRead read = FileRead::Unreadable;
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) read = ReadToEnd(fd, bytes);
    // The bytes are all in memory; a close error cannot take them back.
    ::close(fd);
    if (read != FileRead::Ok) bytes.clear();
    return read;
}
