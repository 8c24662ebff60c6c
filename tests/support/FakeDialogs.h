// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>
#include <functional>

#include "story/Dialogs.h"

// Records every box shown; answers questions and prompts from queues.
class FakeDialogs final : public Dialogs {
  public:
    QStringList messages;
    QStringList questions;
    QStringList prompts;
    QList<bool> answers;        // question answers, in order; No once empty
    QStringList promptAnswers;  // prompt answers, in order; "" (Cancel) once empty
    // Runs while a question is open, before it is answered: what the player does
    // meanwhile outside the game (frees space on the disk, say).
    std::function<void(const QString&)> whileAsked;
    // Runs while a prompt is open, before it is answered (the player closes the game).
    std::function<void(const QString&)> whilePrompted;

    void message(const QString& text) override { messages << text; }
    bool question(const QString& text) override {
        questions << text;
        if (whileAsked) whileAsked(text);
        return answers.isEmpty() ? false : answers.takeFirst();
    }
    QString prompt(const QString& text) override {
        prompts << text;
        // A prompt loop with no answers left would never end: fail loudly instead.
        if (prompts.size() > 1000) qFatal("prompt asked too often");
        if (whilePrompted) whilePrompted(text);
        return promptAnswers.isEmpty() ? QString() : promptAnswers.takeFirst();
    }
};
