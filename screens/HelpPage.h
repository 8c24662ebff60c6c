// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// moc cannot read Japanese names: files with Q_OBJECT may include this header.
#ifndef Q_MOC_RUN

#include <functional>

#include "screens/Forms.h"

class QLabel;
class QPushButton;

// How to play, a page of the game's window like the five screens: the pages of
// the writers' table, one at a time, in a black box like the story's, with
// 前へ and 次へ (round the pages, as the personal data go) and 戻る, which
// (or Escape) goes back to the screen the page was opened over.
class Form遊び方画面 final : public ScreenPage {
  public:
    explicit Form遊び方画面(QWidget* window = nullptr);

    QLabel* Label見出し;  // "遊び方　4/13　メイン画面"
    QLabel* Label本文;    // the page's text, wrapped as the dialogue lines are
    ShapeRect* Shape1;
    QPushButton* Command前へ;
    QPushButton* Command次へ;
    QPushButton* Command戻る;

    // Shows page index 0.. of the help text (taken round the ends).
    void showHelpPage(int index);
    int helpPage() const { return page_; }

    // Run by 戻る and Escape.
    std::function<void()> onBack;
    // Told the heading and the text of each page as it shows, for a screen reader.
    std::function<void(const QString&)> onPageShown;

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    int page_ = 0;
};

#endif  // Q_MOC_RUN
