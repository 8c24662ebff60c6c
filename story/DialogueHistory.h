// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

#include "story/GameView.h"

// The view as the flow talks to it, keeping the main screen's last lines on the
// way: every line said there (searches, moves, sayings, the ranking) passes
// through setDialogueLine, whoever says it. The player can look back on them
// one by one; the next line said, or leaving the main screen, brings back what
// stands now. Everything else goes straight to the view.
class DialogueHistory final : public GameView {
  public:
    // How many lines are kept, newest last.
    static constexpr int Kept = 30;

    explicit DialogueHistory(GameView& view) : view_(view) {}

    // One line further back; false when none is older.
    bool back();
    // One line nearer the present, then the present itself; false at the present.
    bool forward();
    // Shows what stands now, when an older line shows.
    void toPresent();
    bool browsing() const { return shown_ >= 0; }
    // A new game: nothing said yet.
    void clear();

    void showPicture(Picture which, const QString& key) override { view_.showPicture(which, key); }
    void setDialogueLine(Line which, const QString& text, Speech speech) override;
    void say(const QString& text) override { view_.say(text); }
    void setStatus(Status which, const QString& text) override { view_.setStatus(which, text); }
    void setLineLook(Line which, LineLook look) override { view_.setLineLook(which, look); }
    void setStoryHint(const QString& text) override { view_.setStoryHint(text); }
    void runSkipTimer(bool running) override { view_.runSkipTimer(running); }
    void setTitleRanking(const QString& text) override { view_.setTitleRanking(text); }
    void setTitleTimerInterval(int milliseconds) override {
        view_.setTitleTimerInterval(milliseconds);
    }
    void switchScreen(Screen from, Screen to, Focus focus) override;
    void setFocus(Focus focus) override { view_.setFocus(focus); }
    void paintNow() override { view_.paintNow(); }
    void afterFrame(std::function<void()> work) override { view_.afterFrame(std::move(work)); }
    void inIdleTurns(std::function<bool()> step) override { view_.inIdleTurns(std::move(step)); }
    void wait(int seconds) override { view_.wait(seconds); }
    void quit() override { view_.quit(); }
    void showPanel(Panel panel, const Person& person) override { view_.showPanel(panel, person); }
    void clearStockPanel() override { view_.clearStockPanel(); }
    void showAveragedRow(const AveragingResult& result) override { view_.showAveragedRow(result); }
    void showPersonalData(const Person& person) override { view_.showPersonalData(person); }

  private:
    // The newest kept line older than what stands now, or -1.
    int newestOlder() const;

    GameView& view_;
    QStringList lines_;         // oldest first
    QString present_;           // what the line says now
    bool presentKept_ = false;  // the present line is the last one kept
    int shown_ = -1;            // the kept line on show, or -1 for the present
};
