// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/DialogueLine.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>
#include <optional>

namespace {

std::unique_ptr<icu::BreakIterator> MakeLineBreaker(const char* locale) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> breaker(
        icu::BreakIterator::createLineInstance(icu::Locale(locale), status));
    if (U_FAILURE(status)) return nullptr;
    return breaker;
}

// ICU's line breaks for Japanese, strict about what may start a line (no 。、」 ・
// or small kana). Each is made when first needed: the phrase breaker loads ICU's
// Japanese dictionary, which starting the game does without. Null where ICU lacks
// its data.
icu::BreakIterator* PhraseBreaker() {
    thread_local const std::unique_ptr<icu::BreakIterator> breaker =
        MakeLineBreaker("ja@lb=strict;lw=phrase");
    return breaker.get();
}
icu::BreakIterator* CharacterBreaker() {
    thread_local const std::unique_ptr<icu::BreakIterator> breaker =
        MakeLineBreaker("ja@lb=strict");
    return breaker.get();
}

QList<qsizetype> GraphemeEnds(const QString& paragraph) {
    QList<qsizetype> ends;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, paragraph);
    for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary()) ends << at;
    return ends;
}

// The offsets where the breaker lets a line end, the paragraph's length last.
QList<qsizetype> BreakEnds(icu::BreakIterator* breaker, const QString& paragraph) {
    if (!breaker) return GraphemeEnds(paragraph);
    const icu::UnicodeString text(false, reinterpret_cast<const char16_t*>(paragraph.utf16()),
                                  int32_t(paragraph.size()));
    breaker->setText(text);
    QList<qsizetype> ends;
    breaker->first();
    for (int32_t at = breaker->next(); at != icu::BreakIterator::DONE; at = breaker->next())
        ends << at;
    // The breaker keeps a reference to the text, which ends here.
    static const icu::UnicodeString none;
    breaker->setText(none);
    return ends;
}

char32_t CodePointBefore(const QString& text, qsizetype at) {
    const QChar low = text.at(at - 1);
    if (low.isLowSurrogate() && at >= 2 && text.at(at - 2).isHighSurrogate())
        return QChar::surrogateToUcs4(text.at(at - 2), low);
    return low.unicode();
}

char32_t CodePointAt(const QString& text, qsizetype at) {
    const QChar high = text.at(at);
    if (high.isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate())
        return QChar::surrogateToUcs4(high, text.at(at + 1));
    return high.unicode();
}

// Kanji and katakana: a run of them is one word or a compound (地球支部, 何百人,
// バランス成分, パワー不足), whatever pieces the dictionary finds in it.
bool InCompound(char32_t c) {
    const QChar::Script script = QChar::script(c);
    return script == QChar::Script_Han || script == QChar::Script_Katakana || c == U'ー';
}

bool IsHiragana(char32_t c) {
    return QChar::script(c) == QChar::Script_Hiragana;
}

bool StartsWithAny(QStringView text, std::initializer_list<QStringView> heads) {
    return std::any_of(heads.begin(), heads.end(),
                       [&](QStringView head) { return text.startsWith(head); });
}

// The particles that may follow a word, which end it: たち in 子どもたちが, not in たちまち.
bool WordEndsAt(const QString& paragraph, qsizetype at) {
    static const QString Particles = u"がはのもをにとかへでだやよねじ"_qs;
    return at >= paragraph.size() || !IsHiragana(CodePointAt(paragraph, at)) ||
           Particles.contains(paragraph.at(at));
}

// One place where a phrase boundary of the dictionary would split a word: the
// paragraph, the start of the phrase that ends there (previous) and the boundary (at).
struct Boundary {
    const QString& paragraph;
    qsizetype previous;
    qsizetype at;
    char32_t before;
    char32_t after;
    QStringView rest;  // from the boundary to the paragraph's end

    bool endsWith(QStringView tail) const {
        return QStringView(paragraph).first(at).endsWith(tail);
    }
};

// Words the dictionary cuts in two although a reader sees one word: ください
// (くだ／さい), いますぐ (いま／すぐ), つまずく (そこでつ／まずく), いちばん上,
// おるすばん, おでかけ.
bool InsideAKeptWord(const Boundary& b) {
    static const QStringList Words = {u"ください"_qs,   u"いますぐ"_qs,   u"つまず"_qs,
                                      u"いちばん上"_qs, u"おるすばん"_qs, u"おでかけ"_qs};
    for (const QString& word : Words)
        for (qsizetype start = qMax<qsizetype>(0, b.at - word.size() + 1); start < b.at; ++start)
            if (QStringView(b.paragraph).mid(start).startsWith(word)) return true;
    return false;
}

