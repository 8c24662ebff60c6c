// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// moc cannot read Japanese names: files with Q_OBJECT may include this header.
#ifndef Q_MOC_RUN

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include "model/GameState.h"
#include "screens/ClickArea.h"
#include "screens/Pictures.h"

class QLabel;

// The kinds of element the screens are built from, beyond Qt's own buttons,
// labels and lists. Each is an ordinary child widget of a screen's client area.

// The interface font of every screen, 12 px (9 pt at 96 dpi). Sized in pixels
// because the layouts are fixed in pixels; IPAPGothic, the font the game ships
// (loaded on first use, FontFile.h), with a system font only should it be missing.
QFont GameFont();
// The small caption font where the layouts name ＭＳ Ｐゴシック 8.25 pt: 11 px.
QFont SmallFont();

QColor ToColor(Rgb rgb);
// Paints a label's background opaque in the given colour (value boxes, headings).
void SetBackground(QLabel* label, const QColor& colour);

// A picture element: shows one picture at its top-left corner and keeps it
// until another one is set. Pictures set by key are rendered only when first
// painted, at the screen's pixel ratio, so hidden screens cost nothing at start-up.
class PictureImage final : public QWidget {
  public:
    PictureImage(Pictures::Set set, QWidget* parent);

    // Shows the picture under key of this element's set; a missing picture
    // leaves the element blank.
    void showPicture(const QString& key);
    // The key last shown, empty before the first.
    QString key() const { return key_; }
    Pictures::Set set() const { return set_; }
    // The picture as it is painted now (null when missing or not yet set).
    QPixmap currentPixmap() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Pictures::Set set_;
    QString key_;
};

// A picture box: keeps an image of its own that drawing goes into and that
// stays while the screen is hidden or covered. Drawing shows on refresh().
class PictureBox final : public QWidget {
  public:
    // The colour a cleared box shows.
    static QColor blankColour() { return QColor(232, 238, 244); }

    explicit PictureBox(QWidget* parent);

    // The image to draw into: the box's logical size at the window's pixel
    // ratio, with that ratio set, so painters work in the box's own pixels.
    // (Re)made blank when the box's size has changed since.
    QPixmap& canvas();
    // Fills the image with the blank colour and shows it.
    void clear();
    // Shows what has been drawn into the image.
    void refresh();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QPixmap canvas_;
};

// A push button that Enter presses as well as Space, on every screen.
class GameButton final : public QPushButton {
  public:
    GameButton(const QString& text, QWidget* parent);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// A screen's button, named and placed in its layout, with its caption and the
// tooltip that says what it does; a screen reader reads the caption.
GameButton* MakeButton(QWidget* parent, const QString& name, QRect geometry, const QString& text,
                       const QString& toolTip = {});

// The focus ring of a small control on the device's dark panel, drawn round the
// control by margin pixels, where it crosses none of the control's own picture
// (the emblem's gold rim): shown only while the control has the keyboard and
// rings are shown. Takes no clicks, keys nor a screen reader's notice.
class FocusHalo final : public QWidget {
  public:
    FocusHalo(QWidget& control, int margin);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    QWidget& control_;
};

// A filled rectangle, black.
class ShapeRect final : public QWidget {
  public:
    explicit ShapeRect(QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

#endif  // Q_MOC_RUN
