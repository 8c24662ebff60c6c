// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <optional>
#include <vector>

// What the screens give a screen reader beyond Qt's own buttons and labels.

// Speaks what the game says to the player when it says it (an answer in the
// dialogue line, a story step, an averaged value, a move). Qt 6.4 hands a
// changed name or description to AT-SPI with the object in place of the text,
// which Orca cannot speak, and it has no announcement event; what Orca 43 does
// speak without moving its focus is a notification coming into view. So two
// one-pixel notifications in the window, named by the text, are shown in turn
// (in turn, so that the same answer twice is spoken twice): the keyboard and the
// screen reader's focus stay on the control the player is on, and "where am I"
// and flat review go on from there.
class Announcer {
  public:
    explicit Announcer(QWidget& window);

    // Spoken once the event loop runs, after the focus changes the same action
    // makes; texts said in one action are spoken together, in order. Where the
    // action moved the keyboard (a new page), the speech starts with the page and
    // the control that has it, which the notification would otherwise cut short.
    void say(const QString& text);
    // The last text handed in, and every utterance made so far (the texts of one
    // action joined), newest last: kept without a screen reader too.
    const QString& lastText() const { return last_; }
    const QStringList& utterances() const { return utterances_; }

  private:
    void speak();
    // The page and control the keyboard moved to since the first text, if it did.
    QString whereFocusMoved() const;

    std::array<QWidget*, 2> speakers_{};
    int next_ = 0;
    QStringList pending_;
    QPointer<QWidget> focusBefore_;
    QString last_;
    QStringList utterances_;
};

// Once per program: the accessible interfaces of the game's own elements (pages
// as named panels that list their elements in reading order, the speakers) and
// the focus ring.
void InstallAccessibility();

// The reading order of a screen's elements, for screen readers (its tab order
// stays); elements it does not list follow it, but for those in unread: a
// caption read within its value's name (「場所　公園」) is not read again alone.
void SetReadingOrder(QWidget& client, std::vector<QWidget*> order,
                     std::vector<QWidget*> unread = {});

// A status value's name for a screen reader: its caption (without the colon the
// screen shows) and the value, as the eye takes them together: 「場所　公園」.
QString CaptionedValue(const QString& caption, const QString& value);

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
