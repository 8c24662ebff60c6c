// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "story/Messages.h"

#include <QDir>

#include "model/Places.h"

namespace {

// keptAs: the name the damaged file was moved to, or empty when it could not be.
// The flag that says whether a saved game exists went with the file.
QString DamagedMessage(const QString& keptAs) {
    // The first sentence is always said. The rest depends on whether the damaged file could be
    // moved aside.
    QString text =
        QStringLiteral(
            "ランキングのファイル（%1）が壊れていたため、ランキングを最初の状態に戻しました。")
            .arg(RankingFileName);
    // A non-empty keptAs means the file was moved, so the ranking now starts fresh. The saved-game
    // flag was inside the moved file, so continuing is no longer offered.
    if (!keptAs.isEmpty())
        return text + QStringLiteral(
                          "元のファイルは「%1」として残してあります。"
                          "記録したゲームがあっても、つづきからは始められません。")
                          .arg(keptAs);
    // Here the damaged file is still under its own name. Writing stays blocked until it can be
    // moved.
    return text + QStringLiteral(
                      "元のファイルを別の名前に移せなかったため、%1 は元のままです。"
                      "移せるようになるまで、ランキングとゲームのデータは記録できず、"
                      "つづきからも始められません。")
                      .arg(RankingFileName);
}

// Characters as the player can see them in a message: one that shows nothing
// (a byte-order mark, a joiner) is named by its code point.
QString Visible(const QString& characters) {
    QString shown;
    // Converting to UCS-4 turns a surrogate pair into one code point, so it is named once.
    // Anything that is not printable, or is whitespace (a plain space included), is shown as a
    // code point. For example, U+FEFF becomes 「（U+FEFF）」: it is padded to at least four hex
    // digits, then uppercased.
    for (char32_t point : QStringView(characters).toUcs4()) {
        if (QChar::isPrint(point) && !QChar::isSpace(point))
            shown += QStringView(QChar::fromUcs4(point));
        else
            shown += QStringLiteral("（U+%1）").arg(uint(point), 4, 16, QChar(u'0')).toUpper();
    }
    return shown;
}

}  // namespace

QString TitleResultLine(const GameState& state, const PlayResult& result) {
    QString line = u"今回の記録:%1ターン"_qs.arg(state.TurnCount);
    // The par is added only when both bounds are known. Equal bounds show one number, such as
    // 「4回」; unequal bounds show a range, such as 「3～5回」. The continued flag only chooses whether
    // the par is counted from the town's start or from the continued game.
    if (result.parLow && result.parHigh) {
        const QString count = *result.parLow == *result.parHigh
                                  ? QString::number(*result.parHigh)
                                  : u"%1～%2"_qs.arg(*result.parLow).arg(*result.parHigh);
        line += (result.continued ? u"（つづきからの最少の平均化：%1回）"_qs
                                  : u"（この町の最少の平均化：%1回）"_qs)
                    .arg(count);
    }
    return line;
}

QString TitleRankingText(const GameState& state, const PlayResult& result) {
    QString text = TitleResultLine(state, result) + u"\r\n"_qs;
    // The player's own averaging count is an optional value and appears only when set. The ranking
    // follows in every case.
    if (result.averagings) text += u"今回の平均化:%1回"_qs.arg(*result.averagings) + u"\r\n"_qs;
    return text + RankingText(state);
}

QString AveragingRefusalMessage(AveragingRefusal refusal) {
    // None falls out of the switch to the empty string, so nothing is shown.
    switch (refusal) {
        case AveragingRefusal::SamePerson:
            return SelfAveragingMessage;
        case AveragingRefusal::NoPartner:
            return NoPartnerMessage;
        case AveragingRefusal::None:
            break;
    }
    return QString();
}

QString FolderInUseMessage(const DataFiles& files) {
    // The folder is shown as an absolute path with the platform's separators, so the player sees
    // the same path the other copy is using.
    return QStringLiteral(
               "ポロメキアは、このフォルダ（%1）でもう動いています。"
               "データを守るため、あとから起動したこのゲームは、何も書き込まずに終了します。")
        .arg(QDir::toNativeSeparators(QDir(files.directory()).absolutePath()));
}

