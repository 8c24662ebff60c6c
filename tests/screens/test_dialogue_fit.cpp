// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QFontInfo>
#include <QLabel>
#include <QtTest>
#include <memory>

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

// Marks that close a sentence or a speech; they do not make a line worth reading on its own.
const QString ClosingMarks = u"」』）。、！？・―"_qs;

// How many characters of a line are more than closing marks.
int WordCharacters(const QString& line) {
    int count = 0;
    for (QChar c : line)
        if (!ClosingMarks.contains(c) && !c.isSpace()) ++count;
    return count;
}

// The last line of each paragraph that the box had to wrap, where it holds fewer than three
// characters besides closing marks: "す。" alone under two full lines. A line that a paragraph
// begins with is the writer's own and not checked.
QStringList StubLines(const QString& text, const QLabel& label) {
    QStringList stubs;
    QString normalised = text;
    normalised.replace(u"\r\n"_qs, u"\n"_qs);
    for (const QString& paragraph : normalised.split(u'\n')) {
        const QStringList lines = DialogueLines(paragraph, label.font(), label.width());
        if (lines.size() >= 2 && WordCharacters(lines.last()) < 3) stubs << lines.join(u'\n');
    }
    return stubs;
}

}  // namespace

class TestDialogueFit : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void storyStepsFitTheStoryBox();
    void sayingsFitTheMainBox();
    void noTextEndsOnAStub_data();
    void noTextEndsOnAStub();

  private:
    // The game's own boxes; the texts are wrapped in them as the player sees them.
    std::unique_ptr<Formイベント画面> story_ = std::make_unique<Formイベント画面>();
    std::unique_ptr<Formメイン画面> main_ = std::make_unique<Formメイン画面>();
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

void TestDialogueFit::noTextEndsOnAStub_data() {
    QTest::addColumn<bool>("inStoryBox");
    QTest::addColumn<QString>("text");
    for (int step = 0; step < FinalStep; ++step)
        if (step != PlayStep) QTest::addRow("step %d", step) << true << StoryStepAt(step).text;
    for (int number = 1; number <= SayingCount; ++number)
        QTest::addRow("saying %d", number) << false << Saying(number);
}

// A wrapped text never leaves a stub on its last line, in the box it is shown in.
void TestDialogueFit::noTextEndsOnAStub() {
    QFETCH(bool, inStoryBox);
    QFETCH(QString, text);
    const QLabel* label = inStoryBox ? DialogueLabelOf(*story_) : DialogueLabelOf(*main_);
    QVERIFY(label);
    const QStringList stubs = StubLines(text, *label);
    QVERIFY2(stubs.isEmpty(), qPrintable(u"ends on a stub:\n"_qs + stubs.join(u"\n--\n"_qs)));
}

QTEST_MAIN(TestDialogueFit)
#include "test_dialogue_fit.moc"