// A name in brackets stays on one line: a button's or a menu's (「データを記録する」),
// a reading (（くもねこ）), a note (（1ターン）). A bracket of a few words without
// 、 or 。 is such a name.
bool InsideANameInBrackets(const Boundary& b) {
    constexpr qsizetype LongestName = 16;
    for (const auto& [opening, closing] : {std::pair(u'「', u'」'), std::pair(u'（', u'）')}) {
        const qsizetype open = b.paragraph.lastIndexOf(opening, b.at - 1);
        if (open < 0 || b.at - open > LongestName + 1) continue;
        const qsizetype close = b.paragraph.indexOf(closing, b.at);
        if (close < 0 || close - open - 1 > LongestName) continue;
        const QStringView name = QStringView(b.paragraph).mid(open + 1, close - open - 1);
        if (!name.contains(opening) && !name.contains(closing) && !name.contains(u'、') &&
            !name.contains(u'。'))
            return true;
    }
    return false;
}

// A range of numbers: 0～3時, 12～15時.
bool InARange(const Boundary& b) {
    const auto isTilde = [](char32_t c) { return c == U'～' || c == U'〜'; };
    return isTilde(b.before) || isTilde(b.after);
}

// A compound verb, whose first kanji is followed by the kana of its joining form,
// goes on with a kanji (呼び／集める, 受け／持つ).
bool InACompoundVerb(const Boundary& b) {
    static const QString JoiningKana = u"いきぎしじちひびみりえけげせぜねべめれ"_qs;
    return b.at >= 2 && JoiningKana.contains(b.paragraph.at(b.at - 1)) &&
           QChar::script(CodePointBefore(b.paragraph, b.at - 1)) == QChar::Script_Han;
}

// A polite お or ご before its noun (お／米).
bool AfterAPolitePrefix(const Boundary& b) {
    return b.at - b.previous == 1 && (b.before == U'お' || b.before == U'ご');
}

// 上手 and 下手 after a word, not after its particle: おしゃべり上手, but とても／上手に.
bool BeforeASkillSuffix(const Boundary& b) {
    static const QString Particles = u"はがをにへともでのやかよね"_qs;
    return IsHiragana(b.before) && !Particles.contains(QChar(char16_t(b.before))) &&
           StartsWithAny(b.rest, {u"上手", u"下手"});
}

// The て or で of a verb (起き／ています), but not できる, which is a verb of its
// own (発明が／できる). A verb's で with くる after it reads as できる too
// (呼ん／できた): a phrase of a kanji and its kana ending in ん or い is a verb's
// stem, and its で stays with it.
bool BeforeATeForm(const Boundary& b) {
    if (b.after == U'て') return true;
    if (b.after != U'で') return false;
    if (!b.rest.startsWith(u"でき")) return true;
    const QStringView phrase = QStringView(b.paragraph).sliced(b.previous, b.at - b.previous);
    const bool verbStem = (b.before == U'ん' || b.before == U'い') &&
                          std::any_of(phrase.begin(), phrase.end(),
                                      [](QChar c) { return c.script() == QChar::Script_Han; });
    return verbStem;
}

// The verb that helps after て or で: 起きて／しまう, 知って／いる, 置いて／おく,
// 生き残って／きた. A で that ends a verb follows ん or い (転んで, 泳いで).
bool BeforeAHelperVerb(const Boundary& b) {
    const bool teForm =
        b.before == U'て' || (b.before == U'で' && (b.endsWith(u"んで") || b.endsWith(u"いで")));
    return teForm &&
           StartsWithAny(b.rest,
                         {u"いる",   u"いた", u"いて", u"いな", u"います", u"いませ", u"いまし",
                          u"いれ",   u"いろ", u"いく", u"いき", u"いけ",   u"いか",   u"いこ",
                          u"いっ",   u"しま", u"おく", u"おい", u"おき",   u"おか",   u"おけ",
                          u"おこ",   u"みる", u"みた", u"みて", u"みな",   u"みます", u"みまし",
                          u"みませ", u"みよ", u"みれ", u"みせ", u"ある",   u"あり",   u"あっ",
                          u"あれ",   u"あろ", u"あげ", u"くる", u"くれ",   u"くだ",   u"きた",
                          u"きて",   u"きま", u"こな", u"こよ", u"こい",   u"もら",   u"ほし"});
}

