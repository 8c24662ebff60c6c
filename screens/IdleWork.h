// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>
#include <deque>
#include <functional>

class QWidget;

// Work done before the player asks for it, or that nobody waits for, in the
// event loop's idle turns: one step per turn, so that a click or key waits for
// one step at most. It begins only once the window's next frame is painted,
// which it must never delay, and after a pause when one is given: the display
// server needs the processor for a moment to put that frame on the screen, and
// a step run at once would take it from it.
// Every step must leave what the player sees, the random draws and the clock's
// reading as they would be without it: it only makes ready what the game builds
// the same way on first use.
class IdleWork final : public QObject {
  public:
    IdleWork() = default;
    // The pause between the frame and the first step.
    explicit IdleWork(int pauseMilliseconds) : pause_(pauseMilliseconds) {}

    void add(std::function<void()> step) { steps_.push_back(std::move(step)); }
    // Runs the steps, one per turn of the event loop, once the next frame of
    // window is painted; steps added meanwhile run too.
    void startAfterNextFrame(QWidget& window);
    // Whether every step has run.
    bool done() const { return steps_.empty(); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void scheduleNext();
    void runNext();

    int pause_ = 0;
    std::deque<std::function<void()>> steps_;
    QPointer<QWidget> window_;
    bool waiting_ = false;
    bool scheduled_ = false;
};
