// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QFontInfo>
#include <QLabel>
#include <QtTest>

#include "model/GameState.h"
#include "screens/DialogueLine.h"
#include "screens/Forms.h"
#include "story/StoryTexts.h"

namespace {

// Why text does not fit the label whole, with the lines it wraps into; empty when it fits.
QString Overflow(const QString& text, const QLabel& label) {
    if (FitsDialogueBox(text, label.font(), label.size())) return {};
    const QStringList lines = DialogueLines(text, label.font(), label.width());
    return u"%1 lines, %2 shown whole:\n%3"_qs.arg(lines.size())
        .arg(WholeDialogueLines(label.font(), label.height()))
        .arg(lines.join(u'\n'));
}

// The dialogue label of a screen, checked to draw with the game's own font:
// a fallback font would measure other texts than the player sees.
QLabel* DialogueLabelOf(const QWidget& screen) {
    auto* label = screen.findChild<QLabel*>(u"Label台詞"_qs);
    if (label && QFontInfo(label->font()).family() != u"IPAPGothic"_qs) return nullptr;
    return label;
}

}  // namespace

class TestDialogueFit : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void storyStepsFitTheStoryBox();
    void sayingsFitTheMainBox();
};

// Every step's text is shown whole in the story screen's 353 × 57 dialogue line.
void TestDialogueFit::storyStepsFitTheStoryBox() {
    Formイベント画面 story;
    const QLabel* label = DialogueLabelOf(story);
    QVERIFY(label);
    QCOMPARE(label->size(), QSize(353, 57));
    for (int step = 0; step < FinalStep; ++step) {
        const QString overflow = Overflow(StoryStepAt(step).text, *label);
        QVERIFY2(overflow.isEmpty(), qPrintable(u"step %1: %2"_qs.arg(step).arg(overflow)));
    }
}

// Every saying is shown whole in the main screen's 241 × 49 dialogue line.
void TestDialogueFit::sayingsFitTheMainBox() {
    Formメイン画面 main;
    const QLabel* label = DialogueLabelOf(main);
    QVERIFY(label);
    QCOMPARE(label->size(), QSize(241, 49));
    for (int number = 1; number <= SayingCount; ++number) {
        const QString overflow = Overflow(Saying(number), *label);
        QVERIFY2(overflow.isEmpty(), qPrintable(u"saying %1: %2"_qs.arg(number).arg(overflow)));
    }
}

QTEST_MAIN(TestDialogueFit)
#include "test_dialogue_fit.moc"
