// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs one data-file operation (save, enter, reset, erase, continue; see
// RunOperation) on a fixed game in the directory given, as the game does: it
// reads the ranking there first. The kill and fault tests run it under strace.
// It prints "start" on a line of its own just before the operation, so that a
// trace shows where the operation begins; then "message <text>" for every
// message shown, start-up's included, and "question <text>" for every question;
// then "memory <hex>": the ranking and the
// flag in memory, as the bytes "lnk.dat" would hold for them.
// "scale" does the same for the player's settings: the settings file
// "settings.ini" in the directory, a scale of 2.5 chosen as the scale keys
// choose it; "memory" is then the scale in memory, as "scale=<scale>".
// "steps <dir> <from> <to>" is one copy of the game reading its story: it
// reads "settings.ini" in the directory, prints "loaded", waits for a line on
// its input, marks steps from..to read, writes the settings and prints "saved"
// and how the write ended (0 done, 1 not done, 2 unconfirmed).
// With --seeds <dir> it writes the fuzz seed corpus instead.
#include <QCoreApplication>
#include <QDir>
#include <cstdio>
#include <iostream>
#include <string>

#include "StorageFixtures.h"
#include "storage/PlayerSettings.h"
#include "storage/RankingFile.h"
#include "storage/RecordSyntax.h"

namespace {

int WriteSeeds(const QString& out) {
    const QDir root(out);
    root.mkpath(u"ranking"_qs);
    root.mkpath(u"saved_game"_qs);
    const auto put = [&](const QString& name, const QByteArray& bytes) {
        WriteBytes(root.filePath(name), bytes);
    };
    RankingRecord ranking{DefaultRanking(), false};
    const QByteArray lnk = RankingFileBytes(ranking).value();
    put(u"ranking/default"_qs, lnk);
    ranking.table[1] = {u"a,b 〜"_qs, 0};
    ranking.savedGameFlag = true;
    const QByteArray named = RankingFileBytes(ranking).value();
    put(u"ranking/comma_name"_qs, named);
    put(u"ranking/two_records"_qs, lnk + named);
    put(u"ranking/cut"_qs, lnk.left(30));
    put(u"ranking/unbalanced_quote"_qs, QByteArray(lnk).replace(EncodeCp932(u"\"孔子\""_qs).value(),
                                                                EncodeCp932(u"\"孔子"_qs).value()));
    put(u"ranking/invalid_cp932"_qs, QByteArray(lnk).replace(1, 1, "\xA0"));
    put(u"ranking/too_many"_qs, QByteArray(lnk).replace("#FALSE#", "#FALSE#,1"));

    const QByteArray start = SavedBytes(StartOfPlay(1));
    const QByteArray played = SavedBytes(GameInPlay(2));
    put(u"saved_game/start"_qs, start);
    put(u"saved_game/played"_qs, played);
    put(u"saved_game/cut"_qs, played.left(played.size() / 2));
    put(u"saved_game/out_of_range"_qs, QByteArray(played).replace(",123456,", ",1000000,"));
    put(u"saved_game/invalid_cp932"_qs, QByteArray(played).replace("\"--\"", "\"\x85\x40\""));
    put(u"saved_game/too_many"_qs, played + "\"\"\r\n");
    put(u"saved_game/two_games"_qs, start + played);
    return 0;
}

}  // namespace

int ChooseScale(const QString& dir) {
    PlayerSettings settings(QDir(dir).filePath(SettingsFileName));
    std::fputs("start\n", stdout);
    std::fflush(stdout);
    const WriteOutcome stored = settings.chooseScale(HelperScale);
    std::printf("message %s\n", ScaleMessage(settings.scale(), stored).toUtf8().constData());
    const QByteArray memory = "scale=" + QByteArray::number(settings.scale());
    std::printf("memory %s\n", memory.toHex().constData());
    return 0;
}

int ReadSteps(const QString& dir, int from, int to) {
    PlayerSettings settings(QDir(dir).filePath(SettingsFileName));
    std::fputs("loaded\n", stdout);
    std::fflush(stdout);
    std::string line;
    std::getline(std::cin, line);
    for (int step = from; step <= to; ++step) settings.markSeen(step);
    std::printf("saved %d\n", int(settings.save().result));
    return 0;
}

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == u"--seeds") return WriteSeeds(args[2]);
    if (args.size() == 3 && args[1] == u"scale") return ChooseScale(args[2]);
    if (args.size() == 5 && args[1] == u"steps")
        return ReadSteps(args[2], args[3].toInt(), args[4].toInt());
    if (args.size() != 3 || !Operations.contains(args[1])) return 2;
    const DataFiles files{QDir(args[2])};
    GameState state = GameInPlay(SaveHelperSeed);
    FakeDialogs dialogs;
    StartUpRanking(state, dialogs, files);
    std::fputs("start\n", stdout);
    std::fflush(stdout);
    RunOperation(args[1], state, dialogs, files);
    for (const QString& message : dialogs.messages)
        std::printf("message %s\n", message.toUtf8().constData());
    for (const QString& question : dialogs.questions)
        std::printf("question %s\n", question.toUtf8().constData());
    const RankingRecord memory{state.RankingTable, state.SavedGameFlag};
    std::printf("memory %s\n", RankingFileBytes(memory).value_or("?").toHex().constData());
    return 0;
}