// A word's adverb form with the verb it makes one phrase with: 古く／なる, うまく／いく.
bool BeforeABecomingVerb(const Boundary& b) {
    return b.before == U'く' &&
           StartsWithAny(b.rest, {u"なる", u"なっ", u"なり", u"なれ", u"ならな", u"いく", u"いか",
                                  u"いき", u"いっ", u"いけ"});
}

// Suffixes of people: 子ども／たち, ねこ／さん (but たちまち, さんざん stay apart).
bool BeforeAPersonSuffix(const Boundary& b) {
    for (QStringView suffix : {u"たち", u"さん", u"さま", u"ちゃん", u"くん"})
        if (b.rest.startsWith(suffix) && WordEndsAt(b.paragraph, b.at + suffix.size())) return true;
    return false;
}

// The endings that never start a phrase: しがち, やまないけど, 〜のじゃ, できちゃう,
// だよね, いつだって, 言えるかどうか, 考えるんだから, 減るのかな, いいのかも.
bool BeforeAnEnding(const Boundary& b) {
    if (StartsWithAny(b.rest, {u"がち", u"けど", u"けれど", u"じゃ", u"ちゃ", u"なんだ", u"よね",
                               u"だって", u"かもしれ", u"なんです"}))
        return true;
    if (b.before == U'か' && b.rest.startsWith(u"どうか")) return true;
    if ((b.before == U'ん' || b.before == U'の') &&
        StartsWithAny(b.rest, {u"だから", u"だけど", u"だよ", u"だね", u"だろう", u"だった",
                               u"だ。", u"だ」", u"だ、", u"です", u"でしょ"}))
        return true;
    // かも and かな as endings, not かもめ or かなり.
    for (QStringView ending : {u"かも", u"かな"})
        if (b.rest.startsWith(ending) &&
            (b.rest.size() == 2 || !IsHiragana(b.rest.at(2).unicode()) ||
             (ending == u"かも" && u"ねよな"_qs.contains(b.rest.at(2)))))
            return true;
    return false;
}

// Where ICU's dictionary finds a break that a Japanese reader does not: inside a
// word it does not know, a name in brackets, a range, or a compound of kanji and
// katakana; between a speaker and the speech; before the hiragana that follows a
// kanji, a katakana word, a number or a closing bracket (okurigana, a particle,
// する: 多／すぎる, やり方／では, 何百人／もの, 発射／する, 」で); and, between kana,
// at the seams named by the rules above. A lone kana the dictionary could not
// place goes with the phrase after it (お／やつ).
bool SplitsAWord(const QString& paragraph, qsizetype previous, qsizetype at) {
    const Boundary b{paragraph,
                     previous,
                     at,
                     CodePointBefore(paragraph, at),
                     CodePointAt(paragraph, at),
                     QStringView(paragraph).mid(at)};
    if (InsideAKeptWord(b) || InsideANameInBrackets(b) || InARange(b)) return true;
    if (InCompound(b.before) && InCompound(b.after)) return true;
    // A speaker's name and the bracket of the speech: 雲猫「さてと・・・」.
    if (InCompound(b.before) && b.after == U'「') return true;
    if (!IsHiragana(b.after))
        return QChar::script(b.after) == QChar::Script_Han &&
               (AfterAPolitePrefix(b) || InACompoundVerb(b) || BeforeASkillSuffix(b));
    if (InCompound(b.before) || QChar::isDigit(b.before)) return true;
    // A particle after a bracket: 「データを記録する」で, （くもねこ）という.
    if (b.before == U'」' || b.before == U'』' || b.before == U'）') return true;
    if (!IsHiragana(b.before)) return false;
    if (at - previous == 1) return true;
    return BeforeATeForm(b) || BeforeAHelperVerb(b) || BeforeABecomingVerb(b) ||
           BeforeAPersonSuffix(b) || BeforeAnEnding(b);
}

QList<qsizetype> FindPhraseEnds(const QString& paragraph) {
    QList<qsizetype> ends;
    qsizetype previous = 0;
    for (qsizetype at : BreakEnds(PhraseBreaker(), paragraph)) {
        if (at == paragraph.size() || !SplitsAWord(paragraph, previous, at)) ends << at;
        previous = at;
    }
    return ends;
}

qsizetype WithoutTrailingBlanks(const QString& paragraph, qsizetype start, qsizetype end) {
    while (end > start && paragraph.at(end - 1).isSpace()) --end;
    return end;
}

// The farthest of the ends after start at which the line from start still fits;
// start when not even the first one does.
qsizetype LongestFit(const QList<qsizetype>& ends, qsizetype start,
                     const std::function<bool(qsizetype)>& fitsUpTo) {
    qsizetype best = start;
    for (qsizetype end : ends) {
        if (end <= start) continue;
        if (!fitsUpTo(end)) break;
        best = end;
    }
    return best;
}

