// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/DesktopReachable.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// A variable that is set but empty counts as unset, so "DISPLAY=" does not pass.
bool Set(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

// As Qt reads it: "-platform name" or "--platform name".
bool PlatformOnCommandLine(int argc, char* argv[]) {
    // Stops one short of the end: a -platform word counts only when a value follows it.
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return true;
    return false;
}

}  // namespace

bool DesktopReachable(int argc, char* argv[]) {
    // A platform that was asked for is accepted without any display variable, so "-platform
    // offscreen" runs without a desktop.
    if (Set("QT_QPA_PLATFORM") || PlatformOnCommandLine(argc, argv)) return true;
    if (Set("DISPLAY") || Set("WAYLAND_DISPLAY") || Set("WAYLAND_SOCKET")) return true;
    std::fputs(
        "polomekia: needs a graphical desktop (X11 or Wayland), but neither DISPLAY nor "
        "WAYLAND_DISPLAY is set; to run the tests headless: QT_QPA_PLATFORM=offscreen "
        "scripts/test\n",
        stderr);
    return false;
}
