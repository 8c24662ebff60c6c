// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

// Kept apart from the other elements: moc reads this header and everything it
// includes, and accepts only ASCII names.

// A click area: shows nothing and reports a click (press and release inside).
// One that takes the focus (the main screen's emblem) is clicked by Enter or
// Space as well; its focus ring is a FocusHalo round it.
class ClickArea final : public QWidget {
    Q_OBJECT
  public:
    explicit ClickArea(QWidget* parent);

  Q_SIGNALS:
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    bool pressed_ = false;
};
