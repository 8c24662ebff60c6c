// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>
#include <functional>

// The game's one top-level window. The five screens are its pages: one shows
// at a time, in the same window, so the game stays one window on every desktop
// (a Wayland compositor places each new top-level window where it likes).
// Captioned "ポロメキア", it cannot be resized or maximised; its client area is
// the size of the page it shows.
class GameWindow final : public QWidget {
  public:
    GameWindow();
    ~GameWindow() override;

    // Makes page, a child of this window, the one that shows, hides every other
    // page, fits the window to it and gives the keyboard to the page's focus
    // widget (or the page). Painting waits for the event loop, so the
    // window never shows an empty frame between two pages.
    void showPage(QWidget& page);
    // The page that shows (also while the window itself is hidden), or null.
    QWidget* page() const { return page_; }

    // Places the window in the middle of the desktop where the platform lets a
    // program place its windows (not on Wayland, where the compositor decides).
    void centreOnDesktop();

    // Asked when the player closes the window with its close box: false keeps
    // the window open. Unset, the close box always closes (and the program ends).
    void setCloseGuard(std::function<bool()> mayClose) { mayClose_ = std::move(mayClose); }
    // Closes the window without asking the guard: the game has decided to end.
    void closeNow();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* page_ = nullptr;
    std::function<bool()> mayClose_;

    // A click that changes the page must not act on the new page too: the
    // second click of a double-click lands where the first one was, on
    // whatever the new page has there. A press elsewhere, or later, acts.
    bool pageChangedSincePress_ = false;
    bool droppingClick_ = false;
    quint64 lastPressTime_ = 0;
    QPointF lastPressPosition_;  // global
    bool closingNow_ = false;
};

// Whether a press is the rest of a double-click begun by an earlier press: within
// the platform's double-click interval and distance of it.
bool RestOfDoubleClick(quint64 earlierTime, QPointF earlierPosition, quint64 time,
                       QPointF position);

// Where a window's top-left corner goes for the window, frame included as far
// as it is known, to stand in the middle of the desktop.
QPoint CentredFramePosition(const QRect& desktop, QSize client, QMargins frame);
