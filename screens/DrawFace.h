// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QPixmap>

#include "model/Person.h"

// Composes a person's face from the six part pictures named in fields 26 … 31:
// the contour opaque at the canvas's top-left corner, replacing whatever was there,
// then eyes, eyebrows, mouth, nose and hair in that order, each with its white left
// out. The canvas is a picture box's own 86 × 86 image and may carry a device pixel
// ratio; the parts are taken at that ratio. A key the face set does not have draws
// nothing for its layer. The caller refreshes the box once afterwards.
void DrawFace(const Person& person, QPixmap& canvas);

// The composition of DrawFace for pictures already looked up: contour copied
// opaque, then each layer in order with its opaque pure white (the face set's
// transparent colour) left out. Null pictures draw nothing.
void ComposeFace(const QPixmap& contour, const QList<QPixmap>& layers, QPixmap& canvas);
