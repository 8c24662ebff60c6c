// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <optional>
#include <vector>

// What the screens give a screen reader beyond Qt's own buttons and labels.

// Speaks what the game writes for the player when it appears (an answer in the
// dialogue line, a story step, an averaged value). Qt 6.4 hands a changed name or
// description to AT-SPI with the object in place of the text, which Orca cannot
// speak; a focus event it speaks. So two silent one-pixel speakers in the window
// take the screen reader's focus in turn, named by the text (in turn, so that the
// same answer twice is spoken twice), while the keyboard stays where it was: the
// next key acts on the focused control, and Tab goes on from there.
class Announcer {
  public:
    explicit Announcer(QWidget& window);

    // Spoken once the event loop runs, after the focus changes the same action
    // makes; texts said in one action are spoken together. Where the action moved
    // the keyboard (a new page), the speech starts with the page and the control
    // that has it, which the screen reader would otherwise have said.
    void say(const QString& text);
    // What was last handed to the screen reader (kept without one too).
    const QString& lastText() const { return last_; }

  private:
    void speak();
    // The page and control the keyboard moved to since the first text, if it did.
    QString whereFocusMoved() const;

    std::array<QWidget*, 2> speakers_{};
    int next_ = 0;
    QString pending_;
    QPointer<QWidget> focusBefore_;
    QString last_;
};

// Once per program: the accessible interfaces of the game's own elements (pages
// as named panels that list their elements in reading order, the speakers) and
// the focus ring.
void InstallAccessibility();

// The reading order of a screen's elements, for screen readers (its tab order stays).
void SetReadingOrder(QWidget& client, std::vector<QWidget*> order);

// The text a value box says: 「ストック、知識度、23」, a balanced value in words
// (「…、50、修正済み」), no person as 「なし」; without a side (the personal data),
// 「知識度、23」; without a trait (a trait button's values), 「ストック 23」.
QString ValueSpeech(const QString& side, const QString& trait, std::optional<int> value);

// Whether the player has used the keyboard in this run: from then on the
// focused control shows a ring.
bool FocusRingsShown();
void ShowFocusRings();
// Draws the focus ring inside rect of a widget the game paints itself.
class QPainter;
class QRect;
void PaintFocusRing(QPainter& painter, const QRect& rect, bool onDark);
