// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QRegularExpression>
#include <QtTest>

#include "SaveScenarios.h"
#include "StraceRunner.h"
#include "storage/PlayerSettings.h"

namespace {

// What a disk may hold after a power cut, as the system promises it and no
// more: a file's bytes are on the disk once the file was synced (never before:
// an unsynced file may come back empty or cut); a change of a folder's names (a
// file made, renamed, removed) is on the disk once the folder was synced, and
// before that any of the changes since the last sync may be there, in the order
// they were made (a journal keeps that order), each rename whole.
class DiskModel {
  public:
    // The files of the folder before the operation: each is on the disk.
    explicit DiskModel(const QHash<QString, QByteArray>& files) {
        for (auto it = files.begin(); it != files.end(); ++it) {
            const int id = objects_.size();
            objects_.append({it.value(), true});
            synced_[it.key()] = id;
        }
        names_ = synced_;
    }

    // A traced call that succeeded, with the folder written as DIR.
    void apply(const QString& name, const QString& line, const QHash<QString, QByteArray>& bytes) {
        static const QRegularExpression fdArgument(uR"(^[a-z0-9_]+\((\d+)<([^>]*)>)"_qs);
        static const QRegularExpression quoted(uR"re("([^"]*)")re"_qs);
        static const QRegularExpression result(uR"(= (\d+)(<[^>]*>)?$)"_qs);
        const QRegularExpressionMatch fd = fdArgument.match(line);
        if (name.startsWith(u"open") && line.contains(u"O_CREAT")) {
            const QRegularExpressionMatch opened = result.match(line);
            const QString file = Base(quoted.match(line).captured(1));
            if (!opened.hasMatch() || file.isEmpty()) return;
            if (!names_.contains(file)) {  // made here: its bytes are what it is written for
                const int id = objects_.size();
                objects_.append({bytes.value(Target(file)), false});
                names_[file] = id;
                pending_.append({file, QString(), id});
            }
            fds_[opened.captured(1).toInt()] = names_[file];
        } else if ((name == u"fsync" || name == u"fdatasync") && fd.hasMatch()) {
            const int number = fd.captured(1).toInt();
            if (fd.captured(2) == u"DIR") {
                synced_ = names_;
                pending_.clear();
            } else if (fds_.contains(number)) {
                objects_[fds_[number]].synced = true;
            }
        } else if (name == u"close" && fd.hasMatch()) {
            fds_.remove(fd.captured(1).toInt());
        } else if (name.startsWith(u"rename")) {
            QStringList both;
            for (const QRegularExpressionMatch& m : quoted.globalMatch(line))
                both << Base(m.captured(1));
            if (both.size() != 2 || !names_.contains(both[0])) return;
            names_[both[1]] = names_.take(both[0]);
            pending_.append({both[0], both[1], -1});
        } else if (name.startsWith(u"unlink")) {
            const QString file = Base(quoted.match(line).captured(1));
            if (names_.remove(file)) pending_.append({file, QString(), -2});
        }
    }

    // Every state the disk may be found in after a cut now: the file names to
    // their bytes, a file whose bytes are not on the disk as Torn.
    QList<QHash<QString, QByteArray>> afterCut() const {
        QList<QHash<QString, QByteArray>> states;
        QHash<QString, int> names = synced_;
        for (qsizetype done = 0; done <= pending_.size(); ++done) {
            if (done > 0) {
                const Change& change = pending_[done - 1];
                if (change.object >= 0)
                    names[change.from] = change.object;  // made
                else if (change.object == -2)
                    names.remove(change.from);
                else if (names.contains(change.from))
                    names[change.to] = names.take(change.from);
            }
            QHash<QString, QByteArray> state;
            for (auto it = names.begin(); it != names.end(); ++it) {
                const Object& object = objects_[it.value()];
                state[it.key()] = object.synced ? object.bytes : Torn;
            }
            states.append(state);
        }
        return states;
    }

    static inline const QByteArray Torn = "(not on the disk)";

  private:
    struct Object {
        QByteArray bytes;
        bool synced = false;
    };

    static QString Base(const QString& path) { return path.mid(path.lastIndexOf(u'/') + 1); }
    // "bnt.dat.tmp-PID-0" is written for "bnt.dat".
    static QString Target(const QString& file) { return file.left(file.indexOf(u".tmp-")); }

    QList<Object> objects_;
    QHash<QString, int> names_, synced_;
    QHash<int, int> fds_;
    // A change of the folder's names since its last sync: a name made for an
    // object (object >= 0), removed (-2), or renamed to `to` (-1).
    struct Change {
        QString from, to;
        int object = -1;
    };
    QList<Change> pending_;
};

// The calls of a whole trace after "start", each as its name, its line with the
// folder written as DIR (and process ids as PID), and whether it succeeded; and
// the place of each message the helper showed.
struct TraceStep {
    QString name, line;
    bool ok = false;
    bool message = false;
};

QList<TraceStep> Steps(const QByteArray& trace, const QString& dir) {
    static const QRegularExpression callStart(u"^([a-z0-9_]+)\\("_qs);
    static const QRegularExpression failed(u"\\) += -1 "_qs);
    QList<TraceStep> steps;
    bool started = false;
    for (const QByteArray& raw : trace.split('\n')) {
        QString line = QString::fromUtf8(raw);
        const QRegularExpressionMatch match = callStart.match(line);
        if (!match.hasMatch()) continue;
        const QString name = match.captured(1);
        if (name == u"write" && line.contains(u"\"start\\n\"")) started = true;
        if (!started) continue;
        if (name == u"write" && line.contains(u"\"message ")) {
            steps.append({name, line, true, true});
            continue;
        }
        if (!line.contains(dir)) continue;
        line.replace(dir, u"DIR"_qs);
        steps.append({name, line, !failed.match(line).hasMatch(), false});
    }
    return steps;
}

}  // namespace

// A power cut at any moment of an operation on the data files, or of a scale
// change on the settings file, leaves every file the old one or the new one,
// whole; a flag that says true has a whole game behind it; and once the player
// has been told that the operation succeeded, the disk holds what it said.
// Each moment is every place between two calls of the operation, with every
// state the disk may then be in (DiskModel), found from the operation's trace.
class TestPowerCuts : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() {
        if (!strace_.usable()) QSKIP(STRACE_UNUSABLE);
    }

