// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QDir>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <csignal>
#include <functional>

#include "StorageFixtures.h"

// The message that makes CTest count a test as skipped (SKIP_REGULAR_EXPRESSION).
#define STRACE_UNUSABLE "strace cannot trace the storage helper here"

// A folder for one run of the helper. In memory where the system has such a
// place: these tests look at the order of calls, not at the disk, and syncing
// to a disk would make them slow.
class ScratchDir : public QTemporaryDir {
  public:
    ScratchDir()
        : QTemporaryDir(QFileInfo(u"/dev/shm"_qs).isWritable()
                            ? u"/dev/shm/polomekia-XXXXXX"_qs
                            : QDir::tempPath() + u"/polomekia-XXXXXX"_qs) {}
};

// One system call the helper made on the data folder after "start": its name,
// its place among the calls of that name (the "when" of an strace injection),
// and its line in the trace up to its result, with the folder written as DIR and
// process ids as PID.
struct TracedCall {
    QString name;
    int nth = 0;
    QString line;
};

// What the helper did: killed or ended, the messages it showed, and the ranking
// and flag it held in memory at the end (as "lnk.dat" bytes).
struct HelperRun {
    bool killed = false;
    bool timedOut = false;
    int exitCode = -1;
    QStringList messages;
    QStringList questions;
    QByteArray memory;
    QString lastCall;  // the last call of the trace, as TracedCall::line; when traced
};

// Runs the storage helper (storage_helper.cpp) under strace: to list its calls,
// or to kill it or make one call fail at an exact place.
class StraceRunner {
  public:
    // Whether strace is there and may trace here (not in every container).
    bool usable() {
        strace_ = QStandardPaths::findExecutable(u"strace"_qs);
        if (strace_.isEmpty() || !QFile::exists(QStringLiteral(STORAGE_HELPER))) return false;
        QProcess probe;
        probe.start(strace_, {u"-qq"_qs, u"-o"_qs, u"/dev/null"_qs, u"true"_qs});
        return probe.waitForFinished(30000) && probe.exitStatus() == QProcess::NormalExit &&
               probe.exitCode() == 0;
    }

    // Runs operation in dir with the strace options given (an injection, say).
    // With trace, the calls are logged and lastCall is filled. runAs: a program
    // that runs the helper (as another user, say); while: what happens outside
    // the helper while it runs (it is called once the helper has started);
    // keepTrace: a file the whole trace is written to.
    HelperRun run(const QString& operation, const QString& dir, const QStringList& options,
                  bool trace = false, const QStringList& runAs = {},
                  const std::function<void()>& meanwhile = {},
                  const QString& keepTrace = QString()) const {
        QTemporaryFile log;
        if (trace) log.open();
        const QString logName = !keepTrace.isEmpty() ? keepTrace
                                : trace              ? log.fileName()
                                                     : u"/dev/null"_qs;
        QProcess process;
        WithoutLeakChecker(process);
        process.start(strace_, QStringList{u"-qq"_qs, u"-y"_qs, u"-o"_qs, logName} + options +
                                   runAs +
                                   QStringList{QStringLiteral(STORAGE_HELPER), operation, dir});
        if (meanwhile && process.waitForStarted()) meanwhile();
        HelperRun run;
        if (!process.waitForFinished(60000)) {
            process.kill();
            process.waitForFinished();
            run.timedOut = true;
            return run;
        }
        // strace ends itself with the tracee's signal.
        run.killed =
            process.exitStatus() == QProcess::CrashExit || process.exitCode() == 128 + SIGKILL;
        run.exitCode = process.exitCode();
        for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
            if (line.startsWith("message ")) run.messages << QString::fromUtf8(line.mid(8));
            if (line.startsWith("question ")) run.questions << QString::fromUtf8(line.mid(9));
            if (line.startsWith("memory ")) run.memory = QByteArray::fromHex(line.mid(7));
        }
        if (trace && keepTrace.isEmpty()) {
            const QList<TracedCall> calls = Calls(log.readAll(), dir, false);
            if (!calls.isEmpty()) run.lastCall = calls.last().line;
        }
        return run;
    }

    // The calls that operation makes on dir once it has started, with the files
    // that dir holds now.
    QList<TracedCall> callsOn(const QString& operation, const QString& dir) const {
        QTemporaryFile log;
        if (!log.open()) return {};
        QProcess process;
        WithoutLeakChecker(process);
        process.start(strace_, {u"-qq"_qs, u"-y"_qs, u"-o"_qs, log.fileName(),
                                QStringLiteral(STORAGE_HELPER), operation, dir});
        if (!process.waitForFinished(60000)) return {};
        return Calls(log.readAll(), dir, true);
    }

    // The first call of that name whose line holds every one of parts, counting
    // from the first such call as occurrence 1.
    static std::optional<TracedCall> Find(const QList<TracedCall>& calls, const QString& name,
                                          const QStringList& parts, int occurrence = 1) {
        for (const TracedCall& call : calls) {
            if (call.name != name) continue;
            bool all = true;
            for (const QString& part : parts) all = all && call.line.contains(part);
            if (all && --occurrence == 0) return call;
        }
        return std::nullopt;
    }

    // A call's name and first argument: what a killed call's line (which stops
    // there, unfinished) has in common with the same call's line in a full trace.
    static QString Key(const QString& line) {
        QString key = line.left(line.indexOf(u" <unfinished"));
        return key.left(key.indexOf(u", "));
    }

  private:
    // In a build with the address sanitizer, its leak checker traces the helper
    // at exit, which a process that strace traces cannot be: it is switched off
    // for the helper alone.
    static void WithoutLeakChecker(QProcess& process) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        const QString options = environment.value(u"ASAN_OPTIONS"_qs);
        environment.insert(u"ASAN_OPTIONS"_qs,
                           options + (options.isEmpty() ? u""_qs : u":"_qs) + u"detect_leaks=0"_qs);
        process.setProcessEnvironment(environment);
    }

    // The calls of a trace that name dir (after "start" when afterStart), numbered
    // among all calls of their name from the start of the program.
    static QList<TracedCall> Calls(const QByteArray& trace, const QString& dir, bool afterStart) {
        static const QRegularExpression callStart(u"^([a-z0-9_]+)\\("_qs);
        static const QRegularExpression processId(u"\\.tmp-\\d+-"_qs);
        static const QRegularExpression result(u"\\)\\s+= .*$"_qs);
        QHash<QString, int> counts;
        QList<TracedCall> calls;
        bool started = !afterStart;
        for (const QByteArray& raw : trace.split('\n')) {
            QString line = QString::fromUtf8(raw);
            const QRegularExpressionMatch match = callStart.match(line);
            if (!match.hasMatch()) continue;  // resumed calls, signals, exits
            const QString name = match.captured(1);
            const int nth = ++counts[name];
            if (name == u"write" && line.contains(u"\"start\\n\"")) started = true;
            if (!started || !line.contains(dir)) continue;
            line.replace(dir, u"DIR"_qs).replace(processId, u".tmp-PID-"_qs);
            calls.append({name, nth, line.remove(result)});
        }
        return calls;
    }

    QString strace_;
};
