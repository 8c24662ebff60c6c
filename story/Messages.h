// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Every line and box text of the game beyond the story and the sayings, and
// which outcome of the rules and the data files the player is told with which
// text. An empty text means nothing is shown. A text that names a data file
// takes the name from storage/DataFiles.h.

#include <QString>

#include "model/Averaging.h"
#include "model/ClockRules.h"
#include "storage/DataFiles.h"
#include "storage/DataFolder.h"
#include "storage/RankingFile.h"
#include "storage/SavedGameFile.h"
#include "storage/WriteOutcome.h"
#include "story/PlayRecord.h"

// The dialogue lines of play.
inline const QString Greeting = QStringLiteral("雲猫「さてと・・・」");
inline const QString ClosedMessage = QStringLiteral("この時間、店が開いてないので入れません。");
inline const QString NobodyHereMessage = QStringLiteral("対象者は、いないようです。");
inline const QString NoPersonalDataMessage = QStringLiteral("まだ個人データがありません。");
inline const QString MissionCompleteMessage = QStringLiteral("任務を完了しました！");
inline const QString NoStockName = QStringLiteral("ストックなし");
// Shown for nobody stocked, a value of nobody, a slot in which nobody was met.
inline const QString NoValueText = QStringLiteral("--");

// Said to a screen reader alone: what the screen shows happen without words.
QString MovedMessage(int place);              // 「コンビニに移動しました」
QString StockedMessage(const QString& name);  // 「森田理沙をストックしました」
QString ReleasedMessage(const QString& name);  // 「森田理沙のストックを解除しました」

// The note by the story's box, for a player who has read the story before.
inline const QString SkipHint = QStringLiteral("Ctrl・Tab：既読スキップ　PageUp：履歴");
inline const QString SkippingHint = QStringLiteral("既読スキップ中");
inline const QString StoryHistoryHint = QStringLiteral("履歴　PageDown・クリックで戻る");

// The title after a game: the turns of the game just ended with the fewest
// averagings that finish the town (from where play began: the town's, or from
// where a saved game was continued), once known; the player's own averagings
// where the game was played from its start; then the ranking.
QString TitleRankingText(const GameState& state, const PlayResult& result = {});
// Its first line alone, as a screen reader hears it when the par comes late.
QString TitleResultLine(const GameState& state, const PlayResult& result);

// The averaging screen.
inline const QString AlreadyStockedMessage = QStringLiteral("この人物は既にストックされています");
inline const QString NobodyStockedMessage = QStringLiteral("誰もストックされていません");
inline const QString SelfAveragingMessage = QStringLiteral("自分自身とは平均化できません");
inline const QString NoPartnerMessage = QStringLiteral("平均化する相手が決まっていません");

// The ranking.
inline const QString RankingResetQuestion = QStringLiteral("ランキングのデータを消去しますか？");
inline const QString RankingResetMessage = QStringLiteral("ランキングのデータを消去しました");
inline const QString RankingPromptText =
    QStringLiteral("ターン数がランクインしました、名前を入力して下さい　　　　　　（６文字まで）");
inline const QString RankingWriteFailedMessage =
    QStringLiteral(
        "ランキングのファイル（%1）を書き込めませんでした。ディスクの空きや書き込みの権限を"
        "確かめてください。ランキングは前のままです。")
        .arg(RankingFileName);
inline const QString RankingEntryUnconfirmedMessage = QStringLiteral(
    "ランキングに記録しましたが、ディスクへの書き込みが最後まで済んだかわかりませんでした。"
    "ディスクの状態を確かめてください。");
inline const QString RankingResetUnconfirmedMessage = QStringLiteral(
    "ランキングのデータを消去しましたが、ディスクへの書き込みが最後まで済んだかわかりませんでした。"
    "ディスクの状態を確かめてください。");
// The prompt again after a name of the wrong length (none, or cancelled, or too
// long): why it came back, then the prompt. Empty for the other refusals, which
// have a box of their own before the plain prompt.
QString NameRetryPrompt(const QString& name, const NameCheck& check);
inline const QString NoNameReason = QStringLiteral("名前が入っていません。");
inline const QString NameTooLongReason = QStringLiteral("名前は６文字までです。");
inline const QString NameQuoteMessage =
    QStringLiteral("名前に「\"」（ダブルクォーテーション）は使えません。");
// Followed by the characters that cannot be used.
inline const QString NameCharactersMessage = QStringLiteral("名前に使えない文字があります：");
// A name whose characters pass one by one but not together.
inline const QString NameNotStorableMessage =
    QStringLiteral("この名前はランキングに記録できません。別の名前を入力してください。");
