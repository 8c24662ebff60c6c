// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <functional>

#include "story/Dialogs.h"

class QWidget;

// The game's modal boxes as Qt dialogs: titled "ポロメキア", no icon, over the
// screen that is showing. Their buttons say はい, いいえ, OK and キャンセル
// whatever Qt translation is installed.
class ScreenDialogs final : public Dialogs {
  public:
    // parent gives the window the boxes stand over (may give null).
    explicit ScreenDialogs(std::function<QWidget*()> parent = {});

    void message(const QString& text) override;
    // Yes / No with No the default: Enter, Escape and the close box answer No.
    bool question(const QString& text) override;
    // The text above an empty one-line entry that takes the input method;
    // OK gives the entry as typed, Cancel or the close box the empty text.
    QString prompt(const QString& text) override;

  private:
    QWidget* parent() const;
    std::function<QWidget*()> parent_;
};
