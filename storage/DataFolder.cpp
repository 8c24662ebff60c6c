// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/DataFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>

namespace {

QString SystemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// stat follows links, so a link that leads to a directory counts as one.
bool IsDirectory(const QByteArray& path) {
    struct stat status {};
    return ::stat(path.constData(), &status) == 0 && S_ISDIR(status.st_mode);
}

}  // namespace

bool MakeFolders(const QString& folder) {
    const QByteArray path = QFile::encodeName(QDir::cleanPath(QDir(folder).absolutePath()));
    if (IsDirectory(path)) return true;
    const qsizetype slash = path.lastIndexOf('/');
    // Parents come first, by recursion, so the topmost missing folder is made before those below
    // it; the root (slash at 0) is never made.
    if (slash > 0 && !MakeFolders(QFile::decodeName(path.left(slash)))) return false;
    if (::mkdir(path.constData(), 0700) == 0) return true;
    const int error = errno;
    if (error == EEXIST && IsDirectory(path)) return true;  // made meanwhile
    // An entry in the way that is no directory reports ENOTDIR, which PrepareDataFolder turns into
    // its detail through SystemReason.
    errno = error == EEXIST ? ENOTDIR : error;
    return false;
}

QString DefaultDataFolder() {
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    // Unset, empty and relative values all fail this test and fall back to HOME.
    if (!data.startsWith(u'/')) {
        const QString home = qEnvironmentVariable("HOME");
        if (home.isEmpty()) return QString();
        data = home + u"/.local/share"_qs;
    }
    return QDir::cleanPath(data + u"/polomekia"_qs);
}

DataFolderCheck PrepareDataFolder(const QString& folder, bool ownFolder) {
    using Result = DataFolderCheck::Result;
    if (folder.isEmpty()) return {Result::NoFolder, QString()};
    const QString absolute = QDir::cleanPath(QDir(folder).absolutePath());
    const qsizetype slash = absolute.lastIndexOf(u'/');
    // Only the parents go through MakeFolders; the folder itself goes through the mkdir below, so
    // that one already there is told apart and checked.
    if (slash > 0 && !MakeFolders(absolute.left(slash)))
        return {Result::NotMade, SystemReason(errno)};
    const QByteArray path = QFile::encodeName(absolute);
    // Made here: the player's, and readable by nobody else.
    if (::mkdir(path.constData(), 0700) == 0) return {Result::Ready, QString()};
    if (errno != EEXIST) return {Result::NotMade, SystemReason(errno)};
    const uid_t player = ::geteuid();
    struct stat entry {};
    // lstat sees the link itself and its owner, while the stat below sees what it leads to; a
    // named folder accepts a link that root made, the default folder does not.
    if (::lstat(path.constData(), &entry) != 0) return {Result::NotMade, SystemReason(errno)};
    if (S_ISLNK(entry.st_mode) && entry.st_uid != player && (ownFolder || entry.st_uid != 0))
        return {Result::LinkNotOwned, QString()};
    struct stat target {};
    if (::stat(path.constData(), &target) != 0) return {Result::NotMade, SystemReason(errno)};
    if (!S_ISDIR(target.st_mode)) return {Result::NotMade, SystemReason(ENOTDIR)};
    // A directory that another user made passes only when the player named it.
    if (ownFolder && target.st_uid != player) return {Result::NotOwned, QString()};
    return {Result::Ready, QString()};
}
