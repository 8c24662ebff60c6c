// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "story/TextTable.h"

#include <QRegularExpression>
#include <optional>

namespace {

struct Header {
    int number = -1;
    QString key;
};

// "[N]" or "[N key]"; nothing for any other line that starts with '['.
std::optional<Header> ParseHeader(QStringView line) {
    static const QRegularExpression pattern(u"^\\[(\\d{1,3})(?: (\\S+))?\\]$"_qs);
    const QRegularExpressionMatch match = pattern.match(line);
    if (!match.hasMatch()) return std::nullopt;
    return Header{match.captured(1).toInt(), match.captured(2)};
}

}  // namespace

TextTable ReadTextTable(QStringView text, const QList<int>& numbers, bool keysAllowed) {
    TextTable table;
    TextBlock* current = nullptr;
    bool afterFaultyHeader = false;  // its lines belong nowhere; the header's fault says so
    int lineNumber = 0;
    for (QStringView line : text.split(u'\n')) {
        ++lineNumber;
        if (line.endsWith(u'\r')) line.chop(1);
        if (line.startsWith(u'#')) continue;
        const auto fault = [&](const QString& what) {
            table.faults << u"line %1: %2"_qs.arg(lineNumber).arg(what);
        };
        if (line.startsWith(u'[')) {
            const std::optional<Header> header = ParseHeader(line);
            current = nullptr;
            afterFaultyHeader = true;
            if (!header) {
                fault(u"not a header: %1"_qs.arg(line));
            } else if (!numbers.contains(header->number)) {
                fault(u"no block %1 belongs here"_qs.arg(header->number));
            } else if (table.blocks.contains(header->number)) {
                fault(u"block %1 again"_qs.arg(header->number));
            } else if (!keysAllowed && !header->key.isEmpty()) {
                fault(u"block %1 names a key"_qs.arg(header->number));
            } else {
                current = &table.blocks[header->number];
                current->key = header->key;
                afterFaultyHeader = false;
            }
            continue;
        }
        if (current) {
            current->lines << line.toString();
        } else if (!afterFaultyHeader && !line.trimmed().isEmpty()) {
            fault(u"text before the first header"_qs);
        }
    }
    for (TextBlock& block : table.blocks) {
        while (!block.lines.isEmpty() && block.lines.last().isEmpty()) block.lines.removeLast();
    }
    for (int number : numbers) {
        if (!table.blocks.contains(number)) table.faults << u"block %1 missing"_qs.arg(number);
    }
    return table;
}
