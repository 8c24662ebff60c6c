// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "model/Averaging.h"
#include "model/GameState.h"

// The title's frames, 1 to 5, each brighter than the last. The title screen shows
// the first from the moment it is made, and again as the game starts up; the
// title's timer then steps through the others.
inline constexpr int TitleFrameCount = 5;
inline QString TitleFrameKey(int frame) {
    return QStringLiteral("タイトル画面") + QString::number(frame);
}
inline QStringList TitleFrameKeys() {
    QStringList keys;
    for (int frame = 1; frame <= TitleFrameCount; ++frame) keys << TitleFrameKey(frame);
    return keys;
}
inline const QString FirstTitleFrame = TitleFrameKey(1);

// The windows as the flow of a game sees them. The screens implement it with
// widgets; tests implement it with a recorder. Every call maps state the flow
// has already decided onto what the player sees, and nothing more.
class GameView {
  public:
    enum class Screen { Title, Story, Main, Averaging, PersonalData };
    // The main screen's status values on the device's display, and the time of
    // day over the place picture.
    enum class Status { Place, Stock, PersonsLeft, ItemsLeft, Turns, Clock };
    // The element that takes the keyboard after a switch.
    enum class Focus { None, Search, AveragingBack, PersonalDataBack, TitleRanking };
    // The two panels of the averaging screen.
    enum class Panel { Stock, Front };
    // The three picture elements: the title's frame, the story's picture and the
    // main screen's place.
    enum class Picture { TitleFrame, Story, Place };
    // The two dialogue lines: the story screen's and the main screen's.
    enum class Line { Story, Main };
    // How a dialogue line is drawn: what stands now, or a line looked back on.
    enum class LineLook { Present, History };
    // Whether a dialogue line is handed to a screen reader as it appears, or only
    // shown: the blocks of the town being made, a step the skip passes over.
    enum class Speech { Spoken, Silent };

    virtual ~GameView() = default;

    // A picture element, by the key of its picture.
    virtual void showPicture(Picture which, const QString& key) = 0;
    // A dialogue line, set directly.
    virtual void setDialogueLine(Line which, const QString& text, Speech speech) = 0;
    // Said to a screen reader alone, after whatever this action shows and says
    // on the screen: what a sighted player sees happen without words (a move, a
    // stocked person, whose personal data shows, where a skip stopped).
    virtual void say(const QString& text) = 0;
    virtual void setStatus(Status which, const QString& text) = 0;
    virtual void setLineLook(Line which, LineLook look) = 0;
    // The small note by the story's box (how to skip, the history); empty: none.
    virtual void setStoryHint(const QString& text) = 0;
    // The timer whose firings skip through the story (StoryReading::SkipStep).
    virtual void runSkipTimer(bool running) = 0;
    // The result and the ranking on the title, after a game; empty: none.
    virtual void setTitleRanking(const QString& text) = 0;
    virtual void setTitleTimerInterval(int milliseconds) = 0;

    // `to` shows in `from`'s place in the game's window, `from` is hidden, then
    // `focus` takes the keyboard.
    virtual void switchScreen(Screen from, Screen to, Focus focus) = 0;
    virtual void setFocus(Focus focus) = 0;

    // Lets the pending window events run, so that what was set is painted.
    virtual void paintNow() = 0;
    // Runs work once what the view shows now has reached the screen, so that
    // work nobody waits for costs no frame; a view that paints nothing runs it at once.
    virtual void afterFrame(std::function<void()> work) { work(); }
    // Runs step in the event loop's idle turns, one call a turn, until it
    // returns true; a view that paints nothing may run it to the end at once.
    virtual void inIdleTurns(std::function<bool()> step) = 0;
    // Blocks for n seconds of the wall clock, handling no window events.
    virtual void wait(int seconds) = 0;
    // Closes the game's window without asking anything more: the program ends.
    virtual void quit() = 0;

    // A panel of the averaging screen: face, name and the fifteen values.
    virtual void showPanel(Panel panel, const Person& person) = 0;
    // The stock panel with nobody stocked: "ストックなし", fifteen "--", no face.
    virtual void clearStockPanel() = 0;
    // The one row an averaging changed, on both panels.
    virtual void showAveragedRow(const AveragingResult& result) = 0;

    // The personal-data screen, filled for one person.
    virtual void showPersonalData(const Person& person) = 0;
};
