// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <sys/stat.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <QtTest>

#include "storage/DataFolder.h"

namespace {

// The uid given to folders and links that stand for another user's; only root can hand it out, so
// the rows that need it are skipped otherwise.
constexpr uid_t StrangerId = 65534;

// lchown changes the owner of a link itself rather than of what it names, so a link can be made to
// look planted by another user; true only on success.
bool Own(const QString& path, uid_t owner) {
    return ::lchown(QFile::encodeName(path).constData(), owner, owner) == 0;
}

// stat follows links, so through a link this is the mode of the folder it names; 0 when nothing
// can be stat'ed, which never equals 0700.
mode_t Mode(const QString& path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) return 0;
    return status.st_mode & 07777;
}

}  // namespace

// The game's data folder: made on the first start, readable by the player alone;
// the default one refused where another user made it, or made the link that
// stands for it; one the player names may be anybody's folder, but not another
// user's link. Nothing that stands there is changed.
class TestDataFolder : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // A row's "-" unsets the variable, while QString() sets it to an empty value; for example, the
    // relative "share" is passed over for "/h/.local/share/polomekia", and "/d/share/" with its
    // trailing slash still gives "/d/share/polomekia".
    void defaultFolderFollowsXdg_data() {
        QTest::addColumn<QString>("dataHome");  // "-" for unset
        QTest::addColumn<QString>("home");      // "-" for unset
        QTest::addColumn<QString>("folder");
        QTest::newRow("XDG_DATA_HOME") << u"/d/share"_qs << u"/h"_qs << u"/d/share/polomekia"_qs;
        QTest::newRow("unset") << u"-"_qs << u"/h"_qs << u"/h/.local/share/polomekia"_qs;
        QTest::newRow("empty") << QString() << u"/h"_qs << u"/h/.local/share/polomekia"_qs;
        QTest::newRow("relative") << u"share"_qs << u"/h"_qs << u"/h/.local/share/polomekia"_qs;
        QTest::newRow("no HOME, XDG_DATA_HOME")
            << u"/d/share/"_qs << u"-"_qs << u"/d/share/polomekia"_qs;
        QTest::newRow("neither") << u"-"_qs << u"-"_qs << QString();
    }
    void defaultFolderFollowsXdg() {
        QFETCH(QString, dataHome);
        QFETCH(QString, home);
        QFETCH(QString, folder);
        // Both variables are put back before QCOMPARE, which returns from the slot on failure, so
        // a failing row still leaves the environment as the later tests expect.
        const QByteArray savedData = qgetenv("XDG_DATA_HOME"), savedHome = qgetenv("HOME");
        const auto set = [](const char* name, const QString& value) {
            if (value == u"-")
                qunsetenv(name);
            else
                qputenv(name, value.toUtf8());
        };
        set("XDG_DATA_HOME", dataHome);
        set("HOME", home);
        const QString found = DefaultDataFolder();
        qputenv("XDG_DATA_HOME", savedData);
        qputenv("HOME", savedHome);
        QCOMPARE(found, folder);
    }

    void folderIsMadeOrRefused_data() {
        QTest::addColumn<QString>("standing");  // what stands at the folder's name
        QTest::addColumn<bool>("own");          // the default folder, or one named
        QTest::addColumn<int>("result");
        using R = DataFolderCheck::Result;
        // Each tuple holds the expected result as the default folder, then as a named one; only
        // the two "another user's" rows differ between them.
        const QList<std::tuple<const char*, int, int>> rows{
            {"nothing", int(R::Ready), int(R::Ready)},
            {"nothing, nor its parents", int(R::Ready), int(R::Ready)},
            {"the player's folder", int(R::Ready), int(R::Ready)},
            {"another user's folder", int(R::NotOwned), int(R::Ready)},
            {"the player's link to the player's folder", int(R::Ready), int(R::Ready)},
            {"the player's link to another user's folder", int(R::NotOwned), int(R::Ready)},
            {"another user's link to the player's folder", int(R::LinkNotOwned),
             int(R::LinkNotOwned)},
            {"a file", int(R::NotMade), int(R::NotMade)},
            {"a dangling link", int(R::NotMade), int(R::NotMade)},
            {"a file for a parent", int(R::NotMade), int(R::NotMade)},
        };
        // Every situation is run twice, once as the default folder and once as a folder the player
        // names.
        for (const auto& [standing, asDefault, asNamed] : rows) {
            QTest::addRow("%s, the default folder", standing)
                << QString::fromLatin1(standing) << true << asDefault;
            QTest::addRow("%s, a folder named", standing)
                << QString::fromLatin1(standing) << false << asNamed;
        }
    }
    void folderIsMadeOrRefused() {
        QFETCH(QString, standing);
        QFETCH(bool, own);
        QFETCH(int, result);
        // Giving a folder or link the stranger's uid needs root, so as any other user these rows
        // are skipped rather than failed.
        if (::geteuid() != 0 && standing.contains(u"another user"))
            QSKIP("only root can give a folder another owner here");
        QTemporaryDir root;
        const QString parent = root.filePath(u"share"_qs);
        QString folder = parent + u"/polomekia"_qs;
        const QString elsewhere = root.filePath(u"elsewhere"_qs);
        // Without "share", PrepareDataFolder must make two levels, and both are checked for 0700
        // further down.
        if (standing != u"nothing, nor its parents") QVERIFY(QDir().mkpath(parent));
        if (standing.endsWith(u"folder")) QVERIFY(QDir().mkpath(elsewhere));
        if (standing.contains(u"link to"))
            QVERIFY(QFile::link(elsewhere, folder));
        else if (standing.endsWith(u"folder"))
            QVERIFY(QDir().mkpath(folder));
        // For another user's link, lchown changes the link's owner and leaves the folder it names
        // the player's.
        if (standing.contains(u"to another user's folder")) QVERIFY(Own(elsewhere, StrangerId));
        if (standing == u"another user's folder") QVERIFY(Own(folder, StrangerId));
        if (standing.startsWith(u"another user's link")) QVERIFY(Own(folder, StrangerId));
        if (standing == u"a file") QVERIFY(QFile(folder).open(QIODevice::WriteOnly));
        // The relative target is resolved against "share", where nothing named "nowhere" exists.
        if (standing == u"a dangling link") QVERIFY(QFile::link(u"nowhere"_qs, folder));
        // A regular file stands where a parent folder should be, so no folder can be made beneath
        // it.
        if (standing == u"a file for a parent") {
            QVERIFY(QFile(root.filePath(u"file"_qs)).open(QIODevice::WriteOnly));
            folder = root.filePath(u"file/share/polomekia"_qs);
        }
        // The System filter keeps dangling links in the listing, so a link removed or replaced
        // would show up in the comparison.
        const QStringList before = QDir(root.path()).entryList(QDir::AllEntries | QDir::System);

        const DataFolderCheck check = PrepareDataFolder(folder, own);
        QCOMPARE(int(check.result), result);
        // A detail is expected exactly when the result is NotMade, and for no other result.
        QCOMPARE(check.detail.isEmpty(), result != int(DataFolderCheck::Result::NotMade));
        if (standing.startsWith(u"nothing")) {
            QCOMPARE(Mode(folder), mode_t(0700));
            if (standing.contains(u"parents")) QCOMPARE(Mode(parent), mode_t(0700));
            return;
        }
        // Whatever stood there is as it was.
        QCOMPARE(QDir(root.path()).entryList(QDir::AllEntries | QDir::System), before);
        // isDir follows a link, so a folder reached through one must also be left empty.
        if (QFileInfo(folder).isDir())
            QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                     QStringList());
    }

    // Empty: there is no default folder to make.
    void noFolderIsNoFolder() {
        // An empty path is what DefaultDataFolder returns when neither variable gives a folder, as
        // in the "neither" row.
        QCOMPARE(PrepareDataFolder(QString(), true).result, DataFolderCheck::Result::NoFolder);
    }
};

QTEST_GUILESS_MAIN(TestDataFolder)
#include "test_data_folder.moc"