QString FolderHeldByAnotherMessage(const DataFiles& files, const QString& holder) {
    const QString folder = QDir::toNativeSeparators(QDir(files.directory()).absolutePath());
    // An empty holder means the locking process's user could not be found. That message leaves out
    // the user's name.
    if (holder.isEmpty())
        return QStringLiteral(
                   "このフォルダ（%1）は、ほかのプログラムがロックしています。"
                   "どのユーザーのプログラムかはわかりませんでした。"
                   "データを守るため、このゲームは何も書き込まずに終了します。"
                   "ほかのユーザーが読めない、自分のフォルダで始めてください。")
            .arg(folder);
    return QStringLiteral(
               "このフォルダ（%1）は、ほかのユーザー（%2）のプログラムがロックしています。"
               "データを守るため、このゲームは何も書き込まずに終了します。"
               "ほかのユーザーが読めない、自分のフォルダで始めてください。")
        .arg(folder, holder);
}

QString FolderLockUnavailableMessage(const DataFiles& files) {
    return QStringLiteral(
               "このフォルダ（%1）をロックできなかったため、ポロメキアがもうひとつ同じフォルダで"
               "動き出しても止められません。ふたつが動くと、互いの記録を上書きしてしまいます。"
               "このフォルダでは、ポロメキアをひとつだけ動かしてください。")
        .arg(QDir::toNativeSeparators(QDir(files.directory()).absolutePath()));
}

QString LinkPlantedMessage(const QString& fileName, const QString& written) {
    // A non-empty written means one file was still written during a save. The text names both
    // files and says nothing can be continued from.
    if (!written.isEmpty())
        return QStringLiteral(
                   "%1 は、ほかのユーザーが置いたリンクです。リンクの先にあるファイルを守るため、"
                   "%1 には書き込みませんでした。%2 は書き込みましたが、つづきから始められる"
                   "データはありません。ポロメキアは、自分のフォルダで始めてください。")
            .arg(fileName, written);
    return QStringLiteral(
               "%1 は、ほかのユーザーが置いたリンクです。リンクの先にあるファイルを守るため、"
               "どのファイルにも書き込みませんでした。"
               "ポロメキアは、自分のフォルダで始めてください。")
        .arg(fileName);
}

QString RankingEntryNotReadMessage(int turns) {
    // The first arg fills %1 with the turn count. The second fills both %2 places with the ranking
    // file's name.
    return QStringLiteral(
               "今回のターン数（%1ターン）は、ランキングのファイル（%2）を読み込めないため、"
               "ランキングに記録していません。%2 はそのまま残っています。")
        .arg(turns)
        .arg(RankingFileName);
}

QString DataFolderMessage(const QString& folder, const DataFolderCheck& check) {
    using Result = DataFolderCheck::Result;
    const QString shown = QDir::toNativeSeparators(folder);
    // Ready leaves the switch and returns empty. Each failure returns its own text. NoFolder takes
    // no path, since no folder was decided.
    switch (check.result) {
        case Result::Ready:
            break;
        case Result::NoFolder:
            return QStringLiteral(
                "ゲームのデータを置くフォルダが決められないため、ポロメキアを始められませんでした"
                "（HOME も、絶対パスの XDG_DATA_HOME も設定されていません）。"
                "HOME を設定するか、--data-dir でフォルダを指定してから、もう一度始めてください。");
        case Result::NotMade:
            return QStringLiteral(
                       "ゲームのデータを置くフォルダ（%1）を作れなかったため、ポロメキアを始められ"
                       "ませんでした（%2）。フォルダの名前と書き込みの権限を確かめてから、"
                       "もう一度始めてください。")
                .arg(shown, check.detail);
        case Result::NotOwned:
            return QStringLiteral(
                       "ゲームのデータを置くフォルダ（%1）は、ほかのユーザーが作ったものです。"
                       "そこに記録すると、そのユーザーに読まれたり書き換えられたりするため、"
                       "ポロメキアを始めませんでした。そのフォルダを別の名前に移してから、"
                       "もう一度始めてください。")
                .arg(shown);
        case Result::LinkNotOwned:
            return QStringLiteral(
                       "ゲームのデータを置くフォルダ（%1）は、ほかのユーザーが置いたリンクです。"
                       "リンクの先に記録を書き込まないよう、ポロメキアを始めませんでした。"
                       "そのリンクを消してから、もう一度始めてください。")
                .arg(shown);
    }
    return QString();
}

