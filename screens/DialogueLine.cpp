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
// バランス成分), whatever pieces the dictionary finds in it.
bool InCompound(char32_t c) {
    const QChar::Script script = QChar::script(c);
    return script == QChar::Script_Han || script == QChar::Script_Katakana || c == U'ー';
}

bool IsHiragana(char32_t c) {
    return QChar::script(c) == QChar::Script_Hiragana;
}

// Where ICU's dictionary finds a break that a Japanese reader does not: inside a
// compound; before the hiragana that follows a kanji, a katakana word or a number
// (okurigana, a particle, する: 多／すぎる, やり方／では, 何百人／もの, 発射／する);
// before the て or で of a verb (起き／ています) and the endings that never start a
// phrase (しがち, やまないけど, 〜のじゃ, できちゃう, だよね); inside a compound verb, whose first
// kanji is followed by the kana of its joining form (呼び／集める, 受け／持つ); after a polite お
// or ご (お／米); and after a lone kana the dictionary could not place (つ／まずく).
bool SplitsAWord(const QString& paragraph, qsizetype previous, qsizetype at) {
    static const QString JoiningKana = u"いきぎしじちひびみりえけげせぜねべめれ"_qs;
    static const QStringList Endings = {u"がち"_qs, u"けど"_qs,   u"けれど"_qs, u"じゃ"_qs,
                                        u"ちゃ"_qs, u"なんだ"_qs, u"よね"_qs};
    const char32_t before = CodePointBefore(paragraph, at);
    const char32_t after = CodePointAt(paragraph, at);
    if (InCompound(before) && InCompound(after)) return true;
    if (!IsHiragana(after)) {
        const bool polite = at - previous == 1 && (before == U'お' || before == U'ご');
        const bool compoundVerb =
            at >= 2 && JoiningKana.contains(paragraph.at(at - 1)) &&
            QChar::script(CodePointBefore(paragraph, at - 1)) == QChar::Script_Han;
        return QChar::script(after) == QChar::Script_Han && (polite || compoundVerb);
    }
    if (InCompound(before) || QChar::isDigit(before)) return true;
    if (!IsHiragana(before)) return false;
    if (after == U'て' || after == U'で' || at - previous == 1) return true;
    const QStringView rest = QStringView(paragraph).mid(at);
    return std::any_of(Endings.begin(), Endings.end(),
                       [&](const QString& ending) { return rest.startsWith(ending); });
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

    const QList<qsizetype> phrases = PhraseEnds(paragraph);
    // Needed only for a phrase wider than the line.
    std::optional<QList<qsizetype>> characters;
    std::optional<QList<qsizetype>> graphemes;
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
