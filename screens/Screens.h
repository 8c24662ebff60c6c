#pragma once

// moc cannot read Japanese names: files with Q_OBJECT may include this header.
#ifndef Q_MOC_RUN

#include <array>
#include <memory>

#include "screens/Forms.h"
#include "screens/ScreenDialogs.h"

class QCoreApplication;
struct GameState;

// The five screens of a run, created together at start-up, hidden, and kept
// until the program ends; leaving a screen only hides it. Owns the services
// the screens share: the dialogue line and the modal boxes.
class Screens {
  public:
    explicit Screens(GameState& state);
    ~Screens();
    Screens(const Screens&) = delete;
    Screens& operator=(const Screens&) = delete;

    Formタイトル画面& title() const { return *title_; }
    Formイベント画面& story() const { return *story_; }
    Formメイン画面& main() const { return *main_; }
    Form平均化画面& averaging() const { return *averaging_; }
    Form情報画面& personal() const { return *personal_; }

    // The message box, question box and prompt, over the visible screen.
    Dialogs& dialogs() { return dialogs_; }

    // The five windows, title first.
    std::array<QWidget*, 5> all() const;
    // The screen that is showing, or null.
    QWidget* visibleScreen() const;

    // The first screen of a run: the title, centred on the desktop.
    void ShowTitle();

  private:
    GameState& state_;
    std::unique_ptr<Formタイトル画面> title_;
    std::unique_ptr<Formイベント画面> story_;
    std::unique_ptr<Formメイン画面> main_;
    std::unique_ptr<Form平均化画面> averaging_;
    std::unique_ptr<Form情報画面> personal_;
    ScreenDialogs dialogs_;
};

// Makes to take from's place on the desktop (outer position, so a window the
// player has dragged is followed), shows to and hides from; then focus, when
// given, takes the keyboard.
void SwitchScreen(QWidget& from, QWidget& to, QWidget* focus = nullptr);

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
