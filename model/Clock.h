// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The wall clock as the game sees it: the hour for the town's rules, the minute
// for the time shown on the main screen, the seconds for the short waits. The
// real one reads the local time afresh at every call; tests use a fake that they
// set and that moves on when paused.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual int hour() const = 0;    // 0..23, local time
    virtual int minute() const = 0;  // 0..59, local time
    virtual int second() const = 0;  // 0..59, local time
    // Rest briefly between two readings while waiting, so a wait does not spin a core.
    virtual void pause() = 0;
};

class SystemClock final : public Clock {
  public:
    int hour() const override;
    int minute() const override;
    int second() const override;
    void pause() override;
};
