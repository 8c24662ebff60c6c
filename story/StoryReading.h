// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <functional>

#include "model/GameState.h"
#include "storage/PlayerSettings.h"
#include "story/GameView.h"

// The reading of the story on its screen, the opening's or the ending's: moving
// on a step, the skip through steps read in an earlier game, looking back at
// the earlier steps of this reading, the note by the story's box, and which
// steps this player has read (kept in the player's settings).
//
// A reading is open from its first step until it hands over to play (the
// opening's last step) or ends on the end mark; only then does it take input.
class StoryReading {
  public:
    // What follows a reading, which the flow around it carries out.
    struct Ends {
        std::function<void()> play;   // the step after the opening's last
        std::function<void()> title;  // after the end mark
    };

    StoryReading(GameState& state, GameView& view);
    void whenEnded(Ends ends) { ends_ = std::move(ends); }

    // The player's settings; in memory unless the program hands in its own.
    void useSettings(PlayerSettings& settings) { settings_ = &settings; }
    PlayerSettings& settings() { return *settings_; }

    // A reading starts on step `first` (0 for the opening, the ending's first
    // step), which the flow has put on the story screen.
    void Begin(int first);
    // The story screen gives way to play or the title: input is no longer taken.
    void Close();
    // Whether the story screen takes input now.
    bool open() const;

    // A click, or Enter. While an earlier step shows, it comes back to where the
    // story stands; while the story skips, it stops the skip; otherwise it moves on.
    void Advance();
    // Ctrl held or let go, Tab, and each firing of the view's skip timer.
    void HoldSkip(bool held);
    void ToggleSkip();
    void SkipStep();
    bool skipping() const { return skipping_; }
    void StopSkip();
    // Page Up and Page Down, on the story screen.
    void Back();
    void Forward();
    // The note by the story's box, as things stand now.
    void ShowHint();

    // Stores which steps the player has read, if any are new. A write that
    // fails is let go: it costs only the skip of those steps another time.
    void Save();

  private:
    void Step();
    void Script();
    bool readBefore(int step) const;
    bool maySkipOn() const;
    void StartSkip();
    void ShowPage(int step);
    void LeaveHistory();
    QString Picture(int step) const;
    void ShowStep(GameView::Speech speech);

    GameState& state_;
    GameView& view_;
    Ends ends_;
    PlayerSettings ownSettings_;
    PlayerSettings* settings_ = &ownSettings_;
    bool open_ = false;
    // The reading's first step and how many steps the player has looked back.
    int start_ = 0;
    int back_ = 0;
    bool skipping_ = false;
    // A step the skip passed over without a word: where it stops is said.
    bool skippedSilently_ = false;
    QString hint_;
    // The note on skipping and the history is said once a run, as it first shows.
    bool hintSaid_ = false;
    bool unsaved_ = false;
};
