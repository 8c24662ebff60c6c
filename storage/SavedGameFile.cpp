// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/SavedGameFile.h"

#include <cerrno>

#include "model/FixCounters.h"
#include "storage/DurableWrite.h"
#include "storage/PersonFields.h"
#include "storage/RankingFile.h"
#include "storage/RecordSyntax.h"

namespace {

// The values of the state itself, each in its range.
bool ValuesInRange(const SavedGame& g) {
    if (g.StoryStep != PlayStep || g.LastSaying < 1 || g.LastSaying > SayingCount) return false;
    if (g.TurnCount < 0 || g.TurnCount > MaxTurnCount) return false;
    if (g.PersonsLeft < 0 || g.PersonsLeft > MaxPersonsLeft || g.ItemsLeft < 0 ||
        g.ItemsLeft > MaxItemsLeft)
        return false;
    return g.SavedGameFlag;
}

// Each trait adds up to its total over the persons, so it can still be balanced.
bool TraitsAddUp(const SavedGame& g) {
    for (int k = 0; k < TraitCount; ++k) {
        int sum = 0;
        for (const Person& person : g.PersonTable) sum += person.traits[std::size_t(k)];
        if (sum != TraitTotal) return false;
    }
    return true;
}

// The rules' invariants across the tables, which play relies on: among them,
// the two counters are what the persons' values give.
bool IsConsistent(const SavedGame& g) {
    const FixCounters counters = CountFixesLeft(g.PersonTable);
    return ValuesInRange(g) && g.MetList.isValid() && TraitsAddUp(g) &&
           counters == FixCounters{g.ItemsLeft, g.PersonsLeft};
}

// Reads values in order, remembering whether any was not of its kind.
class ValueCursor {
  public:
    explicit ValueCursor(const QList<RecordValue>& values) : values_(values) {}
    bool ok() const { return ok_; }
    bool atEnd() const { return position_ == values_.size(); }

    std::int64_t integer(std::int64_t low, std::int64_t high) {
        const std::optional<std::int64_t> v = IntegerValue(next(), low, high);
        if (!v) ok_ = false;
        return v.value_or(0);
    }
    QString text() {
        const std::optional<QString> v = TextValue(next());
        if (!v) ok_ = false;
        return v.value_or(QString());
    }
    bool boolean() {
        const std::optional<bool> v = BooleanValue(next());
        if (!v) ok_ = false;
        return v.value_or(false);
    }

  private:
    const RecordValue& next() { return values_[position_++]; }
    const QList<RecordValue>& values_;
    qsizetype position_ = 0;
    bool ok_ = true;
};

// Each of the texts becomes a value of the game, or nothing is read.
class TextsToGame {
  public:
    bool ok() const { return ok_; }

    void personId(const QString& text, PersonId& id) {
        const std::optional<PersonId> read = PersonIdFromText(text);
        ok_ = ok_ && read;
        id = read.value_or(PersonId());
    }
    void place(const QString& text, TownPlace& place) {
        const std::optional<TownPlace> read = PlaceIndex(text);
        ok_ = ok_ && read;
        if (read) place = *read;
    }
    // A schedule cell: empty, or a person.
    void cell(const QString& text, PersonId& cell) {
        if (text.isEmpty()) return cell.reset();
        personId(text, cell);
        ok_ = ok_ && cell;
    }
    void person(const PersonFields& fields, Person& person) {
        const std::optional<Person> read = PersonFromFields(fields);
        ok_ = ok_ && read;
        if (read) person = *read;
    }

