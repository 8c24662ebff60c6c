// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// moc cannot read Japanese names: files with Q_OBJECT may include this header.
#ifndef Q_MOC_RUN

#include <array>
#include <optional>

#include "story/GameView.h"

class Clock;
class QLabel;
class QWidget;
class Screens;

// The view of the game's flow, made of the five windows: maps what the flow
// decided onto labels, pictures, faces and switches between screens.
class ScreenView final : public GameView {
  public:
    ScreenView(Screens& screens, Clock& clock);

    void showPicture(Picture which, const QString& key) override;
    void setDialogueLine(Line which, const QString& text, Speech speech) override;
    void say(const QString& text) override;
    void setStatus(Status which, const QString& text) override;
    void setLineLook(Line which, LineLook look) override;
    void setStoryHint(const QString& text) override;
    void runSkipTimer(bool running) override;
    void setTitleRanking(const QString& text) override;
    void setTitleTimerInterval(int milliseconds) override;
    void switchScreen(Screen from, Screen to, Focus focus) override;
    void setFocus(Focus focus) override;
    void paintNow() override;
    void afterFrame(std::function<void()> work) override;
    void inIdleTurns(std::function<bool()> step) override;
    void wait(int seconds) override;
    void quit() override;
    void showPanel(Panel panel, const Person& person) override;
    void clearStockPanel() override;
    void showAveragedRow(const AveragingResult& result) override;
    void showPersonalData(const Person& person) override;

  private:
    QWidget& window(Screen screen) const;
    QWidget* focusWidget(Focus focus) const;
    // Describes each trait button with the values of its row.
    void describeRows();

    Screens& screens_;
    Clock& clock_;
    // The values each averaging panel shows; nothing where it shows none.
    std::array<std::optional<int>, TraitCount> stockValues_{};
    std::array<std::optional<int>, TraitCount> frontValues_{};
};

#endif  // Q_MOC_RUN
