// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// moc cannot read Japanese names: files with Q_OBJECT may include this header.
#ifndef Q_MOC_RUN

#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "screens/Elements.h"

class QAction;
class QComboBox;
class QKeyEvent;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QTimer;
class QWheelEvent;

// The five screens. Each is a page of the game's one window (GameWindow), with a
// client area of exactly 400 × 300 pixels; every element is a child of that client
// area, at its place in client coordinates, with its screen name as objectName. The
// element pointers below carry the same names; later code fills them. (No Q_OBJECT
// in the Japanese-named classes: moc accepts only ASCII names.)
//
// Each screen's layout (its elements, their places, fonts and colours, what lies
// on top, the order of Tab and of a screen reader) is in a file of its own:
// TitleLayout.cpp, StoryLayout.cpp, MainLayout.cpp, AveragingLayout.cpp and
// PersonalLayout.cpp, written in the parts of LayoutParts.h. What the screens
// do with keys, the wheel and the focus before the game hears of it is in
// FormInput.cpp; which handler of the game each of them reaches, in Routing.cpp.

// What the five screens share: the client area that paints the background (a picture, or a plain
// colour where a screen has none or its picture is missing).
class ScreenPage : public QWidget {
  public:
    // The 400 × 300 area that holds the elements.
    QWidget* client() const { return client_; }

  protected:
    ScreenPage(const QString& objectName, std::optional<Pictures::Background> background,
               const QColor& plainColour, QWidget* window);
    // Puts a menu bar above the client area; the page grows by its height, and
    // the window with it while this page shows.
    void installMenuBar(QMenuBar* menuBar);

  private:
    QWidget* client_;
};

class Formタイトル画面 final : public ScreenPage {
  public:
    // window: the game window the screen is a page of (none: a screen on its own).
    explicit Formタイトル画面(QWidget* window = nullptr);

    QPushButton* Commandつづきから;
    QPushButton* Commandはじめから;
    QTimer* Timer1;  // 250 ms, running from creation
    QLabel* Label1;  // credit line
    PictureImage* Imageタイトル;
    QPushButton* Command遊び方;  // how to play
    // After a game: its result and the ranking, over the picture; hidden before.
    // It takes the keyboard first, so an Enter meant for the story's last step
    // cannot start a new game unseen.
    QLabel* Labelランキング;
    void showRanking(const QString& text);

  private:
    void layOutCredit();
    void layOutRanking();
};

// How long each step shows while the story skips what was read: long enough
// to see its picture go by, short enough to cross the opening in seconds.
inline constexpr int SkipStepMilliseconds = 80;

class Formイベント画面 final : public ScreenPage {
  public:
    explicit Formイベント画面(QWidget* window = nullptr);

    ClickArea* Imageイベント進め;  // over everything
    QLabel* Label台詞;
    ShapeRect* Shape1;
    PictureImage* Imageイベント;
    // A small note on the box's top edge: how to skip, the history; hidden when empty.
    QLabel* Label案内;
    void showHint(const QString& text);
    // Each firing skips one step while the skip runs.
    QTimer* Timerスキップ;

    // No element takes the focus: the window itself receives the keyboard,
    // and every key press and release is handed here (Tab included: there is
    // nothing to move the focus to), as are whole notches of the wheel (up
    // positive) and the loss of the keyboard (a held key's release may never come).
    std::function<void(QKeyEvent*)> onKeyPress;
    std::function<void(QKeyEvent*)> onKeyRelease;
    std::function<void(int notches)> onWheel;
    std::function<void()> onFocusOut;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;

  private:
    int wheelRest_ = 0;
};

class Formメイン画面 final : public ScreenPage {
  public:
    explicit Formメイン画面(QWidget* window = nullptr);

    QPushButton* Command情報を見る;
    QComboBox* Combo移動;
    QPushButton* Commandサーチ;
    QLabel* Labelターン;
    QLabel* Label残り修正項目;
    QLabel* Label残り修正人数;
    QLabel* Labelストック;
    QLabel* Label場所;
    QWidget* Shape独り言枠;         // the emblem's focus ring
    std::array<QLabel*, 5> Label1;  // captions "場所:" … "ターン:"
    ClickArea* Image独り言;
    QLabel* Label台詞;
    ShapeRect* Shape1;
    PictureImage* Image場所;

    QMenuBar* メニュー;
    QMenu* ポロメキアメニュー;
    QAction* rami;
    QAction* rasyo;
    QAction* 区分線1;
    QAction* deki;
    QAction* desyo;
    QAction* 区分線2;
    QAction* gesyu;

    // The window's scale, for those who use the mouse (the keys are Ctrl++,
    // Ctrl+- and Ctrl+0 on every screen).
    QMenu* 表示メニュー;
    QAction* 拡大;
    QAction* 縮小;
    QAction* 標準の大きさ;
    // The time of day and its slot over the place picture, kept by Timer時刻
    // (every second) from the screen's first showing on, while the game runs.
    QLabel* Label時刻;
    QTimer* Timer時刻;
    // The second menu: how to play (also F1 anywhere).
    QMenu* ヘルプメニュー;
    QAction* asobi;
    // Whole notches of the wheel over the screen (up positive); the place list keeps its own.
    std::function<void(int notches)> onWheel;

  protected:
    void wheelEvent(QWheelEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void layOutPlaceList();
    void layOutStatus();
    void layOutEmblem();
    void setOrders();
    void layOutMenus();
    void layOutClock();
    // The place list's guard and F10.
    void setUpInput();

    int wheelRest_ = 0;
};

class Form平均化画面 final : public ScreenPage {
  public:
    explicit Form平均化画面(QWidget* window = nullptr);

    PictureBox* Picture目の前;
    PictureBox* Pictureストック;
    QPushButton* Commandストック;
    QPushButton* Command解除;
    QPushButton* Command戻る;
    std::array<QPushButton*, TraitCount> Command1;  // trait k: field k + 2
    QLabel* Label目の前名前;
    QLabel* Labelストック名前;
    std::array<QLabel*, TraitCount> Label目の前;
    std::array<QLabel*, TraitCount> Labelストック;
    QLabel* Label2;
    QLabel* Label1;

  private:
    void layOutTraitRows();
    void setOrders();
};

class Form情報画面 final : public ScreenPage {
  public:
    explicit Form情報画面(QWidget* window = nullptr);

    QPushButton* Command次へ;
    QPushButton* Command戻る;
    QPushButton* Command前へ;
    PictureBox* Picture顔;
    QLabel* Label名前;
    QLabel* Label性別;
    std::array<QLabel*, 25> Label1;             // captions
    std::array<QLabel*, TraitCount> Label数値;  // trait k: field k + 2
    QLabel* Label03;
    QLabel* Label36;
    QLabel* Label69;
    QLabel* Label912;
    QLabel* Label1215;
    QLabel* Label1518;
    QLabel* Label1821;
    QLabel* Label2124;
    // The eight schedule boxes above in slot order: slot s shows field 17 + s.
    std::array<QLabel*, SlotCount> scheduleBoxes() const;
    std::array<QLabel*, SlotCount> scheduleCaptions() const;

  private:
    void rightCaption(int index, QRect geometry, const QString& text);
    void layOutTraitRows();
    void layOutScheduleRows();
    void setOrders();
};

// A new screen of the kind that stands on the given background, built as the game builds it.
std::unique_ptr<ScreenPage> ScreenOn(Pictures::Background which);

#endif  // Q_MOC_RUN
