// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game hands fontconfig its own font alone before Qt asks for any font, as
// the game's main() does: this program does the same in its own main().
#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTemporaryDir>
#include <QTest>

#include "screens/Elements.h"
#include "screens/FontFile.h"

namespace {

// Fontconfig's cache of font lists, in a folder of this run's own.
QTemporaryDir* cacheHome = nullptr;
// What UseOnlyFontsOf() answered for folders without a font, before the game's.
bool tookMissingFile = true;
bool tookFolderWithoutFont = true;
bool tookGameFont = false;

}  // namespace

class FontAlone : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void aFolderWithoutAFontIsNotTaken() {
        QVERIFY(!tookMissingFile);
        QVERIFY(!tookFolderWithoutFont);
    }

    void theGameFontIsTheOnlyFontQtFinds() {
        QVERIFY(tookGameFont);
        QVERIFY(LoadGameFontFile());
        const QStringList families = QFontDatabase::families();
        QVERIFY2(families.contains(u"IPAPGothic"_qs), qPrintable(families.join(u", ")));
        QCOMPARE(QFontInfo(GameFont()).family(), u"IPAPGothic"_qs);
        // Whatever is asked for is drawn in it too (Qt's generic names included): no
        // font of the system is known.
        for (const QString& family : families + QStringList{u"DejaVu Sans"_qs})
            QCOMPARE(QFontInfo(QFont(family)).family(), u"IPAPGothic"_qs);
    }

    void theFontListIsCachedForTheNextStart() {
        const QDir caches(cacheHome->filePath(u"fontconfig"_qs));
        QVERIFY2(!caches.entryList({u"*.cache-*"_qs}, QDir::Files).isEmpty(),
                 qPrintable(caches.path()));
    }
};

int main(int argc, char* argv[]) {
    QTemporaryDir cache;
    cacheHome = &cache;
    qputenv("XDG_CACHE_HOME", cache.path().toUtf8());
    QTemporaryDir empty;
    QFile notAFont(empty.filePath(u"ipagp.ttf"_qs));
    if (!notAFont.open(QIODevice::WriteOnly) || notAFont.write("not a font") < 0) return 1;
    notAFont.close();
    tookMissingFile = UseOnlyFontsOf(empty.filePath(u"missing/ipagp.ttf"_qs));
    tookFolderWithoutFont = UseOnlyFontsOf(notAFont.fileName());
    tookGameFont = UseOnlyTheGameFont();

    QApplication app(argc, argv);
    FontAlone test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_font_alone.moc"
