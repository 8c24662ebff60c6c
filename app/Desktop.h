// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How the game presents itself to the desktop, set once the application object
// exists and before the first window: its application id (the menu entry's name,
// so the Wayland app id and the X11 window class), its name in window titles, the
// font it ships and the window icon.
void PresentToDesktop();
