// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>
#include <tuple>

#include "model/GameState.h"
#include "storage/DataFiles.h"

class Dialogs;

// Records of "bnt.dat": the head record (nine values), then one value a record:
// MetList 0..11, PersonTable field by field (person inner), PlaceSchedule slot
// by slot (place inner). SavedGame (model/GameState.h) holds exactly these.
inline constexpr int SavedGameRecordCount = 1 + std::tuple_size_v<decltype(SavedGame::MetList)> +
                                            PersonCount * std::tuple_size_v<PersonRecord> +
                                            SlotCount * PlaceCount;
inline constexpr int SavedGameValueCount = SavedGameRecordCount + 8;

// The bytes of "bnt.dat" for a game, SavedGameFlag as stored. Nothing when a
// text holds a character that code page 932 cannot hold.
std::optional<QByteArray> SavedGameFileBytes(const SavedGame& game);

// Reads the bytes of "bnt.dat" (no I/O): sets of values while values remain,
// the last set counting, as the file's readers always have. Each set is checked
// as a game in play: values of the right kinds, story step PlayStep, counters
// in range, person indices, place names, genders, trait values 0..100 adding up
// to TraitTotal per trait, each person's count of traits off BalancedValue, and
// ItemsLeft and PersonsLeft agreeing with those counts. Nothing when the values
// are not a whole number of sets or any set fails a check.
std::optional<SavedGame> ReadSavedGameFile(QByteArrayView bytes);

inline const QString SavedMessage = QStringLiteral("ゲームのデータを記録しました");
// Nothing was replaced: both files are as they were, and a game was saved before.
inline const QString SaveFailedMessage = QStringLiteral(
    "ゲームのデータを記録できませんでした。ディスクの空きや書き込みの権限を確かめて下さい。"
    "前に記録したデータはそのまま残っています。");
// "lnk.dat" says there is no saved game, before as after: nothing was replaced,
// or "bnt.dat" was but the flag could not follow.
inline const QString SaveFailedNoGameMessage = QStringLiteral(
    "ゲームのデータを記録できませんでした。ディスクの空きや書き込みの権限を確かめて下さい。"
    "つづきから始められるデータはありません。");
// The new game is in place and "lnk.dat" points at it, but not everything was
// confirmed on disk.
inline const QString SavedUnconfirmedMessage = QStringLiteral(
    "ゲームのデータを記録しましたが、ディスクへの書き込みを最後まで確かめられませんでした。"
    "つづきからは、このゲームが始まります。ディスクの状態を確かめて下さい。");
// Whether a game was saved before is in the file that cannot be read.
inline const QString SaveRefusedMessage = QStringLiteral(
    "ランキングのファイル（lnk.dat）を読み込めないため、ゲームのデータを記録できませんでした。"
    "どのファイルにも書き込んでいません。");
inline const QString NoSavedGameMessage = QStringLiteral("データがありません");
inline const QString ContinueRefusedMessage = QStringLiteral(
    "ランキングのファイル（lnk.dat）を読み込めないため、記録したゲームがあるか分からず、"
    "つづきから始められません");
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
    "ゲームのデータを消去できませんでした。ランキングのファイル（lnk.dat）を書き込めません。"
    "記録したゲームはそのまま残っています。");
inline const QString ErasedUnconfirmedMessage = QStringLiteral(
    "ゲームのデータを消去しましたが、ディスクへの書き込みを最後まで確かめられませんでした。"
    "ディスクの状態を確かめて下さい。");
inline const QString EraseRefusedMessage = QStringLiteral(
    "ランキングのファイル（lnk.dat）を読み込めないため、ゲームのデータを消去できませんでした。"
    "lnk.dat はそのまま残っています。");

// Menu "データを記録する": both files are staged whole and synced first, then
// "bnt.dat" replaces the old one and only after it "lnk.dat" with the flag true,
// so the flag never points at a game that is not completely on disk. On failure
// the player is told what the files now hold, and SavedGameFlag agrees with
// "lnk.dat": it turns true only when the flag there is true and "bnt.dat" holds
// the new game. While "lnk.dat" could not be read nothing is written.
void SaveGame(GameState& state, Dialogs& dialogs, const DataFiles& files = DataFiles());

// Continue: true when the saved game was read into state. False, with a message
// and state untouched, when there is none, "lnk.dat" still cannot be read, or
// "bnt.dat" is missing, unreadable or damaged; the title screen then stays.
bool LoadGame(GameState& state, Dialogs& dialogs, const DataFiles& files = DataFiles());

// Menu "データを消去する": asks, then clears the flag in "lnk.dat". "bnt.dat"
// stays as it is. SavedGameFlag follows the file: when "lnk.dat" cannot be
// written (or read first) the flag stays true.
void EraseSavedGame(GameState& state, Dialogs& dialogs, const DataFiles& files = DataFiles());
