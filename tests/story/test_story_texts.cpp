// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QtTest>

#include "model/GameState.h"
#include "storage/RecordSyntax.h"
#include "story/HelpTexts.h"
#include "story/StoryTexts.h"
#include "story/TextTable.h"

namespace {

// The pictures the steps name, written down apart from the table.
const QMap<int, QString> PictureAt = {
    {0, u"オープニング1"_qs},  {1, u"オープニング1"_qs},  {2, u"オープニング2"_qs},
    {28, u"オープニング3"_qs}, {29, u"オープニング4"_qs}, {32, u"オープニング5"_qs},
    {34, u"オープニング6"_qs}, {38, u"オープニング4"_qs}, {39, u"オープニング3"_qs},
    {40, u"オープニング2"_qs}, {43, u"オープニング7"_qs}, {44, u"オープニング1"_qs},
    {46, u"オープニング3"_qs}, {47, u"オープニング4"_qs}, {49, u"オープニング3"_qs},
    {50, u"オープニング2"_qs}, {51, u"エンディング1"_qs}, {52, u"エンディング2"_qs},
    {53, u"エンディング3"_qs}, {54, u"エンディング4"_qs},
};

const QStringList StoryPictures = {
    u"オープニング1"_qs, u"オープニング2"_qs, u"オープニング3"_qs, u"オープニング4"_qs,
    u"オープニング5"_qs, u"オープニング6"_qs, u"オープニング7"_qs, u"エンディング1"_qs,
    u"エンディング2"_qs, u"エンディング3"_qs, u"エンディング4"_qs,
};

// The steps whose text breaks after its first line.
const QList<int> TwoLineSteps = {2, 20, 32, 39, 47};

const QString EndMark = u"　――――――――――――終わり―――――――――――――"_qs;

const QList<int> TwoPieceSayings = {1,  2,  4,  5,  6,  8,  9,  11, 15, 18, 21, 27, 28, 30,
                                    32, 33, 34, 36, 39, 42, 43, 49, 50, 51, 55, 57, 59};

const QString CatOpens = u"雲猫「"_qs;
const QString Closes = u"」"_qs;
const QString CrLf = u"\r\n"_qs;

QList<int> TextSteps() {
    QList<int> steps;
    for (int step = 0; step < FinalStep; ++step)
        if (step != PlayStep) steps << step;
    return steps;
}

// The characters of text that the game's files and font cannot take, or empty.
QString BadCharacters(const QString& text) {
    QString bad;
    for (QChar c : text) {
        const QString one(c);
        // The round trip also refuses marks that code page 932 holds only under another code point.
        const std::optional<QByteArray> bytes = EncodeCp932(one);
        const bool outside = !bytes || DecodeCp932(*bytes) != one;
        const bool halfWidthKana = c >= u'\uFF61' && c <= u'\uFF9F';
        if (outside || halfWidthKana || c == u'…')
            bad += u" U+%1 %2"_qs.arg(c.unicode(), 4, 16, QChar(u'0')).arg(one);
    }
    return bad;
}

}  // namespace

class TestStoryTexts : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void compiledTablesAreWellFormed();
    void helpPagesAreWellFormed();
    void readerKeepsTheWritersLines();
    void readerReportsFaults_data();
    void readerReportsFaults();
    void everyStepHasText();
    void picturesAtExactlyTheirSteps();
    void lineBreaksOnlyWhereForced();
    void functionalTextsExact();
    void speechIsNamedAndClosed();
    void onlyCharactersTheGameCanShow();
    void sayingsHaveTheirForm();
    void noTwoSayingsAlike();
};

