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

// The file's bytes: Missing gives none, Ok the file's; anything else (not a
// regular file, unreadable, too large to be settings) is not read.
std::optional<QByteArray> ReadSettingsFile(const QString& path) {
    QByteArray bytes;
    switch (ReadWholeFile(path, bytes)) {
        case FileRead::Missing:
            return QByteArray();
        case FileRead::Ok:
            if (bytes.size() <= MaxFileSize) return bytes;
            break;
        case FileRead::Unreadable:
        case FileRead::TooLarge:
            break;
    }
    return std::nullopt;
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
            if (errno != EWOULDBLOCK && errno != EINTR) return;
            QThread::msleep(LockPauseMs);
        }
    }
    ~SettingsFolderLock() {
        if (fd_ >= 0) ::close(fd_);
    }
    SettingsFolderLock(const SettingsFolderLock&) = delete;
    SettingsFolderLock& operator=(const SettingsFolderLock&) = delete;
    bool held() const { return held_; }

  private:
    int fd_ = -1;
    bool held_ = false;
};

}  // namespace

PlayerSettings::PlayerSettings(QString path) : path_(std::move(path)) {
    if (path_.isEmpty()) return;
    if (const std::optional<QByteArray> bytes = ReadSettingsFile(path_)) take(*bytes);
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

Replacement PlayerSettings::chooseScale(double scale) {
    const double before = scale_;
    const bool chosenBefore = scaleChosen_;
    setScale(scale);
    const Replacement stored = save();
    if (stored == Replacement::NotDone) {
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

Replacement PlayerSettings::save() {
    if (path_.isEmpty()) return Replacement::Done;
    const QFileInfo file(path_);
    const QString folder = file.absolutePath();
    if (!MakeFolders(folder)) return Replacement::NotDone;
    const SettingsFolderLock lock(folder);
    if (!lock.held()) return Replacement::NotDone;
    // The file as it is now: another copy of the game may have written it since.
    const std::optional<QByteArray> old = ReadSettingsFile(path_);
    if (!old) return Replacement::NotDone;
    PlayerSettings now;
    now.take(*old);
    now.seen_ |= seen_;
    if (scaleChosen_) now.scale_ = scale_;
    const Replacement written = WriteFileDurably(folder, file.fileName(), now.merged(*old));
    if (written != Replacement::NotDone) {
        scale_ = now.scale_;
        seen_ = now.seen_;
        scaleChosen_ = false;
    }
    return written;
}