// The ranking entry at the mission's end, when "lnk.dat" could not be written.
inline const QString RankingEntryRetryQuestion =
    QStringLiteral(
        "ランキングのファイル（%1）を書き込めませんでした。ディスクの空きや書き込みの権限を"
        "確かめてから、もう一度書き込みますか？")
        .arg(RankingFileName);
inline const QString RankingEntryNotStoredMessage =
    QStringLiteral(
        "今回のターン数はランキングのファイル（%1）に記録されていません。"
        "このあと見るランキングには入っていますが、次に起動したときには前のランキングに戻ります。")
        .arg(RankingFileName);

// Start-up, when "lnk.dat" is there but cannot be read.
inline const QString RankingUnreadableMessage =
    QStringLiteral(
        "ランキングのファイル（%1）を読み込めませんでした。ファイルはそのまま残してあります。"
        "読み込めるようになるまで、ランキングとゲームのデータは記録できません。")
        .arg(RankingFileName);
// An operation that would rewrite "lnk.dat" while it still cannot be read.
inline const QString RankingEntryRefusedMessage =
    QStringLiteral(
        "ランキングのファイル（%1）を読み込めないため、今回のターン数をランキングに記録できません"
        "でした。%1 はそのまま残っています。")
        .arg(RankingFileName);
inline const QString RankingResetRefusedMessage =
    QStringLiteral(
        "ランキングのファイル（%1）を読み込めないため、ランキングのデータを消去できませんでした。"
        "%1 はそのまま残っています。")
        .arg(RankingFileName);

// The saved game.
inline const QString SavedMessage = QStringLiteral("ゲームのデータを記録しました");
// Nothing was replaced: both files are as they were, and a game was saved before.
inline const QString SaveFailedMessage = QStringLiteral(
    "ゲームのデータを記録できませんでした。ディスクの空きや書き込みの権限を確かめてください。"
    "前に記録したデータはそのまま残っています。");
// "lnk.dat" says there is no saved game, before as after: nothing was replaced,
// or "bnt.dat" was but the flag could not follow.
inline const QString SaveFailedNoGameMessage = QStringLiteral(
    "ゲームのデータを記録できませんでした。ディスクの空きや書き込みの権限を確かめてください。"
    "つづきから始められるデータはありません。");
// The new game is in place and "lnk.dat" points at it, but not everything was
// confirmed on disk.
inline const QString SavedUnconfirmedMessage = QStringLiteral(
    "ゲームのデータを記録しましたが、ディスクへの書き込みが最後まで済んだかわかりませんでした。"
    "つづきからは、このゲームが始まります。ディスクの状態を確かめてください。");
// Whether a game was saved before is in the file that cannot be read.
inline const QString SaveRefusedMessage =
    QStringLiteral(
        "ランキングのファイル（%1）を読み込めないため、ゲームのデータを記録できませんでした。"
        "どのファイルにも書き込んでいません。")
        .arg(RankingFileName);
inline const QString NoSavedGameMessage = QStringLiteral("データがありません");
inline const QString ContinueRefusedMessage =
    QStringLiteral(
        "ランキングのファイル（%1）を読み込めないため、記録したゲームがあるかわからず、"
        "つづきから始められません。")
        .arg(RankingFileName);
inline const QString SavedGameMissingMessage =
    QStringLiteral("記録したゲームのデータ（%1）が見つからないため、つづきから始められません。")
        .arg(SavedGameFileName);
inline const QString SavedGameUnreadableMessage =
    QStringLiteral("記録したゲームのデータ（%1）を読み込めないため、つづきから始められません。")
        .arg(SavedGameFileName);
inline const QString SavedGameDamagedMessage =
    QStringLiteral("記録したゲームのデータ（%1）が壊れているため、つづきから始められません。")
        .arg(SavedGameFileName);
inline const QString NothingToEraseMessage = QStringLiteral("消去するデータはありません");
inline const QString EraseQuestion = QStringLiteral("ゲームのデータを消去しますか？");
inline const QString ErasedMessage = QStringLiteral("ゲームのデータを消去しました");
inline const QString EraseFailedMessage =
    QStringLiteral(
        "ゲームのデータを消去できませんでした。ランキングのファイル（%1）を書き込めません。"
        "記録したゲームはそのまま残っています。")
        .arg(RankingFileName);
inline const QString ErasedUnconfirmedMessage = QStringLiteral(
    "ゲームのデータを消去しましたが、ディスクへの書き込みが最後まで済んだかわかりませんでした。"
    "ディスクの状態を確かめてください。");