// Both tables are compiled in and read without a fault.
void TestStoryTexts::compiledTablesAreWellFormed() {
    const QStringList faults = StoryTextFaults();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

// Comments vanish, keys are read, CR LF ends a line like LF, empty lines at the
// end of a block are dropped and those before its text kept.
void TestStoryTexts::readerKeepsTheWritersLines() {
    const TextTable table = ReadTextTable(
        u"# a comment\r\n"
        "[1 鍵]\r\n"
        "あ\r\n"
        "# inside a block\r\n"
        "い\r\n"
        "\r\n"
        "[2]\n"
        "\n"
        "う\n"
        "\n"
        "\n",
        {1, 2}, true);
    QVERIFY2(table.faults.isEmpty(), qPrintable(table.faults.join(u'\n')));
    QCOMPARE(table.blocks.value(1).key, u"鍵"_qs);
    QCOMPARE(table.blocks.value(1).lines, QStringList({u"あ"_qs, u"い"_qs}));
    QCOMPARE(table.blocks.value(2).key, QString());
    QCOMPARE(table.blocks.value(2).lines, QStringList({QString(), u"う"_qs}));
}

void TestStoryTexts::readerReportsFaults_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("keysAllowed");
    QTest::addColumn<QString>("fault");
    const QString good = u"[1]\nあ\n[2]\nい\n"_qs;
    QTest::newRow("repeated") << good + u"[2]\nう\n"_qs << true << u"line 5: block 2 again"_qs;
    QTest::newRow("not expected") << good + u"[3]\nう\n"_qs << true
                                  << u"line 5: no block 3 belongs here"_qs;
    QTest::newRow("missing") << u"[1]\nあ\n"_qs << true << u"block 2 missing"_qs;
    QTest::newRow("broken header") << good + u"[2 \n"_qs << true << u"line 5: not a header: [2 "_qs;
    QTest::newRow("full-width number")
        << u"[1]\nあ\n[２]\nい\n"_qs << true << u"line 3: not a header: [２]"_qs;
    // A header is the number alone, or the number, one space and one key: the
    // rest are not headers.
    for (const QString& header :
         {u"[]"_qs, u"[0002]"_qs, u"[ 2]"_qs, u"[2  鍵]"_qs, u"[2 鍵 錠]"_qs, u"[2 鍵\t]"_qs,
          u"[2鍵]"_qs, u"[2 ]"_qs, u"[2] "_qs})
        QTest::newRow(qPrintable(u"not a header: "_qs + header))
            << u"[1]\nあ\n"_qs + header + u"\nい\n"_qs << true
            << u"line 3: not a header: "_qs + header;
    QTest::newRow("key not allowed")
        << u"[1 鍵]\nあ\n[2]\nい\n"_qs << false << u"line 1: block 1 names a key"_qs;
    QTest::newRow("text first") << u"あ\n"_qs + good << true
                                << u"line 1: text before the first header"_qs;
}

// Each way a writer can break a table is reported with its line.
void TestStoryTexts::readerReportsFaults() {
    QFETCH(QString, text);
    QFETCH(bool, keysAllowed);
    QFETCH(QString, fault);
    const TextTable table = ReadTextTable(text, {1, 2}, keysAllowed);
    QVERIFY2(table.faults.contains(fault), qPrintable(table.faults.join(u'\n')));
}

// Every step of the opening and the ending says something; play and out of range say nothing.
void TestStoryTexts::everyStepHasText() {
    for (int step : TextSteps())
        QVERIFY2(!StoryStepAt(step).text.trimmed().isEmpty(), qPrintable(QString::number(step)));
    for (int step : {-1, int(PlayStep), int(FinalStep), 100}) {
        QVERIFY(StoryStepAt(step).text.isEmpty());
        QVERIFY(StoryStepAt(step).picture.isEmpty());
    }
}

// A picture is named at exactly the steps that change it, and every name is a story picture.
void TestStoryTexts::picturesAtExactlyTheirSteps() {
    for (int step = -1; step <= FinalStep; ++step) {
        const QString picture = StoryStepAt(step).picture;
        QCOMPARE(picture, PictureAt.value(step));
        if (!picture.isEmpty()) QVERIFY2(StoryPictures.contains(picture), qPrintable(picture));
    }
}

// Steps 2, 20, 32, 39 and 47 break once, step 55 opens with an empty line, no
// other step breaks, and every break is CR LF.
void TestStoryTexts::lineBreaksOnlyWhereForced() {
    for (int step : TextSteps()) {
        const QString text = StoryStepAt(step).text;
        const int breaks = TwoLineSteps.contains(step) || step == FinalStep - 1 ? 1 : 0;
        QVERIFY2(text.count(CrLf) == breaks, qPrintable(QString::number(step)));
        QVERIFY2(text.count(u'\r') == breaks && text.count(u'\n') == breaks,
                 qPrintable(QString::number(step)));
        if (breaks == 1) {
            const QStringList lines = text.split(CrLf);
            QVERIFY2(!lines.last().trimmed().isEmpty(), qPrintable(QString::number(step)));
        }
    }
}

// The texts the game's flow quotes are word for word.
void TestStoryTexts::functionalTextsExact() {
    QCOMPARE(StoryStepAt(46).text, u"数日後・・・。"_qs);
    QCOMPARE(StoryStepAt(53).text, u"・・・・・・"_qs);
    QCOMPARE(StoryStepAt(55).text, CrLf + EndMark);
    QCOMPARE(EndMark.count(u'―'), 25);
}

