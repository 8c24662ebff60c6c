// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <vector>

// Start-up as the player sees it, measured from outside the program: no probe
// inside it, only what the X server shows and what the kernel counts.
struct SeenStartup {
    double mappedMilliseconds = 0;   // from the start to the first top-level window mapped
    double paintedMilliseconds = 0;  // to the first moment that window shows drawn content
    double peakMebibytes = 0;        // the peak resident memory (VmHWM) 1.5 s later
    double residentMebibytes = 0;    // the resident memory (VmRSS) then
};

// Counts the distinct pixel values of a window up to what makes it painted:
// before its first frame a window shows one flat colour, its frame three or more.
class DistinctPixels {
  public:
    static constexpr int DrawnColours = 3;
    void add(unsigned long pixel) {
        for (int k = 0; k < count_; ++k)
            if (seen_[k] == pixel) return;
        if (count_ < DrawnColours) seen_[count_++] = pixel;
    }
    bool drawn() const { return count_ >= DrawnColours; }

  private:
    unsigned long seen_[DrawnColours] = {};
    int count_ = 0;
};

// Starts program in folder with the environment given (DISPLAY included),
// watches the X server of display (":N") for its first top-level window, reads
// that window's pixels back every half millisecond until every pixel read shows
// drawn content, waits 1.5 s, reads the process's memory and ends it. Nothing
// when the display cannot be opened, the program ends first or nothing is
// painted within 20 s.
std::optional<SeenStartup> RunToFirstPixels(const std::string& program, const std::string& folder,
                                            const std::string& display,
                                            const std::vector<std::string>& environment);
