// Saves a fixed game into the directory given, as the menu does: reads the
// ranking there first, then SaveGame. Run by the kill test under strace.
// Exit 0: saved; 3: the save reported failure; 4: anything else.
// With --seeds <dir> it writes the fuzz seed corpus instead.
#include <QCoreApplication>
#include <QDir>
#include <cstdio>

#include "StorageFixtures.h"
#include "storage/RankingFile.h"
#include "storage/RecordSyntax.h"

namespace {

// Writes each seed under the given folder, split into ranking and saved_game subfolders; every
// seed is either a file the writers produce or such a file altered by one edit.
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
    // A name holding a comma, a space and a non-ASCII character, with the saved-game flag turned
    // on, so the record syntax must quote it and still read it back.
    ranking.table[1] = {u"a,b 〜"_qs, u"0"_qs};
    ranking.savedGameFlag = true;
    const QByteArray named = RankingFileBytes(ranking).value();
    put(u"ranking/comma_name"_qs, named);
    put(u"ranking/two_records"_qs, lnk + named);
    // Keeps only the first 30 bytes, a record that stops partway.
    put(u"ranking/cut"_qs, lnk.left(30));
    // Drops the closing quote from one quoted name, matched in its CP932 encoding, leaving the
    // quotes unbalanced.
    put(u"ranking/unbalanced_quote"_qs, QByteArray(lnk).replace(EncodeCp932(u"\"孔子\""_qs).value(),
                                                                EncodeCp932(u"\"孔子"_qs).value()));
    put(u"ranking/invalid_cp932"_qs, QByteArray(lnk).replace(1, 1, "\xA0"));
    // Adds a field after the "#FALSE#" field, one more than the record has.
    put(u"ranking/too_many"_qs, QByteArray(lnk).replace("#FALSE#", "#FALSE#,1"));

    const QByteArray start = SavedGameFileBytes(SavedGameOf(StartOfPlay(1))).value();
    const QByteArray played = SavedGameFileBytes(SavedGameOf(GameInPlay(2))).value();
    put(u"saved_game/start"_qs, start);
    put(u"saved_game/played"_qs, played);
    put(u"saved_game/cut"_qs, played.left(played.size() / 2));
    // GameInPlay sets TurnCount to 123456, so the field ",123456," is found and raised to 1000000.
    put(u"saved_game/out_of_range"_qs, QByteArray(played).replace(",123456,", ",1000000,"));
    put(u"saved_game/invalid_cp932"_qs, QByteArray(played).replace("\"--\"", "\"\x85\x40\""));
    put(u"saved_game/too_many"_qs, played + "\"\"\r\n");
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == u"--seeds") return WriteSeeds(args[2]);
    if (args.size() != 2) return 4;
    // LoadRanking runs first so the state holds the folder's ranking, as the menu's save would;
    // its messages are cleared so only SaveGame's decide the exit code.
    const DataFiles files{QDir(args[1])};
    GameState state = GameInPlay(SaveHelperSeed);
    FakeDialogs dialogs;
    LoadRanking(state, dialogs, files);
    dialogs.messages.clear();
    SaveGame(state, dialogs, files);
    // Only the exact list of one message counts, so a save that also shows another box exits with
    // 4.
    if (dialogs.messages == QStringList{SavedMessage}) return 0;
    if (dialogs.messages == QStringList{SaveFailedMessage}) return 3;
    return 4;
}
