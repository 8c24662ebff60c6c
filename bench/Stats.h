// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <vector>

// Order statistics of a set of samples (nearest rank).
struct Summary {
    // Summarizes samples by nearest rank: Summarize sorts its own copy and picks the median, the
    // 99th percentile and the maximum, all zero when there are no samples.
    double median = 0;
    double p99 = 0;
    double max = 0;
};

inline double NearestRank(const std::vector<double>& sorted, double fraction) {
    if (sorted.empty()) return 0;
    // The rank is fraction times size rounded up, then clamped to 1 through size; e.g. 200 samples
    // at 0.99 give rank 198, index 197.
    auto rank = static_cast<std::size_t>(fraction * double(sorted.size()) + 0.999999);
    rank = std::clamp<std::size_t>(rank, 1, sorted.size());
    return sorted[rank - 1];
}

inline Summary Summarize(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    Summary s;
    s.median = NearestRank(samples, 0.5);
    s.p99 = NearestRank(samples, 0.99);
    s.max = samples.empty() ? 0 : samples.back();
    return s;
}
