// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>
#include <array>

// moc cannot read the Japanese names below; files it scans may include this one.
#ifndef Q_MOC_RUN

// A screen's client area, which its background picture fills.
inline constexpr int ClientWidth = 400;
inline constexpr int ClientHeight = 300;

// Every picture of the game, asked for by set and key only. Each is an SVG
// compiled into the binary, rendered once per key and device pixel ratio and kept.
namespace Pictures {

enum class Set { ImageListタイトル画面, ImageListイベント, ImageList場所, ImageList顔 };
enum class Background { イベント画面, メイン画面, 平均化画面, 情報画面 };

// Logical size of every picture of a set (400×255, 361×150, 239×179, 86×86).
QSize size(Set set);
// The keys of a set, in the order of the game's lists.
QStringList keys(Set set);

// The picture at the given device pixel ratio, with that ratio set on it, so it
// paints at its logical size. A null pixmap for a key the set does not have.
QPixmap picture(Set set, const QString& key, qreal dpr = 1.0);
// A 400 × 300 screen background.
QPixmap background(Background which, qreal dpr = 1.0);
// The sizes the window icon comes in (the build renders each ahead).
inline constexpr std::array<int, 3> WindowIconSizes{16, 32, 64};
// The 32 × 32 window icon (rendered at several sizes, once).
QIcon windowIcon();

}  // namespace Pictures

#endif  // Q_MOC_RUN
