// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QSet>
#include <QtTest>
#include <memory>

#include "model/GameState.h"
#include "model/Places.h"
#include "screens/DialogueLine.h"
#include "screens/Elements.h"
#include "screens/Forms.h"
#include "screens/HelpPage.h"
#include "screens/ScreenDialogs.h"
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

// A last line with this many characters or fewer, closing marks not counted, is a
// scrap under the lines above it.
constexpr int LongestScrap = 4;

// Where a text is shown: which box, and so at which width it wraps.
enum class Box { Story, Main, Help, Message, Prompt };

// The paragraphs a box wraps one by one: the writer's lines, and in a message box
// each sentence.
QStringList Paragraphs(Box box, const QString& text) {
    QString normalised = box == Box::Message ? SentencePerLine(text) : text;
    normalised.replace(u"\r\n"_qs, u"\n"_qs);
    return normalised.split(u'\n');
}

// Every message, question and prompt of the game, and the lines of play, with the
// box each is shown in.
QList<std::tuple<QString, Box, QString>> Messages() {
    QList<std::tuple<QString, Box, QString>> all;
    const auto add = [&](const char* name, Box box, const QString& text) {
        all.append({QString::fromUtf8(name), box, text});
    };
    for (const QString& line : {Greeting, ClosedMessage, NobodyHereMessage, NoPersonalDataMessage,
                                MissionCompleteMessage})
        add("dialogue line", Box::Main, line);
    add("prompt", Box::Prompt, RankingPromptText);
#define MESSAGE(m) add(#m, Box::Message, m)
    MESSAGE(AlreadyStockedMessage);
    MESSAGE(NobodyStockedMessage);
    MESSAGE(SelfAveragingMessage);
    MESSAGE(NoPartnerMessage);
    MESSAGE(RankingResetQuestion);
    MESSAGE(RankingResetMessage);
    MESSAGE(RankingWriteFailedMessage);
    MESSAGE(RankingEntryUnconfirmedMessage);
    MESSAGE(RankingResetUnconfirmedMessage);
    MESSAGE(NameQuoteMessage);
    MESSAGE(NameCharactersMessage + u"①（U+FEFF）"_qs);
    MESSAGE(NameNotStorableMessage);
    MESSAGE(RankingEntryRetryQuestion);
    MESSAGE(RankingEntryNotStoredMessage);
    MESSAGE(RankingUnreadableMessage);
    MESSAGE(RankingEntryRefusedMessage);
    MESSAGE(RankingResetRefusedMessage);
    MESSAGE(SavedMessage);
    MESSAGE(QuitUnsavedQuestion);
    MESSAGE(ScaleMessage(2, WriteOutcome::Result::Written));
    MESSAGE(ScaleMessage(0, WriteOutcome::Result::Written));
    MESSAGE(ScaleMessage(1.5, WriteOutcome::Result::NotWritten));
    MESSAGE(ScaleMessage(2.25, WriteOutcome::Result::Unconfirmed));
    MESSAGE(SaveFailedMessage);
    MESSAGE(SaveFailedNoGameMessage);
    MESSAGE(SavedUnconfirmedMessage);
    MESSAGE(SaveRefusedMessage);
    MESSAGE(NoSavedGameMessage);
    MESSAGE(ContinueRefusedMessage);
    MESSAGE(SavedGameMissingMessage);
    MESSAGE(SavedGameUnreadableMessage);
    MESSAGE(SavedGameDamagedMessage);
    MESSAGE(NothingToEraseMessage);
    MESSAGE(EraseQuestion);
    MESSAGE(ErasedMessage);
    MESSAGE(EraseFailedMessage);
    MESSAGE(ErasedUnconfirmedMessage);
    MESSAGE(EraseRefusedMessage);
    MESSAGE(RankingReadMessage({RankingRead::Found::Damaged, u"lnk.dat.damaged2"_qs}));
    MESSAGE(RankingReadMessage({RankingRead::Found::Damaged, QString()}));
    MESSAGE(FolderInUseMessage(DataFiles(QDir(u"/home/neko/polomekia"_qs))));
    MESSAGE(RankingReadRetryQuestion);
    MESSAGE(RankingLinkPlantedMessage);
    MESSAGE(FolderLockUnavailableMessage(DataFiles(QDir(u"/home/neko/polomekia"_qs))));
    MESSAGE(LinkPlantedMessage(u"bnt.dat"_qs));
    MESSAGE(LinkPlantedMessage(u"lnk.dat"_qs, u"bnt.dat"_qs));
    MESSAGE(FolderHeldByAnotherMessage(DataFiles(QDir(u"/home/neko/polomekia"_qs)), u"nobody"_qs));
    MESSAGE(FolderHeldByAnotherMessage(DataFiles(QDir(u"/home/neko/polomekia"_qs)), QString()));
    MESSAGE(RankingEntryNotReadMessage(1234));
    using Folder = DataFolderCheck::Result;
    const QString folder = u"/home/neko/.local/share/polomekia"_qs;
    MESSAGE(DataFolderMessage(QString(), {Folder::NoFolder, QString()}));
    MESSAGE(DataFolderMessage(folder, {Folder::NotMade, u"Permission denied"_qs}));
    MESSAGE(DataFolderMessage(folder, {Folder::NotOwned, QString()}));
    MESSAGE(DataFolderMessage(folder, {Folder::LinkNotOwned, QString()}));
#undef MESSAGE
    return all;
}