  private:
    bool ok_ = true;
};

// The head record and the met list in the file's order, the three texts among
// them as they stand.
void ReadHead(ValueCursor& in, SavedGame& g, QString& facing, QString& place, QString& stocked) {
    constexpr std::int64_t kInt16Low = -32768, kInt16High = 32767;
    g.StoryStep = static_cast<std::int16_t>(in.integer(kInt16Low, kInt16High));
    g.LastSaying = static_cast<std::int16_t>(in.integer(kInt16Low, kInt16High));
    facing = in.text();
    place = in.text();
    g.TurnCount = static_cast<std::int32_t>(in.integer(INT32_MIN, INT32_MAX));
    stocked = in.text();
    g.PersonsLeft = static_cast<std::int16_t>(in.integer(kInt16Low, kInt16High));
    g.ItemsLeft = static_cast<std::int16_t>(in.integer(kInt16Low, kInt16High));
    g.SavedGameFlag = in.boolean();
    MetPeople::Slots met;
    for (int& entry : met) entry = int(in.integer(kInt16Low, kInt16High));
    const int count = int(in.integer(kInt16Low, kInt16High));
    const int cursor = int(in.integer(kInt16Low, kInt16High));
    g.MetList = MetPeople(met, count, cursor);
}

// One set of values read as a game; nothing when a value is not of its kind or
// the game breaks a rule.
std::optional<SavedGame> ReadOneGame(ValueCursor& in) {
    SavedGame g;
    QString facing, placeName, stocked;
    ReadHead(in, g, facing, placeName, stocked);
    std::array<PersonFields, PersonCount> persons;
    for (int f = 0; f < PersonFieldCount; ++f)
        for (PersonFields& person : persons) person[f] = in.text();
    std::array<std::array<QString, SlotCount>, PlaceCount> schedule;
    for (int slot = 0; slot < SlotCount; ++slot)
        for (auto& cells : schedule) cells[slot] = in.text();
    if (!in.ok()) return std::nullopt;

    TextsToGame read;
    read.personId(facing, g.FacingPerson);
    read.place(placeName, g.CurrentPlace);
    read.personId(stocked, g.StockedPerson);
    for (int p = 0; p < PersonCount; ++p) read.person(persons[p], g.PersonTable[p]);
    for (int place = 0; place < PlaceCount; ++place)
        for (int slot = 0; slot < SlotCount; ++slot)
            read.cell(schedule[place][slot], g.PlaceSchedule[place][slot]);
    if (!read.ok() || !IsConsistent(g)) return std::nullopt;
    return g;
}

// Why a save did not end Written: a planted link first, as the player must hear
// of it whichever file it stands for, then the first file whose step failed.
WriteOutcome WhyNotSaved(const StagedFile& game, const StagedFile& ranking) {
    for (const StagedFile* file : {&game, &ranking})
        if (file->planted()) return file->outcome();
    for (const StagedFile* file : {&game, &ranking})
        if (const WriteOutcome outcome = file->outcome(); outcome.error != 0) return outcome;
    // Nothing was staged: a text that code page 932 cannot hold.
    return {WriteOutcome::Result::NotWritten, SavedGameFileName, EILSEQ};
}

}  // namespace

std::optional<QByteArray> SavedGameFileBytes(const SavedGame& g) {
    RecordWriter w;
    w.integer(g.StoryStep);
    w.integer(g.LastSaying);
    w.text(PersonIdText(g.FacingPerson));
    w.text(PlaceNames()[g.CurrentPlace]);
    w.integer(g.TurnCount);
    w.text(PersonIdText(g.StockedPerson));
    w.integer(g.PersonsLeft);
    w.integer(g.ItemsLeft);
    w.boolean(g.SavedGameFlag);
    w.endRecord();
    const MetPeople& met = g.MetList;
    for (int entry : met.slots()) {
        w.integer(entry);
        w.endRecord();
    }
    for (int entry : {met.count(), met.cursor()}) {
        w.integer(entry);
        w.endRecord();
    }
    std::array<PersonFields, PersonCount> persons;
    for (int p = 0; p < PersonCount; ++p) persons[p] = PersonToFields(g.PersonTable[p]);
    for (int f = 0; f < PersonFieldCount; ++f) {
        for (const PersonFields& person : persons) {
            w.text(person[f]);
            w.endRecord();
        }
    }
    for (int slot = 0; slot < SlotCount; ++slot) {
        for (const auto& cells : g.PlaceSchedule) {
            const PersonId cell = cells[slot];
            w.text(cell ? PersonIdText(cell) : QString());
            w.endRecord();
        }
    }
    return w.bytes();
}

