// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>

// The start-up benchmark's probe. When the variable below is set, the program
// prints the monotonic clock in nanoseconds (and the window's size in device
// pixels) as soon as the given window's first frame has been painted and handed
// to the window system, and then ends at once; the benchmark compares that with
// the moment it started the process. Unset, it costs one environment lookup.
// Header-only, so the benchmark's bare window uses the very same probe without
// linking the game.
inline constexpr char ExitAtFirstFrameVariable[] = "POLOMEKIA_EXIT_AT_FIRST_FRAME";

class ExitAtFirstFrame final : public QObject {
  public:
    explicit ExitAtFirstFrame(QWidget& window) : QObject(&window), window_(window) {
        QCoreApplication::instance()->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || !watched->isWidgetType()) return false;
        if (static_cast<QWidget*>(watched)->window() != &window_) return false;
        QCoreApplication::instance()->removeEventFilter(this);
        // Runs once the whole window is painted and flushed: the paint events of
        // one frame are delivered together, before any posted event.
        QTimer::singleShot(0, [this] {
            timespec now{};
            clock_gettime(CLOCK_MONOTONIC, &now);
            std::printf("first-frame-ns %lld\n",
                        static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
            // The window's size in device pixels and its pixel ratio, as painted.
            const qreal ratio = window_.devicePixelRatioF();
            const QSize pixels = window_.size() * ratio;
            std::printf("first-frame-window %dx%d@%g\n", pixels.width(), pixels.height(), ratio);
            std::fflush(stdout);
            // At once: the time spent tearing the windows down is no part of starting.
            std::_Exit(0);
        });
        return false;
    }

  private:
    QWidget& window_;
};

// Watches window for its first frame when the benchmark asks for it.
inline void ExitAtFirstFrameWhenAsked(QWidget& window) {
    if (qEnvironmentVariableIsSet(ExitAtFirstFrameVariable)) new ExitAtFirstFrame(window);
}