// Marks that close a sentence or a speech: they do not make a line worth reading
// on its own.
bool IsClosingMark(QChar c) {
    static const QString Marks = u"」』）。、！？・―"_qs;
    return Marks.contains(c) || c.isSpace();
}

// A last line of this many characters or fewer, closing marks not counted, is a
// scrap under the lines above it: "島です。", "ところ」".
constexpr int ScrapCharacters = 4;

bool IsScrap(QStringView line) {
    return std::count_if(line.begin(), line.end(), [](QChar c) { return !IsClosingMark(c); }) <=
           ScrapCharacters;
}

// The ends of the lines a paragraph wraps into, filling each line with as many
// phrases as fit.
QList<qsizetype> FilledLineEnds(const QString& paragraph, const QList<qsizetype>& phrases,
                                const QFontMetricsF& metrics, const QList<qreal>& x, int width) {
    qsizetype start = 0;
    // Trailing blanks may hang past the edge.
    const auto fitsRoughly = [&](qsizetype end) {
        return x[WithoutTrailingBlanks(paragraph, start, end)] - x[start] <= width;
    };
    const auto fits = [&](qsizetype end) {
        end = WithoutTrailingBlanks(paragraph, start, end);
        return metrics.horizontalAdvance(paragraph.mid(start, end - start)) <= width;
    };
    const auto longestFit = [&](const QList<qsizetype>& ends) {
        const qsizetype end = LongestFit(ends, start, fitsRoughly);
        return end == start || fits(end) ? end : LongestFit(ends, start, fits);
    };

    // Needed only for a phrase wider than the line.
    std::optional<QList<qsizetype>> characters;
    std::optional<QList<qsizetype>> graphemes;
    QList<qsizetype> lineEnds;
    while (start < paragraph.size()) {
        qsizetype end = longestFit(phrases);
        if (end == start) {
            if (!characters) characters = BreakEnds(CharacterBreaker(), paragraph);
            end = longestFit(*characters);
        }
        if (end == start) {
            if (!graphemes) graphemes = GraphemeEnds(paragraph);
            end = longestFit(*graphemes);
            // Not even one character fits: it takes a line of its own all the same.
            if (end == start) end = *std::upper_bound(graphemes->begin(), graphemes->end(), start);
        }
        lineEnds << end;
        start = end;
    }
    return lineEnds;
}

// The same number of lines as filling gives, made as even as the phrases allow,
// a scrap on the last line only where no other way fits: the ends of the lines,
// or none when not every line fits whole.
QList<qsizetype> EvenLineEnds(const QString& paragraph, const QList<qsizetype>& phrases,
                              const QFontMetricsF& metrics, const QList<qreal>& x, int width,
                              qsizetype lineCount) {
    QList<qsizetype> at{0};
    at << phrases;
    const qsizetype count = at.size();
    const auto lineWidth = [&](qsizetype from, qsizetype to) {
        return x[WithoutTrailingBlanks(paragraph, at[from], at[to])] - x[at[from]];
    };
    // cost[k][j]: the least sum of squared room left on k lines that end at
    // at[j]; from[k][j], where the last of them starts.
    constexpr qreal None = std::numeric_limits<qreal>::infinity();
    QList<QList<qreal>> cost(lineCount + 1, QList<qreal>(count, None));
    QList<QList<qsizetype>> from(lineCount + 1, QList<qsizetype>(count, -1));
    cost[0][0] = 0;
    const qreal scrapPenalty = 4.0 * width * width * (lineCount + 1);
    const qreal weakEnd = width * width / 9.0;
    for (qsizetype k = 1; k <= lineCount; ++k) {
        for (qsizetype j = 1; j < count; ++j) {
            for (qsizetype i = j - 1; i >= 0; --i) {
                const qreal used = lineWidth(i, j);
                if (used > width) break;
                if (cost[k - 1][i] == None) continue;
                qreal line = (width - used) * (width - used);
                // A line that ends on の leaves its noun for the next: その／先.
                if (j < count - 1 && paragraph.at(at[j] - 1) == u'の') line += weakEnd;
                if (k == lineCount && j == count - 1 &&
                    IsScrap(QStringView(paragraph).mid(at[i], at[j] - at[i])))
                    line += scrapPenalty;
                if (cost[k - 1][i] + line < cost[k][j]) {
                    cost[k][j] = cost[k - 1][i] + line;
                    from[k][j] = i;
                }
            }
        }
    }
    if (cost[lineCount][count - 1] == None) return {};
    QList<qsizetype> lineEnds;
    for (qsizetype k = lineCount, j = count - 1; k > 0; j = from[k][j], --k) {
        // Measured whole, as drawn: shaping may make a line wider than its sum.
        const qsizetype start = at[from[k][j]];
        const qsizetype end = WithoutTrailingBlanks(paragraph, start, at[j]);
        if (metrics.horizontalAdvance(paragraph.mid(start, end - start)) > width) return {};
        lineEnds.prepend(at[j]);
    }
    return lineEnds;
}