QString SourceFile(const char* path) {
    QFile file(QStringLiteral(POLOMEKIA_SOURCE_DIR "/") + QString::fromUtf8(path));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

// A sentence of the hand-written list of words that must stay whole
// (tests/screens/unsplit_words.txt): the words as (start, length), and the
// places where a line may end all the same.
struct UnsplitSentence {
    QString text;
    QList<std::pair<qsizetype, qsizetype>> words;
    QList<qsizetype> breaks;
};

QList<UnsplitSentence> UnsplitSentences() {
    QList<UnsplitSentence> sentences;
    for (const QString& line : SourceFile("tests/screens/unsplit_words.txt").split(u'\n')) {
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        UnsplitSentence sentence;
        qsizetype open = -1;
        for (QChar c : line) {
            if (c == u'[') {
                open = sentence.text.size();
            } else if (c == u']') {
                sentence.words.append({open, sentence.text.size() - open});
            } else if (c == u'／') {
                sentence.breaks << sentence.text.size();
            } else {
                sentence.text += c;
            }
        }
        sentences << sentence;
    }
    return sentences;
}

// Every word of that list.
QStringList UnsplitWords() {
    QSet<QString> words;
    for (const UnsplitSentence& sentence : UnsplitSentences())
        for (const auto& [start, length] : sentence.words)
            words.insert(sentence.text.mid(start, length));
    return words.values();
}

// Where the lines end inside the paragraph, the last one's end left out.
QList<qsizetype> LineEnds(const QStringList& lines) {
    QList<qsizetype> ends;
    qsizetype end = 0;
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) ends << (end += lines[i].size());
    return ends;
}

// The lines with ／ where they end.
QString Marked(const QStringList& lines) {
    return lines.join(u'／');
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
    void noTextEndsOnAStub_data() { gameTexts(); }
    void noTextEndsOnAStub();
    void noTextSplitsAPhrase_data() { gameTexts(); }
    void noTextSplitsAPhrase();
    void noTextSplitsAListedWord_data() { gameTexts(); }
    void noTextSplitsAListedWord();
    void everyTextKeepsOneSpelling_data() { gameTexts(); }
    void everyTextKeepsOneSpelling();
    void listedWordsStayWholeAtEveryWidth_data();
    void listedWordsStayWholeAtEveryWidth();
    void aScrapIsEvenedOut_data();
    void aScrapIsEvenedOut();
    void linesBreakBetweenPhrases_data();
    void linesBreakBetweenPhrases();
    void aPhraseWiderThanTheLineBreaksBetweenCharacters();
    void forcedBreaksAndEmptyLinesStay();
    void phrasesComeFromTheDictionary();

  private:
    void gameTexts();
    // The lines one paragraph wraps into in its box, as the player sees them.
    QStringList wrap(Box box, const QString& paragraph) const;

    // The game's own boxes; the texts are wrapped in them as the player sees them.
    std::unique_ptr<Formイベント画面> story_ = std::make_unique<Formイベント画面>();
    std::unique_ptr<Formメイン画面> main_ = std::make_unique<Formメイン画面>();
    std::unique_ptr<Form遊び方画面> help_ = std::make_unique<Form遊び方画面>();
};

