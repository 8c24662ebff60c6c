// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "story/DialogueHistory.h"

void DialogueHistory::setDialogueLine(Line which, const QString& text, Speech speech) {
    if (which == Line::Main) {
        // A new line ends any browsing first, so it is drawn in the present look, not as history.
        if (browsing()) {
            shown_ = -1;
            view_.setLineLook(Line::Main, LineLook::Present);
        }
        present_ = text;
        // An empty line is not kept; presentKept_ then tells newestOlder that the last kept line
        // is older than the present. With three kept lines, newestOlder is 1 when the present was
        // kept, 2 when not.
        presentKept_ = !text.isEmpty();
        if (presentKept_) {
            lines_ << text;
            // At most Kept lines stay, the oldest dropped; shown_ cannot go stale, as browsing
            // ended above.
            if (lines_.size() > Kept) lines_.removeFirst();
        }
    }
    view_.setDialogueLine(which, text, speech);
}

void DialogueHistory::switchScreen(Screen from, Screen to, Focus focus) {
    if (from == Screen::Main) toPresent();
    view_.switchScreen(from, to, focus);
}

int DialogueHistory::newestOlder() const {
    return int(lines_.size()) - 1 - (presentKept_ ? 1 : 0);
}

bool DialogueHistory::back() {
    const int next = browsing() ? shown_ - 1 : newestOlder();
    if (next < 0) return false;
    if (!browsing()) view_.setLineLook(Line::Main, LineLook::History);
    shown_ = next;
    view_.setDialogueLine(Line::Main, lines_[shown_], Speech::Spoken);
    return true;
}

bool DialogueHistory::forward() {
    if (!browsing()) return false;
    // Past the newest older line comes the present itself.
    if (shown_ >= newestOlder()) {
        toPresent();
        return true;
    }
    ++shown_;
    view_.setDialogueLine(Line::Main, lines_[shown_], Speech::Spoken);
    return true;
}

void DialogueHistory::toPresent() {
    if (!browsing()) return;
    shown_ = -1;
    view_.setLineLook(Line::Main, LineLook::Present);
    view_.setDialogueLine(Line::Main, present_, Speech::Spoken);
}

void DialogueHistory::clear() {
    // Back to the present first, so shown_ never points into the emptied list.
    toPresent();
    lines_.clear();
    present_.clear();
    presentKept_ = false;
}
