// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <vector>

// What a search has proven about the states it met: for each state's key, the
// fewest averagings it still needs at least. An open-addressed table, since
// a search looks a state up once per averaging it tries.
class StateBounds {
  public:
    StateBounds() { rehash(1 << 12); }

    // The bound stored for key, or -1 when the state was never met.
    int find(std::uint64_t key) const {
        for (std::size_t at = slot(key);; at = (at + 1) & mask_) {
            if (keys_[at] == key) return bounds_[at];
            if (keys_[at] == Empty) return -1;
        }
    }

    // Stores bound for key unless a larger one is there already.
    void raise(std::uint64_t key, int bound) {
        if (2 * (used_ + 1) > keys_.size()) rehash(2 * keys_.size());
        std::size_t at = slot(key);
        while (keys_[at] != key && keys_[at] != Empty) at = (at + 1) & mask_;
        if (keys_[at] == Empty) {
            keys_[at] = key;
            bounds_[at] = std::int8_t(bound);
            ++used_;
        } else if (bounds_[at] < bound) {
            bounds_[at] = std::int8_t(bound);
        }
    }

    std::size_t size() const { return used_; }

  private:
    // No state has key 0: that would be nine values of 0 and a tenth of 500.
    static constexpr std::uint64_t Empty = 0;

    std::size_t slot(std::uint64_t key) const {
        return std::size_t((key * 0x9E3779B97F4A7C15ull) >> 20) & mask_;
    }

    void rehash(std::size_t size) {
        std::vector<std::uint64_t> keys(size, Empty);
        std::vector<std::int8_t> bounds(size, 0);
        keys.swap(keys_);
        bounds.swap(bounds_);
        mask_ = size - 1;
        used_ = 0;
        for (std::size_t i = 0; i < keys.size(); ++i)
            if (keys[i] != Empty) raise(keys[i], bounds[i]);
    }

    std::vector<std::uint64_t> keys_;
    std::vector<std::int8_t> bounds_;
    std::size_t mask_ = 0;
    std::size_t used_ = 0;
};