QStringList TestDialogueFit::wrap(Box box, const QString& paragraph) const {
    switch (box) {
        case Box::Story:
        case Box::Main: {
            const QLabel* label =
                box == Box::Story ? DialogueLabelOf(*story_) : DialogueLabelOf(*main_);
            if (!label) return {};
            return DialogueLines(paragraph, label->font(), label->width());
        }
        case Box::Help: {
            const QLabel* label = help_->findChild<QLabel*>(u"Label本文"_qs);
            if (!label || QFontInfo(label->font()).family() != u"IPAPGothic"_qs) return {};
            return DialogueLines(paragraph, label->font(), label->width());
        }
        case Box::Message:
            return DialogueLines(paragraph, GameFont(), MessageLineWidth);
        case Box::Prompt:
            return DialogueLines(paragraph, GameFont(), PromptLineWidth);
    }
    return {};
}

// Every text of the game, named by where it comes from, with the box it is shown in.
void TestDialogueFit::gameTexts() {
    QTest::addColumn<Box>("box");
    QTest::addColumn<QString>("text");
    for (int step = 0; step < FinalStep; ++step)
        if (step != PlayStep)
            QTest::addRow("step %d", step) << Box::Story << StoryStepAt(step).text;
    for (int number = 1; number <= SayingCount; ++number)
        QTest::addRow("saying %d", number) << Box::Main << Saying(number);
    for (int place = 0; place < PlaceCount; ++place)
        QTest::addRow("closed %s", qPrintable(PlaceNames()[place]))
            << Box::Main << ClosedAnswer(place);
    for (int slot = 0; slot < SlotCount; ++slot)
        QTest::addRow("slot %d", slot) << Box::Main << SlotChangedSaying(slot);
    for (int page = 0; page < HelpPages().size(); ++page)
        QTest::addRow("help page %d", page + 1) << Box::Help << HelpPages()[page].text;
    int n = 0;
    for (const auto& [name, box, text] : Messages())
        QTest::addRow("%s %d", qPrintable(name), ++n) << box << text;
}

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

