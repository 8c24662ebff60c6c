// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/TrustedLinks.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QStringList>
#include <cerrno>
#include <climits>

namespace {

constexpr int MostLinks = 40;  // as the kernel allows in one path

// Whether a link may be followed: only the player's own links and root's are.
// Nobody else can be trusted with where the game writes, in whatever folder: a
// folder shared with a group, or one that another user owns, lets them put a
// link there as easily as a sticky one does.
bool Trusted(const struct stat& link) {
    return link.st_uid == ::geteuid() || link.st_uid == 0;
}

bool SameEntry(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_uid == b.st_uid;
}

}  // namespace

LinkWalk FollowTrustedLinks(QByteArray& directory, QByteArray& name) {
    for (int hop = 0; hop < MostLinks; ++hop) {
        const QByteArray path = directory + '/' + name;
        struct stat link {};
        if (::lstat(path.constData(), &link) != 0)
            return errno == ENOENT ? LinkWalk::Followed : LinkWalk::Broken;  // nothing there yet
        if (!S_ISLNK(link.st_mode)) return LinkWalk::Followed;
        if (!Trusted(link)) {
            errno = EACCES;
            return LinkWalk::Planted;
        }
        char target[PATH_MAX];
        const ssize_t size = ::readlink(path.constData(), target, sizeof target);
        if (size < 0) {
            if (errno == EINVAL || errno == ENOENT) continue;  // replaced meanwhile: look again
            return LinkWalk::Broken;
        }
        if (size == static_cast<ssize_t>(sizeof target)) {
            errno = ENAMETOOLONG;
            return LinkWalk::Broken;
        }
        // The text read must be that of the link judged: one put in its place
        // meanwhile is judged afresh.
        struct stat again {};
        if (::lstat(path.constData(), &again) != 0 || !SameEntry(link, again)) continue;
        QByteArray next(target, size);
        if (!next.startsWith('/')) next = directory + '/' + next;
        const qsizetype slash = next.lastIndexOf('/');
        name = next.mid(slash + 1);
        directory = slash == 0 ? QByteArray("/") : next.left(slash);
        if (name.isEmpty() || name == "." || name == "..") {
            errno = EISDIR;
            return LinkWalk::Broken;
        }
    }
    errno = ELOOP;
    return LinkWalk::Broken;
}

std::optional<QString> PlantedDataFile(const DataFiles& files, const QStringList& names) {
    for (const QString& fileName : names) {
        QByteArray directory = QFile::encodeName(files.directory());
        QByteArray name = QFile::encodeName(fileName);
        if (FollowTrustedLinks(directory, name) == LinkWalk::Planted) return fileName;
    }
    return std::nullopt;
}
