// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <functional>

#include "story/Dialogs.h"

class QWidget;

// The boxes wrap their texts as the dialogue lines do (DialogueLines), at these
// widths. A message or question starts each sentence on a line of its own, so a
// box of a few sentences reads one sentence a line.
inline constexpr int MessageLineWidth = 360;
// About 26 characters a line, as a prompt of this kind has always been laid out.
inline constexpr int PromptLineWidth = 26 * 12;
// The text with each sentence starting a line (a line break after each 。 that
// more follows).
QString SentencePerLine(const QString& text);
QStringList MessageLines(const QString& text, const QFont& font);
QStringList PromptLines(const QString& text, const QFont& font);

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
