// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/MetPeople.h"

#include <algorithm>

namespace {

bool IsPersonIndex(int person) {
    return person >= 0 && person < PersonCount;
}

}  // namespace

bool MetPeople::contains(int person) const {
    // Searches only the first count_ slots; values left past them never match.
    const auto met = slots_.begin() + count_;
    return std::find(slots_.begin(), met, person) != met;
}

PersonId MetPeople::current() const {
    // A cursor outside the met entries, or a stored value that is not a person index, gives an
    // empty PersonId.
    if (cursor_ < 0 || cursor_ >= count_) return PersonId();
    const int person = at(cursor_);
    return IsPersonIndex(person) ? PersonId(person) : PersonId();
}

bool MetPeople::meet(int person) {
    // Refuses a person already met and refuses any person once the list is full, keeping the order
    // of meeting.
    if (contains(person) || count_ >= PersonCount) return false;
    slots_[std::size_t(count_)] = person;
    ++count_;
    return true;
}

void MetPeople::forget() {
    count_ = 0;
    // Leaves slots_ as it is, since count_ alone hides the old entries. The cursor becomes 1, not
    // 0.
    cursor_ = 1;
}

void MetPeople::next() {
    if (count_ <= 0) return;
    ++cursor_;
    // Wraps around: with three people met, cursor 2 moves to 0. Likewise, previous moves 0 back to
    // 2.
    if (cursor_ > count_ - 1) cursor_ = 0;
}

void MetPeople::previous() {
    if (count_ <= 0) return;
    --cursor_;
    if (cursor_ < 0) cursor_ = count_ - 1;
}

bool MetPeople::isValid() const {
    if (count_ < 0 || count_ > PersonCount) return false;
    if (cursor_ < 0 || cursor_ >= PersonCount) return false;
    // Every slot, met or not, must hold a person index. The loop then rejects any met person who
    // appears twice.
    if (!std::all_of(slots_.begin(), slots_.end(), IsPersonIndex)) return false;
    for (int i = 1; i < count_; ++i)
        if (std::find(slots_.begin(), slots_.begin() + i, at(i)) != slots_.begin() + i)
            return false;
    return true;
}
