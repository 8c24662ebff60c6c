// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The modal boxes of the game, all titled "ポロメキア". The screens provide the
// real ones; tests answer them from a script.
class Dialogs {
  public:
    virtual ~Dialogs() = default;
    // A message with one OK button.
    virtual void message(const QString& text) = 0;
    // Yes or No, No being the default; true only for Yes.
    virtual bool question(const QString& text) = 0;
    // A one-line entry with OK and Cancel; Cancel or closing gives the empty text.
    virtual QString prompt(const QString& text) = 0;
};
