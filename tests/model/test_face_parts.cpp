// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QTest>

#include "model/FaceParts.h"
#include "model/GameState.h"

class TestFaceParts : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void keysOfAGender_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<bool>("male");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("valid");
        const auto row = [](const char* name, int field, bool male, const QString& key,
                            bool valid) { QTest::newRow(name) << field << male << key << valid; };
        row("contour 1, man", Field::Contour, true, u"輪郭1"_qs, true);
        row("contour 2, woman", Field::Contour, false, u"輪郭2"_qs, true);
        row("contour 3", Field::Contour, true, u"輪郭3"_qs, false);
        row("contour 0", Field::Contour, false, u"輪郭0"_qs, false);
        row("men's eyes 9", Field::Eyes, true, u"目b9"_qs, true);
        row("women's eyes 1", Field::Eyes, false, u"目g1"_qs, true);
        row("women's eyes on a man", Field::Eyes, true, u"目g1"_qs, false);
        row("men's eyes on a woman", Field::Eyes, false, u"目b1"_qs, false);
        row("eyes 10", Field::Eyes, true, u"目b10"_qs, false);
        row("eyes 01", Field::Eyes, true, u"目b01"_qs, false);
        row("women's eyebrows 3", Field::Eyebrows, false, u"眉毛g3"_qs, true);
        row("eyebrows 4", Field::Eyebrows, false, u"眉毛g4"_qs, false);
        row("mouth 6", Field::Mouth, true, u"口6"_qs, true);
        row("mouth 7", Field::Mouth, false, u"口7"_qs, false);
        row("nose 3", Field::Nose, false, u"鼻3"_qs, true);
        row("nose 4", Field::Nose, true, u"鼻4"_qs, false);
        row("men's hair 4", Field::Hair, true, u"髪b4"_qs, true);
        row("women's hair on a man", Field::Hair, true, u"髪g4"_qs, false);
        row("hair 5", Field::Hair, false, u"髪g5"_qs, false);
        row("a mouth in the nose field", Field::Nose, true, u"口1"_qs, false);
        row("prefix alone", Field::Mouth, true, u"口"_qs, false);
        row("trailing space", Field::Mouth, true, u"口1 "_qs, false);
        row("empty", Field::Contour, true, QString(), false);
    }
    // A face key is valid only in its own field, for its own gender, numbered
    // from 1 to the part's count.
    void keysOfAGender() {
        QFETCH(int, field);
        QFETCH(bool, male);
        QFETCH(QString, key);
        QFETCH(bool, valid);
        const FacePart& part = FaceParts[field - Field::Contour];
        QCOMPARE(part.field, field);
        QCOMPARE(IsFaceKey(part, male, key), valid);
    }
};

QTEST_GUILESS_MAIN(TestFaceParts)
#include "test_face_parts.moc"
