// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDir>
#include <QString>

inline const QString RankingFileName = QStringLiteral("lnk.dat");
inline const QString SavedGameFileName = QStringLiteral("bnt.dat");

// Where the two data files live: the data folder in the game
// (storage/DataFolder.h), a temporary directory in tests; the working directory
// when none is given.
class DataFiles {
  public:
    explicit DataFiles(const QDir& directory = QDir()) : directory_(directory) {}
    QString directory() const { return directory_.path(); }
    QString rankingPath() const { return directory_.filePath(RankingFileName); }
    QString savedGamePath() const { return directory_.filePath(SavedGameFileName); }

  private:
    QDir directory_;
};

// Far beyond either file (a saved game is a few kilobytes); a larger file is
// not one of ours and is not read into memory.
inline constexpr qint64 LargestDataFile = 1 << 20;

// The outcome of reading one whole file. Missing only when there is no such
// file; Unreadable when it is there but could not be read (an open, status or
// read error, or not a regular file); TooLarge above LargestDataFile; Planted
// when its name is a link that another user planted (storage/TrustedLinks.h),
// which is not followed, so not read either.
enum class FileRead { Ok, Missing, Unreadable, TooLarge, Planted };

// Reads a file whole into bytes (empty unless Ok). Never blocks on a FIFO or a
// device: what is not a regular file is not read.
FileRead ReadWholeFile(const QString& path, QByteArray& bytes);
