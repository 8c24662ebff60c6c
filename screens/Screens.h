// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// moc cannot read Japanese names: files with Q_OBJECT may include this header.
#ifndef Q_MOC_RUN

#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

#include "screens/Accessibility.h"
#include "screens/Forms.h"
#include "screens/GameWindow.h"
#include "screens/HelpPage.h"
#include "screens/IdleWork.h"
#include "screens/ScreenDialogs.h"

class QCoreApplication;

// The game's window and its five screens, the window's pages. Each screen is
// built the first time it is asked for (the title at start-up, the others when
// the game first needs them), then kept until the program ends; leaving a
// screen only hides it. Owns the services the screens share: the modal boxes.
class Screens {
  public:
    Screens();
    ~Screens();
    Screens(const Screens&) = delete;
    Screens& operator=(const Screens&) = delete;

    // Each getter builds its screen on first use and runs the screen's wiring.
    Formタイトル画面& title() const { return title_.get(); }
    Formイベント画面& story() const { return story_.get(); }
    Formメイン画面& main() const { return main_.get(); }
    Form平均化画面& averaging() const { return averaging_.get(); }
    Form情報画面& personal() const { return personal_.get(); }

    // What to connect on a screen, run once right after it is built (at once
    // for a screen that is built already).
    void wireTitle(std::function<void(Formタイトル画面&)> wiring) {
        title_.wire(std::move(wiring));
    }
    void wireStory(std::function<void(Formイベント画面&)> wiring) {
        story_.wire(std::move(wiring));
    }
    void wireMain(std::function<void(Formメイン画面&)> wiring) { main_.wire(std::move(wiring)); }
    void wireAveraging(std::function<void(Form平均化画面&)> wiring) {
        averaging_.wire(std::move(wiring));
    }
    void wirePersonal(std::function<void(Form情報画面&)> wiring) {
        personal_.wire(std::move(wiring));
    }

    // The one top-level window; the screens are its pages.
    GameWindow& window() { return *window_; }

    // The message box, question box and prompt, over the visible screen.
    Dialogs& dialogs() { return dialogs_; }

    // Hands what the game writes for the player to a screen reader.
    Announcer& announcer() { return announcer_; }

    // The screens built so far, title first; builds none.
    std::vector<QWidget*> all() const;
    // The screen that is showing, or null; builds none.
    QWidget* visibleScreen() const;

    // The first screen of a run: the title, in the window centred on the desktop.
    void ShowTitle();

    // Once the window's first frame is painted, builds and paints off the screen,
    // in idle turns, the screens the player can meet next and their pictures, so
    // that none costs a dropped frame when it first opens: from the title, the
    // story (with the dictionary that wraps its lines), and the main screen only
    // when a saved game can be continued. A screen asked for earlier is built
    // then, as without this.
    void BuildAheadAfterFirstFrame(bool savedGameToContinue);
    // Once the title is left, the same for what play needs: the main screen and
    // the park's pictures, the averaging and personal-data screens, the face parts.
    // Called by SwitchScreen; only the first call adds anything.
    void BuildPlayAhead();
    // The first part of that alone: the main screen, built and painted (a game
    // continued may be anywhere in the town: no place's pictures). Only adds the
    // steps; its callers start them.
    void BuildMainAhead();
    // Whether all that was asked for so far is done.
    bool builtAhead() const { return ahead_.done(); }
    // Runs work in an idle turn once the window's next frame is painted; at once
    // while the window is hidden (no frame is coming).
    void afterFrame(std::function<void()> work);

    // How to play, built on first use; not one of the five screens.
    Form遊び方画面& help() const { return help_.get(); }
    // Shows how to play, from its first page, in place of the page that shows;
    // its 戻る brings that page back with the keyboard where it was.
    void ShowHelp();
    void CloseHelp();

    // Shows `to` in `from`'s place in the window and hides `from`; then focus,
    // when given, takes the keyboard, else the screen itself does (the story
    // screen reads its keys there).
    void SwitchScreen(QWidget& from, QWidget& to, QWidget* focus = nullptr);

  private:
    // One screen, built on first use as a hidden page of the window.
    template <typename Form>
    class Lazy {
      public:
        explicit Lazy(GameWindow& window) : window_(window) {}
        Form& get() const {
            if (!form_) {
                form_ = std::make_unique<Form>(&window_);
                form_->hide();
                if (wiring_) wiring_(*form_);
            }
            return *form_;
        }
        Form* built() const { return form_.get(); }
        void wire(std::function<void(Form&)> wiring) {
            wiring_ = std::move(wiring);
            if (form_ && wiring_) wiring_(*form_);
        }

      private:
        GameWindow& window_;
        mutable std::unique_ptr<Form> form_;
        std::function<void(Form&)> wiring_;
    };

    // Declared before the screens, so that they go before the window that holds them.
    std::unique_ptr<GameWindow> window_;
    Lazy<Formタイトル画面> title_;
    Lazy<Formイベント画面> story_;
    Lazy<Formメイン画面> main_;
    Lazy<Form平均化画面> averaging_;
    Lazy<Form情報画面> personal_;
    Lazy<Form遊び方画面> help_;
    // The page how to play was opened over, and its focus.
    QPointer<QWidget> beforeHelp_;
    QPointer<QWidget> focusBeforeHelp_;
    ScreenDialogs dialogs_;
    Announcer announcer_;
    // The work ahead starts this long after the frame that it follows.
    static constexpr int AheadPauseMilliseconds = 100;
    IdleWork ahead_{AheadPauseMilliseconds};
    bool mainAhead_ = false;
    bool playAhead_ = false;
    IdleWork afterFrame_;
};

// Loads Qt's own Japanese translation (standard buttons: はい, いいえ, キャンセル)
// from Qt's translations folder; false when it is not installed.
bool InstallJapaneseTranslation(QCoreApplication& app);

#endif  // Q_MOC_RUN
