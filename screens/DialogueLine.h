// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QLabel>
#include <QSize>
#include <QString>
#include <QStringList>

// The dialogue lines of the story and main screens. A text wraps at the box's
// width (CR LF forces a break); only lines that lie wholly inside the box are
// drawn, so a text that is too long loses whole lines at the end, never half a line.

// The lines a text wraps into at the given width, in order, empty lines included.
QStringList DialogueLines(const QString& text, const QFont& font, int width);
// How many lines a box of the given height shows whole.
int WholeDialogueLines(const QFont& font, int height);
// Whether every line of the text is shown whole in a box of that size.
bool FitsDialogueBox(const QString& text, const QFont& font, QSize box);

// A label that draws its text by the rules above: white, top-left aligned.
class DialogueLabel final : public QLabel {
  public:
    explicit DialogueLabel(QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
};
