// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDir>
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

#include "screens/Pictures.h"

// Contact sheets of the game's pictures, rendered headless to PNG, so the whole
// set can be judged at a glance: every picture under its key, the backgrounds
// with the places of their screen's elements outlined, and faces of a world.
namespace ContactSheet {

// What an outlined element is; each kind has its own outline colour.
enum class Kind { Button, Label, ValueBox, Picture, ClickArea, Shape, List };

// One element of a screen's layout: its name and its rectangle in the client area.
struct Element {
    QString name;
    QRect rect;
    Kind kind;
};

// The elements that stand on a background: the children of the client area of
// its screen, built as the game builds it, topmost first.
QList<Element> layout(Pictures::Background which);

// One image per picture set, every picture with its key written under it.
// A key without a picture gets a marked empty cell and is reported on stderr.
QImage pictureSheet(Pictures::Set set);
// A background with thin outlines where its screen's elements will stand.
QImage backgroundLayout(Pictures::Background which);
// The faces of the ten people of a world generated from a fixed seed, with
// their names, genders and part keys.
QImage worldFaces(quint64 seed);

// Writes pictures-<set>.png, backgrounds-<name>.png and faces.png into out.
// False when a file could not be written.
bool writeAll(const QDir& out);

}  // namespace ContactSheet
