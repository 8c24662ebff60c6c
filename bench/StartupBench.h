// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bench/SeenStartup.h"

// A display for the start-up runs: a private Xvfb server when one is installed,
// else Qt's offscreen platform. Stopped when destroyed.
class BenchDisplay {
  public:
    BenchDisplay();
    ~BenchDisplay();
    BenchDisplay(const BenchDisplay&) = delete;
    BenchDisplay& operator=(const BenchDisplay&) = delete;

    // "Xvfb :N" or "offscreen".
    std::string description() const;
    // The variables a child needs to show its window on this display.
    std::vector<std::string> environment() const;
    // The X display's name (":N"); empty on the offscreen platform.
    std::string xDisplay() const;

  private:
    int serverPid_ = -1;
    int display_ = -1;
};

// One start of a program up to its first painted frame.
struct StartupRun {
    double milliseconds = 0;     // from just before the process was started
    double cpuMilliseconds = 0;  // user and system time of the process
    double peakMebibytes = 0;    // peak resident memory of the process
};

// Starts program in folder with the first-frame probe switched on and the
// display's variables, waits for it to print the time of its first frame and
// end. Nothing when it fails or takes longer than 30 s.
std::optional<StartupRun> RunToFirstFrame(const std::string& program, const std::string& folder,
                                          const BenchDisplay& display,
                                          const std::vector<std::string>& arguments = {});

// The same start as a player sees it, measured from outside (SeenStartup.h):
// without the probe, the program's pixels read back from the X server, its
// memory 1.5 s after its first frame. Nothing on the offscreen platform.
std::optional<SeenStartup> RunSeen(const std::string& program, const std::string& folder,
                                   const BenchDisplay& display);