// Every saying and every line of play is shown whole in the main screen's 241 × 49
// dialogue line.
void TestDialogueFit::sayingsFitTheMainBox() {
    Formメイン画面 main;
    const QLabel* label = DialogueLabelOf(main);
    QVERIFY(label);
    QCOMPARE(label->size(), QSize(241, 49));
    for (int number = 1; number <= SayingCount; ++number) {
        const QString overflow = Overflow(Saying(number), *label);
        QVERIFY2(overflow.isEmpty(), qPrintable(u"saying %1: %2"_qs.arg(number).arg(overflow)));
    }
    for (const auto& [name, box, text] : Messages()) {
        if (box != Box::Main) continue;
        const QString overflow = Overflow(text, *label);
        QVERIFY2(overflow.isEmpty(), qPrintable(text + u": "_qs + overflow));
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
    for (int place = 0; place < PlaceCount; ++place) texts << ClosedAnswer(place);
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

// A wrapped paragraph never leaves a scrap on its last line, in the box it is shown
// in: "島です。" or "ところ」" alone under full lines. A paragraph of one line is the
// writer's own and not checked.
void TestDialogueFit::noTextEndsOnAStub() {
    QFETCH(Box, box);
    QFETCH(QString, text);
    QStringList stubs;
    for (const QString& paragraph : Paragraphs(box, text)) {
        const QStringList lines = wrap(box, paragraph);
        QVERIFY2(!lines.isEmpty(), "the box is missing or not in the game's font");
        if (lines.size() >= 2 && WordCharacters(lines.last()) <= LongestScrap)
            stubs << Marked(lines);
    }
    QVERIFY2(stubs.isEmpty(), qPrintable(u"ends on a scrap:\n"_qs + stubs.join(u'\n')));
}

// Every line of every text ends where a phrase ends: the box never had to break
// a phrase between characters (両極／端, 治／める).
void TestDialogueFit::noTextSplitsAPhrase() {
    QFETCH(Box, box);
    QFETCH(QString, text);
    QStringList splits;
    for (const QString& paragraph : Paragraphs(box, text)) {
        const QStringList lines = wrap(box, paragraph);
        QVERIFY2(!lines.isEmpty(), "the box is missing or not in the game's font");
        const QList<qsizetype> ends = PhraseEnds(paragraph);
        qsizetype end = 0;
        for (int i = 0; i + 1 < lines.size(); ++i) {
            end += lines[i].size();
            if (!ends.contains(end)) splits << lines[i] + u"／"_qs + lines[i + 1];
        }
    }
    QVERIFY2(splits.isEmpty(), qPrintable(u"splits a phrase:\n"_qs + splits.join(u'\n')));
}

// No line of any text ends inside a word of the hand-written list, in the box the
// text is shown in.
void TestDialogueFit::noTextSplitsAListedWord() {
    QFETCH(Box, box);
    QFETCH(QString, text);
    static const QStringList words = UnsplitWords();
    QVERIFY(words.size() > 100);
    QStringList splits;
    for (const QString& paragraph : Paragraphs(box, text)) {
        const QStringList lines = wrap(box, paragraph);
        QVERIFY2(!lines.isEmpty(), "the box is missing or not in the game's font");
        const QList<qsizetype> ends = LineEnds(lines);
        for (const QString& word : words)
            for (qsizetype at = paragraph.indexOf(word); at >= 0;
                 at = paragraph.indexOf(word, at + 1))
                for (qsizetype end : ends)
                    if (end > at && end < at + word.size())
                        splits << word + u": "_qs + Marked(lines);
    }
    QVERIFY2(splits.isEmpty(), qPrintable(u"splits a word:\n"_qs + splits.join(u'\n')));
}

// Every text spells the words of story/texts/spelling.txt one way: the first
// spelling of a line, never the second, but in the words that keep it.
void TestDialogueFit::everyTextKeepsOneSpelling() {
    QFETCH(QString, text);
    const QString table = SourceFile("story/texts/spelling.txt");
    QVERIFY(!table.isEmpty());
    int rules = 0;
    for (const QString& line : table.split(u'\n')) {
        if (line.trimmed().isEmpty() || line.startsWith(u'#')) continue;
        const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
        QVERIFY2(words.size() >= 2, qPrintable(line));
        ++rules;
        const QString& other = words[1];
        const QStringList kept = words.mid(2);
        for (qsizetype at = text.indexOf(other); at >= 0; at = text.indexOf(other, at + 1)) {
            const bool inAKeptWord = std::any_of(kept.begin(), kept.end(), [&](const QString& w) {
                for (qsizetype from = w.indexOf(other); from >= 0;
                     from = w.indexOf(other, from + 1))
                    if (at >= from && text.mid(at - from, w.size()) == w) return true;
                return false;
            });
            QVERIFY2(inAKeptWord, qPrintable(u"%1 for %2: %3"_qs.arg(other, words[0], text)));
        }
    }
    QVERIFY(rules >= 5);
}

void TestDialogueFit::listedWordsStayWholeAtEveryWidth_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<qsizetype>>("wordStarts");
    QTest::addColumn<QList<qsizetype>>("wordLengths");
    QTest::addColumn<QList<qsizetype>>("breaks");
    const QList<UnsplitSentence> sentences = UnsplitSentences();
    QVERIFY(sentences.size() > 100);
    for (const UnsplitSentence& sentence : sentences) {
        QList<qsizetype> starts, lengths;
        for (const auto& [start, length] : sentence.words) {
            starts << start;
            lengths << length;
        }
        QVERIFY2(!starts.isEmpty() || !sentence.breaks.isEmpty(), qPrintable(sentence.text));
        QTest::newRow(qPrintable(sentence.text))
            << sentence.text << starts << lengths << sentence.breaks;
    }
}

// Each sentence of the hand-written list, wrapped at every width from its widest
// phrase up to the widest box: no line ends inside a listed word, and each place
// marked with ／ ends a line at some width.
void TestDialogueFit::listedWordsStayWholeAtEveryWidth() {
    QFETCH(QString, text);
    QFETCH(QList<qsizetype>, wordStarts);
    QFETCH(QList<qsizetype>, wordLengths);
    QFETCH(QList<qsizetype>, breaks);
    const QFont font = GameFont();
    const QFontMetricsF metrics(font);
    qreal widest = 0;
    for (qsizetype start = 0; qsizetype end : PhraseEnds(text)) {
        widest = qMax(widest, metrics.horizontalAdvance(text.mid(start, end - start)));
        start = end;
    }
    QSet<qsizetype> ended;
    for (int width = qCeil(widest); width <= MessageLineWidth; ++width) {
        const QStringList lines = DialogueLines(text, font, width);
        QCOMPARE(lines.join(QString()), text);
        for (qsizetype end : LineEnds(lines)) {
            ended.insert(end);
            for (qsizetype i = 0; i < wordStarts.size(); ++i)
                QVERIFY2(end <= wordStarts[i] || end >= wordStarts[i] + wordLengths[i],
                         qPrintable(u"%1 split at width %2: %3"_qs.arg(
                             text.mid(wordStarts[i], wordLengths[i]), QString::number(width),
                             Marked(lines))));
        }
    }
    for (qsizetype at : breaks)
        QVERIFY2(ended.contains(at),
                 qPrintable(u"no line ends at %1／%2"_qs.arg(text.left(at), text.mid(at))));
}

void TestDialogueFit::aScrapIsEvenedOut_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("two lines, not a full one and a scrap")
        << u"ここは、天界の役所に勤める職員たちが暮らす、雲の上に浮かぶ猫の島です。"_qs << 353
        << QStringList{u"ここは、天界の役所に勤める職員たちが"_qs,
                       u"暮らす、雲の上に浮かぶ猫の島です。"_qs};
    QTest::newRow("three even lines")
        << u"どんなに能力があっても、道徳がなければ役に立ちません。自分のことばかり考える"
           u"政治家の先生方にも、ぜひ聞いていただきたいお話です。"_qs
        << 353
        << QStringList{u"どんなに能力があっても、道徳がなければ"_qs,
                       u"役に立ちません。自分のことばかり考える"_qs,
                       u"政治家の先生方にも、ぜひ聞いていただきたいお話です。"_qs};
    QTest::newRow("no line ends on の when another way is as even")
        << u"雲猫「科学は迷路みたいだね。出口をひとつ見つけると、その先にもっと大きな迷路が"
           u"待ってる」"_qs
        << 241
        << QStringList{u"雲猫「科学は迷路みたいだね。"_qs, u"出口をひとつ見つけると、その先に"_qs,
                       u"もっと大きな迷路が待ってる」"_qs};
    QTest::newRow("a last line longer than a scrap stays where filling puts it")
        << RankingPromptText << PromptLineWidth
        << QStringList{u"ターン数がランクインしました、名前を入力して下さい　　　　　　"_qs,
                       u"（６文字まで）"_qs};
    QTest::newRow("one line stays one line")
        << u"ここは、天界の役所で働く職員たちが暮らす、雲の上の猫の島です。"_qs << 353
        << QStringList{u"ここは、天界の役所で働く職員たちが暮らす、雲の上の猫の島です。"_qs};
}