inline const QString EraseRefusedMessage =
    QStringLiteral(
        "ランキングのファイル（%1）を読み込めないため、ゲームのデータを消去できませんでした。"
        "%1 はそのまま残っています。")
        .arg(RankingFileName);

// The end of the mission, when "lnk.dat" cannot be read: whether the result
// enters the ranking is not known until it can.
inline const QString RankingReadRetryQuestion =
    QStringLiteral(
        "ランキングのファイル（%1）を読み込めないため、今回のターン数がランキングに入るか"
        "わかりません。読み込めるように権限などを直してから、もう一度読み込みますか？")
        .arg(RankingFileName);

// Start-up, when "lnk.dat" is a link that another user planted in a shared folder.
inline const QString RankingLinkPlantedMessage =
    QStringLiteral(
        "ランキングのファイル（%1）は、ほかのユーザーが置いたリンクなので、読み込みませんでした。"
        "このフォルダでは、ランキングとゲームのデータは記録できません。"
        "ポロメキアは、自分のフォルダで始めてください。")
        .arg(RankingFileName);

QString AveragingRefusalMessage(AveragingRefusal refusal);

// Start-up, when another copy of the game uses the folder: this copy then ends
// without writing anything.
QString FolderInUseMessage(const DataFiles& files);

// Start-up, when a process of another user holds the folder's lock (holder: that
// user's name), or one whose user cannot be seen (holder empty): this copy then
// ends without writing anything.
QString FolderHeldByAnotherMessage(const DataFiles& files, const QString& holder);

// Start-up, when no lock keeps a second copy of the game off a folder this one
// can write to: the game goes on, and says so before it writes anything.
QString FolderLockUnavailableMessage(const DataFiles& files);

// A write refused because fileName (a data file) is a link that another user
// planted: fileName was not written, and nothing else either unless written
// names the file that was (during a save, "bnt.dat", which no saved game then
// points at).
QString LinkPlantedMessage(const QString& fileName, const QString& written = QString());

// The texts of one operation that writes, one for each way it can end (empty:
// nothing is said). A data file not written because it is a link another user
// planted is named instead (LinkPlantedMessage), where plantedLinkNamed says so.
struct WriteTexts {
    QString written, unconfirmed, notWritten, refused, nothingToErase;
    bool plantedLinkNamed;
};
// The one choice of a text by outcome, for every operation below.
QString WriteMessage(const WriteTexts& texts, const WriteOutcome& outcome);

// The end of the mission, when "lnk.dat" still cannot be read and the player
// gives up: the result (turns) is not in the ranking.
QString RankingEntryNotReadMessage(int turns);

// The data folder could not be made ready (storage/DataFolder.h): the game
// then only shows why, and ends. Empty for a folder that is ready.
QString DataFolderMessage(const QString& folder, const DataFolderCheck& check);

// "lnk.dat" read at start-up, or read again before an operation (which then
// says nothing of a file it still cannot read: its refusal does).
QString RankingReadMessage(const RankingRead& read);
QString RankingReadAgainMessage(const RankingRead& read);

QString ResetMessage(const WriteOutcome& reset);
// A name refused by the prompt; a name of the wrong length is asked again silently.
QString NameRefusalMessage(const NameCheck& check);
// One stored ranking entry (a failed write is asked about instead, unless a
// planted link refused it).
QString RankingEntryMessage(const WriteOutcome& entry);

// savedGameExists: whether "lnk.dat" says now that a saved game exists
// (SavedGameFlag after the save).
QString SaveMessage(const WriteOutcome& save, bool savedGameExists);
QString LoadMessage(GameLoad load);
QString EraseMessage(const WriteOutcome& erase);

// The window's scale, chosen from the keys or the 表示 menu: it takes effect at
// the next start (scale 0: as the desktop says). stored: how writing it to the
// settings file ended (NotWritten: the scale stays as it was).
QString ScaleMessage(double scale, const WriteOutcome& stored);

// The time of day on the main screen, with its three-hour slot: "14:05（12～15時）".
QString ClockText(const TimeOfDay& time);
// The cat's word in the dialogue line when play enters another slot: people may have moved.
QString SlotChangedSaying(int slot);
// When a place (an index into Places) may be entered, from the table of places:
// "カフェは6時から21時まで開いています。"
QString OpeningHoursText(int place);
// The answer at a closed place: the refusal, then the place's opening hours.
QString ClosedAnswer(int place);

// Quitting, menu or close box, with turns played since the game was last saved or continued.
inline const QString QuitUnsavedQuestion =
    QStringLiteral("記録していないターンがあります。記録せずにゲームを終了しますか？");
