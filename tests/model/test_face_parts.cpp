// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QTest>

#include "model/FaceParts.h"
#include "model/GameState.h"

// The parts in the order of a person's face keys.
enum Part { Contour, Eyes, Eyebrows, Mouth, Nose, Hair };

class TestFaceParts : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void keysOfAGender_data() {
        QTest::addColumn<int>("part");
        QTest::addColumn<bool>("male");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("valid");
        // Wraps one data row so that each case fits on a single line.
        const auto row = [](const char* name, int part, bool male, const QString& key, bool valid) {
            QTest::newRow(name) << part << male << key << valid;
        };
        row("contour 1, man", Contour, true, u"輪郭1"_qs, true);
        row("contour 2, woman", Contour, false, u"輪郭2"_qs, true);
        // Contours number 1 and 2 only, so 3 and 0 both fall outside the range.
        row("contour 3", Contour, true, u"輪郭3"_qs, false);
        row("contour 0", Contour, false, u"輪郭0"_qs, false);
        // Men's eyes carry "b" and women's "g"; mouths, noses and contours carry no letter and fit
        // either gender.
        row("men's eyes 9", Eyes, true, u"目b9"_qs, true);
        row("women's eyes 1", Eyes, false, u"目g1"_qs, true);
        row("women's eyes on a man", Eyes, true, u"目g1"_qs, false);
        row("men's eyes on a woman", Eyes, false, u"目b1"_qs, false);
        // Eyes run to 9, so 10 is past the count; 01 fails because a leading zero is not accepted.
        row("eyes 10", Eyes, true, u"目b10"_qs, false);
        row("eyes 01", Eyes, true, u"目b01"_qs, false);
        row("women's eyebrows 3", Eyebrows, false, u"眉毛g3"_qs, true);
        row("eyebrows 4", Eyebrows, false, u"眉毛g4"_qs, false);
        row("mouth 6", Mouth, true, u"口6"_qs, true);
        row("mouth 7", Mouth, false, u"口7"_qs, false);
        row("nose 3", Nose, false, u"鼻3"_qs, true);
        row("nose 4", Nose, true, u"鼻4"_qs, false);
        row("men's hair 4", Hair, true, u"髪b4"_qs, true);
        row("women's hair on a man", Hair, true, u"髪g4"_qs, false);
        row("hair 5", Hair, false, u"髪g5"_qs, false);
        // A key valid for another part is still rejected for this one.
        row("a mouth as the nose", Nose, true, u"口1"_qs, false);
        row("prefix alone", Mouth, true, u"口"_qs, false);
        // The key must match exactly; trailing text, a bare prefix or an empty key are all
        // refused.
        row("trailing space", Mouth, true, u"口1 "_qs, false);
        row("empty", Contour, true, QString(), false);
    }
    // A face key is valid only for its own part, for its own gender, numbered
    // from 1 to the part's count.
    void keysOfAGender() {
        QFETCH(int, part);
        QFETCH(bool, male);
        QFETCH(QString, key);
        QFETCH(bool, valid);
        // The Part value indexes FaceParts directly, so these rows rely on the enum following
        // FaceParts' order.
        QCOMPARE(IsFaceKey(FaceParts[part], male, key), valid);
    }
};

QTEST_GUILESS_MAIN(TestFaceParts)
#include "test_face_parts.moc"
