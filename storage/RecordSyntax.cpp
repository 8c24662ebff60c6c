// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/RecordSyntax.h"

#include <QStringConverter>

namespace {

constexpr const char* CodePage = "windows-31j";

// Marks typed on Linux that code page 932 holds under the code points used on
// Windows; the converter writes nothing for the former.
char16_t WindowsMark(char16_t c) {
    switch (c) {
        case u'\u301C':
            return u'\uFF5E';  // wave dash -> 0x8160
        case u'\u2212':
            return u'\uFF0D';  // minus sign -> 0x817C
        case u'\u2016':
            return u'\u2225';  // double vertical line -> 0x8161
        case u'\u2014':
            return u'\u2015';  // em dash -> 0x815C
        case u'\u00A2':
            return u'\uFFE0';  // cent -> 0x8191
        case u'\u00A3':
            return u'\uFFE1';  // pound -> 0x8192
        case u'\u00AC':
            return u'\uFFE2';  // not -> 0x81CA
        default:
            return c;
    }
}

QString WithWindowsMarks(const QString& text) {
    QString out = text;
    for (QChar& c : out) c = QChar(WindowsMark(c.unicode()));
    return out;
}

}  // namespace

std::optional<QByteArray> EncodeCp932(const QString& text) {
    QStringEncoder encoder(CodePage, QStringConverter::Flag::Stateless);
    if (!encoder.isValid()) return std::nullopt;
    QByteArray bytes = encoder.encode(WithWindowsMarks(text));
    if (encoder.hasError()) return std::nullopt;
    return bytes;
}

QString CharactersOutsideCp932(const QString& text) {
    QString missing;
    // Every code point on its own, built from QChar: a text made from one UCS-4
    // code point drops U+FEFF as a byte-order mark and would let it pass.
    for (char32_t point : QStringView(text).toUcs4()) {
        const QString one = QStringView(QChar::fromUcs4(point)).toString();
        if (!EncodeCp932(one) && !missing.contains(one)) missing += one;
    }
    return missing;
}

std::optional<QString> DecodeCp932(QByteArrayView bytes) {
    // Stateless: a lead byte left at the end is an error, not kept for later.
    QStringDecoder decoder(CodePage, QStringConverter::Flag::Stateless);
    if (!decoder.isValid()) return std::nullopt;
    QString text = decoder.decode(bytes);
    if (decoder.hasError()) return std::nullopt;
    return text;
}

void RecordWriter::separate() {
    if (recordOpen_) out_ += u',';
    recordOpen_ = true;
}

void RecordWriter::text(const QString& value) {
    separate();
    out_ += u'"';
    out_ += value;
    out_ += u'"';
}

void RecordWriter::integer(std::int64_t value) {
    separate();
    out_ += QString::number(value);
}

void RecordWriter::boolean(bool value) {
    separate();
    out_ += value ? u"#TRUE#" : u"#FALSE#";
}

void RecordWriter::endRecord() {
    out_ += u"\r\n";
    recordOpen_ = false;
}

std::optional<QByteArray> RecordWriter::bytes() const {
    return EncodeCp932(out_);
}

namespace {

// What ends a bare value: a separator, or a quote that does not belong there.
bool EndsBareValue(QChar c) {
    return c == u',' || c == u'\r' || c == u'\n' || c == u'"';
}

// The value that starts at i, moving i past it; nothing for an unclosed quote
// or an empty bare value.
std::optional<RecordValue> ReadValue(const QString& text, qsizetype& i) {
    RecordValue value;
    if (text[i] == u'"') {
        const qsizetype close = text.indexOf(u'"', i + 1);
        if (close < 0) return std::nullopt;
        value.quoted = true;
        value.raw = text.mid(i + 1, close - i - 1);
        i = close + 1;
        return value;
    }
    const qsizetype start = i;
    while (i < text.size() && !EndsBareValue(text[i])) ++i;
    if (i == start) return std::nullopt;
    value.raw = text.mid(start, i - start);
    return value;
}

// Moves i past the comma or line end after a value. False when anything else
// follows the value (a quote right after it, a stray CR) or a comma ends the
// text: a comma must have a value after it.
bool SkipSeparator(const QString& text, qsizetype& i) {
    const qsizetype n = text.size();
    if (text[i] == u',') return ++i < n;
    if (text[i] == u'\r') {
        ++i;
        if (i == n || text[i] != u'\n') return false;
    }
    if (text[i] != u'\n') return false;
    ++i;
    return true;
}

}  // namespace

std::optional<QList<RecordValue>> SplitRecords(const QString& text) {
    QList<RecordValue> values;
    // Where a value may start: at the beginning, after a comma or a line end.
    // A line end with nothing before it in its line is an empty record: broken.
    qsizetype i = 0;
    while (i < text.size()) {
        std::optional<RecordValue> value = ReadValue(text, i);
        if (!value) return std::nullopt;
        values.append(std::move(*value));
        if (i == text.size()) break;  // the last line end may be missing
        if (!SkipSeparator(text, i)) return std::nullopt;
    }
    return values;
}

std::optional<QString> TextValue(const RecordValue& value) {
    if (!value.quoted) return std::nullopt;
    return value.raw;
}

std::optional<std::int64_t> IntegerValue(const RecordValue& value, std::int64_t low,
                                         std::int64_t high) {
    if (value.quoted) return std::nullopt;
    const QString& s = value.raw;
    const bool negative = s.startsWith(u'-');
    const qsizetype first = negative ? 1 : 0;
    const qsizetype digits = s.size() - first;
    // No sign but "-", no leading zeros, no "-0": as the writer writes them.
    if (digits < 1 || digits > 10) return std::nullopt;
    if (digits > 1 && s[first] == u'0') return std::nullopt;
    std::int64_t number = 0;
    for (qsizetype i = first; i < s.size(); ++i) {
        if (s[i] < u'0' || s[i] > u'9') return std::nullopt;
        number = number * 10 + (s[i].unicode() - u'0');
    }
    if (negative) {
        if (number == 0) return std::nullopt;
        number = -number;
    }
    if (number < low || number > high) return std::nullopt;
    return number;
}

std::optional<bool> BooleanValue(const RecordValue& value) {
    if (value.quoted) return std::nullopt;
    if (value.raw == u"#TRUE#") return true;
    if (value.raw == u"#FALSE#") return false;
    return std::nullopt;
}
