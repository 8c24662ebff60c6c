// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include "storage/WriteOutcome.h"

// A file replaced so that it is always either the old one or the new one,
// whole. stage() writes the bytes to a temporary file beside the file
// ("<name>.tmp-<pid>-<n>", never read by the game), flushes and syncs it;
// commit() renames it over the old file and syncs the directory. A symbolic
// link is followed where the system would follow it (FollowTrustedLinks), once,
// when the StagedFile is made: its target is replaced and the link stays; a
// link planted by another user is not followed, and nothing is written. The new
// file takes the old one's permission bits. A staged file that is not committed
// is removed. Every failure is reported (outcome()), never ignored.
// Not QSaveFile: it ignores sync errors and never syncs the directory, and its
// sync and rename are one call, so two files cannot be staged before either moves.
class StagedFile {
  public:
    StagedFile(const QString& directory, const QString& fileName);
    ~StagedFile();
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    // Also removes this program's temporary files of the same file left by an
    // earlier run that ended before it could (best effort, never a failure).
    bool stage(const QByteArray& bytes);
    bool commit();
    // The new file has taken the old one's place (commit() may still have
    // failed afterwards, syncing the directory).
    bool replaced() const { return replaced_; }
    // The name is a link that another user planted: found by the walk, or in
    // the way of the rename (one put there since, in a sticky folder).
    bool planted() const { return planted_; }
    // How it ended so far: Written once commit() succeeded; otherwise the file,
    // the error of the step that failed and whether a planted link refused it.
    WriteOutcome outcome() const;

  private:
    bool fail(int error);
    bool closeAndFail(int fd);
    void discard();
    void removeLeftovers();

    QString name_;  // as given, for the outcome
    QByteArray directory_;
    QByteArray fileName_;
    QByteArray tempName_;
    int dirFd_ = -1;
    int error_ = 0;
    bool replaced_ = false;
    bool committed_ = false;
    bool planted_ = false;
};

// stage() and commit() in one go: Written, NotWritten (the old file is
// untouched) or Unconfirmed (in place, but the directory sync failed).
WriteOutcome WriteFileDurably(const QString& directory, const QString& fileName,
                              const QByteArray& bytes);