QString RankingReadMessage(const RankingRead& read) {
    // An unreadable file is reported as a planted link or as plainly unreadable. Every other
    // result goes to RankingReadAgainMessage, which speaks only of a damaged file.
    if (read.found == RankingRead::Found::Unreadable)
        return read.planted ? RankingLinkPlantedMessage : RankingUnreadableMessage;
    return RankingReadAgainMessage(read);
}

QString RankingReadAgainMessage(const RankingRead& read) {
    // Only Damaged produces a text. A file that was found intact, or not found at all, says
    // nothing.
    return read.found == RankingRead::Found::Damaged ? DamagedMessage(read.keptAs) : QString();
}

QString WriteMessage(const WriteTexts& texts, const WriteOutcome& outcome) {
    using Result = WriteOutcome::Result;
    switch (outcome.result) {
        case Result::Written:
            return texts.written;
        case Result::Unconfirmed:
            return texts.unconfirmed;
        case Result::NotWritten:
            // The planted-link check comes before notWritten. So a planted link is named even
            // where notWritten is empty, as for a ranking entry. ScaleMessage turns this off, so a
            // settings-file failure always gets its own text.
            if (outcome.planted && texts.plantedLinkNamed)
                return LinkPlantedMessage(outcome.file, outcome.written);
            return texts.notWritten;
        case Result::Refused:
            return texts.refused;
        case Result::NothingToErase:
            return texts.nothingToErase;
    }
    // Reached only for a value outside the listed results, which then says nothing.
    return QString();
}

// Each operation's row of texts.
QString SaveMessage(const WriteOutcome& save, bool savedGameExists) {
    // The failure text depends on whether a saved game still exists after the attempt.
    // nothingToErase is left empty because a save has nothing to erase.
    return WriteMessage(
        {.written = SavedMessage,
         .unconfirmed = SavedUnconfirmedMessage,
         .notWritten = savedGameExists ? SaveFailedMessage : SaveFailedNoGameMessage,
         .refused = SaveRefusedMessage,
         .nothingToErase = QString(),
         .plantedLinkNamed = true},
        save);
}

QString EraseMessage(const WriteOutcome& erase) {
    return WriteMessage({.written = ErasedMessage,
                         .unconfirmed = ErasedUnconfirmedMessage,
                         .notWritten = EraseFailedMessage,
                         .refused = EraseRefusedMessage,
                         .nothingToErase = NothingToEraseMessage,
                         .plantedLinkNamed = true},
                        erase);
}

QString ResetMessage(const WriteOutcome& reset) {
    return WriteMessage({.written = RankingResetMessage,
                         .unconfirmed = RankingResetUnconfirmedMessage,
                         .notWritten = RankingWriteFailedMessage,
                         .refused = RankingResetRefusedMessage,
                         .nothingToErase = QString(),
                         .plantedLinkNamed = true},
                        reset);
}

// A failed entry is asked about again (RankingEntryRetryQuestion) instead of told.
QString RankingEntryMessage(const WriteOutcome& entry) {
    // A stored entry is not announced, and a plain failure is empty because the caller asks again
    // instead. A planted link is still named through WriteMessage.
    return WriteMessage({.written = QString(),
                         .unconfirmed = RankingEntryUnconfirmedMessage,
                         .notWritten = QString(),
                         .refused = RankingEntryRefusedMessage,
                         .nothingToErase = QString(),
                         .plantedLinkNamed = true},
                        entry);
}

