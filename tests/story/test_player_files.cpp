// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The data-file operations as the player meets them: the questions asked, the
// name prompt and the boxes shown for what storage reports.
#include <QTemporaryDir>
#include <QtTest>

#include "model/GameState.h"
#include "storage/RankingFile.h"
#include "storage/SavedGameFile.h"
#include "story/Messages.h"
#include "story/PlayerFiles.h"
#include "support/FakeDialogs.h"

class TestPlayerFiles : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void init() {
        QVERIFY(dir_.isValid());
        QDir().rmdir(files_.rankingPath());
        QFile::remove(files_.rankingPath());
        QFile::remove(files_.savedGamePath());
    }

    // The prompt comes back until a name can be stored; a wrong length silently, a
    // refused name with its reason, characters named as the player can see them.
    void namePrompt_data() {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QStringList>("messages");
        const QString kichi = QString::fromUcs4(U"𠮷");
        QTest::newRow("empty, cancel, seven, then six full width")
            << QStringList{QString(), QString(), u"ななもじのなまえ"_qs.left(7), u"六文字の名前"_qs}
            << QStringList();
        QTest::newRow("outside the BMP")
            << QStringList{kichi.repeated(7), kichi.repeated(6), u"吉"_qs}
            << QStringList{NameCharactersMessage + kichi};
        QTest::newRow("quote") << QStringList{u"a\"b"_qs, u"ab"_qs}
                               << QStringList{NameQuoteMessage};
        QTest::newRow("outside code page 932")
            << QStringList{u"Zoë"_qs, QString::fromUcs4(U"猫😀"), u"Zoe"_qs}
            << QStringList{NameCharactersMessage + u"ë"_qs,
                           NameCharactersMessage + QString::fromUcs4(U"😀")};
        QTest::newRow("byte-order mark named by code point")
            << QStringList{u"猫\uFEFF猫"_qs, u"\uFEFF猫"_qs, u"猫猫"_qs}
            << QStringList{NameCharactersMessage + u"（U+FEFF）"_qs,
                           NameCharactersMessage + u"（U+FEFF）"_qs};
    }
    void namePrompt() {
        QFETCH(QStringList, answers);
        QFETCH(QStringList, messages);
        GameState state;
        LoadRanking(state, files_);
        state.TurnCount = 1;
        FakeDialogs dialogs;
        dialogs.promptAnswers = answers;
        const std::optional<QString> caption = EnterRankingAtMissionEnd(state, dialogs, files_);
        // The prompt comes back saying why after a name of the wrong length; after
        // a refusal with a box of its own, it comes back plain.
        QStringList prompts{RankingPromptText};
        for (qsizetype i = 1; i < answers.size(); ++i) {
            const QString& refused = answers[i - 1];
            const bool wrongLength =
                CheckRankingName(refused).verdict == NameCheck::Verdict::WrongLength;
            prompts << (!wrongLength        ? RankingPromptText
                        : refused.isEmpty() ? u"名前が入っていません。"_qs + RankingPromptText
                                            : u"名前は６文字までです。"_qs + RankingPromptText);
        }
        QCOMPARE(dialogs.prompts, prompts);
        QCOMPARE(dialogs.messages, messages);
        QCOMPARE(state.RankingTable[0].name, answers.last());
        QCOMPARE(caption, std::optional(RankingText(state)));
    }

    // A result that does not enter asks for no name and leaves the file alone.
    void noEntryNoPrompt() {
        GameState state;
        LoadRanking(state, files_);
        state.TurnCount = 900000;
        FakeDialogs dialogs;
        QVERIFY(!EnterRankingAtMissionEnd(state, dialogs, files_));
        QCOMPARE(dialogs.prompts, QStringList());
        QVERIFY(!QFile::exists(files_.rankingPath()));
    }

    // Reset and erase ask first; No changes nothing and says nothing.
    void questionsBeforeErasing_data() {
        QTest::addColumn<bool>("answer");
        QTest::newRow("no") << false;
        QTest::newRow("yes") << true;
    }
    void questionsBeforeErasing() {
        QFETCH(bool, answer);
        GameState state;
        LoadRanking(state, files_);
        FakeDialogs dialogs;
        EraseSavedGameFromMenu(state, dialogs, files_);
        QCOMPARE(dialogs.messages, QStringList{NothingToEraseMessage});
        QCOMPARE(dialogs.questions, QStringList());

        state.RankingTable[0] = {u"猫"_qs, 5};
        SaveGame(state, files_);
        QVERIFY(state.SavedGameFlag);  // "lnk.dat" says that a saved game exists
        const QByteArray saved = ReadAll(files_.rankingPath());
        dialogs = FakeDialogs();
        dialogs.answers = {answer, answer};
        ResetRankingFromMenu(state, dialogs, files_);
        EraseSavedGameFromMenu(state, dialogs, files_);
        QCOMPARE(dialogs.questions, (QStringList{RankingResetQuestion, EraseQuestion}));
        if (!answer) {
            QCOMPARE(dialogs.messages, QStringList());
            QCOMPARE(ReadAll(files_.rankingPath()), saved);
            QVERIFY(state.SavedGameFlag);
            return;
        }
        QCOMPARE(dialogs.messages, (QStringList{RankingResetMessage, ErasedMessage}));
        QCOMPARE(state.RankingTable, DefaultRanking());
        QVERIFY(!state.SavedGameFlag);
    }

    // At the mission's end a ranking that cannot be read (here a folder in its
    // place) is offered again until it can be, or the player gives up: then the
    // result is said not to be recorded and "lnk.dat" stays as it is. Read at
    // last, the result is compared with the ranking on disk and stored there.
    void unreadableRankingIsOfferedAgainAtMissionEnd_data() {
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<int>("mendedAtOffer");  // 0: never
        QTest::newRow("given up at once") << QList<bool>{false} << 0;
        QTest::newRow("given up after a try") << QList<bool>{true, false} << 0;
        QTest::newRow("mended before the first offer is answered") << QList<bool>{true} << 1;
        QTest::newRow("mended at the second offer") << QList<bool>{true, true} << 2;
    }
    void unreadableRankingIsOfferedAgainAtMissionEnd() {
        QFETCH(QList<bool>, answers);
        QFETCH(int, mendedAtOffer);
        QVERIFY(QDir().mkdir(files_.rankingPath()));
        GameState state;
        FakeDialogs dialogs;
        StartUpRanking(state, dialogs, files_);
        QCOMPARE(dialogs.messages, QStringList{RankingUnreadableMessage});
        dialogs = FakeDialogs();
        // A ranking whose first place beats the result, unlike the stand-in in memory.
        const RankingRows& defaults = DefaultRanking();
        RankingRecord onDisk{{{{u"雲猫"_qs, 300}, defaults[0], defaults[1]}}, true};
        dialogs.whileAsked = [&](const QString&) {
            if (dialogs.questions.size() != mendedAtOffer) return;
            QVERIFY(QDir().rmdir(files_.rankingPath()));
            QCOMPARE(WriteRankingRecord(onDisk, files_).result, WriteOutcome::Result::Written);
        };
        dialogs.answers = answers;
        dialogs.promptAnswers = {u"猫又"_qs};
        state.TurnCount = 650;
        const std::optional<QString> caption = EnterRankingAtMissionEnd(state, dialogs, files_);
        QCOMPARE(dialogs.questions, QStringList(mendedAtOffer ? mendedAtOffer : answers.size(),
                                                RankingReadRetryQuestion));
        if (!mendedAtOffer) {
            QCOMPARE(dialogs.messages, QStringList{RankingEntryNotReadMessage(650)});
            QCOMPARE(dialogs.prompts, QStringList());
            QVERIFY(!caption);
            QVERIFY(QFileInfo(files_.rankingPath()).isDir());
            return;
        }
        QCOMPARE(dialogs.messages, QStringList());
        QCOMPARE(dialogs.prompts, QStringList{RankingPromptText});
        onDisk.table = {{onDisk.table[0], {u"猫又"_qs, 650}, onDisk.table[1]}};
        QCOMPARE(ReadAll(files_.rankingPath()), RankingFileBytes(onDisk).value());
        QCOMPARE(caption, std::optional(RankingText(state)));
    }

  private:
    static QByteArray ReadAll(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir_;
    DataFiles files_{QDir(dir_.path())};
};

QTEST_GUILESS_MAIN(TestPlayerFiles)
#include "test_player_files.moc"
