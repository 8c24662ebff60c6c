// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <random>

// Every random draw of the game: a fresh number uniform in [0, 1).
class RandomSource {
  public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;
};

// Seeded once from the clock by the app; tests seed it with a fixed number.
class SeededRandom final : public RandomSource {
  public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
    double next() override;

  private:
    std::mt19937_64 engine_;
};

// Int(n × r): an integer in 0..n−1 (0 when n is 0). A product n × r can round
// up to n itself for r just below 1, so the result is held below n.
int RandomInt(int n, double r);
