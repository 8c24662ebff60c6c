// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QStringView>

// The writers' tables of story/texts: lines starting with '#' are comments; a
// block starts with a header "[N]" or, where keys are allowed, "[N key]", and
// holds the lines up to the next header. Empty lines at the end of a block are
// dropped; empty lines before its text are kept.

struct TextBlock {
    QString key;        // empty when the header names none
    QStringList lines;  // as written, without line ends
};

struct TextTable {
    QMap<int, TextBlock> blocks;
    // What is wrong with the text, one entry each, naming the line: a header
    // that is not one, a number outside `numbers` or repeated, a key where none
    // is allowed, text before the first header, a block of `numbers` missing.
    QStringList faults;
};

// Reads a table that must hold exactly the blocks `numbers`. Line ends LF or CR LF.
TextTable ReadTextTable(QStringView text, const QList<int>& numbers, bool keysAllowed);
