// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QPaintDevice>
#include <QPainter>
#include <QRectF>

// The title's frames 1 to 5 are the one title picture under a dusk tone that
// thins from frame 1 to nothing at frame 5, so the animation brightens into the
// full picture. The build paints the first frame's tone ahead, the game the rest.
inline constexpr double TitleDusk[] = {0.62, 0.42, 0.24, 0.10, 0.0};

// The name under which title frame n is made ahead, toned (for PrerenderedPath):
// the title picture's own name with "-n".
inline QString TitleFramePath(int n) {
    return QStringLiteral(":/assets/title/title-%1.svg").arg(n);
}

inline void PaintTitleDusk(QPaintDevice& picture, int frame, QSizeF logical) {
    if (frame < 1 || frame > 5 || TitleDusk[frame - 1] <= 0) return;
    QPainter painter(&picture);
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.setOpacity(TitleDusk[frame - 1]);
    painter.fillRect(QRectF(QPointF(0, 0), logical), QColor(0x26, 0x1F, 0x4D));
}
