// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <utility>

// How one write or erase of a data file or of the settings file ended, and why
// when it did not end well. Every operation that writes returns one, so that
// the player's message (story/Messages.h) is chosen in one place.
struct WriteOutcome {
    enum class Result {
        Written,         // whole and on disk
        Unconfirmed,     // in place, but the last sync failed
        NotWritten,      // the file is as it was (see written for a save)
        Refused,         // not tried: "lnk.dat" stands unread
        NothingToErase,  // an erase that found no saved game
    };
    WriteOutcome() = default;
    // Not explicit: a result alone is an outcome with nothing to explain.
    WriteOutcome(Result how, QString fileName = QString(), int errorNumber = 0,
                 bool plantedLink = false)
        : result(how), file(std::move(fileName)), error(errorNumber), planted(plantedLink) {}

    Result result = Result::Refused;
    // The file concerned, by its name in its folder ("lnk.dat"): the one that
    // failed, or whose sync did not; empty when no file was at fault.
    QString file;
    // The system's error number (errno) of the step that failed; 0 when the
    // game itself decided (Refused, NothingToErase, a ranking with no room).
    int error = 0;
    // file is a link that another user planted: it was not followed, and
    // nothing was written through it.
    bool planted = false;
    // A file written all the same when the outcome is not Written: during a
    // save, "bnt.dat", which no saved game then points at. Empty otherwise.
    QString written;

    // Whether the new content is in place (Written or Unconfirmed).
    bool stored() const { return result == Result::Written || result == Result::Unconfirmed; }
    friend bool operator==(const WriteOutcome&, const WriteOutcome&) = default;
};
