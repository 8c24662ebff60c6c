// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <bitset>

#include "model/GameState.h"

// The player's own settings, kept apart from the game's data files: how large
// the window is drawn and which story steps the player has read. One file under
// the XDG config folder. The settings are a comfort, never a condition: a missing,
// unreadable or damaged file gives the defaults, and a write that fails is
// reported to the caller and costs nothing else.
class PlayerSettings {
  public:
    // The highest story step a player can read.
    static constexpr int LastStep = FinalStep;
    // The scale the window may take; 0 means "as the desktop says".
    static constexpr double MinScale = 1.0;
    static constexpr double MaxScale = 4.0;

    // The settings in the given file; an empty path keeps them in memory only.
    explicit PlayerSettings(QString path = QString());

    // $XDG_CONFIG_HOME/polomekia/settings.ini (~/.config when unset).
    static QString DefaultPath();

    // The scale the player chose, or 0 when none was chosen (or the file's is unusable).
    double scale() const { return scale_; }
    // Takes a scale between MinScale and MaxScale, or 0; anything else is ignored.
    void setScale(double scale);

    // Whether story step `step` (1 to LastStep) has been shown to this player.
    bool seen(int step) const;
    void markSeen(int step);
    // Whether any step at all has been read (a returning player).
    bool anySeen() const { return seen_.any(); }

    // Writes the settings whole; false when they could not be stored (the file
    // on disk then stays as it was).
    bool save() const;

    const QString& path() const { return path_; }

  private:
    void load();

    QString path_;
    double scale_ = 0;
    std::bitset<LastStep + 1> seen_;
};
