// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders the game's pictures headless into PNG files, so they can be looked at
// and kept in docs/ next to the code.
// Usage: polomekia-screenshots [output folder, default "docs"]
//        polomekia-screenshots --scale <factor> [output folder]
//   (the five screens alone, as `polomekia --scale <factor>` shows them, into
//   screen-*@<factor>x.png)
#include <QApplication>
#include <QDir>
#include <cstdio>

#include "screens/FontFile.h"
#include "tools/screenshots/ContactSheet.h"
#include "tools/screenshots/ScreenShots.h"

int main(int argc, char* argv[]) {
    // The scale, like the game's, is set before the application exists.
    const bool scaled = argc >= 3 && QByteArrayView(argv[1]) == "--scale";
    if (scaled) qputenv("QT_SCALE_FACTOR", argv[2]);
    // Lettering in the pictures and the captions use the game's own font, found as
    // the game finds it.
    UseOnlyTheGameFont();
    // A widget application, so that whole screens can be rendered here as well.
    QApplication app(argc, argv);
    LoadGameFontFile();
    QStringList args = app.arguments();
    if (scaled) args.remove(1, 2);
    const QDir out(args.size() > 1 ? args[1] : QStringLiteral("docs"));

    bool ok = true;
    if (scaled) {
        ok = ScreenShots::writeAll(out, u'@' + QString::fromLocal8Bit(argv[2]) + u'x') && ok;
    } else {
        ok = ContactSheet::writeAll(out) && ok;
        ok = ScreenShots::writeAll(out) && ok;
    }
    // Each further kind of picture (whole screens, say) is one more line like the
    // one above, with its code in a file of its own in this folder.

    if (ok) std::printf("pictures written to %s\n", qPrintable(out.absolutePath()));
    return ok ? 0 : 1;
}
