// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// moc cannot read Japanese names: files with Q_OBJECT may include this header.
#ifndef Q_MOC_RUN

#include <functional>
#include <memory>
#include <vector>

#include "screens/Forms.h"
#include "screens/ScreenDialogs.h"

class QCoreApplication;

// The five screens of a run. Each is built the first time it is asked for
// (the title at start-up, the others when the game first needs them), then
// kept until the program ends; leaving a screen only hides it. Owns the
// services the screens share: the dialogue line and the modal boxes.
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

    // The message box, question box and prompt, over the visible screen.
    Dialogs& dialogs() { return dialogs_; }

    // The screens built so far, title first; builds none.
    std::vector<QWidget*> all() const;
    // The screen that is showing, or null; builds none.
    QWidget* visibleScreen() const;

    // The first screen of a run: the title, centred on the desktop.
    void ShowTitle();

  private:
    // One screen, built on first use.
    template <typename Form>
    class Lazy {
      public:
        Form& get() const {
            if (!form_) {
                form_ = std::make_unique<Form>();
                form_->setWindowIcon(Pictures::windowIcon());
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
        mutable std::unique_ptr<Form> form_;
        std::function<void(Form&)> wiring_;
    };

    Lazy<Formタイトル画面> title_;
    Lazy<Formイベント画面> story_;
    Lazy<Formメイン画面> main_;
    Lazy<Form平均化画面> averaging_;
    Lazy<Form情報画面> personal_;
    ScreenDialogs dialogs_;
};

// Makes to take from's place on the desktop (outer position, so a window the
// player has dragged is followed), shows to and hides from; then focus, when
// given, takes the keyboard.
void SwitchScreen(QWidget& from, QWidget& to, QWidget* focus = nullptr);
// The first part of a switch: moved stands where anchor stands, frame and all.
void PlaceWhere(QWidget& moved, const QWidget& anchor);

// Where the frame's top-left corner goes for a window whose client area and frame
// are given to stand, frame and all, in the middle of the desktop.
QPoint CentredFramePosition(const QRect& desktop, QSize client, QMargins frame);
// Places a window, frame included as far as it is known yet, in the middle of
// the available desktop of its screen.
void CentreOnDesktop(QWidget& window);

// Loads Qt's own Japanese translation (standard buttons: はい, いいえ, キャンセル)
// from Qt's translations folder; false when it is not installed.
bool InstallJapaneseTranslation(QCoreApplication& app);

#endif  // Q_MOC_RUN
