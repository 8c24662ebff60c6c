// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

#include "model/Person.h"

// The persons found so far, each once, in the order in which they were first
// found, and the personal-data screen's cursor over them. Every change of the
// list or the cursor goes through here, so play, the screen and the check on
// reading a saved game agree on what the list may hold.
class MetPeople {
  public:
    // Ten places for persons: the first count() hold the persons met; the ones
    // past the count keep what an earlier game left there (a new game clears
    // only the count), and a saved game gives them back as they were.
    using Slots = std::array<int, PersonCount>;

    MetPeople() = default;
    // A list as it was kept; isValid() says whether play could have made it.
    MetPeople(const Slots& slots, int count, int cursor)
        : slots_(slots), count_(count), cursor_(cursor) {}

    int count() const { return count_; }
    int cursor() const { return cursor_; }
    const Slots& slots() const { return slots_; }
    // The i-th person met, i below count().
    int at(int i) const { return slots_[std::size_t(i)]; }
    bool contains(int person) const;

    // The person the cursor is on; nobody while it is on no one met.
    PersonId current() const;

    // A person found: appended when not met before. Whether it was appended.
    bool meet(int person);
    // A new game: nobody met; the cursor rests on 1 until the screen opens.
    void forget();
    // The personal-data screen opens on the first person met.
    void browseFromFirst() { cursor_ = 0; }
    // One person on or back, round from the last to the first and back again;
    // the cursor stays where it is while nobody has been met.
    void next();
    void previous();

    // Whether play can have made the list: a count of 0 to PersonCount, a cursor
    // on one of the ten places, every place a person's index, and the persons met
    // each there once.
    bool isValid() const;

    friend bool operator==(const MetPeople&, const MetPeople&) = default;

  private:
    Slots slots_{};
    int count_ = 0;
    int cursor_ = 0;
};
