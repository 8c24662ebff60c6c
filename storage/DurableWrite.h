// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

// A file replaced so that it is always either the old one or the new one,
// whole. stage() writes the bytes to a temporary file beside the file
// ("<name>.tmp-<pid>-<n>", never read by the game), flushes and syncs it;
// commit() renames it over the old file and syncs the directory. A symbolic
// link is followed where the system would follow it (FollowTrustedLinks): its
// target is replaced and the link stays; a link planted by another user is not
// followed, and nothing is written. The new file
// takes the old one's permission bits. A staged file
// that is not committed is removed. Every failure is reported, never ignored.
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
    // stage() refused: the name is a link that another user planted.
    bool planted() const { return planted_; }

  private:
    bool fail();
    void discard();
    void removeLeftovers();

    QByteArray directory_;
    QByteArray fileName_;
    QByteArray tempName_;
    int dirFd_ = -1;
    bool replaced_ = false;
    bool planted_ = false;
};

// How replacing a file ended: whole and on disk; not at all (the old file is
// untouched); or in place but not confirmed on disk (the directory sync failed).
enum class Replacement { Done, NotDone, Unconfirmed };

// stage() and commit() in one go.
Replacement WriteFileDurably(const QString& directory, const QString& fileName,
                             const QByteArray& bytes);