// Speech opens with a speaker's name and closes its bracket; 作者 speaks only at step 54.
void TestStoryTexts::speechIsNamedAndClosed() {
    const QStringList speakers = {u"雲猫"_qs, u"孔子"_qs, u"作者"_qs};
    for (int step : TextSteps()) {
        const QString text = StoryStepAt(step).text;
        const QString where = QString::number(step) + u": "_qs + text;
        QVERIFY2(text.count(u'「') == text.count(u'」'), qPrintable(where));
        for (qsizetype at = text.indexOf(u'「'); at >= 0; at = text.indexOf(u'「', at + 1)) {
            QVERIFY2(at >= 2 && speakers.contains(text.mid(at - 2, 2)), qPrintable(where));
            QVERIFY2(text.indexOf(u'」', at) > at, qPrintable(where));
        }
        QCOMPARE(text.contains(u"作者「"_qs), step == 54);
    }
}

// No text holds a character outside code page 932, half-width katakana or "…".
void TestStoryTexts::onlyCharactersTheGameCanShow() {
    for (int step : TextSteps()) {
        const QString bad = BadCharacters(StoryStepAt(step).text + StoryStepAt(step).picture);
        QVERIFY2(bad.isEmpty(), qPrintable(u"step %1: %2"_qs.arg(step).arg(bad)));
    }
    for (int number = 1; number <= SayingCount; ++number) {
        const QString bad = BadCharacters(Saying(number));
        QVERIFY2(bad.isEmpty(), qPrintable(u"saying %1: %2"_qs.arg(number).arg(bad)));
    }
}

// Each saying is the cat's one bracketed remark, in one piece or, for the
// twenty-seven long ones, in two that join into it; out of range there is none.
void TestStoryTexts::sayingsHaveTheirForm() {
    for (int number = 1; number <= SayingCount; ++number) {
        const QString saying = Saying(number);
        const QStringList pieces = SayingPieces(number);
        const QByteArray where = (QString::number(number) + u": "_qs + saying).toUtf8();
        QVERIFY2(saying.startsWith(CatOpens) && saying.endsWith(Closes), where.constData());
        QVERIFY2(saying.count(u'「') == 1 && saying.count(u'」') == 1, where.constData());
        QVERIFY2(!saying.contains(u'\r') && !saying.contains(u'\n'), where.constData());
        QCOMPARE(pieces.join(QString()), saying);
        QCOMPARE(pieces.size(), TwoPieceSayings.contains(number) ? 2 : 1);
        QVERIFY2(pieces.first().startsWith(CatOpens) && pieces.last().endsWith(Closes),
                 where.constData());
        for (const QString& piece : pieces) QVERIFY2(!piece.trimmed().isEmpty(), where.constData());
    }
    for (int number : {0, SayingCount + 1}) {
        QVERIFY(Saying(number).isEmpty());
        QVERIFY(SayingPieces(number).isEmpty());
    }
}

// No saying is written twice, so a click never seems to repeat one.
void TestStoryTexts::noTwoSayingsAlike() {
    QHash<QString, int> firstWith;
    for (int number = 1; number <= SayingCount; ++number) {
        const int first = firstWith.value(Saying(number), 0);
        QVERIFY2(first == 0, qPrintable(u"%1 repeats %2"_qs.arg(number).arg(first)));
        firstWith.insert(Saying(number), number);
    }
}

// How to play: every page there with its heading and text, in characters the game
// can show; the opening hours come from the table of places, grouped by hours.
void TestStoryTexts::helpPagesAreWellFormed() {
    QCOMPARE(HelpTextFaults(), QStringList());
    QCOMPARE(HelpPages().size(), HelpPageCount);
    for (const HelpPageText& page : HelpPages()) {
        QVERIFY(!page.heading.isEmpty());
        QVERIFY2(!page.text.isEmpty(), qPrintable(page.heading));
        QVERIFY2(!page.text.contains(u'{'), qPrintable(page.heading));
        const QString bad = BadCharacters(page.heading + page.text);
        QVERIFY2(bad.isEmpty(), qPrintable(page.heading + bad));
    }
    const QString hours = OpeningHoursOfAllPlaces();
    QCOMPARE(hours,
             u"公園、ゲームセンター、コンビニはいつでも開いています。"
             u"デパートとスポーツジムは9時から21時まで開いています。"
             u"カフェは6時から21時まで開いています。"
             u"レンタルビデオ屋は9時から夜中の3時まで開いています。"_qs);
    int pagesWithHours = 0;
    for (const HelpPageText& page : HelpPages()) pagesWithHours += page.text.contains(hours);
    QCOMPARE(pagesWithHours, 1);
}

QTEST_GUILESS_MAIN(TestStoryTexts)
#include "test_story_texts.moc"
