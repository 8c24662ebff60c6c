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
// With --seeds <dir> it writes the fuzz seed corpus instead.
#include <QCoreApplication>
#include <QDir>
#include <cstdio>

#include "StorageFixtures.h"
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
    ranking.table[1] = {u"a,b 〜"_qs, u"0"_qs};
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

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == u"--seeds") return WriteSeeds(args[2]);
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
