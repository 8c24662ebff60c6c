// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "storage/DataFiles.h"

// How following the links of a data file's name ended. Followed: directory and
// name now say the file itself (which need not exist yet). Planted: a link
// stands in a sticky folder that everyone may write to (as the system's
// temporary folder is), and neither this user nor the folder's owner made it:
// another user may have put it there to have the game write over a file of the
// player's, so it is not followed. Broken: a loop, or a link that cannot be read.
enum class LinkWalk { Followed, Planted, Broken };

// Follows symbolic links from directory/name to the file they finally name, as
// the kernel's protection of such folders (fs.protected_symlinks) would, whether
// or not that protection is switched on: the game reads its data files through
// links and renames over the files they name, which no protection of an open
// covers. errno is set when the walk is not Followed.
LinkWalk FollowTrustedLinks(QByteArray& directory, QByteArray& name);

// The first of the data files (in the order given) whose name is a link that
// would not be followed (Planted); nothing when there is none.
std::optional<QString> PlantedDataFile(const DataFiles& files, const QStringList& names);
