// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "story/TextTable.h"

#include <algorithm>
#include <optional>

namespace {

struct Header {
    int number = -1;
    QString key;
};

bool IsAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// A space, tab or line break of ASCII: what ends a key.
bool IsAsciiSpace(QChar c) {
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

// "[N]" or "[N key]", N one to three ASCII digits and the key anything without
// ASCII white space; nothing for any other line that starts with '['. (Read by
// hand: a regular expression here cost the title 0.4 MiB of the matcher's pages.)
std::optional<Header> ParseHeader(QStringView line) {
    if (line.size() < 3 || line.front() != u'[' || line.back() != u']') return std::nullopt;
    const QStringView inside = line.sliced(1, line.size() - 2);
    const auto digits =
        std::find_if_not(inside.begin(), inside.end(), IsAsciiDigit) - inside.begin();
    if (digits < 1 || digits > 3) return std::nullopt;
    Header header{inside.first(digits).toInt(), {}};
    const QStringView rest = inside.sliced(digits);
    if (rest.isEmpty()) return header;
    const QStringView key = rest.sliced(1);
    if (rest.front() != u' ' || key.isEmpty() || std::any_of(key.begin(), key.end(), IsAsciiSpace))
        return std::nullopt;
    header.key = key.toString();
    return header;
}

// What is wrong with a header line, or nothing when it opens a new block.
std::optional<QString> HeaderFault(QStringView line, const std::optional<Header>& header,
                                   const TextTable& table, const QList<int>& numbers,
                                   bool keysAllowed) {
    if (!header) return u"not a header: %1"_qs.arg(line);
    if (!numbers.contains(header->number))
        return u"no block %1 belongs here"_qs.arg(header->number);
    if (table.blocks.contains(header->number)) return u"block %1 again"_qs.arg(header->number);
    if (!keysAllowed && !header->key.isEmpty())
        return u"block %1 names a key"_qs.arg(header->number);
    return std::nullopt;
}

// Reads a table line by line into its blocks and faults.
class TableReader {
  public:
    TableReader(const QList<int>& numbers, bool keysAllowed)
        : numbers_(numbers), keysAllowed_(keysAllowed) {}

    void read(QStringView line) {
        ++lineNumber_;
        if (line.endsWith(u'\r')) line.chop(1);
        if (line.startsWith(u'#')) return;
        if (line.startsWith(u'[')) {
            readHeader(line);
        } else if (current_) {
            current_->lines << line.toString();
        } else if (!afterFaultyHeader_ && !line.trimmed().isEmpty()) {
            fault(u"text before the first header"_qs);
        }
    }

    TextTable finish() {
        for (TextBlock& block : table_.blocks) {
            while (!block.lines.isEmpty() && block.lines.last().isEmpty()) block.lines.removeLast();
        }
        for (int number : numbers_) {
            if (!table_.blocks.contains(number))
                table_.faults << u"block %1 missing"_qs.arg(number);
        }
        return std::move(table_);
    }

  private:
    void fault(const QString& what) {
        table_.faults << u"line %1: %2"_qs.arg(lineNumber_).arg(what);
    }

    void readHeader(QStringView line) {
        const std::optional<Header> header = ParseHeader(line);
        const std::optional<QString> wrong =
            HeaderFault(line, header, table_, numbers_, keysAllowed_);
        // The lines after a faulty header belong nowhere; its fault says so.
        afterFaultyHeader_ = wrong.has_value();
        current_ = nullptr;
        if (wrong) {
            fault(*wrong);
            return;
        }
        current_ = &table_.blocks[header->number];
        current_->key = header->key;
    }

    const QList<int>& numbers_;
    const bool keysAllowed_;
    TextTable table_;
    TextBlock* current_ = nullptr;
    bool afterFaultyHeader_ = false;
    int lineNumber_ = 0;
};

}  // namespace

TextTable ReadTextTable(QStringView text, const QList<int>& numbers, bool keysAllowed) {
    TableReader reader(numbers, keysAllowed);
    for (QStringView line : text.split(u'\n')) reader.read(line);
    return reader.finish();
}
