#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

#include "model/GameState.h"
#include "storage/DataFiles.h"

class Dialogs;

// Records of "bnt.dat": the head record (nine values), then one value a record:
// MetList 0..11, PersonTable field by field (person inner), PlaceSchedule slot
// by slot (place inner).
inline constexpr int SavedGameRecordCount = 1 + 12 + PersonCount * 32 + SlotCount * PlaceCount;
inline constexpr int SavedGameValueCount = SavedGameRecordCount + 8;

// Everything of GameState that "bnt.dat" holds.
struct SavedGame {
    std::int16_t StoryStep = 0;
    std::int16_t LastSaying = 0;
    QString FacingPerson;
    QString CurrentPlace;
    std::int32_t TurnCount = 0;
    QString StockedPerson;
    std::int16_t PersonsLeft = 0;
    std::int16_t ItemsLeft = 0;
    bool SavedGameFlag = false;
    std::array<std::int16_t, 12> MetList{};
    std::array<PersonRecord, PersonCount> PersonTable;
    std::array<std::array<QString, SlotCount>, PlaceCount> PlaceSchedule;
    friend bool operator==(const SavedGame&, const SavedGame&) = default;
};

// The saved parts of a state; SavedGameFlag as the file writes it: true.
SavedGame SavedGameOf(const GameState& state);
// Replaces the saved parts of state; nothing else changes.
void ApplySavedGame(const SavedGame& game, GameState& state);

// The bytes of "bnt.dat" for a game. Nothing when a text holds a character
// that code page 932 cannot hold.
std::optional<QByteArray> SavedGameFileBytes(const SavedGame& game);

// Reads the bytes of "bnt.dat" (no I/O) and checks them as a game in play:
// exactly one set of values of the right kinds, story step 45, counters in
// range, person indices, place names, genders, trait values 0..100 adding up
// to 500 per trait, each person's count of traits off 50, and ItemsLeft and
// PersonsLeft agreeing with those counts. Nothing when any check fails.
std::optional<SavedGame> ReadSavedGameFile(QByteArrayView bytes);

inline const QString SavedMessage = QStringLiteral("ゲームのデータを記録しました");
inline const QString SaveFailedMessage = QStringLiteral(
    "ゲームのデータを記録できませんでした。ディスクの空きや書き込みの権限を確かめて下さい。"
    "前に記録したデータはそのまま残っています。");
inline const QString NoSavedGameMessage = QStringLiteral("データがありません");
inline const QString SavedGameMissingMessage =
    QStringLiteral("記録したゲームのデータ（bnt.dat）が見つからないため、つづきから始められません");
inline const QString SavedGameUnreadableMessage =
    QStringLiteral("記録したゲームのデータ（bnt.dat）を読み込めないため、つづきから始められません");
inline const QString SavedGameDamagedMessage =
    QStringLiteral("記録したゲームのデータ（bnt.dat）が壊れているため、つづきから始められません");
inline const QString NothingToEraseMessage = QStringLiteral("消去するデータはありません");
inline const QString EraseQuestion = QStringLiteral("ゲームのデータを消去しますか？");
inline const QString ErasedMessage = QStringLiteral("ゲームのデータを消去しました");
inline const QString EraseFailedMessage = QStringLiteral(
    "ゲームのデータを消去できませんでした。ランキングのファイル（lnk.dat）を書き込めません。");

// Menu "データを記録する": both files are staged whole and synced first, then
// "bnt.dat" replaces the old one and only after it "lnk.dat" with the flag true,
// so the flag never points at a game that is not completely on disk. On failure
// the player is told and the flag stays as it was; both old files stay too,
// unless the failure came after "bnt.dat" was already replaced by the new game.
void SaveGame(GameState& state, Dialogs& dialogs, const DataFiles& files = DataFiles());

// Continue: true when the saved game was read into state. False, with a message
// and state untouched, when there is none or "bnt.dat" is missing, unreadable
// or damaged; the title screen then stays.
bool LoadGame(GameState& state, Dialogs& dialogs, const DataFiles& files = DataFiles());

// Menu "データを消去する": asks, then clears the flag in "lnk.dat". "bnt.dat"
// stays as it is. When "lnk.dat" cannot be written the flag stays true.
void EraseSavedGame(GameState& state, Dialogs& dialogs, const DataFiles& files = DataFiles());
