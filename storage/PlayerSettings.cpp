// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage/PlayerSettings.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QStandardPaths>
#include <QThread>
#include <cerrno>
#include <cmath>

#include "storage/DataFiles.h"
#include "storage/DataFolder.h"
#include "storage/DurableWrite.h"
#include "storage/FolderLock.h"

namespace {

const QByteArray ScaleKey = "scale";
const QByteArray SeenKey = "seen-steps";
// A settings file is a few lines; anything much larger is not ours.
constexpr qsizetype MaxFileSize = 64 * 1024;
// How long a write waits for another copy of the game to finish its own.
constexpr int LockAttempts = 100;
constexpr int LockPauseMs = 20;

bool UsableScale(double scale) {
    return scale == 0 || (std::isfinite(scale) && scale >= PlayerSettings::MinScale &&
                          scale <= PlayerSettings::MaxScale);
}

QByteArray KeyOf(const QByteArray& line) {
    const qsizetype equals = line.indexOf('=');
    return equals < 0 ? QByteArray() : line.left(equals).trimmed();
}

QByteArray ValueOf(const QByteArray& line) {
    return line.mid(line.indexOf('=') + 1).trimmed();
}

// The file's bytes into bytes: Ok for a missing file (none) or a whole one;
// anything else (not a regular file, unreadable, too large to be settings, a
// planted link) is not read.
FileRead ReadSettingsFile(const QString& path, QByteArray& bytes) {
    const FileRead read = ReadWholeFile(path, bytes);
    if (read == FileRead::Missing) return FileRead::Ok;
    if (read == FileRead::Ok && bytes.size() > MaxFileSize) return FileRead::TooLarge;
    return read;
}

// A write not made because the file could not be read first.
WriteOutcome UnreadFile(const QString& fileName, FileRead read) {
    const int error = read == FileRead::Planted ? EACCES : read == FileRead::TooLarge ? EFBIG : EIO;
    return {WriteOutcome::Result::NotWritten, fileName, error, read == FileRead::Planted};
}

// The system's lock on the settings folder, held while the file is read and
// written again, so that two copies of the game never write from the same old
// file. Not waited for long: a write that cannot have it is a write not made.
class SettingsFolderLock {
  public:
    explicit SettingsFolderLock(const QString& folder) {
        fd_ = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        // The data folder of this very copy: its lock keeps every other copy out.
        if (fd_ >= 0 && FolderLockedHere(fd_)) {
            held_ = true;
            return;
        }
        for (int attempt = 0; fd_ >= 0 && attempt < LockAttempts; ++attempt) {
            if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
                held_ = true;
                return;
            }
            if (errno != EWOULDBLOCK && errno != EINTR) break;
            QThread::msleep(LockPauseMs);
        }
        error_ = errno;
    }
    ~SettingsFolderLock() {
        if (fd_ >= 0) ::close(fd_);
    }
    SettingsFolderLock(const SettingsFolderLock&) = delete;
    SettingsFolderLock& operator=(const SettingsFolderLock&) = delete;
    bool held() const { return held_; }
    // Why it is not held (errno).
    int error() const { return error_; }

  private:
    int fd_ = -1;
    bool held_ = false;
    int error_ = 0;
};

}  // namespace

PlayerSettings::PlayerSettings(QString path) : path_(std::move(path)) {
    if (path_.isEmpty()) return;
    QByteArray bytes;
    if (ReadSettingsFile(path_, bytes) == FileRead::Ok) take(bytes);
    scaleChosen_ = false;
}

QString PlayerSettings::DefaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/polomekia/settings.ini");
}

void PlayerSettings::setScale(double scale) {
    if (!UsableScale(scale)) return;
    scale_ = scale;
    scaleChosen_ = true;
}

WriteOutcome PlayerSettings::chooseScale(double scale) {
    const double before = scale_;
    const bool chosenBefore = scaleChosen_;
    setScale(scale);
    const WriteOutcome stored = save();
    if (!stored.stored()) {
        scale_ = before;
        scaleChosen_ = chosenBefore;
    }
    return stored;
}

bool PlayerSettings::seen(int step) const {
    return step >= 1 && step <= LastStep && seen_.test(static_cast<std::size_t>(step));
}

void PlayerSettings::markSeen(int step) {
    if (step >= 1 && step <= LastStep) seen_.set(static_cast<std::size_t>(step));
}

// Plain "key=value" lines in UTF-8. A line that does not read is skipped alone,
// so one damaged value never costs the others.
void PlayerSettings::take(const QByteArray& bytes) {
    for (const QByteArray& line : bytes.split('\n')) {
        const QByteArray key = KeyOf(line);
        if (key == ScaleKey) {
            bool ok = false;
            const double scale = ValueOf(line).toDouble(&ok);
            if (ok) setScale(scale);
        } else if (key == SeenKey) {
            for (const QByteArray& item : ValueOf(line).split(',')) {
                bool ok = false;
                const int step = item.trimmed().toInt(&ok);
                if (ok) markSeen(step);
            }
        }
    }
}

QByteArray PlayerSettings::merged(const QByteArray& old) const {
    QByteArray steps;
    for (int step = 1; step <= LastStep; ++step) {
        if (!seen(step)) continue;
        if (!steps.isEmpty()) steps += ',';
        steps += QByteArray::number(step);
    }
    const QByteArray scaleLine = ScaleKey + '=' + QByteArray::number(scale_);
    const QByteArray seenLine = SeenKey + '=' + steps;
    // Each of the game's own lines where it stood (once); every other line as it was.
    QList<QByteArray> lines = old.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    bool scaleWritten = false, seenWritten = false;
    QByteArray bytes;
    for (const QByteArray& line : lines) {
        const QByteArray key = KeyOf(line);
        if (key == ScaleKey || key == SeenKey) {
            bool& written = key == ScaleKey ? scaleWritten : seenWritten;
            if (!written) bytes += (key == ScaleKey ? scaleLine : seenLine) + '\n';
            written = true;
            continue;
        }
        bytes += line + '\n';
    }
    if (!scaleWritten) bytes += scaleLine + '\n';
    if (!seenWritten) bytes += seenLine + '\n';
    return bytes;
}

WriteOutcome PlayerSettings::save() {
    using Result = WriteOutcome::Result;
    if (path_.isEmpty()) return {Result::Written};
    const QFileInfo file(path_);
    const QString folder = file.absolutePath();
    if (!MakeFolders(folder)) return {Result::NotWritten, file.fileName(), errno};
    const SettingsFolderLock lock(folder);
    if (!lock.held()) return {Result::NotWritten, file.fileName(), lock.error()};
    // The file as it is now: another copy of the game may have written it since.
    QByteArray old;
    const FileRead read = ReadSettingsFile(path_, old);
    if (read != FileRead::Ok) return UnreadFile(file.fileName(), read);
    PlayerSettings now;
    now.take(old);
    now.seen_ |= seen_;
    if (scaleChosen_) now.scale_ = scale_;
    const WriteOutcome written = WriteFileDurably(folder, file.fileName(), now.merged(old));
    if (written.stored()) {
        scale_ = now.scale_;
        seen_ = now.seen_;
        scaleChosen_ = false;
    }
    return written;
}