void WrapParagraph(const QString& paragraph, const QFont& font, int width, QStringList& lines) {
    if (paragraph.isEmpty()) {
        lines << QString();
        return;
    }
    // Lines are sought by the sum of their characters' advances, and the line
    // chosen is then measured whole, as it is drawn: should shaping make it wider
    // than the sum, the line is sought again by whole measures.
    const QFontMetricsF metrics(font);
    QList<qreal> x(paragraph.size() + 1, 0);
    for (qsizetype i = 0; i < paragraph.size(); ++i) {
        const QChar c = paragraph.at(i);
        qreal advance = 0;
        if (c.isHighSurrogate())
            advance = metrics.horizontalAdvance(paragraph.mid(i, 2));
        else if (!c.isLowSurrogate())
            advance = metrics.horizontalAdvance(c);
        x[i + 1] = x[i] + advance;
    }
    const QList<qsizetype> phrases = PhraseEnds(paragraph);
    QList<qsizetype> lineEnds = FilledLineEnds(paragraph, phrases, metrics, x, width);
    // A scrap under full lines: the lines are evened out, when every line can
    // end between phrases.
    const qsizetype lastStart = lineEnds.size() >= 2 ? lineEnds[lineEnds.size() - 2] : 0;
    const bool betweenPhrases = std::all_of(lineEnds.begin(), lineEnds.end(), [&](qsizetype end) {
        return std::binary_search(phrases.begin(), phrases.end(), end);
    });
    if (lineEnds.size() >= 2 && betweenPhrases && IsScrap(QStringView(paragraph).mid(lastStart))) {
        const QList<qsizetype> even =
            EvenLineEnds(paragraph, phrases, metrics, x, width, lineEnds.size());
        if (!even.isEmpty()) lineEnds = even;
    }
    qsizetype start = 0;
    for (qsizetype end : lineEnds) {
        lines << paragraph.mid(start, end - start);
        start = end;
    }
}

}  // namespace

QList<qsizetype> PhraseEnds(const QString& paragraph) {
    // The game shows the same few hundred texts again and again; a dictionary
    // lookup costs more than measuring them.
    thread_local QHash<QString, QList<qsizetype>> known;
    if (const auto it = known.constFind(paragraph); it != known.constEnd()) return *it;
    if (known.size() >= 1024) known.clear();
    const QList<qsizetype> ends = FindPhraseEnds(paragraph);
    known.insert(paragraph, ends);
    return ends;
}

QStringList DialogueLines(const QString& text, const QFont& font, int width) {
    QStringList lines;
    QString normalised = text;
    normalised.replace(u"\r\n"_qs, u"\n"_qs);
    for (const QString& paragraph : normalised.split(u'\n'))
        WrapParagraph(paragraph, font, width, lines);
    return lines;
}

int WholeDialogueLines(const QFont& font, int height) {
    const QFontMetrics metrics(font);
    // Line i occupies i × lineSpacing … i × lineSpacing + height().
    if (height < metrics.height()) return 0;
    return 1 + (height - metrics.height()) / metrics.lineSpacing();
}

bool FitsDialogueBox(const QString& text, const QFont& font, QSize box) {
    return DialogueLines(text, font, box.width()).size() <= WholeDialogueLines(font, box.height());
}

DialogueLabel::DialogueLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(true);
}

void DialogueLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics metrics(font());
    // Wrapped again only when what it depends on changed, not at every repaint.
    if (wrapped_.text != text() || wrapped_.font != font() || wrapped_.width != width())
        wrapped_ = {text(), font(), width(), DialogueLines(text(), font(), width())};
    const QStringList& lines = wrapped_.lines;
    const qsizetype shown = qMin(lines.size(), qsizetype(WholeDialogueLines(font(), height())));
    for (int i = 0; i < shown; ++i)
        painter.drawText(QPoint(0, i * metrics.lineSpacing() + metrics.ascent()), lines[i]);
}
