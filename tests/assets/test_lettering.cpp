// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

// Lettering drawn from text in a picture (a shop sign, the numbers of the worked
// example) names the game's own font, the one it ships: a font the player's
// system may lack would turn a sign into empty boxes.
class TestLettering : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void picturesNameOnlyTheGamesFont() {
        const QRegularExpression family(u"font-family\\s*[=:]\\s*[\"']?([^\"';>]+)"_qs);
        QStringList strangers;
        int named = 0;
        QDirIterator pictures(u":/assets"_qs, {u"*.svg"_qs}, QDir::Files,
                              QDirIterator::Subdirectories);
        while (pictures.hasNext()) {
            const QString path = pictures.next();
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString svg = QString::fromUtf8(file.readAll());
            for (auto match = family.globalMatch(svg); match.hasNext();) {
                const QString name = match.next().captured(1).trimmed();
                ++named;
                if (name != u"IPAPGothic") strangers << path + u": "_qs + name;
            }
        }
        QVERIFY2(strangers.isEmpty(), qPrintable(strangers.join(u'\n')));
        QVERIFY(named > 0);  // the shop signs carry lettering
    }
};

QTEST_MAIN(TestLettering)
#include "test_lettering.moc"
