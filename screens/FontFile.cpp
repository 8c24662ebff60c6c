// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/FontFile.h"

#include <fontconfig/fontconfig.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <optional>

namespace {

// Set once fontconfig's current configuration is the game's own.
bool onlyGameFonts = false;

QString ProgramFolder() {
    if (QCoreApplication::instance() != nullptr) return QCoreApplication::applicationDirPath();
    // Before the application object exists: the link the kernel keeps to the program.
    return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).path();
}

}  // namespace

QString GameFontFile() {
#ifdef POLOMEKIA_SYSTEM_FONT_FILE
    const QFileInfo file(QStringLiteral(POLOMEKIA_SYSTEM_FONT_FILE));
#else
    const QFileInfo file(ProgramFolder() +
                         QStringLiteral("/" POLOMEKIA_DATA_FROM_BIN "/" POLOMEKIA_FONT_NAME));
#endif
    return file.isFile() ? file.canonicalFilePath() : QString();
}

bool UseOnlyFontsOf(const QString& fontFile) {
    if (onlyGameFonts) return true;
    if (fontFile.isEmpty()) return false;
    // The folder is named in the configuration's XML, so it is escaped as text. The
    // cache is the user's fontconfig cache, where fontconfig keeps every folder's
    // font list: after the first start the font file is not read to list it.
    const QByteArray folder = QFileInfo(fontFile).absolutePath().toHtmlEscaped().toUtf8();
    const QByteArray configuration = "<fontconfig><dir>" + folder +
                                     "</dir><cachedir prefix=\"xdg\">fontconfig</cachedir>"
                                     "</fontconfig>";
    FcConfig* config = FcConfigCreate();
    if (config == nullptr) return false;
    const auto* xml = reinterpret_cast<const FcChar8*>(configuration.constData());
    if (FcConfigParseAndLoadFromMemory(config, xml, FcFalse) == FcTrue &&
        FcConfigBuildFonts(config) == FcTrue) {
        const FcFontSet* fonts = FcConfigGetFonts(config, FcSetSystem);
        // The current configuration holds a reference of its own.
        onlyGameFonts =
            fonts != nullptr && fonts->nfont > 0 && FcConfigSetCurrent(config) == FcTrue;
    }
    FcConfigDestroy(config);
    return onlyGameFonts;
}

bool UseOnlyTheGameFont() {
    return UseOnlyFontsOf(GameFontFile());
}

bool LoadGameFontFile() {
    if (onlyGameFonts) return true;
    // Tried once the application object exists; remembered for the run.
    static std::optional<bool> loaded;
    if (loaded) return *loaded;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return false;
    const QString file = GameFontFile();
    loaded = !file.isEmpty() && QFontDatabase::addApplicationFont(file) >= 0;
    if (!*loaded) qWarning("polomekia: the game's font (%s) is missing", POLOMEKIA_FONT_NAME);
    return *loaded;
}