std::optional<SavedGame> ReadSavedGameFile(QByteArrayView bytes) {
    const std::optional<QString> text = DecodeCp932(bytes);
    if (!text) return std::nullopt;
    const std::optional<QList<RecordValue>> values = SplitRecords(*text);
    if (!values || values->isEmpty() || values->size() % SavedGameValueCount != 0)
        return std::nullopt;
    ValueCursor in(*values);
    std::optional<SavedGame> game;
    while (!in.atEnd()) {
        game = ReadOneGame(in);
        if (!game) return std::nullopt;
    }
    return game;
}

WriteOutcome SaveGame(GameState& state, const DataFiles& files) {
    using Result = WriteOutcome::Result;
    if (state.RankingFileUnread) return RefusedWhileUnread();
    FollowRankingOnDisk(state, files);  // the ranking is not this operation's to change
    if (state.RankingFileUnread) return RefusedWhileUnread();
    // Both files are staged whole and synced before either replaces its old
    // one, so a full disk or a failing sync leaves both old files as they were.
    // "bnt.dat" goes in first: the flag in "lnk.dat" turns true only after it.
    SavedGame saved = state;
    saved.SavedGameFlag = true;
    const std::optional<QByteArray> game = SavedGameFileBytes(saved);
    const std::optional<QByteArray> ranking =
        RankingFileBytes(RankingRecord{state.RankingTable, true});
    StagedFile gameFile(files.directory(), SavedGameFileName);
    StagedFile rankingFile(files.directory(), RankingFileName);
    if (game && ranking && gameFile.stage(*game) && rankingFile.stage(*ranking) &&
        gameFile.commit() && rankingFile.commit()) {
        state.SavedGameFlag = true;
        return {Result::Written};
    }
    WriteOutcome outcome = WhyNotSaved(gameFile, rankingFile);
    outcome.result = Result::NotWritten;
    // Both old files stand; there may have been no saved game among them.
    if (!gameFile.replaced()) return outcome;
    // "bnt.dat" holds the new game. The flag on disk is true when "lnk.dat" was
    // replaced too, or when the old one (which SavedGameFlag agrees with) said so.
    if (rankingFile.replaced() || state.SavedGameFlag) {
        state.SavedGameFlag = true;
        outcome.result = Result::Unconfirmed;
        return outcome;
    }
    outcome.written = SavedGameFileName;
    return outcome;
}

GameLoad LoadGame(GameState& state, const DataFiles& files) {
    if (state.RankingFileUnread) return GameLoad::Refused;
    if (!state.SavedGameFlag) return GameLoad::NoSavedGame;
    QByteArray bytes;
    switch (ReadWholeFile(files.savedGamePath(), bytes)) {
        case FileRead::Missing:
            return GameLoad::Missing;
        case FileRead::Unreadable:
        case FileRead::Planted:
            return GameLoad::Unreadable;
        case FileRead::TooLarge:
            return GameLoad::Damaged;
        case FileRead::Ok:
            break;
    }
    const std::optional<SavedGame> game = ReadSavedGameFile(bytes);
    if (!game) return GameLoad::Damaged;
    static_cast<SavedGame&>(state) = *game;
    return GameLoad::Loaded;
}

bool HasSavedGame(GameState& state, const DataFiles& files) {
    FollowRankingOnDisk(state, files);
    return state.SavedGameFlag;
}

WriteOutcome EraseSavedGame(GameState& state, const DataFiles& files) {
    if (state.RankingFileUnread) return RefusedWhileUnread();
    // Again: the question before it may have stood open for a while.
    if (!HasSavedGame(state, files))
        return state.RankingFileUnread ? RefusedWhileUnread()
                                       : WriteOutcome{WriteOutcome::Result::NothingToErase};
    const WriteOutcome written = WriteRankingRecord({state.RankingTable, false}, files);
    if (written.stored()) state.SavedGameFlag = false;
    return written;
}
