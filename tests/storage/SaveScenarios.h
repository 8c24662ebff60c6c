// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/stat.h>

#include <QtTest>

#include "StorageFixtures.h"
#include "storage/RankingFile.h"
#include "storage/SavedGameFile.h"

// The folders that the kill, error and power-cut tests lay out for one
// operation of the storage helper, and what they check afterwards.

// The files a folder holds before an operation, and what the operation should
// leave there. Nothing: no such file (which is not an empty file).
struct Scenario {
    std::optional<QByteArray> oldLnk, oldBnt;
    std::optional<QByteArray> newLnk, newBnt;
    QStringList leftovers;  // temporary files of an ended run, to be removed
};

// What an operation may leave: each file old or new.
enum Outcome { OldOld, NewGameOldRanking, NewNew };

inline QString ProcessIdOfNoProcess() {
    QFile pidMax(u"/proc/sys/kernel/pid_max"_qs);
    if (!pidMax.open(QIODevice::ReadOnly)) return u"2147483647"_qs;
    return QString::number(pidMax.readAll().trimmed().toLongLong() + 1);
}

inline Scenario MakeScenario(const QString& operation, bool oldFlag, bool oldGame, bool leftovers) {
    Scenario s;
    RankingRecord ranking{DefaultRanking(), oldFlag};
    ranking.table[0] = {u"雲猫"_qs, 4321};
    s.oldLnk = RankingFileBytes(ranking).value();
    if (oldGame) s.oldBnt = SavedBytes(GameInPlay(1));
    s.newBnt = s.oldBnt;
    if (operation == u"save") {
        ranking.savedGameFlag = true;
        s.newBnt = SavedBytes(GameInPlay(SaveHelperSeed));
    }
    if (operation == u"erase") ranking.savedGameFlag = false;
    if (operation == u"reset") ranking.table = DefaultRanking();
    if (operation == u"enter")
        ranking.table = {{{u"新記録"_qs, 1}, ranking.table[0], ranking.table[1]}};
    s.newLnk = RankingFileBytes(ranking).value();
    if (leftovers) {
        const QString ended = ProcessIdOfNoProcess();
        s.leftovers = {u"bnt.dat.tmp-%1-0"_qs.arg(ended), u"lnk.dat.tmp-%1-0"_qs.arg(ended)};
    }
    return s;
}

// The file's inode number, which a replacement changes even where the bytes stay
// the same; 0 when there is no file.
inline ino_t Inode(const QString& dir, const QString& name) {
    struct stat status {};
    if (::stat(QFile::encodeName(QDir(dir).filePath(name)).constData(), &status) != 0) return 0;
    return status.st_ino;
}

// Lays the old files out in dir; their inode numbers, "lnk.dat" first.
inline std::pair<ino_t, ino_t> Lay(const QString& dir, const Scenario& s) {
    if (s.oldLnk) WriteBytes(QDir(dir).filePath(u"lnk.dat"_qs), *s.oldLnk);
    if (s.oldBnt) WriteBytes(QDir(dir).filePath(u"bnt.dat"_qs), *s.oldBnt);
    for (const QString& name : s.leftovers) WriteBytes(QDir(dir).filePath(name), "x");
    return {Inode(dir, u"lnk.dat"_qs), Inode(dir, u"bnt.dat"_qs)};
}

inline std::optional<QByteArray> Lnk(const QString& dir) {
    return ReadFileIfAny(QDir(dir).filePath(u"lnk.dat"_qs));
}
inline std::optional<QByteArray> Bnt(const QString& dir) {
    return ReadFileIfAny(QDir(dir).filePath(u"bnt.dat"_qs));
}

// Each file is the old or the new one, whole; a flag that says true has a valid
// game behind it and a new flag a new game; the game's own readers load the folder
// without complaint. Returns which files are new.
inline Outcome CheckAfter(const QString& dir, const Scenario& s, std::pair<ino_t, ino_t> laid,
                          const QString& what) {
    const std::optional<QByteArray> lnk = Lnk(dir);
    const std::optional<QByteArray> bnt = Bnt(dir);
    [&] {
        QVERIFY2(lnk == s.oldLnk || lnk == s.newLnk, qPrintable(what));
        QVERIFY2(bnt == s.oldBnt || bnt == s.newBnt, qPrintable(what));
        QVERIFY2(lnk, qPrintable(what));
        const std::optional<RankingRecord> ranking = ReadRankingFile(*lnk);
        QVERIFY2(ranking, qPrintable(what));
        if (ranking->savedGameFlag) QVERIFY2(bnt && ReadSavedGameFile(*bnt), qPrintable(what));
        GameState state;
        QVERIFY2(LoadRanking(state, DataFiles(QDir(dir))) == RankingRead{}, qPrintable(what));
        if (state.SavedGameFlag)
            QVERIFY2(LoadGame(state, DataFiles(QDir(dir))) == GameLoad::Loaded, qPrintable(what));
    }();
    const bool newRanking = Inode(dir, u"lnk.dat"_qs) != laid.first;
    const bool newGame = Inode(dir, u"bnt.dat"_qs) != laid.second;
    [&] {
        if (newRanking) QVERIFY2(lnk == s.newLnk, qPrintable(what));
        if (newGame) QVERIFY2(bnt == s.newBnt, qPrintable(what));
        if (!newRanking) QVERIFY2(lnk == s.oldLnk, qPrintable(what));
        if (!newGame) QVERIFY2(bnt == s.oldBnt, qPrintable(what));
        // The ranking file is replaced last: a new one means the save is complete.
        if (newRanking && s.newBnt != s.oldBnt) QVERIFY2(newGame, qPrintable(what));
    }();
    if (newRanking) return NewNew;
    return newGame ? NewGameOldRanking : OldOld;
}
