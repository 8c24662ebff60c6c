// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

// The record syntax of both data files: code page 932 text, values separated by
// commas, every record ended by CR LF; texts in double quotes with no escapes,
// integers bare, booleans as #TRUE#/#FALSE#.

// Text as code page 932 bytes, or nothing when a character has no place there.
// The marks that Linux input methods type for the usual code page 932 ones
// (wave dash, minus sign, double vertical line, em dash, cent, pound, not) are
// stored as those.
std::optional<QByteArray> EncodeCp932(const QString& text);

// The characters of text (each once, in order) that code page 932 cannot hold.
QString CharactersOutsideCp932(const QString& text);

// Bytes as text; nothing for bytes that are not code page 932, a lead byte cut
// off at the end included.
std::optional<QString> DecodeCp932(QByteArrayView bytes);

// Builds the text of a file record by record; bytes() encodes it.
class RecordWriter {
  public:
    void text(const QString& value);
    void integer(std::int64_t value);
    void boolean(bool value);
    void endRecord();
    // Nothing when a text holds a character that code page 932 cannot hold.
    std::optional<QByteArray> bytes() const;

  private:
    void separate();
    QString out_;
    bool recordOpen_ = false;
};

// One value of a file as it stands: a quoted text, or anything else bare.
struct RecordValue {
    bool quoted = false;
    QString raw;  // the text between the quotes, or the bare characters
};

// Splits the text of a file into its values. A comma and a line end (CR LF or
// LF) both end a value; the last line end may be missing. Nothing when the
// syntax is broken: an unclosed quote, characters after a closing quote, a
// bare value that is empty, a stray CR.
std::optional<QList<RecordValue>> SplitRecords(const QString& text);

// Typed reads of one value; nothing when the value is not of that kind or out
// of the range given.
std::optional<QString> TextValue(const RecordValue& value);
std::optional<std::int64_t> IntegerValue(const RecordValue& value, std::int64_t low,
                                         std::int64_t high);
std::optional<bool> BooleanValue(const RecordValue& value);
