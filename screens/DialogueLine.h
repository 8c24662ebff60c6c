// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QLabel>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

// The dialogue lines of the story and main screens, and every other text the game
// wraps. A text wraps at the box's width (CR LF forces a break) between phrases
// (文節), as a printed book breaks Japanese: each line takes as many whole phrases
// as fit. A phrase keeps its word whole with what binds to it (起きてしまう,
// 子どもたち, 言えるかどうか, 「データを記録する」); できる starts a phrase of its own.
// Where filling the lines would leave a scrap of four characters or fewer on the
// last one (closing marks not counted), the same number of lines is made as even
// as the phrases allow. Only a phrase wider than the whole line is broken between
// characters, and no line starts with 。、」 or a small kana. Only lines that lie
// wholly inside the box are drawn, so a text that is too long loses whole lines at
// the end, never half a line.

// The lines a text wraps into at the given width, in order, empty lines included.
QStringList DialogueLines(const QString& text, const QFont& font, int width);
// How many lines a box of the given height shows whole.
int WholeDialogueLines(const QFont& font, int height);
// Whether every line of the text is shown whole in a box of that size.
bool FitsDialogueBox(const QString& text, const QFont& font, QSize box);

// Where a line of one paragraph (no line break inside) may end without splitting a
// phrase: the offset after each phrase, ascending, the paragraph's length last.
QList<qsizetype> PhraseEnds(const QString& paragraph);

// A label that draws its text by the rules above: white, top-left aligned.
class DialogueLabel final : public QLabel {
  public:
    explicit DialogueLabel(QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    struct Wrapped {
        QString text;
        QFont font;
        int width = -1;
        QStringList lines;
    };
    Wrapped wrapped_;
};
