// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/TrustedLinks.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <optional>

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

// What reading a link's text found. Changed: the entry is no longer the link
// judged (replaced, or removed, meanwhile) and must be judged afresh.
enum class LinkText { Read, Changed, Broken };

// The text of the link at path, read while it is still the entry judged as link.
LinkText ReadLinkText(const QByteArray& path, const struct stat& link, QByteArray& text) {
    char target[PATH_MAX];
    const ssize_t size = ::readlink(path.constData(), target, sizeof target);
    if (size < 0) return errno == EINVAL || errno == ENOENT ? LinkText::Changed : LinkText::Broken;
    if (size == static_cast<ssize_t>(sizeof target)) {
        errno = ENAMETOOLONG;
        return LinkText::Broken;
    }
    // The text read must be that of the link judged: one put in its place
    // meanwhile is judged afresh.
    struct stat again {};
    if (::lstat(path.constData(), &again) != 0 || !SameEntry(link, again)) return LinkText::Changed;
    text = QByteArray(target, size);
    return LinkText::Read;
}

// Moves directory and name to the file that a link's text names (relative to
// the link's folder); false when the text names a folder, not a file.
bool MoveTo(const QByteArray& text, QByteArray& directory, QByteArray& name) {
    const QByteArray next = text.startsWith('/') ? text : directory + '/' + text;
    const qsizetype slash = next.lastIndexOf('/');
    name = next.mid(slash + 1);
    directory = slash == 0 ? QByteArray("/") : next.left(slash);
    if (name.isEmpty() || name == "." || name == "..") {
        errno = EISDIR;
        return false;
    }
    return true;
}

// One look at directory/name: how the walk ends there, or nothing when it goes
// on (to the link's target, or to the same name judged afresh).
std::optional<LinkWalk> Hop(QByteArray& directory, QByteArray& name) {
    const QByteArray path = directory + '/' + name;
    struct stat link {};
    if (::lstat(path.constData(), &link) != 0)
        return errno == ENOENT ? LinkWalk::Followed : LinkWalk::Broken;  // nothing there yet
    if (!S_ISLNK(link.st_mode)) return LinkWalk::Followed;
    if (!Trusted(link)) {
        errno = EACCES;
        return LinkWalk::Planted;
    }
    QByteArray text;
    switch (ReadLinkText(path, link, text)) {
        case LinkText::Broken:
            return LinkWalk::Broken;
        case LinkText::Changed:
            return std::nullopt;
        case LinkText::Read:
            break;
    }
    if (!MoveTo(text, directory, name)) return LinkWalk::Broken;
    return std::nullopt;
}

}  // namespace

LinkWalk FollowTrustedLinks(QByteArray& directory, QByteArray& name) {
    for (int hop = 0; hop < MostLinks; ++hop)
        if (const std::optional<LinkWalk> end = Hop(directory, name)) return *end;
    errno = ELOOP;
    return LinkWalk::Broken;
}

bool PlantedLinkAt(int directoryFd, const QByteArray& name) {
    struct stat entry {};
    return ::fstatat(directoryFd, name.constData(), &entry, AT_SYMLINK_NOFOLLOW) == 0 &&
           S_ISLNK(entry.st_mode) && !Trusted(entry);
}
