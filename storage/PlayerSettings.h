// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <bitset>

#include "model/GameState.h"
#include "storage/WriteOutcome.h"

// The player's own settings, kept apart from the game's data files: how large
// the window is drawn and which story steps the player has read. One file under
// the XDG config folder, shared by every copy of the game the player runs, on
// whatever data folder. The settings are a comfort, never a condition: a
// missing, unreadable or damaged file gives the defaults.
//
// A write is made as the data files' are (storage/DurableWrite.h: synced,
// renamed into place, links followed only when the player or root made them)
// and is a merge, under a lock on the settings folder: the file is read again,
// the steps read are the union of the file's and these, the scale is this copy's
// only when it was chosen here since, and every line the game does not know is
// kept as it stands. A file that cannot be read then (a FIFO or a device in its
// place, a file too large to be settings, an unreadable one) is never replaced.
class PlayerSettings {
  public:
    // The highest story step a player can read.
    static constexpr int LastStep = FinalStep;
    // The scale the window may take, here and on the command line; 0 means "as
    // the desktop says".
    static constexpr double MinScale = 1.0;
    static constexpr double MaxScale = 4.0;

    // The settings in the given file; an empty path keeps them in memory only.
    explicit PlayerSettings(QString path = QString());

    // $XDG_CONFIG_HOME/polomekia/settings.ini (~/.config when unset).
    static QString DefaultPath();

    // The scale the player chose, or 0 when none was chosen (or the file's is unusable).
    double scale() const { return scale_; }
    // Takes a scale between MinScale and MaxScale, or 0, as chosen here (the
    // next write stores it); anything else is ignored.
    void setScale(double scale);
    // Takes a scale as setScale does and writes the settings at once. Unless
    // it was stored (Written, or Unconfirmed: in place, not confirmed on disk),
    // the scale stays as it was.
    WriteOutcome chooseScale(double scale);

    // Whether story step `step` (1 to LastStep) has been shown to this player.
    bool seen(int step) const;
    void markSeen(int step);
    // Whether any step at all has been read (a returning player).
    bool anySeen() const { return seen_.any(); }

    // Writes the settings, merged with the file as it is now (see above). After
    // Written or Unconfirmed these settings are the merged ones; after
    // NotWritten the file on disk and these settings stay as they were. In
    // memory only: Written.
    WriteOutcome save();

    const QString& path() const { return path_; }

  private:
    // Takes the settings that a file's bytes hold, line by line.
    void take(const QByteArray& bytes);
    // The bytes of the file with these settings, the other lines of old kept.
    QByteArray merged(const QByteArray& old) const;

    QString path_;
    double scale_ = 0;
    bool scaleChosen_ = false;  // here, since the last write
    std::bitset<LastStep + 1> seen_;
};
