// Renders the game's pictures headless into PNG files, so they can be looked at
// and kept in docs/ next to the code.
// Usage: polomekia-screenshots [output folder, default "docs"]
#include <QApplication>
#include <QDir>
#include <cstdio>

#include "tools/screenshots/ContactSheet.h"
#include "tools/screenshots/ScreenShots.h"

int main(int argc, char* argv[]) {
    // A widget application, so that whole screens can be rendered here as well.
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QDir out(args.size() > 1 ? args[1] : QStringLiteral("docs"));

    bool ok = true;
    ok = ContactSheet::writeAll(out) && ok;
    ok = ScreenShots::writeAll(out) && ok;
    // Each further kind of picture (whole screens, say) is one more line like the
    // one above, with its code in a file of its own in this folder.

    if (ok) std::printf("pictures written to %s\n", qPrintable(out.absolutePath()));
    return ok ? 0 : 1;
}
