// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDir>
#include <QTemporaryDir>

#include "storage/DataFiles.h"

// A temporary folder for the data files, emptied before each test function:
// call clear() from the test's init().
class DataFolder {
  public:
    // False when the folder cannot be made.
    bool clear() {
        if (!dir_.isValid()) return false;
        QDir(dir_.path()).removeRecursively();
        return QDir().mkpath(dir_.path());
    }
    QString path() const { return dir_.path(); }
    QString filePath(const QString& name) const { return QDir(dir_.path()).filePath(name); }
    DataFiles files() const { return DataFiles(QDir(dir_.path())); }

  private:
    QTemporaryDir dir_;
};