    void everyCutLeavesWholeFiles_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<bool>("oldFlag");
        QTest::addColumn<bool>("oldGame");
        QTest::newRow("save, no saved game") << u"save"_qs << false << false;
        QTest::newRow("save, replacing a saved game") << u"save"_qs << true << true;
        QTest::newRow("ranking entry") << u"enter"_qs << true << true;
        QTest::newRow("erase") << u"erase"_qs << true << true;
        QTest::newRow("reset") << u"reset"_qs << false << false;
        QTest::newRow("scale") << u"scale"_qs << false << false;
    }
    void everyCutLeavesWholeFiles() {
        QFETCH(QString, operation);
        QFETCH(bool, oldFlag);
        QFETCH(bool, oldGame);
        const bool settings = operation == u"scale";
        QHash<QString, QByteArray> before, after;
        if (settings) {
            before[SettingsFileName] = "scale=1.5\nseen-steps=1,2\n";
            after[SettingsFileName] = "scale=2.5\nseen-steps=1,2\n";
        } else {
            const Scenario s = MakeScenario(operation, oldFlag, oldGame, false);
            if (s.oldLnk) before[RankingFileName] = *s.oldLnk;
            if (s.oldBnt) before[SavedGameFileName] = *s.oldBnt;
            after[RankingFileName] = *s.newLnk;
            if (s.newBnt) after[SavedGameFileName] = *s.newBnt;
        }
        ScratchDir dir;
        for (auto it = before.begin(); it != before.end(); ++it)
            QVERIFY(WriteBytes(QDir(dir.path()).filePath(it.key()), it.value()));
        QTemporaryFile log;
        QVERIFY(log.open());
        const HelperRun run = strace_.run(operation, dir.path(), {}, false, {}, {}, log.fileName());
        QVERIFY(!run.killed && !run.timedOut);
        // Each succeeded, and said so (a ranking entry says nothing then).
        const QString success = operation == u"save"    ? SavedMessage
                                : operation == u"erase" ? ErasedMessage
                                : operation == u"reset" ? RankingResetMessage
                                : settings
                                    ? ScaleMessage(HelperScale, WriteOutcome::Result::Written)
                                    : QString();
        QCOMPARE(run.messages, success.isEmpty() ? QStringList() : QStringList{success});
        const QList<TraceStep> steps = Steps(log.readAll(), dir.path());
        QVERIFY(std::any_of(steps.begin(), steps.end(),
                            [](const TraceStep& s) { return s.name.startsWith(u"rename"); }));

        DiskModel disk(before);
        bool told = false;  // the player has been told of a success
        int cuts = 0, wrong = 0;
        for (qsizetype at = 0; at <= steps.size(); ++at) {
            if (at > 0) {
                const TraceStep& step = steps[at - 1];
                if (step.message) told = true;
                if (step.ok && !step.message) disk.apply(step.name, step.line, after);
            }
            for (const QHash<QString, QByteArray>& state : disk.afterCut()) {
                ++cuts;
                // A ranking entry stored says nothing: it is told by the program's end.
                const bool claimed = told || (at == steps.size() && operation == u"enter");
                if (!Sound(state, before, after, claimed)) {
                    ++wrong;
                    qWarning("after %s: %s", at ? qPrintable(steps[at - 1].line) : "nothing",
                             qPrintable(Describe(state, before, after)));
                }
            }
        }
        qInfo("%s: %d power-cut states, %d unsound", qPrintable(operation), cuts, wrong);
        QCOMPARE(wrong, 0);
    }

