// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QStringList>
#include <functional>
#include <map>
#include <utility>

#include "model/Places.h"
#include "story/GameView.h"

// The person the flow handed to a panel or the personal-data screen.
struct ShownPerson {
    QString name;
    QString gender;      // personal-data screen only
    QStringList values;  // the fifteen trait values
    QStringList notes;   // personal-data screen only: slots 0..7
    QStringList face;    // the six part keys
    friend bool operator==(const ShownPerson&, const ShownPerson&) = default;
};

// The game's windows as a recorder: keeps the last thing the flow asked each
// screen to show, and logs every call in order, so the order of paints, waits
// and switches can be checked as well. It only records: what the real view
// makes of a call (colours, the blank stock panel) is checked on the widgets.
class FakeView final : public GameView {
  public:
    std::map<Screen, QString> pictures;
    std::map<Screen, QStringList> lines;  // every dialogue line set, oldest first
    std::map<Status, QString> status;
    Screen visible = Screen::Title;
    Focus focus = Focus::None;
    int titleInterval = 0;             // 0: the flow never set it
    std::map<Screen, LineLook> looks;  // unset: as it was made (Present)
    QString storyHint;
    bool skipTimer = false;
    QString titleRanking;
    bool quitCalled = false;
    ShownPerson stockPanel, frontPanel, personal;
    bool stockCleared = false;            // the last call for the stock panel cleared it
    QList<AveragingResult> averagedRows;  // every averaged row shown, oldest first
    // Every text handed to a screen reader, in order: spoken lines and what was said.
    QStringList spoken;
    QStringList log;
    // Run inside paintNow() and wait(), where the real view lets queued input through.
    std::function<void()> onPaint;
    std::function<void(int seconds)> onWait;

    QString picture(Screen screen) const { return value(pictures, screen); }
    QString line(Screen screen) const {
        const auto it = lines.find(screen);
        return it == lines.end() || it->second.isEmpty() ? QString() : it->second.last();
    }
    QString statusText(Status which) const { return value(status, which); }

    // Kept by the screen each picture element and line stands on.
    void showPicture(Picture which, const QString& key) override {
        const Screen screen = which == Picture::TitleFrame ? Screen::Title
                              : which == Picture::Story    ? Screen::Story
                                                           : Screen::Main;
        pictures[screen] = key;
        log << QStringLiteral("picture %1 %2").arg(name(screen), key);
    }
    void setDialogueLine(Line which, const QString& text, Speech speech) override {
        const Screen screen = which == Line::Main ? Screen::Main : Screen::Story;
        lines[screen] << text;
        log << QStringLiteral("line %1 %2").arg(name(screen), text);
        if (speech == Speech::Spoken && !text.isEmpty()) spoken << text;
    }
    void say(const QString& text) override {
        log << QStringLiteral("say %1").arg(text);
        if (!text.isEmpty()) spoken << text;
    }
    void setStatus(Status which, const QString& text) override {
        status[which] = text;
        static const char* const names[] = {"Place",     "Stock", "PersonsLeft",
                                            "ItemsLeft", "Turns", "Clock"};
        log << QStringLiteral("status %1 %2").arg(QLatin1String(names[int(which)]), text);
    }
    void setLineLook(Line which, LineLook look) override {
        const Screen screen = which == Line::Main ? Screen::Main : Screen::Story;
        looks[screen] = look;
        log << QStringLiteral("look %1 %2")
                   .arg(name(screen), look == LineLook::History ? u"History"_qs : u"Present"_qs);
    }
    LineLook look(Screen screen) const {
        const auto it = looks.find(screen);
        return it == looks.end() ? LineLook::Present : it->second;
    }
    void setStoryHint(const QString& text) override {
        storyHint = text;
        log << QStringLiteral("hint %1").arg(text);
    }
    void runSkipTimer(bool running) override {
        skipTimer = running;
        log << QStringLiteral("skip timer %1").arg(running ? u"on"_qs : u"off"_qs);
    }
    void setTitleRanking(const QString& text) override {
        titleRanking = text;
        log << QStringLiteral("ranking %1").arg(text);
    }
    // Work for idle turns waits until the test runs it, so that a flow test pays
    // for the par's search only where it looks at the par.
    QList<std::function<bool()>> idleWork;
    void inIdleTurns(std::function<bool()> step) override { idleWork << std::move(step); }
    // Runs the idle work queued so far to its end, in order, one turn a call.
    void runIdleTurns() {
        const QList<std::function<bool()>> work = std::exchange(idleWork, {});
        for (const auto& step : work)
            while (!step()) {
            }
    }
    void setTitleTimerInterval(int milliseconds) override {
        titleInterval = milliseconds;
        log << QStringLiteral("interval %1").arg(milliseconds);
    }
    void switchScreen(Screen from, Screen to, Focus newFocus) override {
        visible = to;
        focus = newFocus;
        log << QStringLiteral("switch %1>%2").arg(name(from), name(to));
    }
    void setFocus(Focus newFocus) override {
        focus = newFocus;
        log << QStringLiteral("focus %1").arg(int(newFocus));
    }
    void paintNow() override {
        log << QStringLiteral("paint");
        if (onPaint) onPaint();
    }
    void wait(int seconds) override {
        log << QStringLiteral("wait %1").arg(seconds);
        if (onWait) onWait(seconds);
    }
    void quit() override {
        quitCalled = true;
        log << QStringLiteral("quit");
    }

    void showPanel(Panel panel, const Person& person) override {
        ShownPerson shown = filled(person);
        shown.face = faceOf(person);
        (panel == Panel::Stock ? stockPanel : frontPanel) = shown;
        if (panel == Panel::Stock) stockCleared = false;
        log << QStringLiteral("panel %1").arg(panel == Panel::Stock ? u"Stock"_qs : u"Front"_qs);
    }
    void clearStockPanel() override {
        stockPanel = ShownPerson{};
        stockCleared = true;
        log << QStringLiteral("panel Stock cleared");
    }
    void showAveragedRow(const AveragingResult& r) override {
        averagedRows << r;
        log << QStringLiteral("row %1").arg(r.trait);
    }
    void showPersonalData(const Person& person) override {
        personal = filled(person);
        personal.gender = GenderText(person.gender);
        for (PlaceId place : person.metAt)
            personal.notes << (place ? PlaceNames()[*place] : QStringLiteral("--"));
        personal.face = faceOf(person);
        log << QStringLiteral("personal %1").arg(person.name);
    }

    static QString name(Screen screen) {
        static const char* const names[] = {"Title", "Story", "Main", "Averaging", "Personal"};
        return QString::fromLatin1(names[int(screen)]);
    }

  private:
    template <typename Map, typename Key>
    static QString value(const Map& map, Key key) {
        const auto it = map.find(key);
        return it == map.end() ? QString() : it->second;
    }
    static ShownPerson filled(const Person& person) {
        ShownPerson shown;
        shown.name = person.name;
        for (int value : person.traits) shown.values << QString::number(value);
        return shown;
    }
    static QStringList faceOf(const Person& person) {
        return QStringList(person.face.begin(), person.face.end());
    }
};