// The settings file is the player's own, not the data folder's: a planted link
// there is a failure like any other, and the game's folder is not in question.
QString ScaleMessage(double scale, const WriteOutcome& stored) {
    // A positive scale is printed by QString::number: 1.5 gives 「1.5倍の大きさ」 and 2.0 gives 「2倍の大きさ」.
    // Zero or below means the desktop's own size, shown as 「元の大きさ」.
    const QString size = scale > 0 ? QString::number(scale) + QStringLiteral("倍の大きさ")
                                   : QStringLiteral("元の大きさ");
    const QString next = QStringLiteral("次に起動したときから、画面を%1で表示します。").arg(size);
    return WriteMessage(
        {.written = next,
         .unconfirmed =
             QStringLiteral("表示の大きさを設定ファイルに書き込みましたが、ディスクへの書き込みが"
                            "最後まで済んだかわかりませんでした。") +
             next + QStringLiteral("ディスクの状態を確かめてください。"),
         .notWritten = QStringLiteral("表示の大きさを設定ファイルに書き込めませんでした。"
                                      "大きさは前のままです。"),
         .refused = QString(),
         .nothingToErase = QString(),
         .plantedLinkNamed = false},
        stored);
}

QString MovedMessage(int place) {
    // An index outside the places gives an empty text, so nothing is spoken.
    return IsPlaceIndex(place) ? PlaceNames()[place] + u"に移動しました"_qs : QString();
}

QString StockedMessage(const QString& name) {
    return name + u"をストックしました"_qs;
}

QString ReleasedMessage(const QString& name) {
    return name + u"のストックを解除しました"_qs;
}

QString NameRetryPrompt(const QString& name, const NameCheck& check) {
    // Only a wrong length gets a reason in front of the prompt. An empty name counts as no name,
    // and any other wrong length counts as too long.
    if (check.verdict != NameCheck::Verdict::WrongLength) return {};
    return (name.isEmpty() ? NoNameReason : NameTooLongReason) + RankingPromptText;
}

QString NameRefusalMessage(const NameCheck& check) {
    switch (check.verdict) {
        case NameCheck::Verdict::Quote:
            return NameQuoteMessage;
        case NameCheck::Verdict::OutsideCodePage:
            // The characters that cannot be used follow the text through Visible, so an invisible
            // one is named by its code point.
            return NameCharactersMessage + Visible(check.outside);
        case NameCheck::Verdict::NotStorable:
            return NameNotStorableMessage;
        case NameCheck::Verdict::Accepted:
        case NameCheck::Verdict::WrongLength:
            break;
    }
    return QString();
}

QString LoadMessage(GameLoad load) {
    // A loaded game says nothing. Damaged, and any value not listed, fall through to the
    // damaged-game text.
    switch (load) {
        case GameLoad::Loaded:
            return QString();
        case GameLoad::Refused:
            return ContinueRefusedMessage;
        case GameLoad::NoSavedGame:
            return NoSavedGameMessage;
        case GameLoad::Missing:
            return SavedGameMissingMessage;
        case GameLoad::Unreadable:
            return SavedGameUnreadableMessage;
        case GameLoad::Damaged:
            break;
    }
    return SavedGameDamagedMessage;
}

QString ClockText(const TimeOfDay& time) {
    const int first = SlotFirstHour(time.slot());
    // The minute is zero-padded to two digits, so 5 shows as 「05」. The slot's end is the first
    // hour of the next slot.
    return u"%1:%2（%3～%4時）"_qs.arg(time.hour)
        .arg(time.minute, 2, 10, QChar(u'0'))
        .arg(first)
        .arg(SlotFirstHour(time.slot() + 1));
}

QString SlotChangedSaying(int slot) {
    return u"雲猫「%1時になったね。町の人たちも、居場所を変えたかもしれないな」"_qs.arg(
        SlotFirstHour(slot));
}

QString OpeningHoursText(int place) {
    if (!IsPlaceIndex(place)) return {};
    const Place& found = Places[std::size_t(place)];
    const QString name = found.nameText();
    // The table gives the last hour a place may be entered; it closes an hour later.
    const int closes = (found.lastOpen + 1) % 24;
    if (closes == found.opens) return u"%1はいつでも開いています。"_qs.arg(name);
    // A closing hour earlier than the opening hour falls after midnight. For example, opens 18 and
    // lastOpen 1 give closes 2, shown as 「夜中の2時」.
    const QString night = closes < found.opens ? u"夜中の"_qs : QString();
    return u"%1は%2時から%3%4時まで開いています。"_qs.arg(name)
        .arg(found.opens)
        .arg(night)
        .arg(closes);
}

QString ClosedAnswer(int place) {
    // The hours on a line of their own: the refusal fills the first.
    return ClosedMessage + u"\r\n"_qs + OpeningHoursText(place);
}
