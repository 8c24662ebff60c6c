// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Makes folder and every missing folder above it, each new one readable by the
// player alone (mode 0700, as the XDG base folders are made). True when folder
// is a directory afterwards (followed through links).
bool MakeFolders(const QString& folder);

// Where the game keeps lnk.dat and bnt.dat unless told otherwise:
// $XDG_DATA_HOME/polomekia, or ~/.local/share/polomekia when XDG_DATA_HOME is
// unset, empty or not an absolute path (as the XDG base directories have it).
// Empty when HOME is not set either.
QString DefaultDataFolder();

// How making ready the data folder ended. Ready: it is a directory the game may
// use. NoFolder: there is no default folder (no HOME). NotMade: it is not there
// and could not be made (detail: the system's reason), or it is not a
// directory. NotOwned: another user made it. LinkNotOwned: it is a symbolic link
// that another user made.
struct DataFolderCheck {
    enum class Result { Ready, NoFolder, NotMade, NotOwned, LinkNotOwned };
    Result result = Result::Ready;
    QString detail;
    friend bool operator==(const DataFolderCheck&, const DataFolderCheck&) = default;
};

// Makes the data folder where it is not there (mode 0700; the folders above it
// too) and checks the one that is. The default folder (ownFolder) must be the
// player's: a folder there that another user made, or a link that the player
// did not make, may have been put there to read or change the player's saves,
// and is refused. A folder the player named (--data-dir) may be anybody's, a
// folder shared on purpose; a link there is followed only when the player or
// root made it. Either way, inside the folder each data file's link is judged
// again (storage/TrustedLinks.h).
DataFolderCheck PrepareDataFolder(const QString& folder, bool ownFolder);