// Where filling the lines would leave a scrap on the last one, the same number of
// lines is made as even as the phrases allow, as a book sets a short paragraph.
void TestDialogueFit::aScrapIsEvenedOut() {
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QStringList, lines);
    QCOMPARE(DialogueLines(text, GameFont(), width), lines);
}

void TestDialogueFit::linesBreakBetweenPhrases_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("compound nouns")
        << u"そんな両極端の人しかいない社会に、各課から何百人もの職員を送り出す。"_qs
        << QStringList{u"両極端"_qs, u"何百人"_qs, u"職員"_qs};
    QTest::newRow("verbs and their endings")
        << u"神様たちが治めていて、課長たちを呼び集めました。二人ともその平均の値になります。"_qs
        << QStringList{u"治めて"_qs, u"呼び集め"_qs, u"二人とも"_qs, u"なります。"_qs};
    QTest::newRow("endings the dictionary splits off")
        << u"多すぎると、ほかの分野はつい手薄になりがちです。事故が起きています。お米を"
           u"発射するのは何百人もの職員で、見ていなくてもできちゃうんだよね。"_qs
        << QStringList{u"多すぎると"_qs, u"なりがちです"_qs, u"起きています"_qs,      u"お米を"_qs,
                       u"発射する"_qs,   u"何百人もの"_qs,   u"できちゃうんだよね"_qs};
    QTest::newRow("katakana and speech")
        << u"雲猫「コミュニケーション成分を、ゲームセンターで送るのは・・・」"_qs
        << QStringList{u"コミュニケーション成分"_qs, u"ゲームセンター"_qs, u"・・・」"_qs};
}

