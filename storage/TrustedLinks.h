// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

// How following the links of a data file's name ended. Followed: directory and
// name now say the file itself (which need not exist yet). Planted: a link that
// neither this user nor root made: another user may have put it there to have
// the game write over a file of the player's, so it is not followed, whatever
// the folder's mode (sticky or not, shared with everyone or with a group, or
// owned by that other user). Broken: a loop, or a link that cannot be read.
enum class LinkWalk { Followed, Planted, Broken };

// Follows symbolic links from directory/name to the file they finally name,
// each link only when this user or root made it. Stricter than the kernel's
// protection of sticky folders (fs.protected_symlinks), which covers neither a
// folder without the sticky bit nor a rename over the file a link names, and
// which may be switched off. errno is set when the walk is not Followed.
LinkWalk FollowTrustedLinks(QByteArray& directory, QByteArray& name);

// Whether name in the folder open as directoryFd is now a link that
// FollowTrustedLinks would not follow (Planted): for a write refused after the
// walk, by a link put in the file's place since.
bool PlantedLinkAt(int directoryFd, const QByteArray& name);
