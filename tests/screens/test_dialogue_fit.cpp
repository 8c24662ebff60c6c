// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QFontInfo>
#include <QLabel>
#include <QtTest>
#include <memory>

#include "model/GameState.h"
#include "model/Places.h"
#include "screens/DialogueLine.h"
#include "screens/Forms.h"
#include "screens/HelpPage.h"
#include "story/HelpTexts.h"
#include "story/Messages.h"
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
    void helpPagesFitTheirBox();
    void playLinesFitTheMainBox();
    void everyTimeOfDayFitsItsPlate();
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

// Every page of how to play is shown whole in its box, with the game's own font.
void TestDialogueFit::helpPagesFitTheirBox() {
    Form遊び方画面 help;
    auto* label = help.findChild<QLabel*>(u"Label本文"_qs);
    QVERIFY(label);
    QCOMPARE(QFontInfo(label->font()).family(), u"IPAPGothic"_qs);
    QCOMPARE(HelpPages().size(), HelpPageCount);
    for (int page = 0; page < HelpPageCount; ++page) {
        const QString overflow = Overflow(HelpPages()[page].text, *label);
        QVERIFY2(overflow.isEmpty(), qPrintable(u"page %1: %2"_qs.arg(page + 1).arg(overflow)));
        help.showHelpPage(page);
        const QLabel* heading = help.Label見出し;
        QVERIFY2(
            QFontMetrics(heading->font()).horizontalAdvance(heading->text()) <= heading->width(),
            qPrintable(heading->text()));
    }
}

// The main screen's new lines fit its box: the answer at every closed place and
// the word on every new slot.
void TestDialogueFit::playLinesFitTheMainBox() {
    Formメイン画面 main;
    const QLabel* label = DialogueLabelOf(main);
    QVERIFY(label);
    QStringList texts;
    for (const QString& place : PlaceNames()) texts << ClosedAnswer(place);
    for (int slot = 0; slot < SlotCount; ++slot) texts << SlotChangedSaying(slot);
    for (const QString& text : texts) {
        const QString overflow = Overflow(text, *label);
        QVERIFY2(overflow.isEmpty(), qPrintable(overflow));
    }
}

// The time of day fits its plate at every minute of the day.
void TestDialogueFit::everyTimeOfDayFitsItsPlate() {
    Formメイン画面 main;
    const QLabel* plate = main.Label時刻;
    QCOMPARE(QFontInfo(plate->font()).family(), u"IPAPGothic"_qs);
    const QFontMetrics metrics(plate->font());
    int widest = 0;
    for (int hour = 0; hour < 24; ++hour)
        for (int minute = 0; minute < 60; ++minute)
            widest = qMax(widest, metrics.horizontalAdvance(ClockText({hour, minute})));
    QVERIFY2(widest + 4 <= plate->width(), qPrintable(u"%1 wide"_qs.arg(widest)));
    QVERIFY(metrics.height() <= plate->height());
}

void TestDialogueFit::noTextEndsOnAStub_data() {
    QTest::addColumn<bool>("inStoryBox");
    QTest::addColumn<QString>("text");
    for (int step = 0; step < FinalStep; ++step)
        if (step != PlayStep) QTest::addRow("step %d", step) << true << StoryStepAt(step).text;
    for (int number = 1; number <= SayingCount; ++number)
        QTest::addRow("saying %d", number) << false << Saying(number);
    for (const QString& place : PlaceNames())
        QTest::addRow("closed %s", qPrintable(place)) << false << ClosedAnswer(place);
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