// At every width from its widest phrase to thirty characters, a text breaks only
// between phrases: no word is split, no line starts with a closing mark or a small kana,
// each line holds as many phrases as fit (or, to spare a scrap, the same number of
// lines is evened out), and the lines give back the text.
void TestDialogueFit::linesBreakBetweenPhrases() {
    QFETCH(QString, text);
    QFETCH(QStringList, words);
    const QFont font = GameFont();
    const QFontMetricsF metrics(font);
    const QList<qsizetype> ends = PhraseEnds(text);
    QCOMPARE(ends.last(), text.size());
    // From the widest phrase up: narrower lines must break inside a phrase.
    qreal widest = 0;
    for (qsizetype start = 0; qsizetype end : ends) {
        widest = qMax(widest, metrics.horizontalAdvance(text.mid(start, end - start)));
        start = end;
    }
    QVERIFY(widest < 240);
    for (int width = qCeil(widest); width <= 360; width += 7) {
        const QStringList lines = DialogueLines(text, font, width);
        const QString where = u"width %1: %2"_qs.arg(width).arg(lines.join(u'／'));
        QCOMPARE(lines.join(QString()), text);
        // The lines that filling gives: each takes as many phrases as fit.
        QStringList filled;
        for (qsizetype start = 0, end = 0; start < text.size(); start = end) {
            for (qsizetype next : ends) {
                if (next <= end) continue;
                if (end > start && metrics.horizontalAdvance(text.mid(start, next - start)) > width)
                    break;
                end = next;
            }
            filled << text.mid(start, end - start);
        }
        // Filled lines, unless that leaves a scrap: then as many lines, evened out.
        if (WordCharacters(filled.last()) > LongestScrap || filled.size() == 1)
            QCOMPARE(lines, filled);
        else
            QVERIFY2(lines.size() == filled.size(), qPrintable(where));
        qsizetype end = 0;
        for (int i = 0; i < lines.size(); ++i) {
            QVERIFY2(metrics.horizontalAdvance(lines[i]) <= width, qPrintable(where));
            QVERIFY2(!u"。、」・ーゃゅょっ"_qs.contains(lines[i].front()), qPrintable(where));
            end += lines[i].size();
            if (i + 1 == lines.size()) break;
            QVERIFY2(ends.contains(end), qPrintable(where));
        }
        for (const QString& word : words) {
            const qsizetype at = text.indexOf(word);
            qsizetype lineEnd = 0;
            for (const QString& line : lines) {
                lineEnd += line.size();
                QVERIFY2(lineEnd <= at || lineEnd >= at + word.size(),
                         qPrintable(word + u" split at "_qs + where));
            }
        }
    }
}

// A phrase wider than the whole line is broken between characters, still never
// before a closing mark or a small kana, and every line fits.
void TestDialogueFit::aPhraseWiderThanTheLineBreaksBetweenCharacters() {
    const QFont font = GameFont();
    const QFontMetricsF metrics(font);
    const QString text = u"コミュニケーション成分ちょっとずつ。"_qs;
    const int width = qCeil(metrics.horizontalAdvance(u"コミュニ"_qs));
    const QStringList lines = DialogueLines(text, font, width);
    QVERIFY2(lines.size() >= 4, qPrintable(lines.join(u'／')));
    QCOMPARE(lines.join(QString()), text);
    for (const QString& line : lines) {
        QVERIFY2(metrics.horizontalAdvance(line) <= width, qPrintable(lines.join(u'／')));
        QVERIFY2(!u"。ーょっ"_qs.contains(line.front()), qPrintable(lines.join(u'／')));
    }
    // Even a line too narrow for one character shows every character, one a line.
    QCOMPARE(DialogueLines(u"猫猫"_qs, font, 3), QStringList({u"猫"_qs, u"猫"_qs}));
}

// CR LF starts a new line, an empty paragraph stays an empty line, and a short
// text stays on one line.
void TestDialogueFit::forcedBreaksAndEmptyLinesStay() {
    const QFont font = GameFont();
    QCOMPARE(DialogueLines(u"会議が終わりました。\r\nそして翌日。"_qs, font, 353),
             QStringList({u"会議が終わりました。"_qs, u"そして翌日。"_qs}));
    QCOMPARE(DialogueLines(u"\r\n　――終わり――"_qs, font, 353),
             QStringList({QString(), u"　――終わり――"_qs}));
    QCOMPARE(DialogueLines(QString(), font, 353), QStringList({QString()}));
}

// The phrases are ICU's, found with its Japanese dictionary: a run of hiragana is
// divided into its words, which no rule by kind of character could do.
void TestDialogueFit::phrasesComeFromTheDictionary() {
    const QString text = u"人は何もしようとしなくなります。"_qs;
    QCOMPARE(PhraseEnds(text), QList<qsizetype>({2, 4, text.size()}));
}

QTEST_MAIN(TestDialogueFit)
#include "test_dialogue_fit.moc"
