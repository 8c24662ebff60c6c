// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <stdexcept>

#include "model/RandomSource.h"

// Hands out the scripted numbers in order, then falls back to a seeded source
// (or throws when no fallback is wanted, so a test sees an unexpected draw).
class ScriptedRandom final : public RandomSource {
  public:
    explicit ScriptedRandom(QList<double> script, bool fallback = true, std::uint64_t seed = 1)
        : script_(std::move(script)), fallback_(fallback), seeded_(seed) {}

    double next() override {
        ++draws;
        if (position_ < script_.size()) return script_[position_++];
        if (!fallback_) throw std::runtime_error("unexpected random draw");
        return seeded_.next();
    }

    int draws = 0;

  private:
    QList<double> script_;
    qsizetype position_ = 0;
    bool fallback_;
    SeededRandom seeded_;
};