  private:
    // Each of the files old or new, whole (a file that was not there may still be
    // missing); a flag that says true has a whole game behind it; once a success
    // was told, every file is the new one.
    static bool Sound(const QHash<QString, QByteArray>& state,
                      const QHash<QString, QByteArray>& before,
                      const QHash<QString, QByteArray>& after, bool told) {
        for (auto it = after.begin(); it != after.end(); ++it) {
            const QString& name = it.key();
            const bool isNew = state.value(name) == it.value() && state.contains(name);
            const bool isOld = before.contains(name)
                                   ? state.contains(name) && state.value(name) == before.value(name)
                                   : !state.contains(name);
            if (!isNew && !isOld) return false;
            if (told && !isNew && it.value() != before.value(name)) return false;
        }
        // A flag that says true has a whole game behind it, the old one or the new.
        const std::optional<RankingRecord> record = ReadRankingFile(state.value(RankingFileName));
        if (record && record->savedGameFlag) {
            const QByteArray game = state.value(SavedGameFileName, DiskModel::Torn);
            if (game == DiskModel::Torn || !ReadSavedGameFile(game)) return false;
        }
        return true;
    }

    static QString Describe(const QHash<QString, QByteArray>& state,
                            const QHash<QString, QByteArray>& before,
                            const QHash<QString, QByteArray>& after) {
        QStringList parts;
        for (auto it = after.begin(); it != after.end(); ++it) {
            const QByteArray now = state.value(it.key(), "(missing)");
            const QString what = now == it.value()               ? u"new"_qs
                                 : now == before.value(it.key()) ? u"old"_qs
                                 : now == DiskModel::Torn        ? u"not on the disk"_qs
                                                                 : u"missing"_qs;
            parts << it.key() + u' ' + what;
        }
        return parts.join(u", ");
    }

    StraceRunner strace_;
};

QTEST_GUILESS_MAIN(TestPowerCuts)
#include "test_power_cuts.moc"
